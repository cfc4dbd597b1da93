#pragma once

// The ring devices: a ring spreads from the ship every frame until it reaches LifeSpan, acting on what
// its class's filter lets through inside it. They share one Fire (no reload test: a new ring may follow
// as soon as the last has ended) and one hook driven by a table of colour, growth, filter, effect and
// end action.

#include "game/combat/weapons/Weapon.h"

#include <string>

namespace zt {

struct RingKind;

// Ends projectiles and effects of either side; its end lowers the ship's shield.
class TShockGen : public TWeapon {
public:
    TShockGen(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey, const std::string& WeaponName);

    void Fire(uint8_t Mode) override;
    // A projectile within LifeSpan x ProjectileSpeed x zoom, the chance, and no ring running.
    bool WantsToFire(TGameObject* Target, double Bearing, double Distance) override;
    void ActiveFrame();

protected:
    void RingFrame(const RingKind& Ring);
};

// Turns the enemy's projectiles round and makes them its own side's.
class TMirrorField : public TShockGen {
public:
    TMirrorField(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey, const std::string& WeaponName);
    void ActiveFrame();
};

// Pushes and spins away everything gravity pulls.
class TRepulser : public TShockGen {
public:
    TRepulser(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey, const std::string& WeaponName);
    bool WantsToFire(TGameObject* Target, double Bearing, double Distance) override;
    void ActiveFrame();
};

// Stuns enemy ships and puts them back into their spawn delay.
class TIonicWave : public TShockGen {
public:
    TIonicWave(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey, const std::string& WeaponName);
    bool WantsToFire(TGameObject* Target, double Bearing, double Distance) override;
    void ActiveFrame();
};

// Damages everything but the ship, friends too; the ship stands still and dies when its ring ends.
class TRageDevice : public TShockGen {
public:
    TRageDevice(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey, const std::string& WeaponName);
    bool WantsToFire(TGameObject* Target, double Bearing, double Distance) override;
    void ActiveFrame();
};

} // namespace zt
