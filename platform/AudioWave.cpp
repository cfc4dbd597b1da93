#include "platform/AudioWave.h"

#include "common/Error.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>

namespace zt {
namespace {

Error InvalidWave() {
    return Error("Wave is invalid");
}

bool HasRiffWaveTag(std::span<const uint8_t> data) {
    constexpr std::string_view kRiff = "RIFF";
    constexpr std::string_view kWave = "WAVE";
    return data.size() >= 12 && std::equal(kRiff.begin(), kRiff.end(), data.begin()) &&
           std::equal(kWave.begin(), kWave.end(), data.begin() + 8);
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

std::vector<uint8_t> ReadWaveFile(const std::filesystem::path& file) {
    CheckReadable(file);
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> data;
    try {
        data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        throw Error(FormatMessage(CannotOpenFile, file.string()));
    }
    if (in.bad()) {
        throw Error(FormatMessage(CannotOpenFile, file.string()));
    }
    if (!HasRiffWaveTag(data)) {
        throw InvalidWave();
    }
    return data;
}

void CheckWaveData(std::span<const uint8_t> data) {
    if (!HasRiffWaveTag(data)) {
        throw InvalidWave();
    }
    SDL_RWops* stream = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    if (stream == nullptr) {
        throw InvalidWave();
    }
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(stream, 1, &spec, &samples, &length) == nullptr) {
        throw InvalidWave();
    }
    SDL_FreeWAV(samples);
    // The mixer converts every clip to its device's format and refuses what it cannot convert.
    const MixerFormat device = MixerDeviceFormat();
    SDL_AudioCVT convert{};
    if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, device.format,
                          static_cast<Uint8>(device.channels), device.frequency) < 0) {
        throw InvalidWave();
    }
}

void CheckWaveFile(const std::filesystem::path& file) {
    CheckWaveData(ReadWaveFile(file));
}

} // namespace zt
