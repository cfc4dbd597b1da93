// Collisions: every pair that touches either hands the contact to the hit hook of the projectile among
// them or bounces the two solids off each other.

#include "game/combat/ztMelee.h"

#include "common/Numbers.h"
#include "game/combat/weapons/HitRules.h"
#include "game/core/basics.h"
#include "platform/PictureList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace zt {

namespace {

constexpr int32_t OwnShotGrace = 10; // frames a projectile passes through its own ship
constexpr int32_t BounceGap = 3;     // frames after a bounce before the next
constexpr double ThrowBack = -1.5;   // the planet's and a starbase's rebound
constexpr double Rebound = 1.1;      // movable solids
constexpr double NoSpeed = 999;      // a combined velocity of none
constexpr int32_t SeparationSteps = 6;

// What the touch tests need of one object: its rounded centre and circle radius (zoom 1), and its
// picture box on the screen (zoom 3).
struct Shape {
    int64_t x = 0;
    int64_t y = 0;
    int64_t radius = 0;
    int64_t left = 0;
    int64_t top = 0;
    int64_t width = 0;
    int64_t height = 0;
};

Shape CircleOf(TMelee& melee, const TGameObject& o) {
    Shape s;
    s.x = Round(o.X);
    s.y = Round(o.Y);
    int32_t w = 0;
    int32_t h = 0;
    melee.SpriteSize(o, w, h);
    const int32_t r = std::max(w, h);
    s.radius = Round(r / 10.0 * 6);
    return s;
}

Shape BoxOf(TMelee& melee, const TGameObject& o) {
    Shape s;
    const Picture* picture = melee.PictureOf(o);
    s.width = picture != nullptr ? picture->Width() : 3;
    s.height = picture != nullptr ? picture->Height() : 3;
    int32_t w = 0;
    int32_t h = 0;
    melee.SpriteSize(o, w, h);
    s.left = int64_t{Round(o.X - melee.CameraX)} - w / 2;
    s.top = int64_t{Round(o.Y - melee.CameraY)} - h / 2;
    return s;
}

bool CirclesTouch(const Shape& a, const Shape& b) {
    const int64_t reach = a.radius + b.radius;
    const int64_t dx = a.x - b.x;
    const int64_t dy = a.y - b.y;
    // Cheap and exact: the distance is at least each of the two.
    if (std::llabs(dx) > reach || std::llabs(dy) > reach) {
        return false;
    }
    return Distance(static_cast<int32_t>(a.x), static_cast<int32_t>(a.y), static_cast<int32_t>(b.x),
                    static_cast<int32_t>(b.y)) <= static_cast<double>(reach);
}

// Boxes that only share an edge do not touch.
bool BoxesTouch(const Shape& a, const Shape& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

double Combined(double a, double b) {
    if (std::fabs(a + b) == std::fabs(a) + std::fabs(b)) {
        return std::max(a, b);
    }
    if (a + b == 0) {
        return NoSpeed;
    }
    return a + b;
}

bool Immovable(const TGameObject& o) {
    return o.Kind == Kind::Planet || o.Starbase;
}

} // namespace

bool TMelee::Overlap(TGameObject& A, TGameObject& B) {
    return CirclesTouch(CircleOf(*this, A), CircleOf(*this, B));
}

bool TMelee::Collides(TGameObject& A, TGameObject& B) {
    if (Zoom == 1) {
        return Overlap(A, B);
    }
    return BoxesTouch(BoxOf(*this, A), BoxOf(*this, B));
}

void TMelee::CheckCollisions() {
    for (int32_t i = 0; i < Objects.Count(); ++i) {
        Objects[i].CollisionDone = false;
    }
    // The shapes side by side, so that the pairs that cannot touch cost a few sums each; they are found
    // again for what a bounce moved, and all of them after a hook, which can move anything and add
    // objects. The other tests of a pair have no effects, so asking them only of touching pairs
    // changes nothing.
    std::vector<Shape> shapes;
    auto refresh = [&](int32_t i) {
        const TGameObject& o = Objects[i];
        if (!o.Destroyed) {
            shapes[static_cast<size_t>(i)] = Zoom == 1 ? CircleOf(*this, o) : BoxOf(*this, o);
        }
    };
    auto refreshAll = [&] {
        shapes.assign(static_cast<size_t>(Objects.Count()), Shape{});
        for (int32_t i = 0; i < Objects.Count(); ++i) {
            refresh(i);
        }
    };
    refreshAll();
    const int32_t present = Objects.Count();
    for (int32_t a = 0; a < present && a < Objects.Count(); ++a) {
        TGameObject& A = Objects[a];
        if (A.Destroyed || A.CollisionDone) {
            continue;
        }
        for (int32_t b = a + 1; b < Objects.Count(); ++b) {
            const Shape& sa = shapes[static_cast<size_t>(a)];
            const Shape& sb = shapes[static_cast<size_t>(b)];
            if (!(Zoom == 1 ? CirclesTouch(sa, sb) : BoxesTouch(sa, sb))) {
                continue;
            }
            TGameObject& B = Objects[b];
            if (B.Destroyed || B.CollisionDone) {
                continue;
            }
            const bool aShot = A.Kind == Kind::Projectile;
            const bool bShot = B.Kind == Kind::Projectile;
            if (aShot && bShot && A.Owner == B.Owner) {
                continue;
            }
            if ((A.Kind == Kind::Ship && A.FrameCount < A.SpawnDelay) ||
                (B.Kind == Kind::Ship && B.FrameCount < B.SpawnDelay)) {
                continue;
            }
            if ((bShot && B.Owner == &A && B.FrameCount < OwnShotGrace) ||
                (aShot && A.Owner == &B && A.FrameCount < OwnShotGrace)) {
                continue;
            }
            if (!aShot && !bShot) {
                if (A.SinceCollision > BounceGap && B.SinceCollision > BounceGap) {
                    Bounce(A, B);
                    refresh(a);
                    refresh(b);
                }
                continue;
            }
            TGameObject& shot = aShot ? A : B;
            if (!shot.OnHit.IsSet()) {
                continue; // nothing to hand the contact to; the aging pass removes it
            }
            A.CollisionDone = true;
            B.CollisionDone = true;
            shot.OnHit(shot, aShot ? &B : &A);
            refreshAll();
        }
    }
}

bool TMelee::Separate(TGameObject& Mover, TGameObject& Other) {
    for (int32_t step = 0; step < SeparationSteps; ++step) {
        Mover.X = Mover.X + Mover.VX;
        Mover.Y = Mover.Y + Mover.VY;
        if (!Overlap(Mover, Other)) {
            return false;
        }
    }
    return true;
}

void TMelee::Bounce(TGameObject& A, TGameObject& B) {
    A.CollisionDone = true;
    B.CollisionDone = true;
    A.SinceCollision = 0;
    B.SinceCollision = 0;
    // Thrown back by something that does not move; a ship that hits the planet pays a tenth.
    auto throwBack = [&](TGameObject& mover, TGameObject& wall) {
        mover.VX = mover.VX * ThrowBack;
        mover.VY = mover.VY * ThrowBack;
        Separate(mover, wall);
        if (mover.Kind == Kind::Ship && wall.Kind == Kind::Planet) {
            mover.Structure = mover.Structure - mover.MaxStructure / 10;
            CrewCasualties(*this, mover, Round(mover.MaxStructure / 10));
        }
    };
    if (Immovable(A)) {
        throwBack(B, A);
        return;
    }
    if (Immovable(B)) {
        throwBack(A, B);
        return;
    }
    // Where A will be when the gap has closed.
    const int32_t mx = Round(static_cast<double>(AbsRatio(A.X, B.X, A.VX, B.VX)) * A.VX + A.X);
    const int32_t my = Round(static_cast<double>(AbsRatio(A.Y, B.Y, A.VY, B.VY)) * A.VY + A.Y);
    double cx = Combined(A.VX, B.VX);
    double cy = Combined(A.VY, B.VY);
    const double dA = Distance(Round(A.X), Round(A.Y), mx, my);
    const double dB = Distance(Round(B.X), Round(B.Y), mx, my);
    const bool none = cx == NoSpeed || cy == NoSpeed;
    if (dB < dA) {
        // A ran into B.
        if (none) {
            cx = Rebound * A.VX;
            cy = Rebound * A.VY;
        }
        A.VX = -Rebound * A.VX;
        A.VY = -Rebound * A.VY;
        B.VX = cx;
        B.VY = cy;
        Separate(B, A);
    } else {
        if (none) {
            cx = Rebound * B.VX;
            cy = Rebound * B.VY;
        }
        B.VX = -Rebound * B.VX;
        B.VY = -Rebound * B.VY;
        A.VX = cx;
        A.VY = cy;
        Separate(A, B);
    }
}

} // namespace zt
