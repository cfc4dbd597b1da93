// The single shot ("GENERIC_WEAPON") and what every weapon class shares to fire: payment, the
// projectile set-up, the firing direction and the muzzles; the computer pilot's fire test.

#include "game/combat/weapons/Weapon.h"

#include "common/Numbers.h"
#include "common/Rng.h"
#include "common/Text.h"
#include "game/combat/weapons/HitRules.h"
#include "game/combat/ztMelee.h"
#include "game/combat/ztMeleeObject.h"
#include "game/core/GameParts.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace zt {

namespace {

double Radians(double degrees) {
    return degrees * (std::numbers::pi / 180);
}

} // namespace

void TWeapon::Fire(uint8_t Mode) {
    if (RemoteDetonation && Mode == 1) {
        // Ends this weapon's own shot: the other weapon's shots carry the same key.
        const std::string key = ShipKey + ShipTag;
        for (int32_t i = 0; i < Melee.Objects.Count(); ++i) {
            TGameObject& o = Melee.Objects[i];
            if (o.OnHit.Weapon() == this && SameText(Melee.Objects.Key(i), key)) {
                o.FrameCount = LifeSpan; // the next aging pass makes it explode
                return;
            }
        }
        return;
    }
    if ((RemoteDetonation && Active) || !Reloaded() || !RoomFor(1) || !PayShot()) {
        return;
    }
    double a = FiringDirection();
    Active = true;
    if (Turret) {
        a = TurretAim(a);
    }
    const double speed = InheritedSpeed();
    if (Randomizer > 0) {
        a = a + Melee.Parts().Random.Random(Randomizer) - Randomizer / 2;
        if (a > 360) {
            a = a - 360;
        }
        if (a < 0) {
            a = a + 360;
        }
    }
    ReloadCounter = 0;
    AddProjectile(Round(Ship.X), Round(Ship.Y), Round(a / DegreesPerUnit), speed, LifeSpan);
    Melee.PlaySound(FireSound);
}

bool TWeapon::WantsToFire(TGameObject*, double Bearing, double Distance) {
    const bool inArc =
        Turret || InFiringArc(Round(Ship.Heading * DegreesPerUnit), Round(Bearing), WeaponArc, WeaponDir);
    const bool reach = ProjectileReaches(Melee, LifeSpan, ProjectileSpeed, Distance);
    const int32_t r = Melee.Parts().Random.Random(100); // drawn whatever the tests say
    return inArc && reach && r < AIFireChance;
}

bool TWeapon::RoomFor(int32_t Count) const {
    return int64_t{Melee.Objects.Count()} + Count <= MaxBattleObjects;
}

bool TWeapon::PayShot() {
    if (Ship.Organic) {
        if (Ship.Structure / 10 + EnergyUsage > Ship.Structure) {
            return false;
        }
        Ship.Structure = Ship.Structure - EnergyUsage;
        return true;
    }
    return PayEnergy();
}

bool TWeapon::PayEnergy() {
    if (EnergyUsage > Ship.Energy) {
        return false;
    }
    Ship.Energy = Ship.Energy - EnergyUsage;
    return true;
}

bool TWeapon::PayBeamFrame() {
    if (Ship.Organic) {
        if (Ship.MaxStructure / 10 + EnergyUsage > Ship.Structure) {
            return false;
        }
        Ship.Structure = Ship.Structure - EnergyUsage;
        return true;
    }
    return PayEnergy();
}

TGameObject& TWeapon::AddProjectile(int32_t X, int32_t Y, int32_t Angle, double Speed, int32_t Lifetime,
                                    uint8_t LeftOut, const std::string& KeySuffix) {
    auto p = std::make_unique<TGameObject>(Kind::Projectile, X, Y, Angle, Speed, Melee.Parts().Random);
    p->ImageName = ImageName;
    p->Side = Side;
    p->ComputerPiloted = AIDriven;
    p->Lifetime = Lifetime;
    p->SpawnDelay = Activation;
    p->Owner = &Ship;
    p->Structure = HitPoints;
    p->PrimalDamage = PrimalDamage;
    p->SecondDamage = SecondDamage;
    p->AlwaysTargeted = Beacon;
    p->TargetChance = AIInterest;
    p->TurnRate = TurnRate;
    p->ThrustPower = Thrusters;
    p->FlameFrames = BurnSeq;
    if ((LeftOut & NoTrailColor) == 0) {
        p->TrailColor = TrailColor;
    }
    p->Opacity = DefaultOpacity;
    p->GravityAffected = GravityAff;
    Ship.FiringFrames = FireImageCounter;
    p->Shockwave = CreateShockwave;
    p->OnHit = THitHook::ProjectileHit(*this);
    if ((LeftOut & NoFrameHook) == 0) {
        p->OnFrame = TFrameHook::ProjectileFrame(*this);
    }
    TGameObject& shot = *p;
    Melee.Objects.Add(ShipKey + ShipTag + KeySuffix, std::move(p));
    return shot;
}

double TWeapon::InheritedSpeed() const {
    double fx = 0;
    double fy = 0;
    ForwardVelocity(Ship, fx, fy);
    return std::fabs(fx) + PlainSpeed() + std::fabs(fy);
}

double TWeapon::PlainSpeed() const {
    return static_cast<double>(Melee.Zoom) * ProjectileSpeed;
}

double TWeapon::FiringDirection() const {
    double a = Ship.Heading * DegreesPerUnit + WeaponDir * 90.0;
    if (a > 360) {
        a = a - 360;
    }
    return a;
}

double TWeapon::TurretAim(double Direction) {
    const int32_t index = ShipIndex();
    if (index < 0) {
        return Direction;
    }
    const TGameObject* target = Melee.FindTarget(index, false, false);
    if (target == nullptr) {
        return Direction;
    }
    // A plain difference: no going round north.
    const double b = Melee.BearingTo(index, *target);
    return std::fabs(b - Direction) <= WeaponArc ? b : Direction;
}

Point TWeapon::SideMuzzle(int32_t Offset) const {
    const double t = Radians(Ship.Heading * DegreesPerUnit);
    return {Round(Ship.X + Offset * std::cos(t)), Round(Ship.Y + Offset * std::sin(t))};
}

Point TWeapon::AxialMuzzle(int32_t Offset) const {
    const double t = Radians(Ship.Heading * DegreesPerUnit);
    return {Round(Ship.X + Offset * std::sin(t)), Round(Ship.Y - Offset * std::cos(t))};
}

int32_t TWeapon::ShipIndex() const {
    return Melee.Objects.IndexOf(Ship);
}

} // namespace zt
