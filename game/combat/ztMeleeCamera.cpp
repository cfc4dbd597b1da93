// The camera: the view zooms in when the two panel subjects fit into a third of the screen, out when
// they no longer fit on it, and at the close zoom keeps the pair centred.

#include "game/combat/ztMelee.h"

#include "common/Numbers.h"

#include <algorithm>

namespace zt {

namespace {

constexpr int64_t ScreenWidth = 800;
constexpr int64_t ScreenHeight = 600;
constexpr int32_t CloseZoom = 3;

int32_t NotBelowZero(int64_t value) {
    return SaturateToInt32(std::max<int64_t>(value, 0));
}

} // namespace

void TMelee::UpdateCamera(TGameObject* Primary, TGameObject* Secondary) {
    if (Primary == nullptr && Secondary == nullptr) {
        SetZoom(1, {});
        return;
    }
    TGameObject* a = Primary;
    TGameObject* b = Secondary;
    if (!TwoHumans) {
        b = a != nullptr ? FindTarget(Objects.IndexOf(*a), true, false) : nullptr;
    }
    if (a == nullptr || b == nullptr) {
        SetZoom(1, {});
        return;
    }
    // The pair's box, in 64 bits: positions from absurd data may lie anywhere.
    const int64_t xa = Round(a->X), ya = Round(a->Y), xb = Round(b->X), yb = Round(b->Y);
    const int64_t wa = SpriteWidth(*a) / 2, ha = SpriteHeight(*a) / 2;
    const int64_t wb = SpriteWidth(*b) / 2, hb = SpriteHeight(*b) / 2;
    const int64_t left = std::min(xa - wa, xb - wb);
    const int64_t top = std::min(ya - ha, yb - hb);
    const int64_t right = std::max(xa + wa, xb + wb);
    const int64_t bottom = std::max(ya + ha, yb + hb);
    const Rect box{SaturateToInt32(left), SaturateToInt32(top), SaturateToInt32(right),
                   SaturateToInt32(bottom)};
    if (Zoom == 1 && (right - left) * 3 < ScreenWidth && (bottom - top) * 3 < ScreenHeight) {
        SetZoom(CloseZoom, box); // places the camera too
        return;
    }
    if (Zoom == CloseZoom && (right - left > ScreenWidth || bottom - top > ScreenHeight)) {
        SetZoom(1, box);
    }
    if (Zoom == CloseZoom) {
        CameraX = NotBelowZero(left - (ScreenWidth - (right - left)) / 2);
        CameraY = NotBelowZero(top - (ScreenHeight - (bottom - top)) / 2);
    }
}

void TMelee::SetZoom(int32_t Level, const Rect& Box) {
    if (Level == 1 && Zoom == 1) {
        return; // every value divided by 1 is itself
    }
    if (Level == CloseZoom) {
        SpriteDivisor = 1;
        const int64_t cx = Box.left + (int64_t{Box.right} - Box.left) / 2;
        const int64_t cy = Box.top + (int64_t{Box.bottom} - Box.top) / 2;
        for (int32_t i = 0; i < Stars.Count(); ++i) {
            Stars[i].X = Stars[i].X * 3;
            Stars[i].Y = Stars[i].Y * 3;
        }
        for (int32_t i = 0; i < Trails.Count(); ++i) {
            Trails[i].X = Round(3.0 * Trails[i].X);
            Trails[i].Y = Round(3.0 * Trails[i].Y);
        }
        for (int32_t i = 0; i < Objects.Count(); ++i) {
            TGameObject& o = Objects[i];
            if (!o.Destroyed) {
                o.X = o.X * 3;
                o.Y = o.Y * 3;
                o.VX = o.VX * 3;
                o.VY = o.VY * 3;
            }
        }
        CameraX = NotBelowZero(Round64(3.0 * static_cast<double>(cx) - 400));
        CameraY = NotBelowZero(Round64(3.0 * static_cast<double>(cy) - 300));
    } else {
        SpriteDivisor = 3;
        CameraX = 0;
        CameraY = 0;
        const double zoom = Zoom;
        for (int32_t i = 0; i < Stars.Count(); ++i) {
            Stars[i].X = Stars[i].X / zoom;
            Stars[i].Y = Stars[i].Y / zoom;
        }
        for (int32_t i = 0; i < Trails.Count(); ++i) {
            Trails[i].X = Round(Trails[i].X / zoom);
            Trails[i].Y = Round(Trails[i].Y / zoom);
        }
        for (int32_t i = 0; i < Objects.Count(); ++i) {
            TGameObject& o = Objects[i];
            if (!o.Destroyed) {
                o.X = o.X / zoom;
                o.Y = o.Y / zoom;
                o.VX = o.VX / zoom;
                o.VY = o.VY / zoom;
            }
        }
    }
    Zoom = Level;
}

} // namespace zt
