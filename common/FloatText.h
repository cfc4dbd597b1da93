#pragma once

// Real numbers written in the general format of the game's texts ("3.5", "2", "0.25"): at most 15
// significant digits without trailing zeros, in scientific form ("1.5E15", "1E-6") only when the value
// needs more than 15 digits before the point or is below 0.00001. Independent of the locale.

#include <string>

namespace zt {

std::string FloatToStr(double value);

} // namespace zt
