// The beams' shared switch, payment and geometry; the basic and turret beam with the assimilator, and
// the dual and double beams.

#include "game/combat/weapons/Beams.h"

#include "common/Numbers.h"
#include "common/Rng.h"
#include "game/combat/weapons/HitRules.h"
#include "game/combat/ztMelee.h"
#include "game/combat/ztMeleeObject.h"
#include "game/core/GameParts.h"
#include "game/core/basics.h"

#include <cmath>
#include <numbers>

namespace zt {

namespace {

constexpr int32_t BeamFade = 30;       // lightness lost per bolt level
constexpr int32_t DoubleBeamApart = 2; // pixels either side of the centre, at zoom 1

double Radians(double degrees) {
    return degrees * (std::numbers::pi / 180);
}

} // namespace

TBeamWeapon::TBeamWeapon(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey,
                         const std::string& WeaponName)
    : TWeapon(Melee, Ship, ShipKey, WeaponName) {
    ReleaseAction = true;
    HasActiveFrame = true;
    OnActiveFrame = HookOf(&TBeamWeapon::ActiveFrame);
}

void TBeamWeapon::Fire(uint8_t Mode) {
    if (Active) {
        if (Mode == 1) {
            Active = false;
        }
        return;
    }
    if (Reloaded()) {
        ReloadCounter = 0;
        Active = true;
    }
}

void TBeamWeapon::ActiveFrame() {
    BeamFrame(false);
}

int64_t TBeamWeapon::Reach() const {
    return SaturatingMul(Melee.Zoom, ProjectileSpeed);
}

bool TBeamWeapon::PayFrame() {
    if (PayBeamFrame()) {
        return true;
    }
    Active = false;
    return false;
}

Point TBeamWeapon::Centre(const TGameObject& Object) {
    return {Round(Object.X), Round(Object.Y)};
}

Point TBeamWeapon::Screen(Point P) const {
    return {SaturateToInt32(int64_t{P.x} - Melee.CameraX), SaturateToInt32(int64_t{P.y} - Melee.CameraY)};
}

Point TBeamWeapon::Along(double X, double Y, double Turn, double Distance) const {
    const double a = Radians(Ship.Heading * DegreesPerUnit + Turn);
    return {Round(X + Distance * std::cos(a)), Round(Y + Distance * std::sin(a))};
}

int32_t TBeamWeapon::Apart(Point A, Point B) {
    return Round(Distance(A.x, A.y, B.x, B.y));
}

void TBeamWeapon::BeamFrame(bool Assimilate) {
    if (!PayFrame()) {
        return;
    }
    const int64_t r = Reach();
    const int32_t reach = SaturateToInt32(r);
    const Point centre = Centre(Ship);
    TGameObject* target = nullptr;
    Point end;
    Point full;
    bool turretAimed = false;
    if (Turret) {
        const int32_t index = ShipIndex();
        TGameObject* t = index >= 0 ? Melee.FindTarget(index, false, false) : nullptr;
        if (t != nullptr && !InFiringArc(Round(Ship.Heading * DegreesPerUnit),
                                         Round(Melee.BearingTo(index, *t)), WeaponArc, WeaponDir)) {
            t = nullptr;
        }
        if (t != nullptr) {
            turretAimed = true;
            const Point c = Centre(*t);
            PointToward(centre, c, reach, 0, full);
            if (Apart(centre, c) > r) {
                end = full; // drawn toward it at full reach, and nothing is hit
            } else {
                end = c; // whatever lies between
                target = t;
            }
        }
    }
    if (!turretAimed) {
        full = Along(centre.x, centre.y, -90, static_cast<double>(r));
        end = full;
        target = FirstObjectOnBeam(Melee, Ship, centre, full);
        if (target != nullptr) {
            FootOfPerpendicular(centre, full, Centre(*target), end);
        }
    }
    if (target != nullptr) {
        if (Assimilate) {
            if (Melee.Parts().Random.Random(100) < PrimalDamage && target->Side != Ship.Side) {
                target->Crew = target->Crew - 1;
                target->Boarders = SaturateToInt32(int64_t{target->Boarders} + 1);
            }
        } else {
            BeamDamage(*target, *this, Apart(centre, Centre(*target)), Apart(centre, full));
        }
    }
    ICanvas& canvas = Melee.Parts().Canvas;
    Rng& random = Melee.Parts().Random;
    const Point from = Screen(centre);
    const Point to = Screen(end);
    const int32_t zoom = Melee.Zoom;
    const int32_t bolts = zoom == 3 ? 6 : 1;
    switch (BeamType) {
    case 1:
        DrawGlowLine(canvas, from, to, BeamColor, zoom);
        break;
    case 3:
        DrawGlowLine(canvas, from, to, BeamColor, zoom);
        DrawLightning(canvas, from, to, BeamColor, 1, zoom == 3 ? 2 : 1, BeamFade, false, random);
        break;
    case 4:
        DrawLightning(canvas, from, to, BeamColor, 1, bolts, BeamFade, true, random);
        break;
    case 2:
        DrawLightning(canvas, from, to, BeamColor, zoom, bolts, BeamFade, false, random);
        break;
    default:
        break; // invisible, but it has paid and acted
    }
    Melee.PlaySound(FireSound);
}

bool TTeslaTurret::WantsToFire(TGameObject* Target, double Bearing, double Distance) {
    const bool ship = Target != nullptr && Target->Kind == Kind::Ship;
    const bool inArc =
        Turret || InFiringArc(Round(Ship.Heading * DegreesPerUnit), Round(Bearing), WeaponArc, WeaponDir);
    const bool reach = ProjectileReaches(Melee, LifeSpan, ProjectileSpeed, Distance);
    const int32_t r = Melee.Parts().Random.Random(100);
    return ship && inArc && reach && r < AIFireChance;
}

TAssimilatorBeam::TAssimilatorBeam(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey,
                                   const std::string& WeaponName)
    : TBeamWeapon(Melee, Ship, ShipKey, WeaponName) {
    OnActiveFrame = HookOf(&TAssimilatorBeam::ActiveFrame);
}

void TAssimilatorBeam::ActiveFrame() {
    BeamFrame(true);
}

TDualBeam::TDualBeam(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey,
                     const std::string& WeaponName)
    : TBeamWeapon(Melee, Ship, ShipKey, WeaponName) {
    OnActiveFrame = HookOf(&TDualBeam::ActiveFrame);
}

void TDualBeam::ActiveFrame() {
    if (!PayFrame()) {
        return;
    }
    const int32_t index = ShipIndex();
    const double h = (index >= 0 ? Melee.SpriteWidth(index) : 0) / 2;
    const double r = static_cast<double>(Reach());
    const Point centre = Centre(Ship);
    const Point emitters[2] = {Along(Ship.X, Ship.Y, -180, h), Along(Ship.X, Ship.Y, 0, h)};
    const Point focus = Along(centre.x, centre.y, -90, r);
    Point ends[2] = {focus, focus};
    for (int i = 0; i < 2; ++i) {
        // An object on both beams is hit by each.
        if (TGameObject* hit = FirstObjectOnBeam(Melee, Ship, emitters[i], focus)) {
            FootOfPerpendicular(emitters[i], focus, Centre(*hit), ends[i]);
            BeamDamage(*hit, *this, Apart(centre, Centre(*hit)), Apart(centre, focus));
        }
    }
    DrawGlowLines(Melee.Parts().Canvas, Screen(emitters[0]), Screen(ends[0]), Screen(emitters[1]),
                  Screen(ends[1]), BeamColor, Melee.Zoom);
    Melee.PlaySound(FireSound);
}

TDoubleBeam::TDoubleBeam(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey,
                         const std::string& WeaponName)
    : TBeamWeapon(Melee, Ship, ShipKey, WeaponName) {
    OnActiveFrame = HookOf(&TDoubleBeam::ActiveFrame);
}

void TDoubleBeam::ActiveFrame() {
    if (!PayFrame()) {
        return;
    }
    const double apart = static_cast<double>(DoubleBeamApart) * Melee.Zoom;
    const double r = static_cast<double>(Reach());
    const Point centre = Centre(Ship);
    const Point emitters[2] = {Along(Ship.X, Ship.Y, -180, apart), Along(Ship.X, Ship.Y, 0, apart)};
    Point ends[2];
    for (int i = 0; i < 2; ++i) {
        const Point far = Along(emitters[i].x, emitters[i].y, -90, r);
        ends[i] = far;
        if (TGameObject* hit = FirstObjectOnBeam(Melee, Ship, emitters[i], far)) {
            FootOfPerpendicular(emitters[i], far, Centre(*hit), ends[i]);
            BeamDamage(*hit, *this, Apart(centre, Centre(*hit)), Apart(centre, far));
        }
    }
    ICanvas& canvas = Melee.Parts().Canvas;
    for (int i = 0; i < 2; ++i) {
        DrawGlowLine(canvas, Screen(emitters[i]), Screen(ends[i]), BeamColor, Melee.Zoom);
    }
    Melee.PlaySound(FireSound);
}

} // namespace zt
