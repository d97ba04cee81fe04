#pragma once
#include <QByteArray>

#include <cstdint>
#include <vector>

namespace tilora::art {

// A WAV file (RIFF, PCM) of 16-bit mono samples at the given rate.
QByteArray WavFile(const std::vector<int16_t>& samples, int sampleRate);

}  // namespace tilora::art
