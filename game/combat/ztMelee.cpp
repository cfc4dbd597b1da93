#include "game/combat/ztMelee.h"

#include "common/IniFile.h"
#include "game/shell/Resources.h"
#include "game/shell/ztMain.h"

namespace zt {

TMelee::TMelee(TfmMain& form) : form_(form) {
    form_.Guarded([&] { LoadMusic(); });
}

void TMelee::LoadMusic() {
    const IniFile list(form_.File(form_.MusicDir + "music.kvl"));
    const auto tracks = list.ReadSection("BATTLE");
    // The draw happens whatever the list holds, so the numbers after it do not depend on the data.
    const int32_t k = form_.Random.Random(static_cast<int32_t>(tracks.size()));
    if (tracks.empty()) {
        return; // no battle music: the fight runs silent
    }
    LoadWave(form_.DXWaveList, form_.File(form_.MusicDir + tracks[static_cast<size_t>(k)] + ".wav"),
             "MeleeMusic", true);
    form_.DXWaveList.SetVolume("MeleeMusic", form_.MusicVolume);
}

// Palettes mean nothing on a true-colour display.
void TMelee::Activate() {}

void TMelee::DrawIntro() {}

void TMelee::DrawResults() {}

void TMelee::Update() {}

void TMelee::Draw() {}

void TMelee::WriteOutcome() {}

} // namespace zt
