// Flight rules: choosing a target, bearings, turning, thrust, gravity and motion.

#include "game/combat/ztMelee.h"

#include "common/Numbers.h"
#include "common/Rng.h"
#include "game/core/GameParts.h"
#include "game/core/basics.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace zt {

namespace {

constexpr int32_t FarAway = 999999;
// Thrust-direction units per heading unit: 255 of them make four quarters of 100.
constexpr double ThrustUnitsPerHeadingUnit = 1.568;
constexpr double GravityThreshold = 0.09;

double RadToDeg(double radians) {
    return radians * (180 / std::numbers::pi);
}

// Compass bearing from s to t; identical points give 0.
double Bearing(double sx, double sy, double tx, double ty) {
    if (sx == tx) {
        if (sy > ty) {
            return 0;
        }
        return sy < ty ? 180 : 0;
    }
    if (sy == ty) {
        return sx < tx ? 90 : 270;
    }
    const double dx = std::fabs(sx - tx);
    const double dy = std::fabs(sy - ty);
    if (tx > sx) {
        return ty < sy ? RadToDeg(std::atan(dx / dy)) : 90 + RadToDeg(std::atan(dy / dx));
    }
    return ty > sy ? 180 + RadToDeg(std::atan(dx / dy)) : 270 + RadToDeg(std::atan(dy / dx));
}

int32_t RoundedDistance(const TGameObject& a, const TGameObject& b) {
    return Round(Distance(Round(a.X), Round(a.Y), Round(b.X), Round(b.Y)));
}

} // namespace

TGameObject* TMelee::FindTarget(int32_t Index, bool IncludeCloaked, bool ShipsOnly) {
    const TGameObject& me = Objects[Index];
    TGameObject* ship = nullptr;
    int32_t shipDistance = FarAway;
    TGameObject* projectile = nullptr;
    int32_t projectileDistance = FarAway;
    for (int32_t i = 0; i < Objects.Count(); ++i) {
        TGameObject& o = Objects[i];
        if (o.Side == 0 || o.Side == me.Side) {
            continue;
        }
        if (o.Kind == Kind::Ship && !o.Derelict && !o.Destroyed && (IncludeCloaked || !o.Cloaked)) {
            const int32_t d = RoundedDistance(me, o);
            if (d < shipDistance) {
                ship = &o;
                shipDistance = d;
            }
        } else if (o.Kind == Kind::Projectile) {
            const int32_t d = RoundedDistance(me, o);
            if (d < projectileDistance) {
                projectile = &o;
                projectileDistance = d;
            }
        }
    }
    TGameObject* result = nullptr;
    if (ship == nullptr && projectile == nullptr) {
        // Only rocks left: an asteroid or a ship that looks like one.
        int32_t best = FarAway;
        for (int32_t i = 0; i < Objects.Count(); ++i) {
            TGameObject& o = Objects[i];
            if (o.Side != me.Side && (o.Kind == Kind::Asteroid || o.StealthKind == 0)) {
                const int32_t d = RoundedDistance(me, o);
                if (d < best) {
                    result = &o;
                    best = d;
                }
            }
        }
    } else if (shipDistance < projectileDistance) {
        result = ship;
    } else if (me.Kind == Kind::Projectile && projectile != nullptr && projectile->AlwaysTargeted) {
        result = projectile;
    } else {
        const int32_t r = parts_.Random.Random(10);
        result = projectile != nullptr && r < projectile->TargetChance ? projectile : ship;
    }
    if (IncludeCloaked || ShipsOnly) {
        result = ship;
    }
    return result;
}

double TMelee::BearingTo(int32_t Index, const TGameObject& Target) {
    const TGameObject& me = Objects[Index];
    return Bearing(me.X, me.Y, Target.X + Target.VX, Target.Y + Target.VY);
}

void TMelee::TurnToward(int32_t Index, const TGameObject& Target, bool Away) {
    TGameObject& o = Objects[Index];
    if (o.Starbase) {
        return;
    }
    double d = o.PilotMode == 2 ? o.AvoidHeading : BearingTo(Index, Target);
    if (Away) {
        d = d - 180;
    }
    if (d < 0) {
        d = d + 360;
    }
    const double h = o.Heading * DegreesPerUnit;
    if (Round(h) == Round(d)) {
        return;
    }
    const double cw = d > h ? d - h : 360 - h + d;
    const double ccw = h > d ? h - d : 360 - d + h;
    if (cw < ccw) {
        o.Heading = o.Heading + o.TurnRate;
        if (o.Heading > 255) {
            o.Heading = o.Heading - 255;
        }
    } else {
        o.Heading = o.Heading - o.TurnRate;
        if (o.Heading < 0) {
            o.Heading = o.Heading + 255;
        }
    }
    // No going round: just left and just right of north do not snap.
    const double h2 = o.Heading * DegreesPerUnit;
    if (std::fabs(h2 - d) < o.TurnRate + 10) {
        o.Heading = d / DegreesPerUnit;
    }
}

void TMelee::Thrust(int32_t Index, bool SetVelocity, double Power, double Angle) {
    TGameObject& o = Objects[Index];
    if (o.Starbase) {
        return;
    }
    double direction = Angle;
    double k = Power;
    if (Power == 0) {
        if (o.FrameCount < o.EngineLock) {
            return;
        }
        o.FlameFrames = 2;
        direction = o.Heading;
        k = o.ThrustPower;
    }
    // A player's heading is wrapped by the drawing pass; until then it may lie just outside.
    if (direction > 255) {
        direction = direction - 255;
    } else if (direction < 0) {
        direction = direction + 255;
    }
    const double e = direction * ThrustUnitsPerHeadingUnit;
    const double q = e - static_cast<double>(Trunc64(e / 100)) * 100;
    double dx = 0;
    double dy = 0;
    if (e >= 0 && e < 100) {
        dx = q;
        dy = q - 100;
    } else if (e >= 100 && e < 200) {
        dx = 100 - q;
        dy = q;
    } else if (e >= 200 && e < 300) {
        dx = -q;
        dy = 100 - q;
    } else {
        dx = q - 100;
        dy = -q;
    }
    const double cx = k / 100 * dx * Zoom;
    const double cy = k / 100 * dy * Zoom;
    if (SetVelocity) {
        o.VX = cx;
        o.VY = cy;
    } else {
        o.VX = o.VX + cx;
        o.VY = o.VY + cy;
    }
}

void TMelee::ApplyGravityAndMove() {
    std::vector<int32_t> sources;
    for (int32_t g = 0; g < Objects.Count(); ++g) {
        const TGameObject& G = Objects[g];
        if (G.GravityForce > 0 && (G.Kind == Kind::Planet || G.FrameCount > G.SpawnDelay)) {
            sources.push_back(g);
        }
    }
    for (int32_t a = 0; a < Objects.Count() && !sources.empty(); ++a) {
        const TGameObject& A = Objects[a];
        if (A.Destroyed || !A.GravityAffected || A.Kind == Kind::Planet || A.Starbase) {
            continue;
        }
        for (int32_t g : sources) {
            if (g == a) {
                continue;
            }
            const TGameObject& G = Objects[g];
            const double distance = Distance(Round(A.X), Round(A.Y), Round(G.X), Round(G.Y));
            if (distance == 0) {
                continue; // no direction to pull in
            }
            const double v = G.GravityForce / (std::sqrt(distance) * 10) * Zoom;
            if (v > GravityThreshold) {
                Thrust(a, false, v, BearingTo(a, G) / DegreesPerUnit);
            }
        }
    }
    for (int32_t i = 0; i < Objects.Count(); ++i) {
        TGameObject& o = Objects[i];
        if (!o.Destroyed) {
            o.X = o.X + o.VX;
            o.Y = o.Y + o.VY;
        }
    }
}

} // namespace zt
