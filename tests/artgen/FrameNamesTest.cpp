// The frame names the generator gives animation sheets and mines are the names the battle asks for.
#include "VolleyArt.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace artgen {
namespace {

TEST(FrameNames, SheetFramesCountFromOneAfterAnUnderscore) {
    // An explosion "ExplName=spark_burst_" with "AnimationFrames=8" shows spark_burst_1 .. spark_burst_8.
    const std::vector<std::string> names = SheetFrameNames("spark_burst", 8);
    ASSERT_EQ(names.size(), 8u);
    EXPECT_EQ(names.front(), "spark_burst_1");
    EXPECT_EQ(names.back(), "spark_burst_8");
    EXPECT_TRUE(SheetFrameNames("leech_spit", 0).empty());
}

TEST(FrameNames, MineFramesEndInOneDigit) {
    const std::vector<std::string> names = MineFrameNames("grav_mine", 4);
    EXPECT_EQ(names, (std::vector<std::string>{"grav_mine1", "grav_mine2", "grav_mine3", "grav_mine4"}));
    EXPECT_EQ(MineFrameNames("bloom_mine", 9).back(), "bloom_mine9");
    // The battle swaps only a mine picture's last character: a tenth frame cannot be named.
    EXPECT_THROW(MineFrameNames("grav_mine", 10), std::invalid_argument);
    EXPECT_THROW(MineFrameNames("grav_mine", 0), std::invalid_argument);
}

} // namespace
} // namespace artgen
