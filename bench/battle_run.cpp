// One headless battle: battle_run --game DIR --seed N [--battle FILE] [--frames N]. Without --battle it
// fights the first offered flagships of the data's first two races over its first planet. Both
// flagships are computer-flown. The last line says how it went: winner= frames= salvage= hash=.
#include "game/combat/BattleRunner.h"

#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

template <typename T> bool ParseNumber(std::string_view text, T& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

int Usage() {
    std::fputs("usage: battle_run --game DIR --seed N [--battle FILE] [--frames N]\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    zt::TBattleSetup setup;
    setup.FrameCap = 20000;
    bool seeded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) {
            return Usage();
        }
        const std::string_view value = argv[++i];
        if (arg == "--game") {
            setup.GameDir = std::string(value);
        } else if (arg == "--battle") {
            setup.BattleFile = std::string(value);
        } else if (arg == "--seed" && ParseNumber(value, setup.Seed)) {
            seeded = true;
        } else if (arg == "--frames" && ParseNumber(value, setup.FrameCap) && setup.FrameCap >= 0) {
        } else {
            return Usage();
        }
    }
    if (setup.GameDir.empty() || !seeded) {
        return Usage();
    }
    if (setup.BattleFile.empty()) {
        std::string why;
        if (!zt::WriteDefaultBattle(setup.GameDir, setup.Seed, why)) {
            std::fprintf(stderr, "%s\n", why.c_str());
            return 1;
        }
    }
    setup.ComputerFlagships = true;
    const zt::TBattleOutcome outcome = zt::RunBattle(setup);
    std::printf("errors=%zu built=%d\n", outcome.Errors.size(), outcome.Built ? 1 : 0);
    std::printf("winner=%d frames=%d salvage=%d hash=%016" PRIx64 "\n", outcome.Winner, outcome.Frames,
                outcome.Salvage, outcome.Hash);
    return outcome.Built ? 0 : 1;
}
