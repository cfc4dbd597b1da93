// The running battle's frame, layer by layer: stars, trail dots, the active equipment, the pointers, the
// objects and the two status panels. The pass also changes the battle: the weapons' per-frame hooks act
// there, asteroids spin, headings come back into range, engines drop trail dots, rotating pictures
// turn and the panels clamp their ships' values. All of that happens whatever the canvas is, and every
// picture look-up comes before the canvas is called, so a headless battle is the same battle as a drawn
// one.

#include "game/combat/ztMelee.h"

#include "common/Numbers.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/GameParts.h"
#include "game/core/basics.h"
#include "platform/PictureList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zt {

namespace {

constexpr int32_t ScreenWidth = 800;
constexpr int32_t ScreenHeight = 600;

double DegToRad(double degrees) {
    return degrees * (std::numbers::pi / 180);
}

// Pictures are placed at the rounded battle position minus the camera...
int32_t ScreenPosition(double position, int32_t camera) {
    return SaturateToInt32(int64_t{Round(position)} - camera);
}

// ... and pointers at the rounded screen position, which differs from it at some halves. A pull of
// enormous gravity can throw a ship far off the screen for a frame: its pointer is kept where the
// marker's corners can still be counted.
int32_t PointerPosition(double position, int32_t camera) {
    constexpr int32_t FarOff = 1 << 24;
    return std::clamp(Round(position - camera), -FarOff, FarOff);
}

// A cloaked ship is seen only by its own side, and by nobody when two players share the screen.
bool HiddenByCloak(const TGameObject& o, bool twoHumans, uint8_t viewingSide) {
    return o.Cloaked && (twoHumans || o.Side != viewingSide);
}

// The shield flash fades in over its first frames and out over its last ten.
int32_t ShieldFlashIntensity(int32_t flash) {
    const int64_t tenfold = int64_t{flash} * 10;
    return SaturateToInt32(flash <= 10 ? tenfold : 250 - tenfold);
}

} // namespace

void TMelee::Draw() {
    ICanvas& canvas = parts_.Canvas;

    // Stars lie under everything.
    std::array<const Picture*, 5> stars{};
    std::array<bool, 5> starLooked{};
    for (int32_t i = 0; i < Stars.Count(); ++i) {
        const TBackStar& star = Stars[i];
        const size_t brightness = std::min<size_t>(star.Brightness, stars.size() - 1);
        if (!starLooked[brightness]) {
            starLooked[brightness] = true;
            stars[brightness] = ViewPicture("star" + std::to_string(star.Brightness));
        }
        const Picture* picture = stars[brightness];
        const int32_t x = ScreenPosition(star.X, CameraX);
        const int32_t y = ScreenPosition(star.Y, CameraY);
        // At the close zoom most stars lie beyond the screen.
        if (picture != nullptr && x < ScreenWidth && y < ScreenHeight && x > -picture->Width() &&
            y > -picture->Height()) {
            picture->Draw(canvas, x, y, 0);
        }
    }
    for (int32_t i = 0; i < Trails.Count(); ++i) {
        const TTrail& dot = Trails[i];
        canvas.SetPixel(SaturateToInt32(int64_t{dot.X} - CameraX), SaturateToInt32(int64_t{dot.Y} - CameraY),
                        dot.Color);
    }

    // The beams and devices that are on act and draw under the ships.
    for (int32_t i = 0; i < Objects.Count(); ++i) {
        TGameObject& o = Objects[i];
        if (o.Kind == Kind::Ship && !o.Destroyed) {
            o.Weapon1->ActiveFrame();
            o.Weapon2->ActiveFrame();
        }
    }

    const uint8_t viewingSide = ViewingSide();

    // Pointers above the ships: a cross while the ship cannot steer, a circle for a derelict.
    if (parts_.DrawPointers) {
        for (int32_t i = 0; i < Objects.Count(); ++i) {
            const TGameObject& o = Objects[i];
            if (o.Kind != Kind::Ship || o.Destroyed || HiddenByCloak(o, TwoHumans, viewingSide)) {
                continue;
            }
            int32_t width = 0;
            int32_t height = 0;
            SpriteSize(o, width, height);
            const Point p{PointerPosition(o.X, CameraX), PointerPosition(o.Y, CameraY)};
            const bool bright = !o.ComputerPiloted;
            if (o.StunFrames > 0 || o.FrameCount < o.EngineLock) {
                DrawMarkerCross(canvas, p, height, Zoom, o.Side, bright);
            } else if (o.Derelict) {
                DrawMarkerEllipse(canvas, p, height, Zoom, o.Side, bright);
            } else {
                DrawMarkerTriangle(canvas, p, height, Zoom, o.Side, bright);
            }
        }
    }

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

        // The firing picture while the ship fires; a picture without one (a disguise's asteroid, a ship
        // drawn without it) stays as it is.
        const Picture* picture = PictureOf(o);
        if (picture != nullptr && !o.Expired && o.FiringFrames > 0) {
            const int firing = parts_.DXImageListM.IndexOf(o.ImageName + "_fr");
            if (firing >= 0) {
                picture = &parts_.DXImageListM[static_cast<size_t>(firing)];
            }
        }
        int32_t width = 0;
        int32_t height = 0;
        SpriteSize(o, width, height);
        const int32_t x = ScreenPosition(o.X, CameraX);
        const int32_t y = ScreenPosition(o.Y, CameraY);

        // The cloak hides the picture, and keeps the rotating ones still, but not the overlay or the
        // shield's flash.
        if (!(o.StealthKind == 1 && HiddenByCloak(o, TwoHumans, viewingSide))) {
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
            if (picture != nullptr) {
                DrawImage(canvas, *picture, x, y, width, height, angle, o.Opacity);
            }
        }
        const int32_t around = SaturateToInt32(int64_t{std::max(width, height)} + 8);
        if (!o.OverlayImage.empty() && o.OverlayOpacity > 0) {
            if (const Picture* overlay = ViewPicture(o.OverlayImage)) {
                DrawImage(canvas, *overlay, x, y, around, around, Round(o.Heading), o.OverlayOpacity);
            }
        }
        if (o.ShieldFlash > 0) {
            if (const Picture* shield = ViewPicture("color_shield")) {
                DrawImage(canvas, *shield, x, y, around, around, SaturateToInt32(int64_t{o.ShieldFlash} * 10),
                          ShieldFlashIntensity(o.ShieldFlash));
            }
        }
    }

    DrawStatusPanel(LeftSubject, true);
    DrawStatusPanel(RightSubject, false);
}

} // namespace zt
