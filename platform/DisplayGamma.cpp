#include "platform/DisplayGamma.h"

namespace zt {

GammaRamp GammaRamp::Identity() {
    GammaRamp ramp;
    for (int i = 0; i < 256; ++i) {
        const auto value = static_cast<uint16_t>(i * 257);
        ramp.red[static_cast<size_t>(i)] = value;
        ramp.green[static_cast<size_t>(i)] = value;
        ramp.blue[static_cast<size_t>(i)] = value;
    }
    return ramp;
}

GammaTable GammaTable::From(const GammaRamp& ramp) {
    GammaTable table;
    for (size_t i = 0; i < 256; ++i) {
        table.red[i] = static_cast<uint8_t>(ramp.red[i] >> 8);
        table.green[i] = static_cast<uint8_t>(ramp.green[i] >> 8);
        table.blue[i] = static_cast<uint8_t>(ramp.blue[i] >> 8);
    }
    return table;
}

bool GammaTable::IsIdentity() const {
    for (size_t i = 0; i < 256; ++i) {
        if (red[i] != i || green[i] != i || blue[i] != i) {
            return false;
        }
    }
    return true;
}

void GammaTable::Apply(const uint32_t* src, uint32_t* dst, int count) const {
    // Three table reads per pixel; the tables stay in the first-level cache.
    const uint8_t* r = red.data();
    const uint8_t* g = green.data();
    const uint8_t* b = blue.data();
    for (int i = 0; i < count; ++i) {
        const uint32_t p = src[i];
        dst[i] = (static_cast<uint32_t>(r[(p >> 16) & 0xFF]) << 16) |
                 (static_cast<uint32_t>(g[(p >> 8) & 0xFF]) << 8) | static_cast<uint32_t>(b[p & 0xFF]);
    }
}

} // namespace zt
