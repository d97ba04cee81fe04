// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "art/sound/JoinSound.h"

#include "art/sound/JoinSoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace tilora::art {

// Builds the join sound in floating point and converts it to 16-bit samples at the end. Each of
// the 5292 samples sums the decaying wood modes and a burst of smoothed noise, then is shaped by
// the attack and the fade. The loudest value is known only after the whole wave exists, so scaling
// needs a second pass.
std::vector<int16_t> SynthesiseJoinSound() {
    const int count = int(std::lround(kJoinSoundSeconds * kSoundSampleRate));
    std::vector<double> wave(size_t(count), 0.0);
    std::mt19937 random(kContactNoiseSeed);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    double smoothed = 0.0;  // the noise through a gentle low pass: a dull knock rather than a hiss
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / kSoundSampleRate;
        double sample = 0.0;
        for (const WoodMode& mode : kWoodModes)
            sample += mode.amplitude * std::exp(-t / mode.decaySeconds) * std::sin(2.0 * std::numbers::pi * mode.hertz * t);
        // Each sample moves 35 percent of the way to the new noise value: from 0, a noise of 1
        // gives 0.35.
        smoothed += 0.35 * (noise(random) - smoothed);
        sample += kContactNoiseAmplitude * std::exp(-t / kContactNoiseDecaySeconds) * smoothed;
        const double attack = std::min(1.0, t / kAttackSeconds);
        const double fade = std::clamp((kJoinSoundSeconds - t) / kFadeOutSeconds, 0.0, 1.0);
        wave[size_t(i)] = sample * attack * fade;
    }
    double peak = 0.0;
    for (const double s : wave) peak = std::max(peak, std::abs(s));
    std::vector<int16_t> samples(wave.size());
    // The peak lands on 0.3 * 32767, about 9830; an all-silent wave gets scale 0 instead of a
    // division by zero.
    const double scale = peak > 0.0 ? kJoinSoundPeak * 32767.0 / peak : 0.0;
    std::transform(wave.begin(), wave.end(), samples.begin(),
                   [&](double s) { return int16_t(std::lround(s * scale)); });
    return samples;
}

}  // namespace tilora::art
