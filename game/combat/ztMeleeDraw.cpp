// The battle screen. The drawing pass of the running battle also changes the battle: the weapons'
// per-frame hooks act there, asteroids spin, headings come back into range, engines drop trail dots,
// rotating pictures turn and the panels clamp their ships' values. All of that happens whatever the
// canvas is, and every picture look-up comes before the canvas is called, so a headless battle is the
// same battle as a drawn one.

#include "game/combat/ztMelee.h"

#include "common/Numbers.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/GameParts.h"
#include "game/core/basics.h"

#include <cmath>
#include <numbers>

namespace zt {

namespace {

double DegToRad(double degrees) {
    return degrees * (std::numbers::pi / 180);
}

int32_t ScreenPosition(double position, int32_t camera) {
    return SaturateToInt32(int64_t{Round(position)} - camera);
}

} // namespace

// Palettes mean nothing on a true-colour display.
void TMelee::Activate() {}

void TMelee::DrawIntro() {}

void TMelee::DrawResults() {}

void TMelee::Draw() {
    ICanvas& canvas = parts_.Canvas;

    // Stars and trail dots lie under everything.

    // The beams and devices that are on act and draw under the ships.
    for (int32_t i = 0; i < Objects.Count(); ++i) {
        TGameObject& o = Objects[i];
        if (o.Kind == Kind::Ship && !o.Destroyed) {
            o.Weapon1->ActiveFrame();
            o.Weapon2->ActiveFrame();
        }
    }

    // Pointers above the ships.

    for (int32_t i = 0; i < Objects.Count(); ++i) {
        TGameObject& o = Objects[i];
        if (o.Destroyed) {
            continue;
        }
        if (o.Kind == Kind::Asteroid) {
            o.Heading = o.Heading + o.Spin;
        }
        if (o.Heading > 255) {
            o.Heading = o.Heading - 255;
        } else if (o.Heading < 0) {
            o.Heading = o.Heading + 255;
        }
        if (!o.Expired && !o.Cloaked && o.FlameFrames > 0) {
            --o.FlameFrames;
            int32_t a = Round(o.Heading * DegreesPerUnit - 180);
            if (a < 0) {
                a = a + 360;
            }
            const int32_t r = SpriteHeight(o) / 2;
            const double behind = DegToRad(a - 90.8);
            Trails.Add("trail_" + std::to_string(Trails.Count()),
                       std::make_unique<TTrail>(Round(std::cos(behind) * r + o.X),
                                                Round(std::sin(behind) * r + o.Y), o.TrailColor));
        }
        int32_t angle = 0;
        if (o.Rotating) {
            o.SpriteAngle = SaturateToInt32(int64_t{o.SpriteAngle} + 5);
            if (o.SpriteAngle > 255) {
                o.SpriteAngle = o.SpriteAngle - 255;
            }
            angle = o.SpriteAngle;
        } else {
            angle = Round(o.Heading);
        }
        const Picture* picture = PictureOf(o);
        if (picture != nullptr) {
            DrawImage(canvas, *picture, ScreenPosition(o.X, CameraX), ScreenPosition(o.Y, CameraY),
                      SpriteWidth(o), SpriteHeight(o), angle, o.Opacity);
        }
    }

    DrawStatusPanel(LeftSubject, true);
    DrawStatusPanel(RightSubject, false);
}

void TMelee::DrawStatusPanel(TGameObject* Ship, bool) {
    if (Ship == nullptr || Ship->Side == 0) {
        return;
    }
    // The bars show nothing below 0, and the ship keeps the clamp.
    for (double* value : {&Ship->Structure, &Ship->Crew, &Ship->Energy}) {
        if (*value < 0) {
            *value = 0;
        }
    }
}

} // namespace zt
