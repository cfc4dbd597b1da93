#pragma once

// Weapons that launch ships: the carrier's fighter bay and the break-up into drones add whole
// computer-flown ships of the class ImageName names; the crew shuttle is a projectile that carries crew
// to a friend or boarders onto an enemy. Their pictures are loaded with the launching ship.

#include "game/combat/weapons/Weapon.h"

namespace zt {

class TFighter : public TWeapon {
public:
    TFighter(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey, const std::string& WeaponName);
    // A fighter behind the carrier; it costs SecondDamage crew, and the carrier keeps at least 3.
    void Fire(uint8_t Mode) override;
    // The chance alone.
    bool WantsToFire(TGameObject* Target, double Bearing, double Distance) override;
};

// "RELEASE".
class TReleaseDrones : public TWeapon {
public:
    TReleaseDrones(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey,
                   const std::string& WeaponName);
    // One drone per crewman (at most MostDrones) spread round the ship, which then dies; no reload, no
    // cost.
    void Fire(uint8_t Mode) override;
    // The chance, then a crew below the maximum.
    bool WantsToFire(TGameObject* Target, double Bearing, double Distance) override;
};

// "SHUTTLE".
class TGoranShuttle : public TWeapon {
public:
    TGoranShuttle(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey,
                  const std::string& WeaponName);
    // A shuttle behind the ship with PrimalDamage structure and SecondDamage crew taken from it; it pays
    // energy, organic or not.
    void Fire(uint8_t Mode) override;
    // Crew to a friendly ship (even above its maximum), boarders to an enemy; the structure is not
    // delivered, and a shuttle at the end of its life loses both.
    void ProjectileHit(TGameObject& Projectile, TGameObject* Target) override;
};

// A crew of thousands would add thousands of ships, each with its weapons, in one frame: the rest of
// the crew dies with the ship.
inline constexpr int32_t MostDrones = 32;

} // namespace zt
