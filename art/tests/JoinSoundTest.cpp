// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The join sound as the build writes it: a short, soft, unclipped click in a
// WAV file that any sound server plays (PCM, 44.1 kHz, 16-bit, mono).
#include "art/sound/JoinSound.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<int> samples;
};

// Reads the chunks of a RIFF WAVE file of 16-bit samples.
Wav ReadWav(const QByteArray& file) {
    Wav wav;
    if (!file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") return wav;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const qsizetype size = qFromLittleEndian<quint32>(file.constData() + at + 4);
        const char* body = file.constData() + at + 8;
        if (at + 8 + size > file.size()) break;
        if (id == "fmt ") {
            wav.format = qFromLittleEndian<quint16>(body);
            wav.channels = qFromLittleEndian<quint16>(body + 2);
            wav.rate = int(qFromLittleEndian<quint32>(body + 4));
            wav.bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data") {
            for (qsizetype i = 0; i + 1 < size; i += 2) wav.samples.push_back(qFromLittleEndian<qint16>(body + i));
        }
        at += 8 + size + (size & 1);
    }
    return wav;
}

TEST(JoinSound, IsAShortSoftUnclippedClick) {
    QFile file(QStringLiteral(TILORA_SOUNDS_DIR "/join.wav"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Wav wav = ReadWav(file.readAll());
    EXPECT_EQ(wav.format, 1);  // PCM
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.rate, 44100);
    EXPECT_EQ(wav.bits, 16);
    ASSERT_FALSE(wav.samples.empty());
    EXPECT_LE(wav.samples.size() * 1000, 150u * 44100) << "longer than 150 ms";

    int peak = 0;
    for (const int s : wav.samples) peak = std::max(peak, std::abs(s));
    EXPECT_LT(peak, 32767 / 2) << "not soft: the loudest sample is more than half of full scale";
    EXPECT_GT(peak, 32767 / 20) << "hardly audible";
    const auto clipped = std::count_if(wav.samples.begin(), wav.samples.end(), [](int s) { return std::abs(s) >= 32767; });
    EXPECT_EQ(clipped, 0);
    // It starts and ends in silence, without a crack.
    EXPECT_LT(std::abs(wav.samples.front()), 100);
    EXPECT_LT(std::abs(wav.samples.back()), 100);
    // Most of its sound lies in its first tenth of a second: a click, not a tone.
    double all = 0, early = 0;
    for (size_t i = 0; i < wav.samples.size(); ++i) {
        const double energy = double(wav.samples[i]) * wav.samples[i];
        all += energy;
        if (i < 4410) early += energy;
    }
    EXPECT_GT(early, 0.95 * all);
}

TEST(JoinSound, EveryBuildWritesTheSameSound) {
    EXPECT_EQ(tilora::art::SynthesiseJoinSound(), tilora::art::SynthesiseJoinSound());
}

}  // namespace
