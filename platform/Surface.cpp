#include "platform/Surface.h"

#include <algorithm>

namespace zt {

namespace {
constexpr int64_t kMaxCopySide = 16384;
}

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
    // Sizes come from data files: a block far larger than any picture is cut down instead of allocated.
    Surface copy(static_cast<int>(std::clamp<int64_t>(rect.Width(), 0, kMaxCopySide)),
                 static_cast<int>(std::clamp<int64_t>(rect.Height(), 0, kMaxCopySide)));
    if (rect.Width() > copy.Width()) {
        rect.right = rect.left + copy.Width();
    }
    if (rect.Height() > copy.Height()) {
        rect.bottom = rect.top + copy.Height();
    }
    const Rect clipped = ClipRect(rect, Bounds());
    for (int y = clipped.top; y < clipped.bottom; ++y) {
        std::copy(Row(y) + clipped.left, Row(y) + clipped.right,
                  copy.Row(y - rect.top) + (clipped.left - rect.left));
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
