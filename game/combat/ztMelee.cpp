#include "game/combat/ztMelee.h"

namespace zt {

TMelee::TMelee(TfmMain& form) : form_(form) {}

// Palettes mean nothing on a true-colour display.
void TMelee::Activate() {}

void TMelee::DrawIntro() {}

void TMelee::DrawResults() {}

void TMelee::Update() {}

void TMelee::Draw() {}

void TMelee::WriteOutcome() {}

} // namespace zt
