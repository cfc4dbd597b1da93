#pragma once

#include <filesystem>

namespace zt {

// Raises "Cannot open file %s" when the file cannot be read and "Wave is invalid" when it is no RIFF
// wave that SDL can decode.
void CheckWaveFile(const std::filesystem::path& file);

// The file-open check alone, shared by the back ends.
void CheckReadable(const std::filesystem::path& file);

} // namespace zt
