#pragma once

// Mines: left behind the ship at their own speed, without its velocity. The plain mine cycles through
// numbered pictures; the plasma mine spins and pulls everything gravity affects; the gravity mine is the
// plasma mine that the computer lays when its ship is fast.

#include "game/combat/weapons/Weapon.h"

namespace zt {

class TMine : public TWeapon {
public:
    // A MaxCycles above 9 counts as 9, reported once.
    TMine(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey, const std::string& WeaponName);
    // Mode is not looked at.
    void Fire(uint8_t Mode) override;
    // Only at a projectile inside the arc and in reach, by chance; one number drawn on every call.
    bool WantsToFire(TGameObject* Target, double Bearing, double Distance) override;
    // A mine that reaches the end of its life vanishes silently.
    void ProjectileHit(TGameObject& Projectile, TGameObject* Target) override;
    // The picture's last character is the frame number, 1 to MaxCycles (at most 9).
    void ProjectileFrame(TGameObject& Projectile) override;

protected:
    // NumberedPictures: the mine's pictures end in the frame number (not so for the plasma mines).
    TMine(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey, const std::string& WeaponName,
          bool NumberedPictures);
    // One mine at the ship's centre with Heading; a gravity source of SecondDamage when Pulls.
    void Lay(int32_t Heading, bool Pulls);
    // The arc, reach, chance and not-Active conditions of the computer's test; draws the number.
    bool ArcReachAndChance(double Bearing, double Distance);
};

class TPlasmaMine : public TMine {
public:
    TPlasmaMine(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey, const std::string& WeaponName);
    // Ahead with WeaponDir 0, else behind.
    void Fire(uint8_t Mode) override;
    // Spins by CycleSpeed degrees per frame; fades when Degrading.
    void ProjectileFrame(TGameObject& Projectile) override;
};

// "GRAV_MINE" and "GRAVITON_MINE".
class TGravMine : public TPlasmaMine {
public:
    using TPlasmaMine::TPlasmaMine;
    // When the ship's VX + VY (signed) is above its speed limit; the target's kind does not matter.
    bool WantsToFire(TGameObject* Target, double Bearing, double Distance) override;
};

// The heading straight behind the ship, h - 127.5 units, brought into range once.
double BehindHeading(const TGameObject& Ship);

} // namespace zt
