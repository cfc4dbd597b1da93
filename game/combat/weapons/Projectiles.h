#pragma once

// The projectile weapons beyond the single shot: twin guns, six-shot launchers, rings and fans of shots
// from the ship's centre, and three single shots whose hit stops, stuns or drains instead of damaging.
// The volleys share one firing frame driven by a table of shots (Projectiles.cpp); the special hits are
// in ProjectilesHit.cpp.

#include "game/combat/weapons/Weapon.h"

namespace zt {

// Two parallel shots from the ship's sides at a quarter of its width.
class TDoubleGun : public TWeapon {
public:
    using TWeapon::TWeapon;
    void Fire(uint8_t Mode) override;
};

// Two parallel shots at a third of the ship's width.
class TGenericDouble : public TWeapon {
public:
    using TWeapon::TWeapon;
    void Fire(uint8_t Mode) override;
};

// "SALVO": six missiles fanned out from three pairs of side muzzles.
class TMultiMissile : public TWeapon {
public:
    using TWeapon::TWeapon;
    void Fire(uint8_t Mode) override;
};

// Six parallel needles from the salvo's muzzles.
class TMultiPlasmaNeedles : public TWeapon {
public:
    using TWeapon::TWeapon;
    void Fire(uint8_t Mode) override;
};

// Six needles in three pairs: ahead, and a quarter turn to either side.
class T3WayPlasmaNeedles : public TWeapon {
public:
    using TWeapon::TWeapon;
    void Fire(uint8_t Mode) override;
};

// Ten shots in a ring from the ship's centre, at their own speed.
class TMultiBirst : public TWeapon {
public:
    using TWeapon::TWeapon;
    void Fire(uint8_t Mode) override;
};

// Five shots fanned backwards from the ship's centre, at their own speed.
class TMultiBirstAft : public TWeapon {
public:
    using TWeapon::TWeapon;
    void Fire(uint8_t Mode) override;
};

// Its hit stops a ship or a shot and locks its engine for SecondDamage frames, friends included.
class TInhibitorMissile : public TWeapon {
public:
    using TWeapon::TWeapon;
    void Fire(uint8_t Mode) override;
    void ProjectileHit(TGameObject& Projectile, TGameObject* Target) override;
};

// The single shot without remote detonation and spread, whose hit stuns a ship for SecondDamage frames.
class TDisabler : public TWeapon {
public:
    using TWeapon::TWeapon;
    void Fire(uint8_t Mode) override;
    void ProjectileHit(TGameObject& Projectile, TGameObject* Target) override;
};

// Its hit takes SecondDamage energy from a ship, friends included, down to 0.
class TDeenergizer : public TWeapon {
public:
    using TWeapon::TWeapon;
    void Fire(uint8_t Mode) override;
    void ProjectileHit(TGameObject& Projectile, TGameObject* Target) override;
};

} // namespace zt
