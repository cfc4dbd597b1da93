#pragma once

#include "platform/DisplayGamma.h"

#include <cstdint>
#include <vector>

namespace zt {

// Bilinear stretch of the ScreenWidth x ScreenHeight frame into a 0x00RRGGBB rectangle of another size,
// the ramp (when set) applied to each source pixel first. Separable: each source row is widened once
// and every output row blends two of them, which costs far less than four taps per output pixel.
class FrameStretch {
public:
    void Run(const std::vector<uint32_t>& frame, const GammaTable* ramp, uint32_t* out, int pitchInPixels,
             int width, int height);

private:
    struct Tap {
        int first;
        int second;
        uint32_t weight; // of second, 0..255
    };
    std::vector<Tap> columns_, rows_;
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> source_;     // one source row after the ramp
    std::vector<uint32_t> widened_[2]; // two widened source rows
    int widenedRow_[2] = {-1, -1};

    static std::vector<Tap> Taps(int from, int to);
    void Widen(const uint32_t* row, const GammaTable* ramp, std::vector<uint32_t>& out);
};

} // namespace zt
