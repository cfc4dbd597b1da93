#include "tools/includecheck/IncludeCheck.h"

#include <gtest/gtest.h>
#include <span>
#include <string>

namespace {

using zt::includecheck::CheckInclude;
using zt::includecheck::SourceTree;

struct Case {
    const char* path;
    const char* line;
    const char* refusal; // nullptr: allowed; otherwise a part of the reason
};

void ExpectVerdicts(std::span<const Case> cases, const SourceTree& tree) {
    for (const auto& c : cases) {
        const auto verdict = CheckInclude(c.path, c.line, tree);
        if (c.refusal == nullptr) {
            EXPECT_TRUE(verdict.Allowed()) << c.path << ": " << c.line << "\n  refused: " << verdict.reason;
        } else {
            EXPECT_NE(verdict.reason.find(c.refusal), std::string::npos)
                << c.path << ": " << c.line << "\n  expected: " << c.refusal << "\n  got: " << verdict.reason;
        }
    }
}

TEST(IncludeCheck, AllowsHeadersOfTheLayerAndBelow) {
    const Case cases[] = {
        {"common/IniFile.cpp", "#include \"common/IniFile.h\"", nullptr},
        {"platform/Canvas.h", "#include \"common/Error.h\"", nullptr},
        {"game/core/basics.cpp", "#include \"platform/Surface.h\"", nullptr},
        {"game/combat/ztMelee.cpp", "#include \"game/core/basics.h\"", nullptr},
        {"game/combat/weapons/Beams.cpp", "#include \"game/combat/ztMelee.h\"", nullptr},
        {"game/combat/ztMelee.cpp", "#include \"game/combat/weapons/Beams.h\"", nullptr},
        {"game/campaign/ztGameMain.cpp", "#include \"game/combat/ztMelee.h\"", nullptr},
        {"game/shell/ztMain.cpp", "#include \"game/campaign/ztGameMain.h\"", nullptr},
        {"game/main.cpp", "#include \"game/shell/ztMain.h\"", nullptr},
        {"game/main.cpp", "#include \"platform/DisplaySdl.h\"", nullptr},
        {"options/OptionsForm.cpp", "#include \"common/IniFile.h\"", nullptr},
        {"tools/artgen/Art.h", "#include \"common/Rng.h\"", nullptr},
        {"tests/combat/HitRulesTest.cpp", "#include \"tests/support/BattleFixture.h\"", nullptr},
        {"tests/shell/SplashTest.cpp", "#include \"tests/support/ShellFixture.h\"", nullptr},
        {"tests/integration/ConfigRoundTripTest.cpp", "#include \"tests/support/ShellFixture.h\"", nullptr},
        {"tests/integration/ConfigRoundTripTest.cpp", "#include \"options/Settings.h\"", nullptr},
        {"tests/gamedata/GameDataTest.cpp", "#include \"tests/support/ShellFixture.h\"", nullptr},
        {"tests/support/ShellFixture.cpp", "#include \"game/shell/ztMain.h\"", nullptr},
        {"tests/support/BattleFixture.h", "#include \"game/core/GameParts.h\"", nullptr},
        {"tests/shell/SelectorTest.cpp", "#include \"tests/shell/ScreenTestSetup.h\"", nullptr},
        {"bench/bench_startup.cpp", "#include \"game/shell/ztMain.h\"", nullptr},
        // Names that are no project header, and lines that are no directive.
        {"game/core/basics.h", "#include <vector>", nullptr},
        {"common/Paths.cpp", "#include <unistd.h>", nullptr},
        {"game/combat/ztMelee.cpp", "#include \"ztMelee.h\"", nullptr},
        {"game/combat/ztMelee.cpp", "int x = 1; // #include \"game/shell/ztMain.h\"", nullptr},
        {"game/combat/ztMelee.cpp", "#include ZT_SHELL_HEADER", nullptr},
    };
    ExpectVerdicts(cases, {});
}

TEST(IncludeCheck, RefusesHeadersOfLayersAboveOrBeside) {
    const Case cases[] = {
        {"game/combat/ztMelee.cpp", "#include \"game/shell/ztMain.h\"",
         "game/combat may not include game/shell"},
        {"game/combat/ai/Pilot.cpp", "#include \"game/campaign/ztGameMain.h\"",
         "game/combat may not include game/campaign"},
        {"game/campaign/ztGameMain.cpp", "#include \"game/shell/Resources.h\"",
         "game/campaign may not include game/shell"},
        {"game/core/basics.h", "#include \"game/combat/ztMelee.h\"", "game/core may not include game/combat"},
        {"game/core/GameParts.h", "#include \"game/shell/ztMain.h\"", "game/core may not include game/shell"},
        {"platform/Canvas.cpp", "#include \"game/core/basics.h\"", "platform may not include game/core"},
        {"common/Text.cpp", "#include \"platform/TextEncoding.h\"", "common may not include platform"},
        {"options/Settings.cpp", "#include \"platform/KeyMap.h\"", "options may not include platform"},
        {"game/shell/ztOptions.cpp", "#include \"options/Settings.h\"", "game/shell may not include options"},
        {"tools/artgen/Ships.cpp", "#include \"game/core/basics.h\"",
         "tools/artgen may not include game/core"},
        {"game/shell/ztMain.cpp", "#include \"game/main.cpp\"", "game/shell may not include game/main.cpp"},
        {"game/shell/ztMain.cpp", "#include \"tests/support/ShellFixture.h\"",
         "game/shell may not include tests/support/ShellFixture"},
        {"game/combat/ztMelee.cpp", "#include <game/shell/ztMain.h>",
         "game/combat may not include game/shell"},
        // Tests share fixtures through tests/support only, and only three may use the shell fixture.
        {"tests/integration/ConfigRoundTripTest.cpp", "#include \"tests/shell/ShellFixture.h\"",
         "tests/integration may not include tests/shell"},
        {"tests/shell/DrawTest.cpp", "#include \"tests/platform/DrawTestSupport.h\"",
         "tests/shell may not include tests/platform"},
        {"tests/combat/MeleeTest.cpp", "#include \"tests/support/ShellFixture.h\"",
         "tests/combat may not include tests/support/ShellFixture"},
        {"tests/common/PathsTest.cpp", "#include \"tests/support/ShellFixture.h\"",
         "tests/common may not include tests/support/ShellFixture"},
        {"tests/support/TempGameFolder.h", "#include \"game/shell/ztMain.h\"",
         "tests/support may not include game/shell"},
        {"tests/combat/MeleeTest.cpp", "#include \"game/campaign/ztGameMain.h\"",
         "tests/combat may not include game/campaign"},
        {"bench/bench_options.cpp", "#include \"options/Settings.h\"", "bench may not include options"},
    };
    ExpectVerdicts(cases, {});
}

TEST(IncludeCheck, SaysWhatTheLayerMayIncludeInstead) {
    EXPECT_EQ(CheckInclude("game/combat/ztMelee.cpp", "#include \"game/shell/ztMain.h\"").reason,
              "game/combat may not include game/shell (\"game/shell/ztMain.h\"); it may include game/combat, "
              "game/core, platform, common");
}

TEST(IncludeCheck, KeepsEachLibraryInItsFolders) {
    const Case cases[] = {
        {"platform/Bitmap.cpp", "#include <SDL.h>", nullptr},
        {"platform/AudioMixer.cpp", "#include <SDL_mixer.h>", nullptr},
        {"tests/platform/InputTestEvents.h", "#include <SDL.h>", nullptr},
        {"options/OptionsForm.h", "#include <QWidget>", nullptr},
        {"options/QtVirtualKeys.h", "#include <Qt>", nullptr},
        {"tests/options/OptionsFormTest.cpp", "#include <QTest>", nullptr},
        {"tools/artgen/Art.h", "#include <cairo.h>", nullptr},
        {"tests/common/TextTest.cpp", "#include <gtest/gtest.h>", nullptr},
        {"tests/shell/InputTest.cpp", "#include <gmock/gmock.h>", nullptr},
        {"game/core/basics.h", "#include <queue>", nullptr},
        {"game/shell/ztMain.cpp", "#include <SDL.h>",
         "<SDL.h> belongs to SDL, which only platform and tests/platform may include"},
        {"game/core/basicsLoad.cpp", "#include <SDL2/SDL_image.h>", "belongs to SDL"},
        {"game/shell/ztMain.cpp", "#include \"SDL_ttf.h\"", "belongs to SDL"},
        {"bench/bench_present.cpp", "#include <SDL.h>", "belongs to SDL"},
        {"tests/shell/InputTest.cpp", "#include <SDL.h>", "belongs to SDL"},
        {"common/Text.cpp", "#include <SDL_stdinc.h>", "belongs to SDL"},
        {"game/shell/ztOptions.cpp", "#include <QWidget>", "belongs to Qt"},
        {"tests/integration/ConfigRoundTripTest.cpp", "#include <QApplication>", "belongs to Qt"},
        {"common/VirtualKeys.cpp", "#include <QtCore/QString>", "belongs to Qt"},
        {"bench/bench_draw.cpp", "#include <Qt>", "belongs to Qt"},
        {"game/core/basicsDraw.cpp", "#include <cairo.h>", "belongs to cairo"},
        {"bench/bench_draw.cpp", "#include <gtest/gtest.h>", "belongs to GoogleTest"},
        {"game/core/basics.cpp", "#include <gmock/gmock.h>", "belongs to GoogleTest"},
    };
    ExpectVerdicts(cases, {});
}

TEST(IncludeCheck, RefusesEveryLineOfAFileInNoLayer) {
    for (const char* path : {"game/stray.cpp", "tools/newtool/Main.cpp", "tests/StrayTest.cpp"}) {
        EXPECT_NE(CheckInclude(path, "#include <vector>").reason.find("this file is in no layer"),
                  std::string::npos)
            << path;
        EXPECT_TRUE(CheckInclude(path, "int main() {}").Allowed()) << path;
    }
}

// Names that are not written from the root mean what the build finds: a file beside the includer, one
// from the root, or one found through an include folder.
TEST(IncludeCheck, LooksNamesUpWhereTheBuildFindsThem) {
    const SourceTree tree({"game/shell/ztMain.h", "game/combat/ztMelee.h", "game/combat/weapons/Beams.h",
                           "tools/artgen/Art.h", "tools/artgen/Draw.h", "tests/platform/Draw.h",
                           "tests/shell/ShellFixture.h", "options/QtVirtualKeys.h", "tools/newtool/Thing.h"});
    const Case cases[] = {
        {"game/combat/ztMelee.cpp", "#include \"ztMelee.h\"", nullptr},
        {"game/combat/weapons/Beams.cpp", "#include \"../ztMelee.h\"", nullptr},
        {"game/combat/weapons/Beams.cpp", "#include \"../../shell/ztMain.h\"",
         "game/combat may not include game/shell"},
        {"game/combat/ztMelee.cpp", "#include \"ztMain.h\"", "game/combat may not include game/shell"},
        {"game/combat/ztMelee.cpp", "#include \"shell/ztMain.h\"", "game/combat may not include game/shell"},
        {"tests/artgen/ArtgenTest.cpp", "#include \"Art.h\"", nullptr},
        {"tools/artgen/Draw.cpp", "#include \"Draw.h\"", nullptr},
        {"tests/artgen/DrawTest.cpp", "#include \"Draw.h\"",
         "\"Draw.h\" may mean any of tests/platform/Draw.h, tools/artgen/Draw.h"},
        {"tests/integration/ConfigRoundTripTest.cpp", "#include \"ShellFixture.h\"",
         "tests/integration may not include tests/shell"},
        {"options/QtVirtualKeys.cpp", "#include \"QtVirtualKeys.h\"", nullptr},
        {"game/shell/ztOptions.cpp", "#include \"options/QtVirtualKeys.h\"",
         "game/shell may not include options"},
        {"tools/artgen/Main.cpp", "#include \"tools/newtool/Thing.h\"",
         "tools/newtool/Thing.h, which is in no layer"},
        {"game/combat/ztMelee.cpp", "#include <game/shell/ztMain.h>",
         "game/combat may not include game/shell"},
        {"game/combat/ztMelee.cpp", "#include <ztMain.h>", nullptr}, // angled names skip the include folders
    };
    ExpectVerdicts(cases, tree);
}

} // namespace
