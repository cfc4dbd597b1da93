// What the single shot's projectiles do: the hit (friends, the duel of two shots, damage, impulse, the
// explosion or the silent end) and the per-frame treatment (animation, spin, fading); the explosion
// steps the other classes reuse.

#include "game/combat/weapons/Weapon.h"

#include "common/Numbers.h"
#include "game/combat/weapons/HitRules.h"
#include "game/combat/ztMelee.h"
#include "game/combat/ztMeleeObject.h"

#include <string>

namespace zt {

namespace {

constexpr int32_t RingStep = 4;       // pixels the blast ring grows by per frame, at zoom 1
constexpr int32_t FreshOpacity = 230; // a fading shot at launch
constexpr double FadePerCent = 2.3;

} // namespace

void TWeapon::ProjectileHit(TGameObject& Projectile, TGameObject* Target) {
    TGameObject& p = Projectile;
    TGameObject* t = Target;
    if (t != nullptr && t->Side == Side && !AttackFriendly) {
        return; // friends pass
    }
    if (t != nullptr && t->Kind == Kind::Projectile && (!t->Expired || t->Shockwave) &&
        (!p.Expired || p.Shockwave)) {
        t->Structure = t->Structure - p.PrimalDamage;
        p.Structure = p.Structure - t->PrimalDamage;
        if (t->Structure <= 0) {
            t->FrameCount = t->Lifetime;
        }
        if (p.Structure > 0) {
            return; // it flies on
        }
    }
    DamageTarget(&p, t, *this);
    if (Impulse) {
        ApplyImpulse(p, t, *this, 1);
    }
    if (!p.Expired) {
        if (t != nullptr || !DetOnTarg) {
            BeginExplosion(p, true, true);
        } else {
            Vanish(p);
        }
    }
    ExplosionStep(p, true);
}

void TWeapon::ProjectileFrame(TGameObject& Projectile) {
    TGameObject& p = Projectile;
    if (p.Expired) {
        return;
    }
    if (Animated) {
        // One step shared by all shots of the weapon in flight.
        Step = Step >= MaxCycles ? 1 : Step + 1;
        p.ImageName = AnimBase + "_" + std::to_string(Step);
    }
    if (Rotating) {
        p.Heading = p.Heading + RotAngle;
        if (p.Heading > 255) {
            p.Heading = p.Heading - 255;
        }
    }
    // Without a lifetime there is nothing to fade over.
    if (Degrading && LifeSpan != 0) {
        const int64_t faded = Round(p.FrameCount / (LifeSpan / 100.0) * FadePerCent);
        p.Opacity = SaturateToInt32(FreshOpacity - faded);
    }
}

void TWeapon::BeginExplosion(TGameObject& Projectile, bool ExplPicture, bool Sound) {
    TGameObject& p = Projectile;
    p.FlameFrames = 0;
    p.ExplosionFrame = 1;
    p.Expired = true;
    p.VX = 0;
    p.VY = 0;
    if (ExplPicture && AnimationFrames == 0) {
        p.ImageName = ExplName;
    }
    p.Heading = 0;
    p.FrameCount = LifeSpan;
    if (Sound) {
        Melee.PlaySound(HitSound);
    }
}

void TWeapon::Vanish(TGameObject& Projectile) {
    Projectile.FrameCount = LifeSpan;
    Projectile.ExplosionFrame = SaturateToInt32(int64_t{AnimationFrames} + 1);
}

void TWeapon::ExplosionStep(TGameObject& Projectile, bool Rings) {
    TGameObject& p = Projectile;
    if (p.ExplosionFrame > AnimationFrames) {
        p.RemoveNow = true; // removed at the next aging pass
        Active = false;
        return;
    }
    if (Rings && p.Shockwave) {
        p.Opacity = 0;
        BlastRing(Round(p.X - Melee.CameraX), Round(p.Y - Melee.CameraY),
                  SaturateToInt32(int64_t{p.ExplosionFrame} * RingStep), BeamColor, *this);
    } else {
        p.ImageName = ExplName + std::to_string(p.ExplosionFrame);
    }
    p.ExplosionFrame = SaturateToInt32(int64_t{p.ExplosionFrame} + 1);
}

} // namespace zt
