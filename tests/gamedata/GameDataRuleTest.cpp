// The rule that lays the shipped text data into a game folder keeps the player's files: a rebuild after
// the shipped files changed updates the data and leaves settings, saves and screenshots alone. Run on a
// temporary game folder (other tests read the build's own at the same time).
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace zt::test {
namespace {

namespace fs = std::filesystem;

int RunRule(const fs::path& source, const fs::path& game) {
    const std::string command = std::string("\"") + ZT_CMAKE_COMMAND + "\" -DZT_DATA_SOURCE=\"" +
                                source.string() + "\" -DZT_GAME_DIR=\"" + game.string() + "\" -P \"" +
                                ZT_GAMEDATA_SCRIPT + "\"";
    return std::system(command.c_str());
}

TEST(GameDataRule, ARebuildKeepsThePlayersFilesAndUpdatesTheData) {
    TempFolder source("zt-gamedata-source");
    TempFolder game("zt-gamedata-game");
    fs::copy(ZT_GAMEDATA_SOURCE, source.Path(), fs::copy_options::recursive);
    ASSERT_EQ(RunRule(source.Path(), game.Path()), 0);
    ASSERT_TRUE(fs::exists(game.Path("saves/saves.kvl")));
    EXPECT_TRUE(fs::is_directory(game.Path("saves/save1")));
    EXPECT_TRUE(fs::is_directory(game.Path("screenshots")));

    // The player plays: a save names its slot, a setting is stored, a screenshot and a slot file exist.
    const std::string savesIndex = TempFolder::Read(game.Path("saves/saves.kvl")) + "\n; a player's save\n";
    game.Write("saves/saves.kvl", savesIndex);
    game.Write("config.ini", "[MISC]\nGAMMA=3000\n");
    game.Write("saves/save1/map.kvl", "[MISC]\n");
    game.Write("screenshots/image_1.bmp", "BM");

    // The shipped files change (what touching them and rebuilding does, and more), and the rule runs.
    source.Write("saves/saves.kvl", "[SAVE1]\nTITLE=Empty\n");
    source.Write("saves/save1/map.kvl", "shipped");
    source.Write("config.ini", "[MISC]\nGAMMA=0\n");
    source.Write("data/planets.kvl", "[CHANGED]\n");
    ASSERT_EQ(RunRule(source.Path(), game.Path()), 0);

    EXPECT_EQ(TempFolder::Read(game.Path("saves/saves.kvl")), savesIndex);
    EXPECT_EQ(TempFolder::Read(game.Path("config.ini")), "[MISC]\nGAMMA=3000\n");
    EXPECT_EQ(TempFolder::Read(game.Path("saves/save1/map.kvl")), "[MISC]\n");
    EXPECT_EQ(TempFolder::Read(game.Path("screenshots/image_1.bmp")), "BM");
    EXPECT_EQ(TempFolder::Read(game.Path("data/planets.kvl")), "[CHANGED]\n");
}

TEST(GameDataRule, MissingPlayersFilesAreWrittenFromTheShippedOnes) {
    TempFolder source("zt-gamedata-source");
    TempFolder game("zt-gamedata-game");
    fs::copy(ZT_GAMEDATA_SOURCE, source.Path(), fs::copy_options::recursive);
    ASSERT_EQ(RunRule(source.Path(), game.Path()), 0);
    fs::remove(game.Path("saves/saves.kvl"));
    ASSERT_EQ(RunRule(source.Path(), game.Path()), 0);
    EXPECT_EQ(TempFolder::Read(game.Path("saves/saves.kvl")),
              TempFolder::Read(source.Path("saves/saves.kvl")));
}

} // namespace
} // namespace zt::test
