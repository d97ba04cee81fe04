// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// How the join sound is made: two small wooden pieces meeting. A few
// resonant modes of the wood, each a sine that dies away quickly, struck by a
// short burst of noise, the sound of the contact itself.
namespace tilora::art {

inline constexpr int kSoundSampleRate = 44100;  // samples per second, 16-bit, mono
inline constexpr double kJoinSoundSeconds = 0.12;
// The loudest sample, as a part of full scale: a soft click, well clear of clipping.
inline constexpr double kJoinSoundPeak = 0.3;
// The first milliseconds rise from silence so that the start does not crack,
// and the last fall to silence so that the end does not either.
inline constexpr double kAttackSeconds = 0.0008;
inline constexpr double kFadeOutSeconds = 0.02;

struct WoodMode {
    double hertz;
    double amplitude;     // relative to the others
    double decaySeconds;  // the time in which it falls to 1/e
};
// A small block of hard wood: a low body tone and some higher, faster dying ones.
inline constexpr WoodMode kWoodModes[] = {
    {780.0, 1.0, 0.018}, {1430.0, 0.55, 0.011}, {2270.0, 0.35, 0.007}, {3480.0, 0.22, 0.004}, {5150.0, 0.12, 0.0025},
};
// The contact: noise, as loud as this relative to the modes, dying in this time.
inline constexpr double kContactNoiseAmplitude = 0.5;
inline constexpr double kContactNoiseDecaySeconds = 0.0015;
// The noise's generator starts from this seed, so that every build writes the same file.
inline constexpr unsigned kContactNoiseSeed = 20261231;

}  // namespace tilora::art
