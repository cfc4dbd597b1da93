#pragma once

// The empty slot: a ship's weapon that never fires and never wants to.

#include "game/combat/weapons/Weapon.h"

namespace zt {

class TNoWeapon : public TWeapon {
public:
    // Made from the section "EMPTY" (normally absent, so every key takes its default).
    TNoWeapon(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey);

    void Fire(uint8_t Mode) override;
    bool WantsToFire(TGameObject* Target, double Bearing, double Distance) override;
};

inline constexpr const char* EmptyWeaponName = "EMPTY";

} // namespace zt
