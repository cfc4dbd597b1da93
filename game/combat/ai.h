#pragma once

// The computer pilots: one routine per kind of equipment, run once a frame for every computer-flown
// object by TMelee::RunComputerPilots. A pilot keeps no memory of its own beyond the object's
// PilotMode (0 attack, 1 retreat, 2 avoid the planet), AvoidFrames and AvoidHeading; everything else is
// decided afresh each frame. Index is the object's place in the battle's objects.

#include <cstdint>

namespace zt {

class TGameObject;
class TMelee;
class TWeapon;

using PilotRoutine = void (*)(TMelee& Melee, int32_t Index);

// Homing shots and anything else without weapons: turn to the target and ram it.
void PilotUnarmed(TMelee& Melee, int32_t Index);
// Every armed object without one of the devices below.
void PilotStandard(TMelee& Melee, int32_t Index);
// A disguise as an asteroid (StealthKind 0) and a cloak (StealthKind 1).
void PilotMimic(TMelee& Melee, int32_t Index);
void PilotCloak(TMelee& Melee, int32_t Index);
// A shield switched on and off by its trigger.
void PilotShield(TMelee& Melee, int32_t Index);
// A device that restores crew, and one that repairs structure.
void PilotReviver(TMelee& Melee, int32_t Index);
void PilotRepair(TMelee& Melee, int32_t Index);

// The planet check: on a collision course with the planet's box (and a margin) the object fires its
// escape device or turns off for a while (PilotMode 2).
void AvoidPlanet(TMelee& Melee, int32_t Index);
// A damaging weapon whose shot reaches Distance.
bool WeaponInRange(const TMelee& Melee, const TWeapon& Weapon, int32_t LifeSpan, int32_t ProjectileSpeed,
                   double Distance);

// The routine that flies the object, by the first kind of equipment it has; null for an object with
// exactly one weapon slot empty, which no routine can fly.
PilotRoutine ChoosePilot(const TGameObject& Object);

} // namespace zt
