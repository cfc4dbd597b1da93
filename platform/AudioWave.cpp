#include "platform/AudioWave.h"

#include "common/Error.h"

#include <SDL.h>

#include <fstream>

namespace zt {

void CheckReadable(const std::filesystem::path& file) {
    std::error_code ec;
    // Only a plain file: opening a named pipe would wait for ever, a device could read without end.
    if (!std::filesystem::is_regular_file(file, ec) || !std::ifstream(file, std::ios::binary)) {
        throw Error(FormatMessage(CannotOpenFile, file.string()));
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
