#pragma once

#include <cstdint>

namespace zt {

// Surface pixels are 0x00RRGGBB (SDL_PIXELFORMAT_RGB888, also called XRGB8888); the top byte is 0.
// Colour values (common/ColorNames.h) are packed the other way round: red + 256 x green + 65536 x blue.

constexpr uint32_t PixelFromChannels(uint32_t r, uint32_t g, uint32_t b) {
    return (r << 16) | (g << 8) | b;
}
constexpr uint32_t PixelRed(uint32_t pixel) {
    return (pixel >> 16) & 0xFF;
}
constexpr uint32_t PixelGreen(uint32_t pixel) {
    return (pixel >> 8) & 0xFF;
}
constexpr uint32_t PixelBlue(uint32_t pixel) {
    return pixel & 0xFF;
}

// A colour value as a pixel. Values outside 0..$FFFFFF (lightness shifted past its range) are split the
// way the colour routines split them (blue = how many 65536s fit, then green, then red) and each channel
// is clamped to 0..255; a negative value is black.
uint32_t ColorToPixel(int32_t color);

// A pixel as a colour value.
constexpr int32_t PixelToColor(uint32_t pixel) {
    return static_cast<int32_t>(PixelRed(pixel) | (PixelGreen(pixel) << 8) | (PixelBlue(pixel) << 16));
}

} // namespace zt
