#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace zt {

// The one wave rule of every back end, so that a data set loads alike with and without a sound device:
// a plain file of RIFF WAVE data ("RIFF", its size, "WAVE"), as the game's files are, that SDL's wave
// decoder reads and that converts to the mixer's device format within 1 GiB. The tag is checked before
// anything decodes: SDL_mixer would otherwise decode OGG, FLAC, MP3, AIFF or voice data named ".wav".

// The whole rule: raises "Cannot open file %s" when the file cannot be read and "Wave is invalid" when
// it breaks the rule. Returns the bytes to decode: the file's, with every chunk's length cut to what the
// file holds (the decoder allocates the length claimed first, and decodes only what is there).
std::vector<uint8_t> ReadWaveFile(const std::filesystem::path& file);

// The samples of a wave that passed the rule, decoded once by SDL in the file's own format; the buffer
// is SDL's (released to whoever frees it with SDL_free).
class WaveSamples {
public:
    WaveSamples() = default;
    ~WaveSamples();
    WaveSamples(WaveSamples&& other) noexcept;
    WaveSamples& operator=(WaveSamples&& other) noexcept;
    WaveSamples(const WaveSamples&) = delete;
    WaveSamples& operator=(const WaveSamples&) = delete;

    int frequency = 0;
    uint16_t format = 0; // SDL's audio format code
    int channels = 0;
    uint32_t length = 0; // bytes

    const uint8_t* Data() const { return data_; }
    uint8_t* Release(); // the caller frees it with SDL_free
    bool InDeviceFormat() const;

private:
    friend WaveSamples DecodeWave(std::span<const uint8_t> prepared);
    uint8_t* data_ = nullptr;
};

// ReadWaveFile, and the one decode its check made: a loader whose file is already in the device's
// format keeps these samples and decodes nothing more.
WaveSamples DecodeWaveFile(const std::filesystem::path& file, std::vector<uint8_t>& prepared);

// The rule on a file's bytes.
void CheckWaveData(std::span<const uint8_t> data);

// ReadWaveFile without the bytes: what the back ends without a device check.
void CheckWaveFile(const std::filesystem::path& file);

// The file-open check alone.
void CheckReadable(const std::filesystem::path& file);

// The format the mixer opens its device in (44.1 kHz, 16-bit, stereo), which every clip converts to.
struct MixerFormat {
    int frequency;
    uint16_t format; // SDL's audio format code
    int channels;
};
MixerFormat MixerDeviceFormat();

} // namespace zt
