// "config.ini": read once at start-up, section "MISC" written back at exit.
#include "common/IniFile.h"
#include "game/shell/ztMain.h"
#include "platform/InputStates.h"

#include <array>

namespace zt {

namespace {

constexpr std::string_view ConfigFile = "config.ini";

struct PlayerKeys {
    std::string_view section;
    int firstState;
    bool TfmMain::*joystick;
    std::array<int, 8> defaults;
};

// The eight ship controls, in the order their keys go into consecutive input states.
constexpr std::array<std::string_view, 8> ControlKeys = {"TURN_LEFT", "TURN_RIGHT", "THRUST", "WEAPON1",
                                                         "WEAPON2",   "AUTOPILOT",  "FINE",   "LOCK"};
const std::array<PlayerKeys, 2> Players = {{
    {"PLAYER1", 14, &TfmMain::Player1Joystick, {37, 39, 38, 49, 50, 65, 51, 52}},
    {"PLAYER2", 24, &TfmMain::Player2Joystick, {73, 80, 79, 57, 48, 56, 55, 54}},
}};

} // namespace

void TfmMain::LoadConfig() {
    const IniFile config(File(AppDir + std::string(ConfigFile)));
    DXTimer.SetInterval(config.ReadInteger("MISC", "GAME_SPEED", 30));
    SfxVolume = config.ReadInteger("MISC", "SFX_VOLUME", 0);
    MusicVolume = config.ReadInteger("MISC", "MUSIC_VOLUME", 0);
    Gamma = config.ReadInteger("MISC", "GAMMA", 0);
    DrawPointers = config.ReadBool("MISC", "DRAW_POINTERS", true);
    ApplySfxVolume();
    ApplyMusicVolume();
    SetGammaOffset(Gamma);
    for (const PlayerKeys& player : Players) {
        this->*player.joystick = config.ReadInteger(player.section, "CON_TYPE", 0) == 1;
        for (size_t i = 0; i < ControlKeys.size(); ++i) {
            const int32_t key = config.ReadInteger(player.section, ControlKeys[i], player.defaults[i]);
            DXInput.SetKey(player.firstState + static_cast<int>(i), 0, key);
        }
    }
}

void TfmMain::WriteConfig() {
    IniFile config(File(AppDir + std::string(ConfigFile)));
    config.WriteInteger("MISC", "GAME_SPEED", DXTimer.Interval());
    config.WriteInteger("MISC", "SFX_VOLUME", SfxVolume);
    config.WriteInteger("MISC", "MUSIC_VOLUME", MusicVolume);
    config.WriteInteger("MISC", "GAMMA", Gamma);
    config.WriteBool("MISC", "DRAW_POINTERS", DrawPointers);
    config.UpdateFile();
}

} // namespace zt
