#pragma once

// The first two steps of the single shot's hit, which the special hits, the mines and the shuttle
// repeat: friends passing, and the duel of two projectiles.

#include "game/combat/weapons/Weapon.h"
#include "game/combat/ztMeleeObject.h"

namespace zt {

// A friend of the weapon's side passes unless the weapon attacks friends.
inline bool FriendPasses(const TWeapon& Weapon, const TGameObject* Target) {
    return Target != nullptr && Target->Side == Weapon.Side && !Weapon.AttackFriendly;
}

// Two projectiles that are not spent each take the other's damage; the touched one's life ends at the
// next aging pass when its structure is gone. True when Projectile keeps structure and flies on.
inline bool DuelSparesProjectile(TGameObject& Projectile, TGameObject* Target) {
    TGameObject& p = Projectile;
    TGameObject* t = Target;
    if (t == nullptr || t->Kind != Kind::Projectile || (t->Expired && !t->Shockwave) ||
        (p.Expired && !p.Shockwave)) {
        return false;
    }
    t->Structure = t->Structure - p.PrimalDamage;
    p.Structure = p.Structure - t->PrimalDamage;
    if (t->Structure <= 0) {
        t->FrameCount = t->Lifetime;
    }
    return p.Structure > 0;
}

} // namespace zt
