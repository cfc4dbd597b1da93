#include "options/Settings.h"
#include "common/Error.h"
#include "common/IniFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace zt::options {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

struct Conversion {
    int32_t value;
    int32_t position;
    int32_t saved; // the value that position saves back
};

TEST(SettingsConversion, VolumeLandsOnTheGridCountedFromTheFloor) {
    const Conversion cases[] = {
        {0, 10, 0},        {-4000, 0, -4000},  {-3999, 0, -4000},   {-1, 9, -400},
        {-400, 9, -400},   {-401, 8, -800},    {399, 10, 0},        {400, 11, 400},
        {-4001, 0, -4000}, {-5000, -2, -4800}, {-8000, -10, -8000}, {13102800, 32767, 13102800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(VolumeToPosition(c.value), c.position);
        EXPECT_EQ(PositionToVolume(c.position), c.saved);
    }
}

TEST(SettingsConversion, GammaIsCutTowardZeroToThousands) {
    const Conversion cases[] = {
        {0, 0, 0},    {1500, 1, 1000},       {-1500, -1, -1000},          {999, 0, 0},
        {-999, 0, 0}, {100000, 100, 100000}, {32767999, 32767, 32767000}, {-32768999, -32768, -32768000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(GammaToPosition(c.value), c.position);
        EXPECT_EQ(PositionToGamma(c.position), c.saved);
    }
}

TEST(SettingsConversion, ArithmeticErrorsCarryTheSystemsTexts) {
    struct Failure {
        const char* what;
        int32_t (*convert)(int32_t);
        int32_t value;
        const char* text;
    };
    const Failure cases[] = {
        {"volume plus 4000 past 32 bits", VolumeToPosition, kMax, "Integer overflow"},
        {"first volume that overflows", VolumeToPosition, kMax - 3999, "Integer overflow"},
        {"last volume that does not overflow", VolumeToPosition, kMax - 4000, "Range check error"},
        {"volume one step past the position type", VolumeToPosition, 13103200, "Range check error"},
        {"lowest volume", VolumeToPosition, kMin, "Range check error"},
        {"gamma above the position type", GammaToPosition, 32768000, "Range check error"},
        {"gamma below the position type", GammaToPosition, -32769000, "Range check error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.convert(c.value);
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_STREQ(error.what(), c.text);
        }
    }
    EXPECT_EQ(CheckedPosition(32767), 32767);
    EXPECT_EQ(CheckedPosition(-32768), -32768);
    EXPECT_THROW(CheckedPosition(32768), Error);
    EXPECT_THROW(CheckedPosition(-32769), Error);
}

TEST(SettingsConversion, PointersReadYesOnlyForOne) {
    EXPECT_EQ(PointersLabel(1), "Yes");
    EXPECT_EQ(PointersLabel(0), "No");
    EXPECT_EQ(PointersLabel(5), "No");
    EXPECT_EQ(PointersLabel(-1), "No");
    EXPECT_EQ(PositionLabel(-100), "-100");
}

TEST(SettingsLoad, MissingFileGivesTheSettingsProgramsDefaults) {
    std::vector<std::string> errors;
    const Settings settings = LoadSettings(IniFile::FromText(""), errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(settings.keys[0], (PlayerKeys{37, 39, 38, 49, 50, 65, 51, 52}));
    EXPECT_EQ(settings.keys[1], (PlayerKeys{73, 80, 79, 57, 48, 56, 55, 54}));
    EXPECT_FALSE(settings.joystick[0]);
    EXPECT_FALSE(settings.joystick[1]);
    EXPECT_EQ(settings.sound, 10);
    EXPECT_EQ(settings.music, 10);
    EXPECT_EQ(settings.gamma, 0);
    EXPECT_EQ(settings.speed, 30);
    EXPECT_EQ(settings.pointers, 0); // the game would draw them; this program shows "No"
}

TEST(SettingsLoad, ReadsEveryKeyAsTheIniReaderDoes) {
    const auto ini = IniFile::FromText("[player1]\n"
                                       "turn_left=$26\n"
                                       "LOCK=112\n"
                                       "CON_TYPE=1\n"
                                       "[PLAYER2]\n"
                                       "THRUST=0x20\n"
                                       "FINE=seven\n"
                                       "CON_TYPE=2\n"
                                       "[MISC]\n"
                                       "SFX_VOLUME=-2000\n"
                                       "MUSIC_VOLUME=-4000\n"
                                       "GAMMA=-3000\n"
                                       "GAME_SPEED=12.5\n"
                                       "DRAW_POINTERS=5\n");
    std::vector<std::string> errors;
    const Settings settings = LoadSettings(ini, errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(settings.keys[0], (PlayerKeys{38, 39, 38, 49, 50, 65, 51, 112}));
    EXPECT_EQ(settings.keys[1], (PlayerKeys{73, 80, 32, 57, 48, 56, 55, 54}));
    EXPECT_TRUE(settings.joystick[0]);
    EXPECT_FALSE(settings.joystick[1]); // only 1 means joystick
    EXPECT_EQ(settings.sound, 5);
    EXPECT_EQ(settings.music, 0);
    EXPECT_EQ(settings.gamma, -3);
    EXPECT_EQ(settings.speed, 30); // not an integer: the default
    EXPECT_EQ(settings.pointers, 5);
}

TEST(SettingsLoad, AFailingValueKeepsItsDefaultAndTheRestStillLoads) {
    const auto ini = IniFile::FromText("[MISC]\n"
                                       "SFX_VOLUME=2147483647\n"
                                       "MUSIC_VOLUME=-800\n"
                                       "GAMMA=40000000\n"
                                       "GAME_SPEED=40000\n"
                                       "DRAW_POINTERS=1\n"
                                       "[PLAYER2]\n"
                                       "LOCK=65\n");
    std::vector<std::string> errors;
    const Settings settings = LoadSettings(ini, errors);
    EXPECT_EQ(errors,
              (std::vector<std::string>{"Integer overflow", "Range check error", "Range check error"}));
    EXPECT_EQ(settings.sound, 10);
    EXPECT_EQ(settings.music, 8);
    EXPECT_EQ(settings.gamma, 0);
    EXPECT_EQ(settings.speed, 30);
    EXPECT_EQ(settings.pointers, 1);
    EXPECT_EQ(settings.keys[1][7], 65);
}

TEST(SettingsWrite, NewFileInTheSettingsProgramsOrder) {
    Settings settings;
    settings.keys[1][3] = 112;
    settings.joystick[1] = true;
    settings.sound = 0;
    settings.music = 9;
    settings.gamma = -2;
    settings.speed = 45;
    settings.pointers = 1;
    auto ini = IniFile::FromText("");
    WriteSettings(ini, settings);
    EXPECT_EQ(ini.Text(), "[PLAYER1]\n"
                          "TURN_LEFT=37\n"
                          "TURN_RIGHT=39\n"
                          "THRUST=38\n"
                          "WEAPON1=49\n"
                          "WEAPON2=50\n"
                          "AUTOPILOT=65\n"
                          "FINE=51\n"
                          "LOCK=52\n"
                          "CON_TYPE=0\n"
                          "\n"
                          "[PLAYER2]\n"
                          "TURN_LEFT=73\n"
                          "TURN_RIGHT=80\n"
                          "THRUST=79\n"
                          "WEAPON1=112\n"
                          "WEAPON2=48\n"
                          "AUTOPILOT=56\n"
                          "FINE=55\n"
                          "LOCK=54\n"
                          "CON_TYPE=1\n"
                          "\n"
                          "[MISC]\n"
                          "SFX_VOLUME=-4000\n"
                          "MUSIC_VOLUME=-400\n"
                          "GAMMA=-2000\n"
                          "GAME_SPEED=45\n"
                          "DRAW_POINTERS=1\n");
}

TEST(SettingsWrite, UpdatesInPlaceAndKeepsEverythingElse) {
    const std::string before = "; written by hand\r\n"
                               "[MISC]\r\n"
                               "GAME_SPEED = 25\r\n"
                               "SFX_VOLUME=-1200\r\n"
                               "EXTRA=kept\r\n"
                               "[GRAPHICS]\r\n"
                               "MODE=1\r\n"
                               "[PLAYER1]\r\n"
                               "lock=70\r\n";
    auto ini = IniFile::FromText(before);
    std::vector<std::string> errors;
    WriteSettings(ini, LoadSettings(ini, errors));
    const std::string text = ini.Text();
    EXPECT_EQ(
        text.rfind("; written by hand\r\n[MISC]\r\nGAME_SPEED = 25\r\nSFX_VOLUME=-1200\r\nEXTRA=kept\r\n", 0),
        0u)
        << text;
    EXPECT_NE(text.find("[GRAPHICS]\r\nMODE=1\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[PLAYER1]\r\nlock=70\r\nTURN_LEFT=37\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find('\n') - 1, text.find('\r')); // the file's own line breaks
    const auto saved = IniFile::FromText(text);
    EXPECT_EQ(saved.ReadInteger("MISC", "MUSIC_VOLUME", 1), 0);
    EXPECT_EQ(saved.ReadInteger("MISC", "DRAW_POINTERS", 1), 0);
    EXPECT_EQ(saved.ReadInteger("PLAYER2", "CON_TYPE", 1), 0);
}

} // namespace
} // namespace zt::options
