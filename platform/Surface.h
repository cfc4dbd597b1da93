#pragma once

#include "platform/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zt {

// The size of the game's back surface.
constexpr int kBackSurfaceWidth = 800;
constexpr int kBackSurfaceHeight = 600;

// A 32-bit pixel buffer in memory, rows top to bottom without padding. Pixels are 0x00RRGGBB
// (platform/Color.h has the conversions from and to colour values).
class Surface {
public:
    Surface() = default;
    Surface(int width, int height, uint32_t fill = 0); // negative sizes count as 0

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    Rect Bounds() const { return {0, 0, width_, height_}; }
    bool Contains(int x, int y) const {
        return static_cast<unsigned>(x) < static_cast<unsigned>(width_) &&
               static_cast<unsigned>(y) < static_cast<unsigned>(height_);
    }

    uint32_t* Pixels() { return pixels_.data(); }
    const uint32_t* Pixels() const { return pixels_.data(); }
    uint32_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const uint32_t* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }

    // Unchecked access: (x, y) must be inside.
    uint32_t At(int x, int y) const { return Row(y)[x]; }
    uint32_t& At(int x, int y) { return Row(y)[x]; }

    // Checked access: outside reads 0 and writes nothing.
    uint32_t Pixel(int x, int y) const { return Contains(x, y) ? At(x, y) : 0; }
    void SetPixel(int x, int y, uint32_t pixel) {
        if (Contains(x, y)) {
            At(x, y) = pixel;
        }
    }

    void Fill(uint32_t pixel);
    void FillRect(Rect rect, uint32_t pixel); // clipped

    // A copy of the pixels of this surface that lie inside rect (rect clipped to the surface, so a block
    // asked for past the edges, from data, comes back smaller or empty instead of allocated).
    Surface Copy(Rect rect) const;

    friend bool operator==(const Surface&, const Surface&) = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
};

// rect clipped to bounds; an empty result has right <= left or bottom <= top.
Rect ClipRect(Rect rect, Rect bounds);

} // namespace zt
