#include "tools/includecheck/LayerRules.h"

#include <algorithm>

namespace zt::includecheck {

namespace {

// Dependencies point downwards only: common, platform, then the game's core, combat, campaign and
// shell. The lists are written out in full so that each row reads alone.
constexpr std::array kLayers{
    LayerRule{"common/", {}},
    LayerRule{"platform/", {"common/"}},
    LayerRule{"game/core/", {"platform/", "common/"}},
    LayerRule{"game/combat/", {"game/core/", "platform/", "common/"}},
    LayerRule{"game/campaign/", {"game/combat/", "game/core/", "platform/", "common/"}},
    LayerRule{"game/shell/", {"game/campaign/", "game/combat/", "game/core/", "platform/", "common/"}},
    LayerRule{"game/main.cpp",
              {"game/shell/", "game/campaign/", "game/combat/", "game/core/", "platform/", "common/"}},
    // The settings program and the tools stand on common alone.
    LayerRule{"options/", {"common/"}},
    LayerRule{"tools/artgen/", {"common/"}},
    LayerRule{"tools/includecheck/", {"common/"}},
    // Shared test fixtures; only the shell fixture needs the shell.
    LayerRule{"tests/support/", {"game/campaign/", "game/combat/", "game/core/", "platform/", "common/"}},
    LayerRule{"tests/support/ShellFixture",
              {"tests/support/", "game/shell/", "game/campaign/", "game/combat/", "game/core/", "platform/",
               "common/"}},
    // Each layer's tests follow their layer's rule, plus the shared fixtures.
    LayerRule{"tests/common/", {"tests/support/", "common/"}},
    LayerRule{"tests/platform/", {"tests/support/", "platform/", "common/"}},
    LayerRule{"tests/core/", {"tests/support/", "game/core/", "platform/", "common/"}},
    LayerRule{"tests/combat/", {"tests/support/", "game/combat/", "game/core/", "platform/", "common/"}},
    LayerRule{"tests/campaign/",
              {"tests/support/", "game/campaign/", "game/combat/", "game/core/", "platform/", "common/"}},
    LayerRule{"tests/shell/",
              {"tests/support/", "tests/support/ShellFixture", "game/shell/", "game/campaign/",
               "game/combat/", "game/core/", "platform/", "common/"}},
    LayerRule{"tests/options/", {"tests/support/", "options/", "common/"}},
    LayerRule{"tests/artgen/", {"tests/support/", "tools/artgen/", "common/"}},
    LayerRule{"tests/tools/", {"tests/support/", "tools/includecheck/", "common/"}},
    // The tests that cross both programs, and those of the built game folder (which hold the generator's
    // layout tables against the game's screens).
    LayerRule{"tests/integration/",
              {"tests/support/", "tests/support/ShellFixture", "options/", "game/shell/", "game/campaign/",
               "game/combat/", "game/core/", "platform/", "common/"}},
    LayerRule{"tests/gamedata/",
              {"tests/support/", "tests/support/ShellFixture", "tools/artgen/", "game/shell/",
               "game/campaign/", "game/combat/", "game/core/", "platform/", "common/"}},
    // Benchmarks and fuzzers may use the whole game, but not the Qt program.
    LayerRule{"bench/",
              {"tests/support/", "game/shell/", "game/campaign/", "game/combat/", "game/core/", "platform/",
               "common/"}},
    LayerRule{"fuzz/",
              {"tests/support/", "game/shell/", "game/campaign/", "game/combat/", "game/core/", "platform/",
               "common/"}},
};

} // namespace

bool LayerRule::MayInclude(std::string_view otherLayer) const {
    return otherLayer == layer || std::ranges::find(mayInclude, otherLayer) != mayInclude.end();
}

std::span<const LayerRule> LayerRules() {
    return kLayers;
}

const LayerRule* FindLayer(std::string_view path) {
    const LayerRule* found = nullptr;
    for (const LayerRule& rule : kLayers) {
        if (rule.Contains(path) && (found == nullptr || rule.layer.size() > found->layer.size())) {
            found = &rule;
        }
    }
    return found;
}

std::string_view LayerLabel(std::string_view layer) {
    if (layer.ends_with('/')) {
        layer.remove_suffix(1);
    }
    return layer;
}

} // namespace zt::includecheck
