#pragma once

#include <cstdint>

namespace zt {

// The program's one random generator (PCG32). Random(n) is uniform in 0..n-1, 0 when n <= 0, and
// advances the state exactly once per call whatever n is.
class Rng {
public:
    explicit Rng(uint64_t seed = 0x853c49e6748fea9bULL);

    void Seed(uint64_t seed);
    // Reseeds from the clock, unless a seed was forced: then reseeds with the forced seed.
    void Randomize();
    void ForceSeed(uint64_t seed); // tests and benchmarks
    void ReleaseForcedSeed();

    int32_t Random(int32_t n);
    uint32_t Next(); // the raw 32-bit draw (one state step)

private:
    uint64_t state_ = 0;
    uint64_t increment_ = 0;
    bool forced_ = false;
    uint64_t forcedSeed_ = 0;
};

} // namespace zt
