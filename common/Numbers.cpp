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

} // namespace

int32_t Round(double value) {
    return Saturate<int32_t>(std::nearbyint(value));
}
int64_t Round64(double value) {
    return Saturate<int64_t>(std::nearbyint(value));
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
