#include "platform/FramePlacement.h"

#include "platform/Display.h"

#include <cstdint>

namespace zt {
namespace {

constexpr int W = IDisplay::ScreenWidth;
constexpr int H = IDisplay::ScreenHeight;

// Floor of a / b for b > 0, also for negative a (a point left of or above the frame).
int FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return static_cast<int>((a % b != 0 && a < 0) ? q - 1 : q);
}

} // namespace

FramePlacement PlaceFrame(int outputWidth, int outputHeight) {
    FramePlacement p;
    if (outputWidth <= 0 || outputHeight <= 0) {
        p.width = W;
        p.height = H;
        return p;
    }
    // The scale is outputWidth / W when the output is relatively taller (bars above and below),
    // otherwise outputHeight / H (bars left and right); kept as a fraction so that whole numbers are exact.
    const bool byWidth = int64_t{outputWidth} * H <= int64_t{outputHeight} * W;
    const int numerator = byWidth ? outputWidth : outputHeight;
    const int denominator = byWidth ? W : H;
    if (byWidth) {
        p.width = outputWidth;
        p.height = static_cast<int>(int64_t{H} * outputWidth / W);
    } else {
        p.height = outputHeight;
        p.width = static_cast<int>(int64_t{W} * outputHeight / H);
    }
    p.x = (outputWidth - p.width) / 2;
    p.y = (outputHeight - p.height) / 2;
    if (numerator % denominator == 0) {
        p.factor = numerator / denominator;
        p.scaling = p.factor == 1 ? FrameScaling::None : FrameScaling::Nearest;
    } else {
        p.factor = 0;
        p.scaling = FrameScaling::Linear;
    }
    return p;
}

int FramePlacement::FrameX(int outputX) const {
    return FloorDiv(int64_t{outputX - x} * W, width);
}

int FramePlacement::FrameY(int outputY) const {
    return FloorDiv(int64_t{outputY - y} * H, height);
}

} // namespace zt
