#include "common/Rng.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<uint32_t> Draws(zt::Rng& rng, int count) {
    std::vector<uint32_t> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(rng.Next());
    }
    return out;
}

TEST(Rng, IsPcg32) {
    // The reference generator's first outputs for seed 42 on stream 54.
    zt::Rng rng(42);
    EXPECT_EQ(Draws(rng, 6), (std::vector<uint32_t>{0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293,
                                                    0xbfa4784b, 0xcbed606e}));
}

TEST(Rng, SameSeedSameSequence) {
    zt::Rng a(1234);
    zt::Rng b;
    b.Seed(1234);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(a.Random(1000), b.Random(1000)) << i;
    }
    zt::Rng c(1235);
    zt::Rng d(1234);
    EXPECT_NE(Draws(c, 8), Draws(d, 8));
}

TEST(Rng, RandomStaysInBoundsAndStepsOncePerCall) {
    const int32_t bounds[] = {-5, 0, 1, 2, 3, 7, 100, 1 << 20, INT32_MAX};
    zt::Rng rng(7);
    zt::Rng twin(7);
    for (int32_t n : bounds) {
        for (int i = 0; i < 2000; ++i) {
            const int32_t value = rng.Random(n);
            const uint32_t draw = twin.Next();
            if (n <= 0) {
                ASSERT_EQ(value, 0) << n;
            } else {
                ASSERT_GE(value, 0) << n;
                ASSERT_LT(value, n) << n;
                ASSERT_EQ(value, static_cast<int32_t>((uint64_t{draw} * static_cast<uint32_t>(n)) >> 32))
                    << n;
            }
        }
    }
    EXPECT_EQ(rng.Next(), twin.Next());
}

TEST(Rng, RandomIsEvenlySpread) {
    zt::Rng rng(99);
    std::array<int, 6> counts{};
    for (int i = 0; i < 60000; ++i) {
        ++counts[static_cast<std::size_t>(rng.Random(6))];
    }
    for (int count : counts) {
        EXPECT_NEAR(count, 10000, 400);
    }
}

TEST(Rng, RandomizeHonoursAForcedSeed) {
    zt::Rng forced;
    forced.ForceSeed(5);
    const auto first = Draws(forced, 8);
    forced.Randomize();
    EXPECT_EQ(Draws(forced, 8), first);
    zt::Rng plain(5);
    EXPECT_EQ(Draws(plain, 8), first);

    forced.ReleaseForcedSeed();
    forced.Randomize();
    const auto clocked = Draws(forced, 8);
    forced.Randomize();
    EXPECT_NE(Draws(forced, 8), clocked);
    EXPECT_NE(clocked, first);
}

} // namespace
