#include "game/core/ColorConv.h"

#include "common/Numbers.h"

namespace zt {
namespace {

// One channel of the hue circle, t in thirds around it.
double HueToChannel(double p, double q, double t) {
    if (t < 0) {
        t = t + 1;
    }
    if (t > 1) {
        t = t - 1;
    }
    if (6 * t < 1) {
        return p + (q - p) * 6 * t;
    }
    if (2 * t < 1) {
        return q;
    }
    if (3 * t < 2) {
        return p + (q - p) * (2.0 / 3.0 - t) * 6;
    }
    return p;
}

} // namespace

double Max3(double a, double b, double c) {
    double result = a;
    if (b > result) {
        result = b;
    }
    if (c > result) {
        result = c;
    }
    return result;
}

double Min3(double a, double b, double c) {
    double result = a;
    if (b < result) {
        result = b;
    }
    if (c < result) {
        result = c;
    }
    return result;
}

int32_t RGBToColor(int32_t r, int32_t g, int32_t b) {
    // Wraps in 32 bits like the packing it stands for, instead of overflowing.
    const uint32_t packed =
        static_cast<uint32_t>(r) + static_cast<uint32_t>(g) * 256U + static_cast<uint32_t>(b) * 65536U;
    return static_cast<int32_t>(packed);
}

void SplitColor(int32_t color, TRGB& rgb) {
    if (color < 0) {
        rgb = {color, 0, 0};
        return;
    }
    rgb.B = color / 65536;
    const int32_t rest = color % 65536;
    rgb.G = rest / 256;
    rgb.R = rest % 256;
}

void RGBToHLS(const TRGB& rgb, THLS& hls) {
    const double r = rgb.R / 256.0;
    const double g = rgb.G / 256.0;
    const double b = rgb.B / 256.0;
    const double mx = Max3(r, g, b);
    const double mn = Min3(r, g, b);
    const double l = (mx + mn) / 2;
    if (mx == mn) {
        hls = {0, Round(l * 256), 0};
        return;
    }
    const double s = l < 0.5 ? (mx - mn) / (mx + mn) : (mx - mn) / (2 - mx - mn);
    double h = 0;
    if (r == mx) {
        h = (g - b) / (mx - mn);
    }
    if (g == mx) {
        h = (b - r) / (mx - mn) + 2;
    }
    if (b == mx) {
        h = (r - g) / (mx - mn) + 4;
    }
    hls = {Round(42.6 * h), Round(l * 256), Round(s * 256)};
}

void HLSToRGB(const THLS& hls, TRGB& rgb) {
    const double h = hls.H / 255.0;
    const double l = hls.L / 255.0;
    const double s = hls.S / 255.0;
    if (s == 0) {
        rgb = {hls.L, hls.L, hls.L};
        return;
    }
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    rgb.R = Round(HueToChannel(p, q, h + 1.0 / 3.0) * 255);
    rgb.G = Round(HueToChannel(p, q, h) * 255);
    rgb.B = Round(HueToChannel(p, q, h - 1.0 / 3.0) * 255);
}

} // namespace zt
