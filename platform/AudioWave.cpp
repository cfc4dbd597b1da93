#include "platform/AudioWave.h"

#include "common/Error.h"

#include <SDL.h>

#include <fstream>

namespace zt {

void CheckReadable(const std::filesystem::path& file) {
    std::error_code ec;
    std::ifstream in(file, std::ios::binary);
    if (!in || std::filesystem::is_directory(file, ec)) {
        throw Error(FormatMessage("Cannot open file %s", file.string()));
    }
}

void CheckWaveFile(const std::filesystem::path& file) {
    CheckReadable(file);
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.string().c_str(), &format, &data, &length) == nullptr) {
        throw Error("Wave is invalid");
    }
    SDL_FreeWAV(data);
}

} // namespace zt
