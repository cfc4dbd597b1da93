#include "platform/AudioWave.h"

#include "common/Error.h"
#include "platform/FileBytes.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <string_view>

namespace zt {
namespace {

// Over 25 minutes at the device's format for the longest conversions, under the int the mixer counts in;
// a wave of a few kilobytes at 1 Hz would otherwise ask for gigabytes.
constexpr int64_t kMaxConversionBytes = int64_t{1} << 30;

Error InvalidWave() {
    return Error("Wave is invalid");
}

bool HasRiffWaveTag(std::span<const uint8_t> data) {
    constexpr std::string_view kRiff = "RIFF";
    constexpr std::string_view kWave = "WAVE";
    return data.size() >= 12 && std::equal(kRiff.begin(), kRiff.end(), data.begin()) &&
           std::equal(kWave.begin(), kWave.end(), data.begin() + 8);
}

// SDL's decoder allocates what a chunk claims before it reads what the file holds (4 GB for a data chunk
// of a 164-byte file) and then decodes only what is there. Claims cut to the bytes the file holds decode
// the same, without the allocation.
void CutChunksToTheFile(std::vector<uint8_t>& data) {
    std::size_t at = 12;
    while (data.size() - at >= 8) {
        const std::size_t field = at + 4;
        uint32_t length = 0;
        for (int i = 3; i >= 0; --i) {
            length = (length << 8) | data[field + static_cast<std::size_t>(i)];
        }
        const std::size_t holds = data.size() - at - 8;
        if (length > holds) {
            length = static_cast<uint32_t>(holds);
            for (std::size_t i = 0; i < 4; ++i) {
                data[field + i] = static_cast<uint8_t>(length >> (8 * i));
            }
        }
        // Chunks start on even offsets.
        at += 8 + std::size_t{length} + (length & 1U);
        if (at > data.size()) {
            break;
        }
    }
}

// The bytes the decoder is given: the tag checked, every chunk within the file.
std::vector<uint8_t> Prepared(std::vector<uint8_t> data) {
    if (!HasRiffWaveTag(data)) {
        throw InvalidWave();
    }
    CutChunksToTheFile(data);
    return data;
}

} // namespace

// Decodes once and checks that the mixer can convert the result.
WaveSamples DecodeWave(std::span<const uint8_t> data) {
    SDL_RWops* stream = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    if (stream == nullptr) {
        throw InvalidWave();
    }
    SDL_AudioSpec fileFormat{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(stream, 1, &fileFormat, &samples, &length) == nullptr) {
        throw InvalidWave();
    }
    WaveSamples wave;
    wave.data_ = samples;
    wave.length = length;
    wave.frequency = fileFormat.freq;
    wave.format = fileFormat.format;
    wave.channels = fileFormat.channels;
    // The mixer converts every clip to its device's format in one buffer of the decoded length times
    // the converter's multiple, counted in an int; it refuses what it cannot convert.
    const MixerFormat device = MixerDeviceFormat();
    SDL_AudioCVT convert{};
    const int needed =
        SDL_BuildAudioCVT(&convert, fileFormat.format, fileFormat.channels, fileFormat.freq, device.format,
                          static_cast<Uint8>(device.channels), device.frequency);
    if (needed < 0 || (needed > 0 && int64_t{length} * convert.len_mult > kMaxConversionBytes)) {
        throw InvalidWave();
    }
    return wave;
}

namespace {

std::vector<uint8_t> ReadPrepared(const std::filesystem::path& file) {
    CheckReadable(file);
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> data;
    if (!ReadAllBytes(in, data)) {
        throw Error(FormatMessage(CannotOpenFile, file.string()));
    }
    return Prepared(std::move(data));
}

} // namespace

MixerFormat MixerDeviceFormat() {
    return {44100, AUDIO_S16SYS, 2};
}

void CheckReadable(const std::filesystem::path& file) {
    std::error_code ec;
    // Only a plain file: opening a named pipe would wait for ever, a device could read without end.
    if (!std::filesystem::is_regular_file(file, ec) || !std::ifstream(file, std::ios::binary)) {
        throw Error(FormatMessage(CannotOpenFile, file.string()));
    }
}

WaveSamples::~WaveSamples() {
    SDL_free(data_);
}

WaveSamples::WaveSamples(WaveSamples&& other) noexcept
    : frequency(other.frequency), format(other.format), channels(other.channels), length(other.length),
      data_(other.Release()) {}

WaveSamples& WaveSamples::operator=(WaveSamples&& other) noexcept {
    if (this != &other) {
        SDL_free(data_);
        frequency = other.frequency;
        format = other.format;
        channels = other.channels;
        length = other.length;
        data_ = other.Release();
    }
    return *this;
}

uint8_t* WaveSamples::Release() {
    uint8_t* data = data_;
    data_ = nullptr;
    return data;
}

bool WaveSamples::InDeviceFormat() const {
    const MixerFormat device = MixerDeviceFormat();
    return frequency == device.frequency && format == device.format && channels == device.channels;
}

WaveSamples DecodeWaveFile(const std::filesystem::path& file, std::vector<uint8_t>& prepared) {
    prepared = ReadPrepared(file);
    return DecodeWave(prepared);
}

std::vector<uint8_t> ReadWaveFile(const std::filesystem::path& file) {
    std::vector<uint8_t> data = ReadPrepared(file);
    (void)DecodeWave(data);
    return data;
}

void CheckWaveData(std::span<const uint8_t> data) {
    (void)DecodeWave(Prepared({data.begin(), data.end()}));
}

void CheckWaveFile(const std::filesystem::path& file) {
    (void)ReadWaveFile(file);
}

} // namespace zt
