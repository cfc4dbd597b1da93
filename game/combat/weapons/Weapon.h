#pragma once

// The weapon base: the equipment every ship carries two of. A weapon reads all of its settings from
// its section of the ship's weapon data file when it is made and keeps them for the battle. It refers
// to its ship and to the battle it is fought in without owning either.

#include <cstdint>
#include <string>

namespace zt {

class TGameObject;
class TMelee;

class TWeapon {
public:
    // Reads section WeaponName of the weapon data file of the ship's prefix. A colour value that is
    // neither a colour name nor a number raises "'%s' is not a valid integer value".
    TWeapon(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey, const std::string& WeaponName);
    virtual ~TWeapon();
    TWeapon(const TWeapon&) = delete;
    TWeapon& operator=(const TWeapon&) = delete;

    // Mode 0: the trigger is pressed; 1: it was released.
    virtual void Fire(uint8_t Mode);
    // The computer pilot's test; Bearing in compass degrees, Distance in pixels of the current zoom.
    virtual bool WantsToFire(TGameObject* Target, double Bearing, double Distance);
    // The hit hook of this weapon's projectiles: Target is what was touched, or nil once the projectile
    // has expired.
    virtual void ProjectileHit(TGameObject& Projectile, TGameObject* Target);
    // The per-frame hook of this weapon's projectiles.
    virtual void ProjectileFrame(TGameObject& Projectile);

    // The per-frame hook of active equipment, which the drawing pass calls for the ship's weapons.
    using ActiveFrameHook = void (TWeapon::*)();
    // Runs OnActiveFrame when the weapon has one and is active.
    void ActiveFrame();

    TMelee& Melee;

    std::string ShipKey;
    std::string AnimBase;
    std::string ShipTag;
    std::string ImageName;
    std::string ExplName;
    double TurnRate = 0;
    int32_t Thrusters = 0;
    int32_t BurnSeq = 0;
    int32_t PrimalDamage = 0;
    int32_t SecondDamage = 0;
    int32_t ProjectileSpeed = 0;
    int32_t LifeSpan = 0;
    int32_t EnergyUsage = 0;
    int32_t Activation = 0;
    bool ContinuesWeapon = true;
    TGameObject& Ship;
    int32_t ReloadTime = 0;
    int32_t ReloadCounter = 0;
    bool Active = false;
    int32_t WeaponArc = 0;
    int32_t WeaponDir = 0;
    int32_t AIFireChance = 0;
    int32_t Step = 1;
    int32_t HitPoints = 0;
    int32_t AIInterest = 0;
    bool Beacon = false;
    std::string FireSound;
    std::string HitSound;
    bool ReleaseAction = false;
    bool HasActiveFrame = false;
    int32_t BeamColor = 255;
    bool IsStealth = false;
    bool IsToggledShield = false;
    bool IsCrewDevice = false;
    bool IsRepairDevice = false;
    bool IsEscapeDevice = false;
    int32_t AnimationFrames = 1;
    bool AIDriven = false;
    uint8_t Side = 0;
    bool IsCarrier = false;
    bool LaunchesShips = false;
    bool CreateShockwave = false;
    uint8_t BeamType = 0;
    int32_t TrailColor = 255;
    bool AttackFriendly = true;
    int32_t DefaultOpacity = 255;
    bool DamagingWeapon = true;
    bool Vampiric = false;
    bool GravityAff = true;
    int32_t FireImageCounter = 0;
    bool Degrading = false;
    bool EnergyDrain = false;
    int32_t MaxCycles = 0;
    int32_t CycleSpeed = 1;
    bool Impulse = false;
    bool Rotating = false;
    bool Animated = false;
    bool Turret = false;
    bool DetOnTarg = false;
    int32_t RotAngle = 0;
    bool RemoteDetonation = false;
    int32_t Randomizer = 0;
    uint8_t TransportType = 0;
    ActiveFrameHook OnActiveFrame = nullptr;
};

// The weapon data file of a ship's prefix, as the game names it ("data\" + prefix + "weapons.kvl").
std::string WeaponFileName(const TMelee& melee, const TGameObject& ship);

} // namespace zt
