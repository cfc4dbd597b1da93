#include "game/combat/weapons/NoWeapon.h"

namespace zt {

TNoWeapon::TNoWeapon(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey)
    : TWeapon(Melee, Ship, ShipKey, EmptyWeaponName) {
    Active = false;
    ContinuesWeapon = false;
    WeaponDir = 0;
    FireSound.clear();
    HitSound.clear();
    Beacon = false;
    ReleaseAction = false;
    ImageName.clear();
    ExplName.clear();
    AnimationFrames = 0;
    Side = 0;
    this->ShipKey.clear();
}

void TNoWeapon::Fire(uint8_t) {}

// No random number is drawn.
bool TNoWeapon::WantsToFire(TGameObject*, double, double) {
    return false;
}

} // namespace zt
