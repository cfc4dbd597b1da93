#include "tests/support/ShellFixture.h"

#include "common/IniFile.h"
#include "common/VirtualKeys.h"
#include "options/Settings.h"

#include <gtest/gtest.h>

namespace {

using zt::IniFile;
namespace opt = zt::options;

// Keys a player might give in the settings program: function keys, the numeric pad, punctuation,
// modifiers and letters, in both players' slots.
opt::Settings CustomSettings() {
    opt::Settings s;
    s.keys[0] = {zt::vk::Numpad0 + 4, zt::vk::Numpad0 + 6, zt::vk::Numpad0 + 8, zt::vk::Control,
                 zt::vk::Space,       zt::vk::OemComma,    zt::vk::Shift,       'Q'};
    s.keys[1] = {'J', 'L', 'I', zt::vk::F(1), zt::vk::Return, zt::vk::Oem1, zt::vk::Tab, zt::vk::Escape};
    s.joystick = {false, true};
    s.sound = 7; // -1200
    s.music = 0; // -4000: music off
    s.gamma = 3; // 3000
    s.speed = 45;
    s.pointers = 0; // no pointers
    return s;
}

class ConfigRoundTrip : public ::testing::Test {
protected:
    void WriteWithOptions(const opt::Settings& settings) {
        IniFile ini(fixture.Path("config.ini"));
        opt::WriteSettings(ini, settings);
        ini.UpdateFile();
    }
    zt::test::ShellFixture fixture;
};

TEST_F(ConfigRoundTrip, TheGameBindsWhatTheSettingsProgramStores) {
    const auto settings = CustomSettings();
    fixture.WriteStartupFiles();
    WriteWithOptions(settings);
    auto& form = fixture.Start();

    for (int player = 0; player < 2; ++player) {
        const int firstState = player == 0 ? 14 : 24;
        for (int control = 0; control < opt::kKeysPerPlayer; ++control) {
            const int state = firstState + control;
            EXPECT_EQ(form.DXInput.Key(state, 0), settings.keys[player][control]) << "state " << state;
            EXPECT_EQ(form.DXInput.Key(state, 1), 0) << "state " << state;
            EXPECT_EQ(form.DXInput.Key(state, 2), 0) << "state " << state;
        }
    }
    EXPECT_FALSE(form.Player1Joystick);
    EXPECT_TRUE(form.Player2Joystick);
    EXPECT_EQ(form.SfxVolume, -1200);
    EXPECT_EQ(form.MusicVolume, -4000);
    EXPECT_EQ(form.Gamma, 3000);
    EXPECT_EQ(form.DXTimer.Interval(), 45);
    EXPECT_FALSE(form.DrawPointers);

    // A press of the stored key drives the player's control state.
    form.DXInput.KeyDown(zt::vk::F(1));
    EXPECT_TRUE(form.DXInput.IsOn(27));
    form.DXInput.KeyUp(zt::vk::F(1));
    EXPECT_FALSE(form.DXInput.IsOn(27));
}

TEST_F(ConfigRoundTrip, TheGamesExitWriteKeepsTheKeysForTheSettingsProgram) {
    const auto settings = CustomSettings();
    fixture.WriteStartupFiles();
    WriteWithOptions(settings);
    auto& form = fixture.Start();
    form.Gamma = 5000; // changed in the game with its own keys
    fixture.Close();

    std::vector<std::string> errors;
    const auto reread = opt::LoadSettings(IniFile(fixture.Path("config.ini")), errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(reread.keys, settings.keys);
    EXPECT_EQ(reread.joystick, settings.joystick);
    EXPECT_EQ(reread.sound, settings.sound);
    EXPECT_EQ(reread.music, settings.music);
    EXPECT_EQ(reread.gamma, 5);
    EXPECT_EQ(reread.speed, settings.speed);
    EXPECT_EQ(reread.pointers, settings.pointers);
}

} // namespace
