#include "game/combat/weapons/HitRules.h"

#include "common/Numbers.h"
#include "common/Rng.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/ztMelee.h"
#include "game/combat/ztMeleeObject.h"
#include "game/core/GameParts.h"
#include "game/core/basics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zt {

namespace {

constexpr double LeastDamage = 0.1;
constexpr int32_t FarBeam = 9999; // beyond it the beam finds nothing

Rng& RandomOf(TWeapon& weapon) {
    return weapon.Melee.Parts().Random;
}

// A resilient target takes between 1 and 100 per cent of a hit.
double Resisted(double d, TGameObject& target, TWeapon& weapon) {
    if (!target.Resiliant) {
        return d;
    }
    const int32_t r = RandomOf(weapon).Random(100);
    return d - r * (d / 100);
}

// A shield pays the hit from energy (mode 1, the shortfall from structure), takes it into energy
// (mode 2) or stops it (any other mode).
void ShieldTakes(TGameObject& ship, double d) {
    if (ship.ShieldMode == 1) {
        ship.Energy = ship.Energy - d;
        if (ship.Energy < 0) {
            ship.Structure = ship.Structure + ship.Energy;
            ship.Energy = 0;
        }
    } else if (ship.ShieldMode == 2) {
        ship.Energy = std::min(ship.Energy + d, ship.MaxEnergy);
    }
}

void HullTakes(TGameObject& ship, double d, TWeapon& weapon) {
    ship.Structure = ship.Structure - d;
    CrewCasualties(weapon.Melee, ship, d);
    if (weapon.EnergyDrain) {
        ship.Energy = ship.Energy - weapon.SecondDamage; // may go below 0
    }
}

int32_t Sign(double v) {
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

} // namespace

void CrewCasualties(TMelee& melee, TGameObject& Ship, double Damage) {
    // The percentages divide by the maxima.
    if (Ship.MaxStructure <= 0 || Ship.MaxCrew <= 0) {
        return;
    }
    const double d = std::max(Damage, 1.0);
    // Percentages of absurd values saturate; their sums are taken in 64 bits.
    const int64_t hitPct = Round(d / (Ship.MaxStructure / 100));
    const int64_t lostPct = 100 - int64_t{Round(Ship.Structure / (Ship.MaxStructure / 100))};
    const int64_t crewPct = Round(Ship.Crew / (Ship.MaxCrew / 100));
    const int64_t k = std::min<int64_t>((hitPct + lostPct + crewPct) / 2, 100);
    if (lostPct <= 50) {
        return;
    }
    if (Ship.Crew == 1) {
        if (melee.Parts().Random.Random(SaturateToInt32(lostPct)) > 70) {
            Ship.Crew = 0;
        }
        return;
    }
    const int32_t loss = std::min(Round(Ship.Crew / 250 * static_cast<double>(k)), Round(d));
    Ship.Crew = Ship.Crew - loss;
}

void DamageTarget(TGameObject* Projectile, TGameObject* Target, TWeapon& Weapon) {
    const TWeapon& w = Weapon;
    // A weapon without a lifetime has nothing to degrade over.
    const bool degrading = w.Degrading && w.LifeSpan != 0;
    double d = 0;
    if (Projectile != nullptr) {
        const TGameObject& p = *Projectile;
        d = p.PrimalDamage;
        if (degrading) {
            d = p.PrimalDamage - (p.PrimalDamage / 100.0) * (p.FrameCount / (w.LifeSpan / 100.0));
        }
    } else {
        d = w.PrimalDamage;
        if (degrading) {
            d = w.PrimalDamage - w.Step / (w.LifeSpan / 100.0) * (w.PrimalDamage / 100.0);
        }
    }
    if (Target != nullptr) {
        d = Resisted(d, *Target, Weapon);
    }
    d = std::max(d, LeastDamage);
    if (Projectile != nullptr && Projectile->Expired && !Projectile->Shockwave) {
        return; // an exploding shot does no more
    }
    if (Target == nullptr || Target->Kind != Kind::Ship) {
        return;
    }
    if (Target->ShieldOn) {
        ShieldTakes(*Target, d);
        return;
    }
    HullTakes(*Target, d, Weapon);
}

void BeamDamage(TGameObject& Target, TWeapon& Weapon, int32_t TargetDistance, int32_t BeamLength) {
    const TWeapon& w = Weapon;
    double d = w.PrimalDamage;
    // At the ship there is no fall-off; a beam of no length has none either.
    if (w.Degrading && TargetDistance != 0 && BeamLength != 0) {
        d = w.PrimalDamage - TargetDistance / (BeamLength / 100.0) * (w.PrimalDamage / 100.0);
    }
    d = std::max(Resisted(d, Target, Weapon), LeastDamage);
    TGameObject& t = Target;
    if (t.Kind == Kind::Ship) {
        if (t.ShieldOn) {
            ShieldTakes(t, d);
            return;
        }
        if (w.Vampiric) {
            TGameObject& s = Weapon.Ship;
            s.Structure = s.Structure + (t.Structure - w.PrimalDamage > 0 ? d : t.Structure);
            s.Structure = std::min(s.Structure, s.MaxStructure);
            s.Crew = std::min(s.Crew, s.MaxCrew);
        }
        HullTakes(t, d, Weapon);
    } else if (t.Kind == Kind::Projectile && !t.Shockwave) {
        t.Structure = t.Structure - d;
        if (t.Structure <= 0) {
            t.FrameCount = t.Lifetime;
        }
    }
}

void ApplyImpulse(TGameObject& Projectile, TGameObject* Target, TWeapon& Weapon, int32_t Divisor) {
    if (Target == nullptr || Target->Kind == Kind::Planet || Target->Starbase || !Target->GravityAffected) {
        return;
    }
    Rng& random = RandomOf(Weapon);
    const int32_t s = random.Random(2) == 0 ? -1 : 1;
    Target->VX = Target->VX + Projectile.VX / Divisor;
    Target->VY = Target->VY + Projectile.VY / Divisor;
    Target->ForcedSpin = random.Random(Weapon.SecondDamage) * s;
}

void BlastRing(int32_t X, int32_t Y, int32_t Radius, int32_t Color, TWeapon& Weapon) {
    TMelee& m = Weapon.Melee;
    const int64_t reach = SaturatingMul(Radius, m.Zoom);
    DrawRings(m.Parts().Canvas, {X, Y}, Color, SaturateToInt32(SaturatingMul(reach, 2)), m.Zoom, true);
    const int32_t count = m.Objects.Count();
    for (int32_t i = 0; i < count && i < m.Objects.Count(); ++i) {
        TGameObject& o = m.Objects[i];
        if (Distance(Round(o.X - m.CameraX), Round(o.Y - m.CameraY), X, Y) > static_cast<double>(reach)) {
            continue;
        }
        if (o.Kind == Kind::Projectile) {
            // The whole damage, neither degrading nor resisted.
            o.Structure = o.Structure - Weapon.PrimalDamage;
            if (o.Structure <= 0) {
                o.FrameCount = o.Lifetime;
            }
        } else if (o.Kind == Kind::Ship) {
            DamageTarget(nullptr, &o, Weapon);
        }
    }
}

bool SegmentHitsRect(Point A, Point B, const Rect& R) {
    // Never exactly level or upright, so the line has a finite, non-zero slope.
    const double ax = A.x;
    const double ay = A.y;
    double bx = B.x;
    double by = B.y;
    if (ay == by) {
        by = by + 1;
    }
    if (ax == bx) {
        bx = bx + 1;
    }
    const double m = (by - ay) / (bx - ax);
    const double c = ay - m * ax;
    for (const int32_t side : {R.left, R.right}) {
        const double y = m * side + c;
        if (Between(y, R.top, R.bottom) && Between(y, ay, by)) {
            return true;
        }
    }
    for (const int32_t side : {R.top, R.bottom}) {
        const double x = (side - c) / m;
        if (Between(x, R.left, R.right) && Between(x, ax, bx)) {
            return true;
        }
    }
    return false;
}

TGameObject* FirstObjectOnBeam(TMelee& melee, const TGameObject& Ship, Point From, Point To) {
    TGameObject* best = nullptr;
    int32_t bestDistance = FarBeam;
    const Point centre{Round(Ship.X), Round(Ship.Y)};
    for (int32_t i = 0; i < melee.Objects.Count(); ++i) {
        TGameObject& o = melee.Objects[i];
        if (&o == &Ship || o.Destroyed) {
            continue;
        }
        const int64_t x = Round(o.X);
        const int64_t y = Round(o.Y);
        const int64_t halfW = melee.SpriteWidth(i) / 2;
        const int64_t halfH = melee.SpriteHeight(i) / 2;
        const Rect box{SaturateToInt32(x - halfW), SaturateToInt32(y - halfH), SaturateToInt32(x + halfW),
                       SaturateToInt32(y + halfH)};
        if (!SegmentHitsRect(From, To, box)) {
            continue;
        }
        const int32_t d =
            Round(Distance(centre.x, centre.y, static_cast<int32_t>(x), static_cast<int32_t>(y)));
        if (d < bestDistance) {
            best = &o;
            bestDistance = d;
        }
    }
    return best;
}

void FootOfPerpendicular(Point A, Point B, Point P, Point& F) {
    if (A.y == B.y) {
        F = {P.x, A.y};
        return;
    }
    if (A.x == B.x) {
        F = {A.x, P.y};
        return;
    }
    const double dx = static_cast<double>(B.x) - A.x;
    const double dy = static_cast<double>(B.y) - A.y;
    const double t =
        ((static_cast<double>(P.x) - A.x) * dx + (static_cast<double>(P.y) - A.y) * dy) / (dx * dx + dy * dy);
    F = {Round(A.x + t * dx), Round(A.y + t * dy)};
}

bool ProjectileReaches(const TMelee& melee, int32_t LifeSpan, int32_t ProjectileSpeed, double Distance) {
    const int64_t reach = SaturatingMul(SaturatingMul(LifeSpan, ProjectileSpeed), melee.Zoom);
    return static_cast<double>(reach) >= Distance;
}

bool InFiringArc(int32_t HeadingDeg, int32_t Bearing, int32_t Arc, int32_t WeaponDir) {
    int64_t centre = HeadingDeg + int64_t{WeaponDir} * 90;
    if (centre > 360) {
        centre = centre - 360;
    }
    if (centre < 0) {
        centre = centre + 360;
    }
    const int64_t half = Arc / 2;
    const int64_t apart = std::llabs(Bearing - centre);
    return Bearing == centre || apart < half || 360 - apart < half;
}

void ForwardVelocity(const TGameObject& Ship, double& VX, double& VY) {
    // The signs of the heading's quadrant, screen y growing downward.
    struct Quadrant {
        double from, to;
        int32_t sx, sy;
    };
    constexpr Quadrant Quadrants[] = {{0, 90, 1, -1}, {90, 180, 1, 1}, {180, 270, -1, 1}, {270, 360, -1, -1}};
    const double a = Ship.Heading * DegreesPerUnit;
    int32_t sx = 0;
    int32_t sy = 0;
    for (const Quadrant& q : Quadrants) {
        if (a >= q.from && a < q.to) {
            sx = q.sx;
            sy = q.sy;
        }
    }
    VX = Ship.VX != 0 && Sign(Ship.VX) == sx ? Ship.VX : 0;
    VY = Ship.VY != 0 && Sign(Ship.VY) == sy ? Ship.VY : 0;
}

} // namespace zt
