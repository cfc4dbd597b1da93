#include "game/core/basics.h"

#include "common/Numbers.h"
#include "game/core/ColorConv.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

namespace zt {
namespace {

constexpr double kScreenWidth = 800;
constexpr double kScreenHeight = 600;

double RadToDeg(double radians) {
    return radians * (180 / std::numbers::pi);
}

double DegToRad(double degrees) {
    return degrees * (std::numbers::pi / 180);
}

} // namespace

double Distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // In doubles: exact wherever 32-bit integer squares would have held the sum, and no overflow beyond.
    const auto dx = static_cast<double>(int64_t{x1} - x2);
    const auto dy = static_cast<double>(int64_t{y1} - y2);
    return std::sqrt(dx * dx + dy * dy);
}

bool Between(double value, double a, double b) {
    return (a < value && value < b) || (b < value && value < a);
}

double HeadingTo(Point from, Point to) {
    if (to.x == from.x && to.y < from.y) {
        return 0;
    }
    if (to.x == from.x && to.y > from.y) {
        return 180;
    }
    if (to.x > from.x && to.y == from.y) {
        return 90;
    }
    if (to.x < from.x && to.y == from.y) {
        return 270;
    }
    const double dx = static_cast<double>(std::llabs(int64_t{from.x} - to.x));
    const double dy = static_cast<double>(std::llabs(int64_t{from.y} - to.y));
    if (dx == 0 || dy == 0) {
        return 0;
    }
    int quadrant = 0;
    if (to.x > from.x) {
        quadrant = to.y < from.y ? 0 : 1;
    } else {
        quadrant = to.y > from.y ? 2 : 3;
    }
    const double a =
        (quadrant == 1 || quadrant == 3) ? RadToDeg(std::atan(dy / dx)) : RadToDeg(std::atan(dx / dy));
    return quadrant * 90 + a;
}

void PointToward(Point from, Point to, int32_t distance, int32_t sideOffset, Point& p) {
    const double theta = HeadingTo(from, to);
    double x = from.x + distance * std::cos(DegToRad(theta - 90));
    double y = from.y + distance * std::sin(DegToRad(theta - 90));
    if (sideOffset != 0) {
        const double phi = sideOffset > 0 ? theta + 90 : theta - 90;
        const double side = std::fabs(static_cast<double>(sideOffset));
        x = x + side * std::cos(DegToRad(phi - 90));
        y = y + side * std::sin(DegToRad(phi - 90));
    }
    p = {Round(x), Round(y)};
}

void FitSize(int32_t& width, int32_t& height, int32_t maxWidth, int32_t maxHeight) {
    if (width <= maxWidth && height <= maxHeight) {
        return;
    }
    const double fw = static_cast<double>(width) / maxWidth;
    const double fh = static_cast<double>(height) / maxHeight;
    const double f = fw > fh ? fw : fh;
    width = Round(width / f);
    height = Round(height / f);
}

int64_t AbsRatio(double a, double b, double c, double d) {
    if (d == c) {
        return 0;
    }
    const int64_t ratio = Round64((a - b) / (d - c));
    if (ratio == std::numeric_limits<int64_t>::min()) {
        return std::numeric_limits<int64_t>::max();
    }
    return ratio < 0 ? -ratio : ratio;
}

void WrapPosition(double& x, double& y, int32_t marginX, int32_t marginY, int32_t screens) {
    const double right = screens * kScreenWidth;
    const double bottom = screens * kScreenHeight;
    if (x < -static_cast<double>(marginX)) {
        x = right;
    }
    if (x > right) {
        x = -static_cast<double>(marginX);
    }
    if (y < -static_cast<double>(marginY)) {
        y = bottom;
    }
    if (y > bottom) {
        y = -static_cast<double>(marginY);
    }
}

bool RectHitsRect(const Rect& rectA, const Rect& rectB, int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    // In 64 bits so that far-off positions cannot overflow.
    const int64_t left = int64_t{bx} - ax;
    const int64_t top = int64_t{by} - ay;
    const int64_t right = left + rectB.Width();
    const int64_t bottom = top + rectB.Height();
    return rectA.left < right && left < rectA.right && rectA.top < bottom && top < rectA.bottom;
}

void ExtractToken(std::string& s, const std::string& delimiter, std::string& token) {
    // An empty delimiter is never found, as with the string search it stands for.
    const size_t found = delimiter.empty() ? std::string::npos : s.find(delimiter);
    const size_t p = found == std::string::npos ? s.size() : found + 1;
    token = p == 0 ? std::string() : s.substr(0, p - 1);
    s.erase(0, p);
}

int32_t ShiftLightness(int32_t color, int32_t delta) {
    TRGB rgb;
    SplitColor(color, rgb);
    THLS hls;
    RGBToHLS(rgb, hls);
    hls.L = SaturateToInt32(int64_t{hls.L} + delta);
    HLSToRGB(hls, rgb);
    return RGBToColor(rgb.R, rgb.G, rgb.B);
}

} // namespace zt
