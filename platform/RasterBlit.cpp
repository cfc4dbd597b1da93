#include "platform/Raster.h"

#include "platform/Color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

namespace zt::raster {

namespace {

// Pixel operations of the blits: one for keyed copies, one for additive draws at a fixed alpha.
struct CopyKeyed {
    uint32_t key;

    // A whole row four pixels at a time (full-screen backgrounds go through here every frame).
    void Row(uint32_t* __restrict dst, const uint32_t* __restrict src, int64_t count) const {
        using Lanes = uint32_t __attribute__((vector_size(16)));
        const Lanes keys = {key, key, key, key};
        int64_t i = 0;
        for (; i + 4 <= count; i += 4) {
            Lanes s;
            Lanes d;
            std::memcpy(&s, src + i, sizeof s);
            std::memcpy(&d, dst + i, sizeof d);
            const Lanes keep = static_cast<Lanes>(s == keys);
            d = (d & keep) | (s & ~keep);
            std::memcpy(dst + i, &d, sizeof d);
        }
        for (; i < count; ++i) {
            (*this)(dst[i], src[i]);
        }
    }
    void operator()(uint32_t& dst, uint32_t src) const {
        // Without a branch: sprites mix key and picture pixels too irregularly to predict.
        const uint32_t keep = 0u - static_cast<uint32_t>(src == key);
        dst = (dst & keep) | (src & ~keep);
    }
};

struct AddKeyed {
    uint32_t key;
    std::array<uint8_t, 256> scale; // channel x alpha / 255

    AddKeyed(uint32_t keyPixel, int alpha) : key(keyPixel) {
        for (int c = 0; c < 256; ++c) {
            scale[static_cast<size_t>(c)] = static_cast<uint8_t>(c * alpha / 255);
        }
    }
    void operator()(uint32_t& dst, uint32_t src) const {
        if (src == key) {
            return;
        }
        const uint32_t r = std::min<uint32_t>(255, PixelRed(dst) + scale[PixelRed(src)]);
        const uint32_t g = std::min<uint32_t>(255, PixelGreen(dst) + scale[PixelGreen(src)]);
        const uint32_t b = std::min<uint32_t>(255, PixelBlue(dst) + scale[PixelBlue(src)]);
        dst = PixelFromChannels(r, g, b);
    }
    void Row(uint32_t* __restrict dst, const uint32_t* __restrict src, int64_t count) const {
        for (int64_t i = 0; i < count; ++i) {
            (*this)(dst[i], src[i]);
        }
    }
};

template <typename Op>
void BlitWith(Surface& target, const Source& source, int64_t x, int64_t y, const Op& op) {
    const Rect& frame = source.frame;
    const int64_t x0 = std::max<int64_t>(x, 0);
    const int64_t x1 = std::min<int64_t>(x + frame.Width(), target.Width());
    const int64_t y0 = std::max<int64_t>(y, 0);
    const int64_t y1 = std::min<int64_t>(y + frame.Height(), target.Height());
    // A picture wholly left or right of the target would otherwise still walk its rows with row
    // pointers far outside both buffers.
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    for (int64_t py = y0; py < y1; ++py) {
        // The picture and the target are different buffers: telling the compiler lets it vectorise.
        uint32_t* __restrict dst = target.Row(static_cast<int>(py)) + x0;
        const uint32_t* __restrict src =
            source.image->Row(static_cast<int>(frame.top + (py - y))) + frame.left + (x0 - x);
        op.Row(dst, src, x1 - x0);
    }
}

// Nearest neighbour: destination pixel k of n samples source pixel floor((2k + 1) x size / (2n)).
template <typename Op> void StretchWith(Surface& target, const Source& source, Rect dest, const Op& op) {
    const int64_t w = dest.Width();
    const int64_t h = dest.Height();
    const int64_t sw = source.frame.Width();
    const int64_t sh = source.frame.Height();
    const int64_t x0 = std::max<int64_t>(dest.left, 0);
    const int64_t x1 = std::min<int64_t>(dest.right, target.Width());
    const int64_t y0 = std::max<int64_t>(dest.top, 0);
    const int64_t y1 = std::min<int64_t>(dest.bottom, target.Height());
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    const int64_t wholeStep = sw / w;
    const int64_t partStep = 2 * (sw % w);
    const int64_t firstNumerator = (2 * (x0 - dest.left) + 1) * sw;
    for (int64_t py = y0; py < y1; ++py) {
        const int64_t v = ((2 * (py - dest.top) + 1) * sh) / (2 * h);
        const uint32_t* src = source.image->Row(static_cast<int>(source.frame.top + v)) + source.frame.left;
        uint32_t* dst = target.Row(static_cast<int>(py));
        int64_t u = firstNumerator / (2 * w);
        int64_t part = firstNumerator % (2 * w);
        for (int64_t px = x0; px < x1; ++px) {
            op(dst[px], src[u]);
            u += wholeStep;
            part += partStep;
            if (part >= 2 * w) {
                part -= 2 * w;
                ++u;
            }
        }
    }
}

// Trunc(size x fraction) for the box's corner, kept far inside 64 bits.
int64_t Offset(int size, double fraction) {
    return static_cast<int64_t>(std::trunc(std::clamp(size * fraction, -1.0e12, 1.0e12)));
}

// Floor and ceiling of values well inside 64 bits, without a library call in the row loop.
int64_t FloorOf(double value) {
    const auto t = static_cast<int64_t>(value);
    return t - (static_cast<double>(t) > value ? 1 : 0);
}

int64_t CeilOf(double value) {
    const auto t = static_cast<int64_t>(value);
    return t + (static_cast<double>(t) < value ? 1 : 0);
}

// Narrows [lo, hi] to the steps k where 0 <= start + k x step < limit (inverse = 1 / step).
[[gnu::always_inline]] inline void Narrow(double start, double step, double inverse, double limit, double& lo,
                                          double& hi) {
    if (step == 0) {
        if (!(start >= 0 && start < limit)) {
            hi = lo - 1;
        }
        return;
    }
    const double a = -start * inverse;
    const double b = (limit - start) * inverse;
    lo = std::max(lo, std::min(a, b));
    hi = std::min(hi, std::max(a, b));
}

struct Turn {
    double cos;
    double sin;
};

// Quarter turns are exact so that they land on whole pixels.
Turn TurnOf(int angle) {
    const int steps = ((angle % 256) + 256) % 256;
    if (steps % 64 == 0) {
        constexpr std::array<Turn, 4> quarters = {{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
        return quarters[static_cast<size_t>(steps / 64)];
    }
    const double radians = steps * (2 * std::numbers::pi / 256);
    return {std::cos(radians), std::sin(radians)};
}

template <typename Op>
void RotateWith(Surface& target, const Source& source, int x, int y, int width, int height, double centerX,
                double centerY, Turn turn, const Op& op) {
    const double w = width;
    const double h = height;
    const double sw = static_cast<double>(source.frame.Width());
    const double sh = static_cast<double>(source.frame.Height());
    // The unturned box and the turning point in it.
    const double left = static_cast<double>(int64_t{x} - Offset(width, centerX));
    const double top = static_cast<double>(int64_t{y} - Offset(height, centerY));
    const double pivotX = left + w * centerX;
    const double pivotY = top + h * centerY;
    const double c = turn.cos;
    const double s = turn.sin;

    // The turned box's bounds: corners relative to the pivot, turned clockwise (y down).
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool firstCorner = true;
    for (const double cornerX : {-w * centerX, w * (1 - centerX)}) {
        for (const double cornerY : {-h * centerY, h * (1 - centerY)}) {
            const double tx = c * cornerX - s * cornerY;
            const double ty = s * cornerX + c * cornerY;
            minX = firstCorner ? tx : std::min(minX, tx);
            maxX = firstCorner ? tx : std::max(maxX, tx);
            minY = firstCorner ? ty : std::min(minY, ty);
            maxY = firstCorner ? ty : std::max(maxY, ty);
            firstCorner = false;
        }
    }
    static constexpr double kFar = 1.0e12;
    const auto clampTo = [](double value, int64_t lo, int64_t hi) {
        return std::clamp<int64_t>(static_cast<int64_t>(std::clamp(value, -kFar, kFar)), lo, hi);
    };
    const int64_t x0 = clampTo(std::floor(pivotX + minX), 0, target.Width());
    const int64_t x1 = clampTo(std::ceil(pivotX + maxX), 0, target.Width());
    const int64_t y0 = clampTo(std::floor(pivotY + minY), 0, target.Height());
    const int64_t y1 = clampTo(std::ceil(pivotY + maxY), 0, target.Height());
    if (x0 >= x1 || y0 >= y1) {
        return;
    }

    // Destination pixel centre q maps back to the box point turned the other way, then to the source.
    const double unitsX = sw / w;
    const double unitsY = sh / h;
    const double stepU = c * unitsX;      // per pixel to the right
    const double stepV = -s * unitsY;     //
    constexpr double kOne = 4294967296.0; // 32.32 fixed point
    const int64_t fixedStepU = std::llround(stepU * kOne);
    const int64_t fixedStepV = std::llround(stepV * kOne);
    const double inverseU = stepU != 0 ? 1 / stepU : 0;
    const double inverseV = stepV != 0 ? 1 / stepV : 0;
    const auto width64 = static_cast<uint64_t>(source.frame.Width());
    const auto height64 = static_cast<uint64_t>(source.frame.Height());
    const double columns = static_cast<double>(x1 - x0);
    const int64_t stride = source.image->Width();
    for (int64_t py = y0; py < y1; ++py) {
        const double qx = static_cast<double>(x0) + 0.5 - pivotX;
        const double qy = static_cast<double>(py) + 0.5 - pivotY;
        const double u0 = (c * qx + s * qy + w * centerX) * unitsX;
        const double v0 = (-s * qx + c * qy + h * centerY) * unitsY;
        double lo = 0;
        double hi = columns;
        Narrow(u0, stepU, inverseU, sw, lo, hi);
        Narrow(v0, stepV, inverseV, sh, lo, hi);
        if (lo > hi) {
            continue;
        }
        // One column of slack each side, then trimmed to the pixels the fixed-point walk finds inside
        // (u and v move linearly, so the inside is one run) and walked without further tests.
        const int64_t kStart = std::max<int64_t>(0, FloorOf(lo) - 1);
        int64_t kEnd = std::min<int64_t>(x1 - x0, CeilOf(hi) + 1);
        int64_t u = FloorOf((u0 + static_cast<double>(kStart) * stepU) * kOne + 0.5);
        int64_t v = FloorOf((v0 + static_cast<double>(kStart) * stepV) * kOne + 0.5);
        const auto inside = [&](int64_t k) {
            const int64_t steps = k - kStart;
            return static_cast<uint64_t>((u + steps * fixedStepU) >> 32) < width64 &&
                   static_cast<uint64_t>((v + steps * fixedStepV) >> 32) < height64;
        };
        int64_t first = kStart;
        while (first < kEnd && !inside(first)) {
            ++first;
        }
        while (kEnd > first && !inside(kEnd - 1)) {
            --kEnd;
        }
        u += (first - kStart) * fixedStepU;
        v += (first - kStart) * fixedStepV;
        uint32_t* dst = target.Row(static_cast<int>(py)) + x0;
        const uint32_t* image = source.image->Pixels() + source.frame.top * stride + source.frame.left;
        for (int64_t k = first; k < kEnd; ++k) {
            op(dst[k], image[(v >> 32) * stride + (u >> 32)]);
            u += fixedStepU;
            v += fixedStepV;
        }
    }
}

bool Usable(const Source& source) {
    return source.image != nullptr && source.frame.Width() > 0 && source.frame.Height() > 0;
}

} // namespace

void Blit(Surface& target, const Source& source, int64_t x, int64_t y, BlendMode mode) {
    if (!Usable(source)) {
        return;
    }
    if (mode.additive) {
        BlitWith(target, source, x, y, AddKeyed(source.key, mode.alpha));
    } else {
        BlitWith(target, source, x, y, CopyKeyed{source.key});
    }
}

void StretchBlit(Surface& target, const Source& source, Rect dest, BlendMode mode) {
    if (!Usable(source) || dest.Width() <= 0 || dest.Height() <= 0) {
        return;
    }
    if (dest.Width() == source.frame.Width() && dest.Height() == source.frame.Height()) {
        Blit(target, source, dest.left, dest.top, mode);
    } else if (mode.additive) {
        StretchWith(target, source, dest, AddKeyed(source.key, mode.alpha));
    } else {
        StretchWith(target, source, dest, CopyKeyed{source.key});
    }
}

void RotateBlit(Surface& target, const Source& source, int x, int y, int width, int height, double centerX,
                double centerY, int angle, BlendMode mode) {
    if (!Usable(source) || width <= 0 || height <= 0 || !std::isfinite(centerX) || !std::isfinite(centerY)) {
        return;
    }
    const Turn turn = TurnOf(angle);
    if (turn.cos == 1) {
        const int64_t left = int64_t{x} - Offset(width, centerX);
        const int64_t top = int64_t{y} - Offset(height, centerY);
        if (left >= INT32_MIN && top >= INT32_MIN && left + width <= INT32_MAX && top + height <= INT32_MAX) {
            StretchBlit(target, source,
                        {static_cast<int32_t>(left), static_cast<int32_t>(top),
                         static_cast<int32_t>(left + width), static_cast<int32_t>(top + height)},
                        mode);
            return;
        }
    }
    if (mode.additive) {
        RotateWith(target, source, x, y, width, height, centerX, centerY, turn,
                   AddKeyed(source.key, mode.alpha));
    } else {
        RotateWith(target, source, x, y, width, height, centerX, centerY, turn, CopyKeyed{source.key});
    }
}

} // namespace zt::raster
