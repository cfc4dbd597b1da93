#include "common/FloatText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zt {
namespace {

TEST(FloatText, GeneralFormat) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {3.5, "3.5"},
        {2, "2"},
        {0, "0"},
        {-0.0, "0"},
        {35 / 100.0, "0.35"},
        {1.25, "1.25"},
        {-7.5, "-7.5"},
        {1000000, "1000000"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {1.5e15, "1.5E15"},
        {0.00001, "0.00001"},
        {0.0001, "0.0001"},
        {0.000001, "1E-6"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatToStr(c.value), c.text) << c.value;
    }
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::quiet_NaN()), "NAN");
    EXPECT_EQ(FloatToStr(-std::numeric_limits<double>::infinity()), "-INF");
}

} // namespace
} // namespace zt
