#include "platform/Surface.h"

#include <algorithm>

namespace zt {

Surface::Surface(int width, int height, uint32_t fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, fill) {
    if (width_ == 0 || height_ == 0) {
        width_ = height_ = 0;
    }
}

void Surface::Fill(uint32_t pixel) {
    std::fill(pixels_.begin(), pixels_.end(), pixel);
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
