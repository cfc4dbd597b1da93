// The launches: fighters and drones added to the battle as ships, the crew shuttle fired and docked.

#include "game/combat/weapons/Launchers.h"

#include "common/Numbers.h"
#include "common/Rng.h"
#include "game/combat/weapons/HitSteps.h"
#include "game/combat/weapons/Mines.h"
#include "game/combat/ztMelee.h"
#include "game/combat/ztMeleeObject.h"
#include "game/core/GameParts.h"

#include <algorithm>
#include <string>

namespace zt {

namespace {

constexpr double KeptCrew = 3; // a carrier never launches its last three

// A ship of the launched class at the launcher's centre, flown by the computer on the launcher's side,
// with full crew and structure. Its key ends in the number of objects at the launch.
void Launch(TWeapon& w, int32_t Angle) {
    TMelee& m = w.Melee;
    const TGameObject& s = w.Ship;
    const int32_t speed = SaturateToInt32(int64_t{m.Zoom} * w.ProjectileSpeed);
    m.AddShip(w.ImageName, w.ImageName, w.ShipKey + w.ShipTag + std::to_string(m.Objects.Count()), "",
              Round(s.X), Round(s.Y), Angle, speed, s.Side, true, w.Activation, false, 0, 0, s.Prefix);
}

} // namespace

TFighter::TFighter(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey,
                   const std::string& WeaponName)
    : TWeapon(Melee, Ship, ShipKey, WeaponName) {
    IsCarrier = true;
    LaunchesShips = true;
}

void TFighter::Fire(uint8_t) {
    if (!Reloaded() || !RoomFor(1)) {
        return;
    }
    TGameObject& s = Ship;
    const bool pays = s.Organic ? s.Structure / 10 + EnergyUsage <= s.Structure : EnergyUsage <= s.Energy;
    if (!pays || s.Crew < SecondDamage + KeptCrew) {
        return;
    }
    if (s.Organic) {
        s.Structure = s.Structure - EnergyUsage;
    } else {
        s.Energy = s.Energy - EnergyUsage;
    }
    s.Crew = s.Crew - SecondDamage; // the fighter's crew comes from the carrier
    const double a = BehindHeading(s);
    ReloadCounter = 0;
    Launch(*this, Round(a * DegreesPerUnit));
    Melee.PlaySound(FireSound);
}

bool TFighter::WantsToFire(TGameObject*, double, double) {
    const int32_t r = Melee.Parts().Random.Random(100);
    return r < AIFireChance;
}

TReleaseDrones::TReleaseDrones(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey,
                               const std::string& WeaponName)
    : TWeapon(Melee, Ship, ShipKey, WeaponName) {
    LaunchesShips = true;
}

void TReleaseDrones::Fire(uint8_t) {
    TGameObject& s = Ship;
    double a = s.Heading * DegreesPerUnit;
    const int32_t n = std::min(Round(s.Crew), MostDrones);
    // The last drone leaves along the ship's heading; angles are whole degrees.
    for (int32_t i = 0; i < n && RoomFor(1); ++i) {
        a = a + 360 / s.Crew;
        Launch(*this, Round(a));
    }
    Melee.PlaySound(FireSound);
    s.Crew = 0;
    s.Structure = 0; // the battle step makes it explode
}

bool TReleaseDrones::WantsToFire(TGameObject*, double, double) {
    const int32_t r = Melee.Parts().Random.Random(100);
    return r < AIFireChance && Ship.Crew < Ship.MaxCrew;
}

TGoranShuttle::TGoranShuttle(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey,
                             const std::string& WeaponName)
    : TWeapon(Melee, Ship, ShipKey, WeaponName) {
    LaunchesShips = true;
}

void TGoranShuttle::Fire(uint8_t) {
    TGameObject& s = Ship;
    // One more of each must stay aboard.
    if (!Reloaded() || !RoomFor(1) || EnergyUsage > s.Energy || s.Crew < SecondDamage + 1.0 ||
        s.Structure < PrimalDamage + 1.0) {
        return;
    }
    s.Energy = s.Energy - EnergyUsage;
    s.Structure = s.Structure - PrimalDamage;
    s.Crew = s.Crew - SecondDamage;
    ReloadCounter = 0;
    AddProjectile(Round(s.X), Round(s.Y), Round(BehindHeading(s)), PlainSpeed(), LifeSpan,
                  NoTrailColor | NoFrameHook);
    Melee.PlaySound(FireSound);
}

// No friends test: the shuttle's own ship takes its crew back once the shuttle may touch it.
void TGoranShuttle::ProjectileHit(TGameObject& Projectile, TGameObject* Target) {
    TGameObject& p = Projectile;
    TGameObject* t = Target;
    Active = false;
    if (DuelSparesProjectile(p, t)) {
        return;
    }
    if (t != nullptr && t->Kind == Kind::Ship) {
        if (p.Side == t->Side) {
            t->Crew = t->Crew + p.SecondDamage;
        } else {
            t->Boarders = SaturateToInt32(int64_t{t->Boarders} + p.SecondDamage);
        }
        p.ExplosionFrame = SaturateToInt32(int64_t{AnimationFrames} + 1);
        p.RemoveNow = true;
    }
    if (!p.Expired) {
        BeginExplosion(p, false, true);
    }
    ExplosionStep(p, false);
}

} // namespace zt
