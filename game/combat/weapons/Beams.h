#pragma once

// The beams: continuous weapons switched on by the trigger that pay, act and draw once per frame from
// their hook in the drawing pass while they are on. All seven share the switch; the basic, turret,
// assimilator, dual and double beams switch themselves off in a frame their ship cannot pay for.

#include "game/combat/weapons/Weapon.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zt {

class TBeamWeapon : public TWeapon {
public:
    TBeamWeapon(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey, const std::string& WeaponName);

    // On when reloaded, whatever the Mode; off only with Mode 1.
    void Fire(uint8_t Mode) override;
    // The hook (the battle calls it through TWeapon::ActiveFrame): pays, aims the turret or the forward
    // beam, damages the target, draws by BeamType and plays FireSound.
    void ActiveFrame();

protected:
    // The reach of a frame: the zoom times ProjectileSpeed.
    int64_t Reach() const;
    // Pays the frame against a tenth of the maximum structure; switches the beam off when it cannot.
    bool PayFrame();
    // An object's centre, rounded, and a point of the battle on the screen.
    static Point Centre(const TGameObject& Object);
    Point Screen(Point P) const;
    // The rounded point Distance from (X, Y) along the ship's heading turned by Turn degrees.
    Point Along(double X, double Y, double Turn, double Distance) const;
    // The rounded distance between two points.
    static int32_t Apart(Point A, Point B);
    // The turret's or the forward beam's frame; the assimilator converts crew instead of damaging.
    void BeamFrame(bool Assimilate);
};

class TTeslaTurret : public TBeamWeapon {
public:
    using TBeamWeapon::TBeamWeapon;

    // A ship, in the arc or a turret, within LifeSpan x ProjectileSpeed x zoom, and the chance; one
    // random number on every call.
    bool WantsToFire(TGameObject* Target, double Bearing, double Distance) override;
};

class TAssimilatorBeam : public TBeamWeapon {
public:
    TAssimilatorBeam(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey,
                     const std::string& WeaponName);
    void ActiveFrame();
};

// Two beams from either side of the ship meeting at the full reach ahead.
class TDualBeam : public TBeamWeapon {
public:
    TDualBeam(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey, const std::string& WeaponName);
    void ActiveFrame();
};

// Two parallel beams close beside the ship's centre.
class TDoubleBeam : public TBeamWeapon {
public:
    TDoubleBeam(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey, const std::string& WeaponName);
    void ActiveFrame();
};

// Takes one energy per frame from every ship in reach, friends too; pays nothing, never switches off.
class TEnergyDrainer : public TBeamWeapon {
public:
    TEnergyDrainer(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey,
                   const std::string& WeaponName);
    bool IsEnergyDrainer() const override { return true; }
    void ActiveFrame();
};

// Lightning leaping from object to object, each link within the reach of the last; pays per link and
// never switches off.
class TChainBeam : public TBeamWeapon {
public:
    TChainBeam(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey, const std::string& WeaponName);
    void ActiveFrame();
    // Appends the links found from Obj on to Chain, a list of object indexes that starts with the ship.
    // A loop, not a recursion: the chain can be as long as the object list.
    void FindNextLink(const TGameObject& Obj, std::vector<int32_t>& Chain);
};

} // namespace zt
