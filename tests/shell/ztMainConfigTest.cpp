// "config.ini": what start-up reads and applies, and the "MISC" section written at exit.
#include "tests/support/ShellFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace zt::test {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ConfigTest : public ::testing::Test {
protected:
    ConfigTest() {
        shell.WriteStartupFiles();
        shell.WriteText("sounds/sounds.kvl", "[SOUNDS]\nclick=\nboom=\n");
        shell.WriteWave("sounds/click.wav");
        shell.WriteWave("sounds/boom.wav");
    }
    ShellFixture shell;
};

constexpr int Player1Defaults[] = {37, 39, 38, 49, 50, 65, 51, 52};
constexpr int Player2Defaults[] = {73, 80, 79, 57, 48, 56, 55, 54};

TEST_F(ConfigTest, NoFileGivesTheDefaults) {
    TfmMain& form = shell.Start();
    EXPECT_EQ(form.DXTimer.Interval(), 30);
    EXPECT_EQ(form.SfxVolume, 0);
    EXPECT_EQ(form.MusicVolume, 0);
    EXPECT_EQ(form.Gamma, 0);
    EXPECT_TRUE(form.DrawPointers);
    EXPECT_FALSE(form.Player1Joystick);
    EXPECT_FALSE(form.Player2Joystick);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(shell.Input.Key(14 + i, 0), Player1Defaults[i]);
        EXPECT_EQ(shell.Input.Key(24 + i, 0), Player2Defaults[i]);
        for (int slot : {1, 2}) {
            EXPECT_EQ(shell.Input.Key(14 + i, slot), 0);
            EXPECT_EQ(shell.Input.Key(24 + i, slot), 0);
        }
    }
    // The fixed bindings of the movement and fire states stay.
    EXPECT_EQ(shell.Input.Key(0, 1), 38);
    EXPECT_EQ(shell.Input.Key(4, 1), 32);
}

TEST_F(ConfigTest, ValuesAreReadClampedOnlyWhereTheGameClamps) {
    shell.WriteText("config.ini", "[MISC]\r\nGAME_SPEED=-5\r\nSFX_VOLUME=-3999\r\nMUSIC_VOLUME=250\r\n"
                                  "GAMMA=1500\r\nDRAW_POINTERS=5\r\n"
                                  "[PLAYER1]\r\nCON_TYPE=1\r\nTURN_LEFT=90\r\nLOCK=$20\r\n"
                                  "[PLAYER2]\r\nCON_TYPE=2\r\nTHRUST=0x41\r\nFINE=7.5\r\n");
    TfmMain& form = shell.Start();
    EXPECT_EQ(form.DXTimer.Interval(), 0); // the timer raises a negative interval to 0
    EXPECT_EQ(form.SfxVolume, -3999);      // off the settings program's grid, kept as read
    EXPECT_EQ(form.MusicVolume, 0);        // above full, clamped
    EXPECT_EQ(form.Gamma, 1500);
    EXPECT_TRUE(form.DrawPointers);
    EXPECT_TRUE(form.Player1Joystick);
    EXPECT_FALSE(form.Player2Joystick);
    EXPECT_EQ(shell.Input.Key(14, 0), 90);
    EXPECT_EQ(shell.Input.Key(15, 0), 39);
    EXPECT_EQ(shell.Input.Key(21, 0), 32);
    EXPECT_EQ(shell.Input.Key(26, 0), 65);
    EXPECT_EQ(shell.Input.Key(30, 0), 55); // a fraction is no integer: the default
    EXPECT_EQ(shell.Display.GetGammaRamp().red[0], 1500);
}

TEST_F(ConfigTest, VolumesReachEffectsAndMusicSeparately) {
    shell.WriteText("config.ini", "[MISC]\nSFX_VOLUME=-9000\nMUSIC_VOLUME=-1200\n");
    TfmMain& form = shell.Start();
    EXPECT_EQ(form.SfxVolume, -4000);
    EXPECT_EQ(form.MusicVolume, -1200);
    EXPECT_EQ(form.DXWaveList.Volume("click"), -4000);
    EXPECT_EQ(form.DXWaveList.Volume("boom"), -4000);
    EXPECT_EQ(form.DXWaveList.Volume("snapshot"), -4000);
    EXPECT_EQ(form.DXWaveList.Volume("MenuMusic"), -1200);
    EXPECT_EQ(form.DXWaveList.Volume("LoopMusic"), -1200);

    form.SfxVolume = -400;
    form.ApplySfxVolume();
    EXPECT_EQ(form.DXWaveList.Volume("click"), -400);
    EXPECT_EQ(form.DXWaveList.Volume("MenuMusic"), -1200);
    form.MusicVolume = 100;
    form.ApplyMusicVolume();
    EXPECT_EQ(form.MusicVolume, 0);
    EXPECT_EQ(form.DXWaveList.Volume("LoopMusic"), 0);
    EXPECT_EQ(form.DXWaveList.Volume("boom"), -400);
}

TEST_F(ConfigTest, BooleanZeroTurnsPointersOff) {
    shell.WriteText("config.ini", "[MISC]\nDRAW_POINTERS=0\n");
    EXPECT_FALSE(shell.Start().DrawPointers);
}

TEST_F(ConfigTest, ClosingCreatesTheFileWithMiscOnly) {
    TfmMain& form = shell.Start();
    form.DXTimer.SetInterval(25);
    form.SfxVolume = -800;
    form.MusicVolume = -4000;
    form.Gamma = -2000;
    form.DrawPointers = false;
    shell.Close();
    EXPECT_EQ(ReadFile(shell.Path("config.ini")),
              "[MISC]\nGAME_SPEED=25\nSFX_VOLUME=-800\nMUSIC_VOLUME=-4000\nGAMMA=-2000\nDRAW_POINTERS=0\n");
    EXPECT_EQ(form.Splash, nullptr);
    EXPECT_EQ(form.Campaign, nullptr);
}

TEST_F(ConfigTest, ClosingKeepsThePlayerSectionsByteForByte) {
    const std::string players =
        "; written by the settings program\r\n[PLAYER1]\r\nTURN_LEFT=90\r\nCON_TYPE=1\r\n\r\n"
        "[PLAYER2]\r\nLOCK=77\r\n";
    shell.WriteText("config.ini", players + "[MISC]\r\nGAMMA=1000\r\nEXTRA=keep\r\n");
    shell.Start();
    shell.Close();
    const std::string written = ReadFile(shell.Path("config.ini"));
    EXPECT_EQ(written.substr(0, players.size()), players);
    EXPECT_NE(written.find("GAMMA=1000\r\n"), std::string::npos);
    EXPECT_NE(written.find("EXTRA=keep\r\n"), std::string::npos);
    EXPECT_NE(written.find("DRAW_POINTERS=1\r\n"), std::string::npos);
    EXPECT_NE(written.find("GAME_SPEED=30\r\n"), std::string::npos);
}

TEST_F(ConfigTest, RunsOfTheGameNeverTouchThePlayers) {
    shell.WriteText("config.ini", "[PLAYER1]\nTURN_LEFT=90\n");
    for (int run = 0; run < 3; ++run) {
        ShellFixture again;
        again.WriteStartupFiles();
        std::filesystem::copy_file(shell.Path("config.ini"), again.Path("config.ini"));
        again.Start();
        EXPECT_EQ(again.Input.Key(14, 0), 90);
        again.Close();
        std::filesystem::copy_file(again.Path("config.ini"), shell.Path("config.ini"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    const std::string written = ReadFile(shell.Path("config.ini"));
    EXPECT_EQ(written.substr(0, 23), "[PLAYER1]\nTURN_LEFT=90\n");
    EXPECT_EQ(written.find("[PLAYER1]", 1), std::string::npos);
    EXPECT_NE(written.find("[MISC]"), std::string::npos);
}

TEST_F(ConfigTest, UnwritableConfigIsReportedAndTheGameStillCloses) {
    std::filesystem::create_directory(shell.Path("config.ini"));
    TfmMain& form = shell.Start();
    shell.Close();
    ASSERT_FALSE(shell.Errors.Reports().empty());
    EXPECT_EQ(shell.Errors.Reports().back().rfind("Unable to write to ", 0), 0u);
    EXPECT_EQ(form.Splash, nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(shell.Path("config.ini")));
}

TEST_F(ConfigTest, ConfigNameMatchesWithoutRegardToCase) {
    shell.WriteText("Config.INI", "[misc]\ngamma=4000\n");
    EXPECT_EQ(shell.Start().Gamma, 4000);
}

} // namespace
} // namespace zt::test
