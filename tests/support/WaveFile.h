#pragma once

// RIFF wave files for tests: 16-bit mono PCM, silent or a square tone.

#include <cstdint>
#include <string>

namespace zt::test {

// frames samples at rate; toneHalfPeriod > 0 gives a square tone of +-8000 switching every that many
// samples, 0 silence.
inline std::string WaveBytes(uint32_t frames, uint32_t rate = 22050, uint32_t toneHalfPeriod = 0) {
    auto put = [](std::string& out, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        }
    };
    const uint32_t dataBytes = frames * 2;
    std::string wave = "RIFF";
    put(wave, 36 + dataBytes, 4);
    wave += "WAVEfmt ";
    put(wave, 16, 4);
    put(wave, 1, 2); // PCM
    put(wave, 1, 2); // mono
    put(wave, rate, 4);
    put(wave, rate * 2, 4);
    put(wave, 2, 2);
    put(wave, 16, 2);
    wave += "data";
    put(wave, dataBytes, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        const int16_t sample = toneHalfPeriod == 0 ? 0 : ((i / toneHalfPeriod) % 2 == 0 ? 8000 : -8000);
        put(wave, static_cast<uint16_t>(sample), 2);
    }
    return wave;
}

} // namespace zt::test
