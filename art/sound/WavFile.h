// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QByteArray>

#include <cstdint>
#include <vector>

namespace tilora::art {

// A WAV file (RIFF, PCM) of 16-bit mono samples at the given rate.
QByteArray WavFile(const std::vector<int16_t>& samples, int sampleRate);

}  // namespace tilora::art
