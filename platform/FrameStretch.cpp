#include "platform/FrameStretch.h"

#include "platform/Display.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace zt {
namespace {

constexpr int W = IDisplay::ScreenWidth;
constexpr int H = IDisplay::ScreenHeight;

// a toward b by weight / 256, red and blue in one multiply, green in another.
inline uint32_t Blend(uint32_t a, uint32_t b, uint32_t weight) {
    const uint32_t keep = 256 - weight;
    const uint32_t rb = (((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight) >> 8) & 0xFF00FFu;
    const uint32_t g = (((a & 0x00FF00u) * keep + (b & 0x00FF00u) * weight) >> 8) & 0x00FF00u;
    return rb | g;
}

} // namespace

// Pixel centres map to pixel centres; the edges repeat the edge pixel.
std::vector<FrameStretch::Tap> FrameStretch::Taps(int from, int to) {
    std::vector<Tap> taps(static_cast<size_t>(to));
    for (int i = 0; i < to; ++i) {
        int64_t at = (2 * int64_t{i} + 1) * from * 65536 / (2 * int64_t{to}) - 32768;
        at = std::clamp<int64_t>(at, 0, int64_t{from - 1} * 65536);
        const int first = static_cast<int>(at >> 16);
        taps[static_cast<size_t>(i)] = {first, std::min(first + 1, from - 1),
                                        static_cast<uint32_t>((at & 0xFFFF) >> 8)};
    }
    return taps;
}

void FrameStretch::Widen(const uint32_t* row, const GammaTable* ramp, std::vector<uint32_t>& out) {
    if (ramp != nullptr) {
        source_.resize(W);
        ramp->Apply(row, source_.data(), W);
        row = source_.data();
    }
    out.resize(static_cast<size_t>(width_));
    for (int x = 0; x < width_; ++x) {
        const Tap& t = columns_[static_cast<size_t>(x)];
        out[static_cast<size_t>(x)] = Blend(row[t.first], row[t.second], t.weight);
    }
}

void FrameStretch::Run(const std::vector<uint32_t>& frame, const GammaTable* ramp, uint32_t* out,
                       int pitchInPixels, int width, int height) {
    if (width <= 0 || height <= 0 || frame.size() < static_cast<size_t>(W) * H) {
        return;
    }
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        columns_ = Taps(W, width);
        rows_ = Taps(H, height);
    }
    widenedRow_[0] = widenedRow_[1] = -1; // the frame is new
    for (int y = 0; y < height; ++y) {
        const Tap& t = rows_[static_cast<size_t>(y)];
        // Rows go downwards: the second row of one output row is usually the first of the next.
        if (widenedRow_[0] != t.first) {
            if (widenedRow_[1] == t.first) {
                std::swap(widened_[0], widened_[1]);
                std::swap(widenedRow_[0], widenedRow_[1]);
            } else {
                Widen(frame.data() + static_cast<size_t>(t.first) * W, ramp, widened_[0]);
                widenedRow_[0] = t.first;
            }
        }
        uint32_t* target = out + static_cast<ptrdiff_t>(y) * pitchInPixels;
        if (t.weight == 0 || t.second == t.first) {
            std::memcpy(target, widened_[0].data(), static_cast<size_t>(width) * sizeof(uint32_t));
            continue;
        }
        if (widenedRow_[1] != t.second) {
            Widen(frame.data() + static_cast<size_t>(t.second) * W, ramp, widened_[1]);
            widenedRow_[1] = t.second;
        }
        const uint32_t* a = widened_[0].data();
        const uint32_t* b = widened_[1].data();
        for (int x = 0; x < width; ++x) {
            target[x] = Blend(a[x], b[x], t.weight);
        }
    }
}

} // namespace zt
