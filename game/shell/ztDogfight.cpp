#include "game/shell/ztDogfight.h"

namespace zt {

TDogfight::TDogfight(TfmMain& form) : form_(form) {}

// Palettes mean nothing on a true-colour display.
void TDogfight::Activate() {}

void TDogfight::Draw() {}

} // namespace zt
