#pragma once

#include <cstdint>

namespace zt {

// The one set of numeric rules: "rounded" is to nearest with halves to even; truncation and integer
// division cut toward zero; every double-to-integer conversion saturates and maps NaN to 0.

int32_t Round(double value);   // halves to even, saturating to int32, NaN -> 0
int64_t Round64(double value); // halves to even, saturating to int64, NaN -> 0
int32_t Trunc(double value);   // toward zero, saturating to int32, NaN -> 0
int64_t Trunc64(double value); // toward zero, saturating to int64, NaN -> 0
int32_t SaturateToInt32(int64_t value);
// Sums and products of 64-bit values, held at the nearer bound instead of overflowing.
int64_t SaturatingAdd(int64_t a, int64_t b);
int64_t SaturatingMul(int64_t a, int64_t b);

} // namespace zt
