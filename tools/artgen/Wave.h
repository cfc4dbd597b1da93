// RIFF PCM 16-bit WAV writing.
#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

// Clips to [-1, 1] and rounds to 16-bit samples.
std::vector<int16_t> ToPcm16(const std::vector<float>& samples);

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int sampleRate, int channels);

} // namespace artgen
