#pragma once

// The prices of trade that the window shows and the operations charge alike.

#include "common/Numbers.h"

#include <cstdint>

namespace zt {

// What a partner pays for a group: one ship's hull plus BuyShipVal percent of it, rounded (halves to
// even), in the order hull + hull / 100 x percent.
inline int64_t ShipSaleValue(int32_t Hull, int32_t BuyShipVal) {
    const double hull = Hull;
    return Round64(hull + hull / 100 * BuyShipVal);
}

} // namespace zt
