#include "platform/Surface.h"

#include <algorithm>
#include <cstring>

namespace zt {

Surface::Surface(int width, int height, uint32_t fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, fill) {
    if (width_ == 0 || height_ == 0) {
        width_ = height_ = 0;
    }
}

void Surface::Fill(uint32_t pixel) {
    // Black (every frame's clear) and other pixels of four equal bytes are a plain memset.
    if (pixels_.empty()) {
        return;
    }
    if (pixel == (pixel & 0xFFu) * 0x01010101u) {
        std::memset(pixels_.data(), static_cast<int>(pixel & 0xFFu), pixels_.size() * sizeof(uint32_t));
        return;
    }
    // A short run by hand, then doubled by memcpy, which runs at memory speed where a loop does not.
    const size_t count = pixels_.size();
    size_t done = std::min<size_t>(count, 64);
    std::fill_n(pixels_.data(), done, pixel);
    while (done < count) {
        const size_t step = std::min(done, count - done);
        std::memcpy(pixels_.data() + done, pixels_.data(), step * sizeof(uint32_t));
        done += step;
    }
}

void Surface::FillRect(Rect rect, uint32_t pixel) {
    const Rect clipped = ClipRect(rect, Bounds());
    for (int y = clipped.top; y < clipped.bottom; ++y) {
        std::fill(Row(y) + clipped.left, Row(y) + clipped.right, pixel);
    }
}

Surface Surface::Copy(Rect rect) const {
    const Rect clipped = ClipRect(rect, Bounds());
    Surface copy(static_cast<int>(clipped.Width()), static_cast<int>(clipped.Height()));
    for (int y = 0; y < copy.Height(); ++y) {
        std::copy(Row(clipped.top + y) + clipped.left, Row(clipped.top + y) + clipped.right, copy.Row(y));
    }
    return copy;
}

Rect ClipRect(Rect rect, Rect bounds) {
    Rect clipped{std::max(rect.left, bounds.left), std::max(rect.top, bounds.top),
                 std::min(rect.right, bounds.right), std::min(rect.bottom, bounds.bottom)};
    if (clipped.right < clipped.left) {
        clipped.right = clipped.left;
    }
    if (clipped.bottom < clipped.top) {
        clipped.bottom = clipped.top;
    }
    return clipped;
}

} // namespace zt
