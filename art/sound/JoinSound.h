// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <cstdint>
#include <vector>

namespace tilora::art {

// The sound played when two pieces join, as 16-bit mono samples at
// kSoundSampleRate: the same samples on every build.
std::vector<int16_t> SynthesiseJoinSound();

}  // namespace tilora::art
