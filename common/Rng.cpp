#include "common/Rng.h"

#include <chrono>

namespace zt {
namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = (54ULL << 1U) | 1U; // one fixed stream (54); must be odd

} // namespace

Rng::Rng(uint64_t seed) {
    Seed(seed);
}

void Rng::Seed(uint64_t seed) {
    state_ = 0;
    increment_ = kIncrement;
    Next();
    state_ += seed;
    Next();
}

void Rng::Randomize() {
    if (forced_) {
        Seed(forcedSeed_);
        return;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
    Seed(static_cast<uint64_t>(now) ^ (static_cast<uint64_t>(tick) * kMultiplier));
}

void Rng::ForceSeed(uint64_t seed) {
    forced_ = true;
    forcedSeed_ = seed;
    Seed(seed);
}

void Rng::ReleaseForcedSeed() {
    forced_ = false;
}

uint32_t Rng::Next() {
    const uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rot = static_cast<uint32_t>(old >> 59U);
    return (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
}

int32_t Rng::Random(int32_t n) {
    // Multiply-shift maps one draw onto 0..n-1 without a rejection loop, so every call is one step.
    const uint64_t draw = Next();
    if (n <= 0) {
        return 0;
    }
    return static_cast<int32_t>((draw * static_cast<uint64_t>(n)) >> 32U);
}

} // namespace zt
