#pragma once

// The devices that fire neither shots nor beams: the disguises, the jump, the two shields, the engine
// devices and the crew and hull devices. Each acts in Fire; some run a hook while they are on. A device
// that is not reloaded or cannot be paid for does nothing at all: no cost, no sound, the reload
// counter as it was.

#include "game/combat/weapons/Weapon.h"

#include <string>

namespace zt {

// The ship takes the look of an asteroid; its other weapon is held while the disguise changes or is on.
class TAsteroidMask : public TWeapon {
public:
    TAsteroidMask(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey,
                  const std::string& WeaponName);

    // Drops a raised disguise for nothing, or pays to raise it.
    void Fire(uint8_t Mode) override;
    void ActiveFrame();

    std::string SavedImage;
    bool Masking = false;

protected:
    void DisguiseFire(bool& Raising);
    // One step of the 20-step fade; Disguised is the picture the ship takes at step 10.
    void DisguiseFrame(bool Raising, const std::string& Saved, const std::string& Disguised);
};

// The cloak: the ship takes its firing picture and is hidden from the other side. It keeps a saved
// name and a flag of its own.
class TStealth : public TAsteroidMask {
public:
    TStealth(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey, const std::string& WeaponName);

    void Fire(uint8_t Mode) override;
    void ActiveFrame();

    std::string SavedImage;
    bool Cloaking = false;
};

// A jump to a random point of the first screen, fading out and in.
class TTeleporter : public TWeapon {
public:
    TTeleporter(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey, const std::string& WeaponName);
    void Fire(uint8_t Mode) override;
    void ActiveFrame();
};

// A shield for LifeSpan frames that takes hits into energy; the battle step counts it down.
class TVelorianShield : public TWeapon {
public:
    using TWeapon::TWeapon;
    void Fire(uint8_t Mode) override;
    bool WantsToFire(TGameObject* Target, double Bearing, double Distance) override;
};

// A shield raised and lowered by the trigger that pays hits from energy, with its overlay fading.
class TGoranShield : public TWeapon {
public:
    TGoranShield(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey, const std::string& WeaponName);
    void Fire(uint8_t Mode) override;
    void ActiveFrame();

    bool ShieldUp = false;
};

// Lifts the speed limit while the trigger is held, paying every frame.
class TBooster : public TWeapon {
public:
    TBooster(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey, const std::string& WeaponName);
    void Fire(uint8_t Mode) override;
    bool WantsToFire(TGameObject* Target, double Bearing, double Distance) override;
    void ActiveFrame();
};

// A full stop.
class THandBreak : public TWeapon {
public:
    using TWeapon::TWeapon;
    void Fire(uint8_t Mode) override;
    // Never, and no random number is drawn.
    bool WantsToFire(TGameObject* Target, double Bearing, double Distance) override;
};

// Crew for energy.
class TReviver : public TWeapon {
public:
    TReviver(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey, const std::string& WeaponName);
    void Fire(uint8_t Mode) override;
};

// Structure for energy, from a third of the maximum up.
class TAutoRepair : public TWeapon {
public:
    TAutoRepair(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey, const std::string& WeaponName);
    void Fire(uint8_t Mode) override;
};

// Crew into energy.
class TFleshRecycler : public TWeapon {
public:
    using TWeapon::TWeapon;
    void Fire(uint8_t Mode) override;
    bool WantsToFire(TGameObject* Target, double Bearing, double Distance) override;
};

// Boarders beamed onto the nearest enemy ship in reach; with TransportType 1 its crew comes back.
class TTransport : public TWeapon {
public:
    using TWeapon::TWeapon;
    void Fire(uint8_t Mode) override;
};

} // namespace zt
