// The hits of the special missiles: the disabler stuns a ship, the inhibitor stops a ship or a shot and
// locks its engine, the deenergizer drains a ship's energy. None of them damages or pushes, and none
// spreads a blast ring.

#include "game/combat/weapons/HitSteps.h"
#include "game/combat/weapons/Projectiles.h"

#include "common/Numbers.h"
#include "game/combat/ztMeleeObject.h"

namespace zt {

namespace {

bool TakesEffect(const TGameObject& Projectile) {
    return !Projectile.Expired || Projectile.Shockwave;
}

} // namespace

void TDisabler::ProjectileHit(TGameObject& Projectile, TGameObject* Target) {
    TGameObject& p = Projectile;
    TGameObject* t = Target;
    if (FriendPasses(*this, t) || DuelSparesProjectile(p, t)) {
        return;
    }
    if (TakesEffect(p) && t != nullptr && t->Kind == Kind::Ship) {
        t->FrameCount = 0; // its warm-up starts again
        t->StunFrames = SaturateToInt32(int64_t{t->StunFrames} + p.SecondDamage);
    }
    if (!p.Expired) {
        if (t != nullptr || !DetOnTarg) {
            BeginExplosion(p, false, true);
        } else {
            Vanish(p);
        }
    }
    ExplosionStep(p, false);
}

// Friends are stopped whatever AttackFriendly says. A missile that loses a duel still stops the other
// shot, whose life starts again.
void TInhibitorMissile::ProjectileHit(TGameObject& Projectile, TGameObject* Target) {
    TGameObject& p = Projectile;
    TGameObject* t = Target;
    Active = false;
    if (DuelSparesProjectile(p, t)) {
        return;
    }
    if (TakesEffect(p) && t != nullptr && (t->Kind == Kind::Ship || t->Kind == Kind::Projectile)) {
        t->FrameCount = 0;
        t->EngineLock = p.SecondDamage;
        if (t->Kind == Kind::Ship) {
            t->VX = 0;
            t->VY = 0;
        }
    }
    if (!p.Expired) {
        BeginExplosion(p, false, t != nullptr); // silent at the end of its life
    }
    ExplosionStep(p, false);
}

// Friends are drained whatever AttackFriendly says; shots are not affected.
void TDeenergizer::ProjectileHit(TGameObject& Projectile, TGameObject* Target) {
    TGameObject& p = Projectile;
    TGameObject* t = Target;
    Active = false;
    if (DuelSparesProjectile(p, t)) {
        return;
    }
    if (TakesEffect(p) && t != nullptr && t->Kind == Kind::Ship) {
        t->Energy = t->Energy - p.SecondDamage;
        if (t->Energy < 0) {
            t->Energy = 0;
        }
    }
    if (!p.Expired) {
        BeginExplosion(p, false, t != nullptr);
    }
    ExplosionStep(p, false);
}

} // namespace zt
