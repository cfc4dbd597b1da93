// "config.ini": read once at start-up, section "MISC" written back at exit.
#include "common/ConfigLayout.h"
#include "common/IniFile.h"
#include "game/shell/ztMain.h"
#include "platform/InputStates.h"

#include <array>

namespace zt {

namespace {

// Where each player's "CON_TYPE" lands, in the order of config::kPlayers.
constexpr std::array<bool TfmMain::*, config::kPlayers.size()> Joysticks = {&TfmMain::Player1Joystick,
                                                                            &TfmMain::Player2Joystick};

} // namespace

void TfmMain::LoadConfig() {
    using config::Misc;
    const IniFile ini(File(AppDir + std::string(config::kFileName)));
    const config::MiscValues misc = config::ReadMisc(ini, config::kGameMisc);
    DXTimer.SetInterval(misc[Misc::GameSpeed]);
    SfxVolume = misc[Misc::SfxVolume];
    MusicVolume = misc[Misc::MusicVolume];
    Gamma = misc[Misc::Gamma];
    DrawPointers = misc[Misc::DrawPointers] != 0;
    ApplySfxVolume();
    ApplyMusicVolume();
    SetGammaOffset(Gamma);
    for (size_t p = 0; p < config::kPlayers.size(); ++p) {
        const config::PlayerSection& player = config::kPlayers[p];
        this->*Joysticks[p] = config::ReadJoystick(ini, player);
        const config::PlayerKeys keys = config::ReadKeys(ini, player);
        for (size_t i = 0; i < keys.size(); ++i) {
            DXInput.SetKey(player.firstState + static_cast<int>(i), 0, keys[i]);
        }
    }
}

void TfmMain::WriteConfig() {
    using config::Misc;
    IniFile ini(File(AppDir + std::string(config::kFileName)));
    config::MiscValues misc;
    misc[Misc::GameSpeed] = DXTimer.Interval();
    misc[Misc::SfxVolume] = SfxVolume;
    misc[Misc::MusicVolume] = MusicVolume;
    misc[Misc::Gamma] = Gamma;
    misc[Misc::DrawPointers] = DrawPointers ? 1 : 0;
    config::WriteMisc(ini, config::kGameMisc, misc);
    ini.UpdateFile();
}

} // namespace zt
