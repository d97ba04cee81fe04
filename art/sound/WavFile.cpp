// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "art/sound/WavFile.h"

#include "common/LittleEndian.h"

namespace tilora::art {
namespace {

// Lays out a WAV file in memory: a 44-byte header followed by the samples, in little-endian order.
// The sizes in the header are worked out from the sample count before anything is written, so they
// must match what is appended later.
constexpr int kBitsPerSample = 16;
constexpr int kChannels = 1;
constexpr int kBytesPerFrame = kChannels * kBitsPerSample / 8;
constexpr quint32 kFormatChunkSize = 16;
constexpr quint16 kPcmFormat = 1;
// The RIFF size leaves out its own first 8 bytes, so this is 36 and not 44.
constexpr quint32 kRiffHeaderRest = 4 + 8 + kFormatChunkSize + 8;  // "WAVE", the format chunk, the data chunk's header

}  // namespace

QByteArray WavFile(const std::vector<int16_t>& samples, int sampleRate) {
    const quint32 dataBytes = quint32(samples.size()) * kBytesPerFrame;
    QByteArray file;
    file.reserve(int(8 + kRiffHeaderRest + dataBytes));
    file.append("RIFF");
    AppendLe<quint32>(file, kRiffHeaderRest + dataBytes);
    file.append("WAVEfmt ");
    AppendLe<quint32>(file, kFormatChunkSize);
    AppendLe<quint16>(file, kPcmFormat);
    AppendLe<quint16>(file, kChannels);
    AppendLe<quint32>(file, quint32(sampleRate));
    // Bytes per second: 44100 samples of 2 bytes give 88200.
    AppendLe<quint32>(file, quint32(sampleRate) * kBytesPerFrame);
    AppendLe<quint16>(file, kBytesPerFrame);
    AppendLe<quint16>(file, kBitsPerSample);
    file.append("data");
    AppendLe<quint32>(file, dataBytes);
    // The cast keeps the bit pattern, so -2 is stored as 0xFFFE.
    for (const int16_t s : samples) AppendLe<quint16>(file, quint16(s));
    return file;
}

}  // namespace tilora::art
