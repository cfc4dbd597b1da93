#include "game/combat/ztMeleeObject.h"

#include "common/Rng.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/ztMelee.h"
#include "game/core/ColorConv.h"

#include <cmath>
#include <numbers>

namespace zt {

THitHook THitHook::ProjectileHit(TWeapon& weapon) {
    THitHook hook;
    hook.weapon_ = &weapon;
    return hook;
}

THitHook THitHook::ShipExplosion(TMelee& melee) {
    THitHook hook;
    hook.melee_ = &melee;
    return hook;
}

void THitHook::operator()(TGameObject& sender, TGameObject* target) const {
    if (weapon_ != nullptr) {
        weapon_->ProjectileHit(sender, target);
    } else if (melee_ != nullptr) {
        melee_->ShipExplosion(sender, target);
    }
}

TFrameHook TFrameHook::ProjectileFrame(TWeapon& weapon) {
    TFrameHook hook;
    hook.weapon_ = &weapon;
    return hook;
}

void TFrameHook::operator()(TGameObject& sender) const {
    if (weapon_ != nullptr) {
        weapon_->ProjectileFrame(sender);
    }
}

TGameObject::TGameObject(uint8_t Kind, int32_t X, int32_t Y, int32_t Angle, double Speed, Rng& random)
    : Kind(Kind), SpriteAngle(Angle), X(X), Y(Y) {
    switch (Kind) {
    case Kind::Ship:
        Heading = Angle / DegreesPerUnit;
        FlameFrames = 0;
        break;
    case Kind::Projectile:
        Heading = Angle;
        ExplosionFrame = 0;
        break;
    case Kind::Asteroid: {
        // The draws in this order.
        ImageName = "asteroid" + std::to_string(random.Random(5) + 1);
        Side = 0;
        Heading = random.Random(255);
        Spin = random.Random(2) + 1;
        Speed = random.Random(3) + 1;
        GravityAffected = false;
        if (random.Random(100) <= 50) {
            Spin = -Spin;
        }
        this->X = random.Random(720) + 40;
        this->Y = random.Random(520) + 40;
        break;
    }
    default: // the planet keeps heading 0
        break;
    }
    const double radians = Heading * DegreesPerUnit * (std::numbers::pi / 180);
    VX = std::sin(radians) * Speed;
    VY = -std::cos(radians) * Speed;
    BaseImage.clear();
}

TGameObject::~TGameObject() = default;

TBackStar::TBackStar(Rng& random) {
    X = random.Random(800);
    Y = random.Random(600);
    const int32_t r = random.Random(100);
    if (r <= 40) {
        Brightness = 4;
    } else if (r <= 65) {
        Brightness = 3;
    } else if (r <= 85) {
        Brightness = 2;
    } else {
        Brightness = 1;
    }
}

void TTrail::Fade() {
    TRGB rgb;
    SplitColor(Color, rgb);
    THLS hls;
    RGBToHLS(rgb, hls);
    hls.L -= 3;
    if (hls.L <= 0) {
        Color = 0;
        return;
    }
    HLSToRGB(hls, rgb);
    Color = RGBToColor(rgb.R, rgb.G, rgb.B);
}

} // namespace zt
