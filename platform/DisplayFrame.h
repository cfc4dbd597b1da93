#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zt {

// Copies a frame of any size into a ScreenWidth x ScreenHeight buffer, cutting or padding with black.
void CopyFrame(const uint32_t* pixels, int width, int height, int pitchInPixels, std::vector<uint32_t>& out);

} // namespace zt
