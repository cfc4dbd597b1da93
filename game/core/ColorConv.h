#pragma once

#include <cstdint>

namespace zt {

// Colour value: red + 256 x green + 65536 x blue (red in the low byte).
struct TRGB {
    int32_t R = 0;
    int32_t G = 0;
    int32_t B = 0;
    friend bool operator==(const TRGB&, const TRGB&) = default;
};

// H is 42.6 per sixth of the hue circle (-42 to 213), L is 0 to 255 and S 0 to 256 when made by
// RGBToHLS; HLSToRGB reads all three as fractions of 255. The round trip is therefore not exact, and
// callers rely on that.
struct THLS {
    int32_t H = 0;
    int32_t L = 0;
    int32_t S = 0;
    friend bool operator==(const THLS&, const THLS&) = default;
};

double Max3(double a, double b, double c);
double Min3(double a, double b, double c);

// R + G x 256 + B x 65536 in 32 bits, unmasked: channels outside 0..255 are packed as they are.
int32_t RGBToColor(int32_t r, int32_t g, int32_t b);

// Blue = how many 65536s fit without going below 0, then green with 256 from the rest, red the rest;
// a negative value is all red.
void SplitColor(int32_t color, TRGB& rgb);

void RGBToHLS(const TRGB& rgb, THLS& hls);
void HLSToRGB(const THLS& hls, TRGB& rgb);

} // namespace zt
