#include "game/shell/ztDogfight.h"

namespace zt {

TDogfight::TDogfight(TfmMain& form) : form_(form) {}

// Palettes mean nothing on a true-colour display.
void TDogfight::Activate() {}

void TDogfight::Draw() {}

void TDogfight::RotatePlanets(bool) {}
void TDogfight::RotateRaces(bool) {}
void TDogfight::RotateShips(bool) {}
void TDogfight::ChangeDensity(bool) {}
void TDogfight::SetAI(bool Side1, bool Side2) {
    Side1AI = Side1;
    Side2AI = Side2;
}
void TDogfight::AssignSlot(int32_t& Slot, std::string&, int32_t Index) {
    Slot = Index;
}
void TDogfight::StartBattle() {}
int32_t TDogfight::ObjectIndex(std::string_view) const {
    return -1;
}

} // namespace zt
