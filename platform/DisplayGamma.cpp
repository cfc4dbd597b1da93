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
        table.redPlaced_[i] = static_cast<uint32_t>(table.red[i]) << 16;
        table.greenPlaced_[i] = static_cast<uint32_t>(table.green[i]) << 8;
        table.bluePlaced_[i] = table.blue[i];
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
    // Three reads per pixel from tables that stay in the first-level cache.
    const uint32_t* r = redPlaced_.data();
    const uint32_t* g = greenPlaced_.data();
    const uint32_t* b = bluePlaced_.data();
    for (int i = 0; i < count; ++i) {
        const uint32_t p = src[i];
        dst[i] = r[(p >> 16) & 0xFF] | g[(p >> 8) & 0xFF] | b[p & 0xFF];
    }
}

} // namespace zt
