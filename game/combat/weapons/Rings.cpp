// The five ring devices: the shared Fire, the one hook and the table that tells the rings apart.

#include "game/combat/weapons/Rings.h"

#include "common/Numbers.h"
#include "common/Rng.h"
#include "game/combat/weapons/HitRules.h"
#include "game/combat/ztMelee.h"
#include "game/combat/ztMeleeObject.h"
#include "game/core/GameParts.h"
#include "game/core/basics.h"

namespace zt {

struct RingKind {
    int32_t color;
    int32_t growth; // per frame, at zoom 1
    bool stopsShip;
    bool (*affects)(const TWeapon& ring, const TGameObject& o);
    void (*effect)(TWeapon& ring, TGameObject& o, int32_t index);
    void (*end)(TWeapon& ring);
};

namespace {

constexpr int32_t Rgb(int32_t r, int32_t g, int32_t b) {
    return r + 256 * g + 65536 * b;
}

constexpr int32_t RepulseSpin = 5;
constexpr double RepulsePower = 0.7;
constexpr int32_t RepulserReach = 100; // the pilot's reach, at zoom 1

bool ProjectileOrEffect(const TWeapon&, const TGameObject& o) {
    return o.Kind == Kind::Projectile;
}

void Expire(TWeapon&, TGameObject& o, int32_t) {
    o.FrameCount = o.Lifetime; // it expires at the next step
}

// It does not tell the green shield, whose next Fire raises the shield and pays again.
void LowerShield(TWeapon& ring) {
    ring.Ship.ShieldOn = false;
    ring.Ship.ShieldMode = 0;
}

bool EnemyProjectile(const TWeapon& ring, const TGameObject& o) {
    return o.Kind == Kind::Projectile && o.Side != ring.Ship.Side;
}

void Mirror(TWeapon& ring, TGameObject& o, int32_t) {
    o.Side = ring.Ship.Side; // its owner stays
    double a = o.Heading * DegreesPerUnit - 180;
    if (a < 0) {
        a = a + 360;
    }
    o.Heading = a / DegreesPerUnit;
    o.VX = -o.VX;
    o.VY = -o.VY;
}

// Asteroids are never pulled by gravity, so no ring moves them.
bool Movable(const TWeapon& ring, const TGameObject& o) {
    return o.Kind != Kind::Planet && !o.Starbase && o.GravityAffected && &o != &ring.Ship;
}

void Repulse(TWeapon& ring, TGameObject& o, int32_t index) {
    TMelee& m = ring.Melee;
    o.ForcedSpin = RepulseSpin;
    o.StunFrames = SaturateToInt32(int64_t{o.FrameCount} + 1);
    double away = m.BearingTo(index, ring.Ship) - 180;
    if (away < 0) {
        away = away + 360;
    }
    m.Thrust(index, false, RepulsePower, away / DegreesPerUnit);
}

bool EnemyShip(const TWeapon& ring, const TGameObject& o) {
    return o.Kind == Kind::Ship && o.Side != ring.Ship.Side; // destroyed ones too
}

void Stun(TWeapon& ring, TGameObject& o, int32_t) {
    o.FrameCount = 0; // back into its spawn delay and engine lock
    o.StunFrames = ring.PrimalDamage;
}

bool AnythingButTheShip(const TWeapon& ring, const TGameObject& o) {
    return o.Kind == Kind::Projectile || (o.Kind == Kind::Ship && &o != &ring.Ship);
}

void Rage(TWeapon& ring, TGameObject& o, int32_t) {
    if (o.Kind == Kind::Projectile) {
        o.Structure = o.Structure - ring.PrimalDamage;
        if (o.Structure <= 0) {
            o.FrameCount = o.Lifetime;
        }
    } else {
        DamageTarget(nullptr, &o, ring);
    }
}

void NoEnd(TWeapon&) {}

void ShipDies(TWeapon& ring) {
    ring.Ship.Structure = 0; // it dies at the next step
}

constexpr RingKind ShockRing{Rgb(72, 72, 72), 2, false, &ProjectileOrEffect, &Expire, &LowerShield};
constexpr RingKind MirrorRing{Rgb(145, 0, 105), 4, false, &EnemyProjectile, &Mirror, &NoEnd};
constexpr RingKind RepulserRing{Rgb(58, 58, 58), 4, false, &Movable, &Repulse, &NoEnd};
constexpr RingKind IonicRing{Rgb(0, 87, 145), 4, false, &EnemyShip, &Stun, &NoEnd};
constexpr RingKind RageRing{Rgb(168, 0, 4), 4, true, &AnythingButTheShip, &Rage, &ShipDies};

} // namespace

TShockGen::TShockGen(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey,
                     const std::string& WeaponName)
    : TWeapon(Melee, Ship, ShipKey, WeaponName) {
    HasActiveFrame = true;
    OnActiveFrame = HookOf(&TShockGen::ActiveFrame);
}

void TShockGen::Fire(uint8_t) {
    if (Active || !PayShot()) {
        return;
    }
    Ship.FiringFrames = FireImageCounter;
    Active = true;
    Step = 1;
    Melee.PlaySound(FireSound);
}

bool TShockGen::WantsToFire(TGameObject* Target, double, double Distance) {
    const bool shot = Target != nullptr && Target->Kind == Kind::Projectile;
    const bool reach = ProjectileReaches(Melee, LifeSpan, ProjectileSpeed, Distance);
    const int32_t r = Melee.Parts().Random.Random(100);
    return shot && reach && r < AIFireChance && !Active;
}

void TShockGen::ActiveFrame() {
    RingFrame(ShockRing);
}

void TShockGen::RingFrame(const RingKind& Ring) {
    if (Step >= LifeSpan) {
        Active = false;
        Ring.end(*this);
        return;
    }
    if (Ring.stopsShip) {
        Ship.VX = 0;
        Ship.VY = 0;
    }
    TMelee& m = Melee;
    const Point centre{Round(Ship.X), Round(Ship.Y)};
    const Point screen{SaturateToInt32(int64_t{centre.x} - m.CameraX),
                       SaturateToInt32(int64_t{centre.y} - m.CameraY)};
    const int64_t diameter = SaturatingMul(SaturatingMul(2, m.Zoom), Step);
    DrawRings(m.Parts().Canvas, screen, Ring.color, SaturateToInt32(diameter), m.Zoom, true);
    // The effect reaches one growth step beyond the ring drawn.
    Step = SaturateToInt32(SaturatingAdd(Step, Ring.growth));
    const double radius = static_cast<double>(SaturatingMul(m.Zoom, Step));
    for (int32_t i = 0; i < m.Objects.Count(); ++i) {
        TGameObject& o = m.Objects[i];
        if (Ring.affects(*this, o) && Distance(centre.x, centre.y, Round(o.X), Round(o.Y)) <= radius) {
            Ring.effect(*this, o, i);
        }
    }
}

TMirrorField::TMirrorField(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey,
                           const std::string& WeaponName)
    : TShockGen(Melee, Ship, ShipKey, WeaponName) {
    OnActiveFrame = HookOf(&TMirrorField::ActiveFrame);
}

void TMirrorField::ActiveFrame() {
    RingFrame(MirrorRing);
}

TRepulser::TRepulser(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey,
                     const std::string& WeaponName)
    : TShockGen(Melee, Ship, ShipKey, WeaponName) {
    OnActiveFrame = HookOf(&TRepulser::ActiveFrame);
}

bool TRepulser::WantsToFire(TGameObject*, double, double Distance) {
    // The target's kind does not matter.
    const bool near = static_cast<double>(SaturatingMul(Melee.Zoom, RepulserReach)) > Distance;
    const int32_t r = Melee.Parts().Random.Random(100);
    return near && r < AIFireChance && !Active;
}

void TRepulser::ActiveFrame() {
    RingFrame(RepulserRing);
}

TIonicWave::TIonicWave(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey,
                       const std::string& WeaponName)
    : TShockGen(Melee, Ship, ShipKey, WeaponName) {
    OnActiveFrame = HookOf(&TIonicWave::ActiveFrame);
}

bool TIonicWave::WantsToFire(TGameObject* Target, double, double Distance) {
    const bool ship = Target != nullptr && Target->Kind == Kind::Ship;
    const bool reach =
        ProjectileReaches(Melee, SaturateToInt32(SaturatingMul(LifeSpan, 2)), ProjectileSpeed, Distance);
    const int32_t r = Melee.Parts().Random.Random(100);
    return ship && reach && r < AIFireChance && !Active;
}

void TIonicWave::ActiveFrame() {
    RingFrame(IonicRing);
}

TRageDevice::TRageDevice(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey,
                         const std::string& WeaponName)
    : TShockGen(Melee, Ship, ShipKey, WeaponName) {
    OnActiveFrame = HookOf(&TRageDevice::ActiveFrame);
}

bool TRageDevice::WantsToFire(TGameObject* Target, double, double Distance) {
    const bool ship = Target != nullptr && Target->Kind == Kind::Ship;
    const bool reach =
        ProjectileReaches(Melee, SaturateToInt32(SaturatingMul(LifeSpan / 3, 2)), ProjectileSpeed, Distance);
    const int32_t r = Melee.Parts().Random.Random(100);
    return ship && reach && r < AIFireChance && !Active;
}

void TRageDevice::ActiveFrame() {
    RingFrame(RageRing);
}

} // namespace zt
