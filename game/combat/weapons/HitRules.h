#pragma once

// The rules the weapons, the collision response and the pilots share about what a hit does and where a
// weapon can reach. None keeps state; they read and change the objects and read the weapon's settings.

#include "platform/Geometry.h"

#include <cstdint>

namespace zt {

class TGameObject;
class TMelee;
class TWeapon;

// The crew a ship loses to a hit of size Damage, once the hit is off its structure: none until more
// than half of the structure is gone. A ship without a maximum structure or crew loses none.
void CrewCasualties(TMelee& melee, TGameObject& Ship, double Damage);

// The damage of a projectile of Weapon to Target, or without a projectile that of one of its rings.
// Degrading damage falls with the projectile's age (the weapon's step for a ring); a weapon with
// LifeSpan 0 does not degrade.
void DamageTarget(TGameObject* Projectile, TGameObject* Target, TWeapon& Weapon);
// One frame of a beam on Target, TargetDistance from the firing ship on a beam BeamLength long.
void BeamDamage(TGameObject& Target, TWeapon& Weapon, int32_t TargetDistance, int32_t BeamLength);
// The push and spin of an impulse projectile.
void ApplyImpulse(TGameObject& Projectile, TGameObject* Target, TWeapon& Weapon, int32_t Divisor);
// One frame of a shockwave: rings drawn around (X, Y) on the screen, and Radius (pixels at zoom 1)
// reaching everything, friends and the firing ship too.
void BlastRing(int32_t X, int32_t Y, int32_t Radius, int32_t Color, TWeapon& Weapon);

// Whether the segment crosses a side of R; a segment wholly inside does not.
bool SegmentHitsRect(Point A, Point B, const Rect& R);
// The object nearest to the ship's centre whose box the beam from From to To crosses, never the ship.
TGameObject* FirstObjectOnBeam(TMelee& melee, const TGameObject& Ship, Point From, Point To);
// Where a beam from A toward B meets an object centred at P.
void FootOfPerpendicular(Point A, Point B, Point P, Point& F);

// The computer pilot's tests: a shot's reach at the battle's zoom, and a bearing inside the arc
// centred on the weapon's direction (strictly inside half the arc).
bool ProjectileReaches(const TMelee& melee, int32_t LifeSpan, int32_t ProjectileSpeed, double Distance);
bool InFiringArc(int32_t HeadingDeg, int32_t Bearing, int32_t Arc, int32_t WeaponDir);

// The part of the ship's velocity along its heading's quadrant that its shots inherit.
void ForwardVelocity(const TGameObject& Ship, double& VX, double& VY);

} // namespace zt
