// The combat set-up and the hand-over of a battle and its outcome. Not built yet: nothing opens the
// set-up, fills a slot or launches a battle, and a closed battle changes nothing in the campaign.
#include "game/campaign/ztGameMain.h"

namespace zt {

void TGameMain::StartCombatSetup() {}

bool TGameMain::AssignBattleSlot(int32_t&, int32_t, bool) {
    return false;
}

void TGameMain::ClearBattleSlot(int32_t&, bool) {}

void TGameMain::LaunchBattle() {}

void TGameMain::DrawCombatSetup() {}

void TGameMain::ApplyBattleOutcome(bool) {}

} // namespace zt
