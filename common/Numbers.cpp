#include "common/Numbers.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace zt {
namespace {

template <typename T> T Saturate(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // The bounds as doubles: the upper one is 2^(bits-1), which no T can hold, so compare with >=.
    constexpr double upper = -static_cast<double>(std::numeric_limits<T>::min());
    constexpr double lower = static_cast<double>(std::numeric_limits<T>::min());
    if (value >= upper) {
        return std::numeric_limits<T>::max();
    }
    if (value <= lower) {
        return std::numeric_limits<T>::min();
    }
    return static_cast<T>(value);
}

// Nearest, halves to even, as std::nearbyint in the default rounding mode, without its
// floating-point environment save and restore (the battle rounds several times per object and frame).
// Adding and taking away 2^52 leaves the rounded integer: below 2^52 the sum has no fraction bits.
double NearestEven(double value) {
    constexpr double two52 = 4503599627370496.0;
    if (!(std::fabs(value) < two52)) {
        return value; // already whole, or NaN or infinite
    }
    const double shifted = std::fabs(value) + two52;
    const double whole = shifted - two52;
    return std::copysign(whole, value);
}

} // namespace

int32_t Round(double value) {
    return Saturate<int32_t>(NearestEven(value));
}
int64_t Round64(double value) {
    return Saturate<int64_t>(NearestEven(value));
}
int32_t Trunc(double value) {
    return Saturate<int32_t>(std::trunc(value));
}
int64_t Trunc64(double value) {
    return Saturate<int64_t>(std::trunc(value));
}

int32_t SaturateToInt32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    if (value < std::numeric_limits<int32_t>::min()) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return sum;
}

int64_t SaturatingMul(int64_t a, int64_t b) {
    int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        return (a < 0) == (b < 0) ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return product;
}

} // namespace zt
