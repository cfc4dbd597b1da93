#include "platform/Color.h"

#include <algorithm>

namespace zt {

uint32_t ColorToPixel(int32_t color) {
    if (color < 0) {
        return 0;
    }
    const auto clamp = [](int32_t channel) { return static_cast<uint32_t>(std::min(channel, 255)); };
    const int32_t blue = color / 65536;
    const int32_t green = (color % 65536) / 256;
    const int32_t red = color % 256;
    return PixelFromChannels(clamp(red), clamp(green), clamp(blue));
}

} // namespace zt
