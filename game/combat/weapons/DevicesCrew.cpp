// The devices that act once per firing on the ship's motion, crew, structure and energy: the full stop,
// the reviver, the repair device, the recycler and the transporter.

#include "game/combat/weapons/Devices.h"

#include "common/Numbers.h"
#include "common/Rng.h"
#include "game/combat/ztMelee.h"
#include "game/combat/ztMeleeObject.h"
#include "game/core/GameParts.h"
#include "game/core/basics.h"

#include <algorithm>

namespace zt {

namespace {

constexpr int32_t CrewKept = 3;        // a transporter leaves at least this many aboard
constexpr int32_t RecycleFiring = 4;   // frames of the firing picture
constexpr int32_t TransportFlash = 20; // frames of the target's shield flash
constexpr int32_t RecycleReach = 80;   // the pilot's reaches, at zoom 1
constexpr int32_t TakeAllCrew = 1;     // TransportType: the enemy's crew comes back as boarders

int32_t Added(int32_t a, int64_t b) {
    return SaturateToInt32(SaturatingAdd(a, b));
}

} // namespace

void THandBreak::Fire(uint8_t) {
    if (!Reloaded() || !PayShot()) {
        return;
    }
    Ship.VX = 0;
    Ship.VY = 0;
    ReloadCounter = 0;
    Melee.PlaySound(FireSound);
}

bool THandBreak::WantsToFire(TGameObject*, double, double) {
    return false;
}

TReviver::TReviver(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey,
                   const std::string& WeaponName)
    : TWeapon(Melee, Ship, ShipKey, WeaponName) {
    IsCrewDevice = true;
}

void TReviver::Fire(uint8_t) {
    if (!Reloaded() || EnergyUsage > Ship.Energy || Ship.Crew >= Ship.MaxCrew) {
        return;
    }
    PayEnergy();
    Ship.Crew = std::min(Ship.Crew + PrimalDamage, Ship.MaxCrew);
    ReloadCounter = 0;
    Melee.PlaySound(FireSound);
}

TAutoRepair::TAutoRepair(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey,
                         const std::string& WeaponName)
    : TWeapon(Melee, Ship, ShipKey, WeaponName) {
    IsRepairDevice = true;
}

void TAutoRepair::Fire(uint8_t) {
    // Below a third of its structure a ship cannot repair.
    if (!Reloaded() || EnergyUsage > Ship.Energy || Ship.Structure < Ship.MaxStructure / 3 ||
        Ship.Structure >= Ship.MaxStructure) {
        return;
    }
    PayEnergy();
    Ship.Structure = std::min(Ship.Structure + PrimalDamage, Ship.MaxStructure);
    ReloadCounter = 0;
    Melee.PlaySound(FireSound);
}

void TFleshRecycler::Fire(uint8_t) {
    if (!Reloaded() || Ship.Energy == Ship.MaxEnergy || Ship.Crew <= PrimalDamage) {
        return;
    }
    // The cap also lowers an energy above the maximum.
    Ship.Energy = std::min(Ship.Energy + EnergyUsage, Ship.MaxEnergy);
    Ship.Crew = Ship.Crew - PrimalDamage;
    ReloadCounter = 0;
    Ship.FiringFrames = RecycleFiring;
    Melee.PlaySound(FireSound);
}

bool TFleshRecycler::WantsToFire(TGameObject*, double, double Distance) {
    const bool low = Ship.MaxEnergy / 4 > Ship.Energy;
    const bool near = static_cast<double>(SaturatingMul(Melee.Zoom, RecycleReach)) > Distance;
    const int32_t r = Melee.Parts().Random.Random(100);
    return low && near && r < SaturatingMul(AIFireChance, 10);
}

void TTransport::Fire(uint8_t) {
    if (!Reloaded() || Ship.Crew < static_cast<double>(PrimalDamage) + CrewKept) {
        return;
    }
    const int32_t index = ShipIndex();
    TGameObject* t = index >= 0 ? Melee.FindTarget(index, false, true) : nullptr;
    if (t == nullptr) {
        return;
    }
    const double apart = Distance(Round(Ship.X), Round(Ship.Y), Round(t->X), Round(t->Y));
    if (Round(apart) > SaturatingMul(Melee.Zoom, ProjectileSpeed) || !PayShot()) {
        return;
    }
    t->Boarders = Added(t->Boarders, PrimalDamage);
    Ship.Crew = Ship.Crew - PrimalDamage;
    if (TransportType == TakeAllCrew) {
        const int32_t n = t->Crew < PrimalDamage ? Round(t->Crew) : PrimalDamage;
        t->Crew = t->Crew - n;
        Ship.Boarders = Added(Ship.Boarders, n);
    }
    t->ShieldFlash = TransportFlash;
    ReloadCounter = 0;
    Melee.PlaySound(FireSound);
}

} // namespace zt
