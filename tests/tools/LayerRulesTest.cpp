#include "tools/includecheck/LayerRules.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zt::includecheck::FindLayer;
using zt::includecheck::LayerRule;
using zt::includecheck::LayerRules;

const LayerRule& Layer(std::string_view name) {
    for (const LayerRule& rule : LayerRules()) {
        if (rule.layer == name) {
            return rule;
        }
    }
    ADD_FAILURE() << "no layer " << name;
    return LayerRules().front();
}

TEST(LayerRules, PlaceEachPathInItsLayer) {
    struct Case {
        const char* path;
        const char* layer; // nullptr: in no layer
    };
    const Case cases[] = {
        {"common/IniFile.h", "common/"},
        {"platform/Surface.cpp", "platform/"},
        {"game/core/basics.h", "game/core/"},
        {"game/combat/weapons/Beams.cpp", "game/combat/"},
        {"game/combat/ai/Pilot.h", "game/combat/"},
        {"game/campaign/ztGameMainSave.cpp", "game/campaign/"},
        {"game/shell/ztMainInput.cpp", "game/shell/"},
        {"game/main.cpp", "game/main.cpp"},
        {"options/OptionsForm.h", "options/"},
        {"tools/artgen/Art.h", "tools/artgen/"},
        {"tools/includecheck/Glob.cpp", "tools/includecheck/"},
        {"tests/support/ShellFixture.h", "tests/support/ShellFixture"},
        {"tests/support/ShellFixture.cpp", "tests/support/ShellFixture"},
        {"tests/support/TempGameFolder.h", "tests/support/"},
        {"tests/shell/ShellFixture.h", "tests/shell/"},
        {"tests/combat/HitRulesTest.cpp", "tests/combat/"},
        {"bench/bench_draw.cpp", "bench/"},
        {"fuzz/fuzz_ini.cpp", "fuzz/"},
        // Outside every layer, so a new folder has to be given its place in the table.
        {"game/stray.cpp", nullptr},
        {"game/mainly.cpp", nullptr},
        {"commonplace/a.h", nullptr},
        {"tools/newtool/a.cpp", nullptr},
        {"tests/a.cpp", nullptr},
        {"gamedata/a.h", nullptr},
    };
    for (const auto& c : cases) {
        const LayerRule* found = FindLayer(c.path);
        if (c.layer == nullptr) {
            EXPECT_EQ(found, nullptr) << c.path << " is in " << found->layer;
        } else {
            ASSERT_NE(found, nullptr) << c.path;
            EXPECT_EQ(found->layer, c.layer) << c.path;
        }
    }
}

TEST(LayerRules, NameOnlyLayersOfTheTableEachOnce) {
    std::set<std::string_view> names;
    for (const LayerRule& rule : LayerRules()) {
        EXPECT_TRUE(names.insert(rule.layer).second) << "twice: " << rule.layer;
    }
    for (const LayerRule& rule : LayerRules()) {
        std::set<std::string_view> listed;
        for (std::string_view other : rule.mayInclude) {
            if (other.empty()) {
                continue;
            }
            EXPECT_TRUE(names.contains(other)) << rule.layer << " lists " << other << ", which is no layer";
            EXPECT_NE(other, rule.layer) << rule.layer << " lists itself";
            EXPECT_TRUE(listed.insert(other).second) << rule.layer << " lists " << other << " twice";
        }
    }
}

TEST(LayerRules, PointDownwardsOnly) {
    // A cycle would let two layers include each other through a third.
    std::map<std::string_view, std::vector<std::string_view>> edges;
    for (const LayerRule& rule : LayerRules()) {
        for (std::string_view other : rule.mayInclude) {
            if (!other.empty()) {
                edges[rule.layer].push_back(other);
            }
        }
    }
    enum class Mark { Unseen, OnPath, Done };
    std::map<std::string_view, Mark> marks;
    std::vector<std::string_view> path;
    auto visit = [&](auto&& self, std::string_view layer) -> void {
        marks[layer] = Mark::OnPath;
        path.push_back(layer);
        for (std::string_view next : edges[layer]) {
            if (marks[next] == Mark::OnPath) {
                std::string cycle;
                for (std::string_view step : path) {
                    cycle += std::string(step) + " -> ";
                }
                ADD_FAILURE() << "cycle: " << cycle << next;
            } else if (marks[next] == Mark::Unseen) {
                self(self, next);
            }
        }
        path.pop_back();
        marks[layer] = Mark::Done;
    };
    for (const LayerRule& rule : LayerRules()) {
        if (marks[rule.layer] == Mark::Unseen) {
            visit(visit, rule.layer);
        }
    }
}

TEST(LayerRules, StackTheGameLibrariesInOrder) {
    const std::vector<std::string_view> stack{"common/",      "platform/",      "game/core/",
                                              "game/combat/", "game/campaign/", "game/shell/"};
    for (size_t upper = 0; upper < stack.size(); ++upper) {
        for (size_t lower = 0; lower < upper; ++lower) {
            EXPECT_TRUE(Layer(stack[upper]).MayInclude(stack[lower]))
                << stack[upper] << " on " << stack[lower];
            EXPECT_FALSE(Layer(stack[lower]).MayInclude(stack[upper]))
                << stack[lower] << " on " << stack[upper];
        }
    }
    for (std::string_view layer : stack) {
        EXPECT_TRUE(Layer("game/main.cpp").MayInclude(layer)) << layer;
        EXPECT_FALSE(Layer(layer).MayInclude("options/")) << layer;
    }
}

TEST(LayerRules, LetEachLayersTestsIncludeWhatTheLayerMay) {
    const std::pair<std::string_view, std::string_view> pairs[] = {
        {"tests/common/", "common/"},
        {"tests/platform/", "platform/"},
        {"tests/core/", "game/core/"},
        {"tests/combat/", "game/combat/"},
        {"tests/campaign/", "game/campaign/"},
        {"tests/shell/", "game/shell/"},
        {"tests/options/", "options/"},
        {"tests/artgen/", "tools/artgen/"},
        {"tests/tools/", "tools/includecheck/"},
    };
    for (const auto& [tests, layer] : pairs) {
        EXPECT_TRUE(Layer(tests).MayInclude(layer)) << tests;
        EXPECT_TRUE(Layer(tests).MayInclude("tests/support/")) << tests;
        for (std::string_view below : Layer(layer).mayInclude) {
            if (!below.empty()) {
                EXPECT_TRUE(Layer(tests).MayInclude(below)) << tests << " on " << below;
            }
        }
    }
}

TEST(LayerRules, KeepTestCodeOutOfTheProgramsAndTools) {
    for (const LayerRule& rule : LayerRules()) {
        if (rule.layer.starts_with("tests/") || rule.layer == "bench/" || rule.layer == "fuzz/") {
            continue;
        }
        for (std::string_view other : rule.mayInclude) {
            EXPECT_FALSE(other.starts_with("tests/") || other == "bench/" || other == "fuzz/")
                << rule.layer << " lists " << other;
        }
    }
}

TEST(LayerRules, GiveTheShellFixtureOnlyToTheTestsThatRunTheShell) {
    for (const LayerRule& rule : LayerRules()) {
        const bool expected = rule.layer == "tests/shell/" || rule.layer == "tests/integration/" ||
                              rule.layer == "tests/gamedata/" || rule.layer == "tests/support/ShellFixture";
        EXPECT_EQ(rule.MayInclude("tests/support/ShellFixture"), expected) << rule.layer;
    }
}

} // namespace
