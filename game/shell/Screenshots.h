#pragma once

// Screenshot file names: "image_" + day + month + year + "_" + hour + minute + second + ".bmp", the
// numbers without leading zeros. Such names can repeat (two shots in one second, 1 December and
// 11 February), so a name already taken gets the next free number: "image_..._2.bmp", "_3" ...

#include <ctime>
#include <filesystem>
#include <string>

namespace zt {

std::string ScreenshotFileName(const std::tm& local);

// The first path in folder for name that no file holds yet; raises "Cannot create file %s" when
// the folder is missing or every number is taken.
std::filesystem::path FreeScreenshotPath(const std::filesystem::path& folder, const std::string& name);

constexpr int MaxScreenshotNumber = 9999;

} // namespace zt
