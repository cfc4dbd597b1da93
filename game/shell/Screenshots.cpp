#include "game/shell/Screenshots.h"

#include "common/Error.h"

#include <system_error>

namespace zt {

std::string ScreenshotFileName(const std::tm& local) {
    return "image_" + std::to_string(local.tm_mday) + std::to_string(local.tm_mon + 1) +
           std::to_string(local.tm_year + 1900) + "_" + std::to_string(local.tm_hour) +
           std::to_string(local.tm_min) + std::to_string(local.tm_sec) + ".bmp";
}

std::filesystem::path FreeScreenshotPath(const std::filesystem::path& folder, const std::string& name) {
    std::error_code ec;
    const std::filesystem::path first = folder / name;
    if (!std::filesystem::is_directory(folder, ec)) {
        throw Error(FormatMessage("Cannot create file %s", first.string()));
    }
    if (!std::filesystem::exists(first, ec)) {
        return first;
    }
    const std::string stem = std::filesystem::path(name).stem().string();
    const std::string extension = std::filesystem::path(name).extension().string();
    for (int n = 2; n <= MaxScreenshotNumber; ++n) {
        std::filesystem::path candidate = folder / (stem + "_" + std::to_string(n) + extension);
        if (!std::filesystem::exists(candidate, ec)) {
            return candidate;
        }
    }
    throw Error(FormatMessage("Cannot create file %s", first.string()));
}

} // namespace zt
