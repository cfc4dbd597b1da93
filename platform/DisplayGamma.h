#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zt {

// The display's gamma ramp: 256 entries per channel on a 0..65535 scale.
struct GammaRamp {
    std::array<uint16_t, 256> red{};
    std::array<uint16_t, 256> green{};
    std::array<uint16_t, 256> blue{};

    static GammaRamp Identity(); // entry i = i x 257
    bool operator==(const GammaRamp&) const = default;
};

// The ramp as an 8-bit look-up table per channel (the high byte of each entry).
struct GammaTable {
    std::array<uint8_t, 256> red{};
    std::array<uint8_t, 256> green{};
    std::array<uint8_t, 256> blue{};

    static GammaTable From(const GammaRamp& ramp);
    bool IsIdentity() const;

    // Maps 0x00RRGGBB pixels; the top byte becomes 0.
    void Apply(const uint32_t* src, uint32_t* dst, int count) const;

private:
    // The same tables with each channel already in its place in the pixel.
    std::array<uint32_t, 256> redPlaced_{};
    std::array<uint32_t, 256> greenPlaced_{};
    std::array<uint32_t, 256> bluePlaced_{};
};

} // namespace zt
