#include "game/combat/ztMelee.h"

#include "common/IniFile.h"
#include "common/Rng.h"
#include "game/core/GameFolder.h"
#include "game/core/GameParts.h"
#include "game/core/basicsLoad.h"
#include "platform/SoundList.h"

namespace zt {

TMelee::TMelee(const TGameParts& parts) : parts_(parts) {
    parts_.Guarded([&] { LoadMusic(); });
}

void TMelee::LoadMusic() {
    const IniFile list(parts_.File(parts_.Folder.MusicDir + "music.kvl"));
    const auto tracks = list.ReadSection("BATTLE");
    // The draw happens whatever the list holds, so the numbers after it do not depend on the data.
    const int32_t k = parts_.Random.Random(static_cast<int32_t>(tracks.size()));
    if (tracks.empty()) {
        return; // no battle music: the fight runs silent
    }
    LoadWave(parts_.DXWaveList, parts_.File(parts_.Folder.MusicDir + tracks[static_cast<size_t>(k)] + ".wav"),
             "MeleeMusic", true);
    parts_.DXWaveList.SetVolume("MeleeMusic", parts_.MusicVolume);
}

// Palettes mean nothing on a true-colour display.
void TMelee::Activate() {}

void TMelee::DrawIntro() {}

void TMelee::DrawResults() {}

void TMelee::Update() {}

void TMelee::Draw() {}

void TMelee::WriteOutcome() {}

} // namespace zt
