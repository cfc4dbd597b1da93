#include "common/Numbers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct RoundCase {
    double value;
    int32_t rounded;
    int32_t truncated;
};

TEST(Numbers, RoundsHalvesToEvenAndTruncatesTowardZero) {
    const RoundCase cases[] = {
        {2.5, 2, 2}, {3.5, 4, 3},    {-2.5, -2, -2}, {-3.5, -4, -3},
        {0.5, 0, 0}, {1.4999, 1, 1}, {-0.7, -1, 0},  {7.0, 7, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zt::Round(c.value), c.rounded) << c.value;
        EXPECT_EQ(zt::Trunc(c.value), c.truncated) << c.value;
    }
}

// The rounding is the library's nearest-even wherever a 64-bit result holds it: the largest double
// below one half, halves, the neighbours of 2^52 (where doubles stop having fraction bits) and 2^53.
TEST(Numbers, RoundingMatchesTheLibrarysNearestEven) {
    const double two52 = 4503599627370496.0;
    const double values[] = {0.49999999999999994,
                             0.5,
                             1.5,
                             -1.5,
                             1e9 + 0.5,
                             -1e9 - 0.5,
                             two52 - 0.5,
                             two52 - 1.5,
                             -(two52 - 0.5),
                             two52,
                             two52 + 1.0,
                             2 * two52 + 2.0,
                             -0.0,
                             1e-300,
                             123456.49999,
                             -987654.5000001};
    for (const double v : values) {
        EXPECT_EQ(zt::Round64(v), static_cast<int64_t>(std::nearbyint(v))) << v;
    }
    for (double v = -1000.0; v <= 1000.0; v += 0.125) {
        ASSERT_EQ(zt::Round(v), static_cast<int32_t>(std::nearbyint(v))) << v;
    }
}

TEST(Numbers, ConversionsSaturateAndMapNanToZero) {
    constexpr auto max32 = std::numeric_limits<int32_t>::max();
    constexpr auto min32 = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(zt::Round(std::nan("")), 0);
    EXPECT_EQ(zt::Trunc(std::nan("")), 0);
    EXPECT_EQ(zt::Round(1e30), max32);
    EXPECT_EQ(zt::Round(-1e30), min32);
    EXPECT_EQ(zt::Trunc(2147483647.9), max32);
    EXPECT_EQ(zt::Round(INFINITY), max32);
    EXPECT_EQ(zt::Round64(1e30), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(zt::Round64(-1e300), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(zt::Round64(std::nan("")), 0);
    EXPECT_EQ(zt::SaturateToInt32(int64_t{1} << 40), max32);
    EXPECT_EQ(zt::SaturateToInt32(-(int64_t{1} << 40)), min32);
}

TEST(Numbers, SumsAndProductsHoldAtTheBounds) {
    constexpr auto max64 = std::numeric_limits<int64_t>::max();
    constexpr auto min64 = std::numeric_limits<int64_t>::min();
    struct Case {
        int64_t a, b, sum, product;
    };
    const Case cases[] = {
        {3, -4, -1, -12},
        {max64, 1, max64, max64},
        {min64, -1, min64, max64},
        {max64, min64, -1, min64},
        {int64_t{1} << 62, 3, (int64_t{1} << 62) + 3, max64},
        {-(int64_t{1} << 62), 3, -(int64_t{1} << 62) + 3, min64},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zt::SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(zt::SaturatingMul(c.a, c.b), c.product) << c.a << " x " << c.b;
    }
}

} // namespace
