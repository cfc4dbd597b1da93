#include "platform/DisplayFrame.h"

#include "platform/Display.h"

#include <algorithm>
#include <cstring>

namespace zt {

void CopyFrame(const uint32_t* pixels, int width, int height, int pitchInPixels, std::vector<uint32_t>& out) {
    constexpr int W = IDisplay::ScreenWidth;
    constexpr int H = IDisplay::ScreenHeight;
    out.resize(static_cast<size_t>(W) * H);
    if (pixels == nullptr || width <= 0 || height <= 0) {
        std::fill(out.begin(), out.end(), 0u);
        return;
    }
    if (width == W && height == H && pitchInPixels == W) {
        std::memcpy(out.data(), pixels, out.size() * sizeof(uint32_t));
        return;
    }
    const int cols = std::min(width, W);
    const int rows = std::min(height, H);
    std::fill(out.begin(), out.end(), 0u);
    for (int y = 0; y < rows; ++y) {
        std::memcpy(out.data() + static_cast<size_t>(y) * W,
                    pixels + static_cast<ptrdiff_t>(y) * pitchInPixels,
                    static_cast<size_t>(cols) * sizeof(uint32_t));
    }
}

} // namespace zt
