#pragma once

// The weapon base: the equipment every ship carries two of. A weapon reads all of its settings from
// its section of the ship's weapon data file when it is made and keeps them for the battle. It refers
// to its ship and to the battle it is fought in without owning either.

#include "platform/Geometry.h"

#include <cstdint>
#include <string>

namespace zt {

class TGameObject;
class TMelee;
struct TVolley;

class TWeapon {
public:
    // Reads section WeaponName of the weapon data file of the ship's prefix. A colour value that is
    // neither a colour name nor a number raises "'%s' is not a valid integer value".
    TWeapon(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey, const std::string& WeaponName);
    virtual ~TWeapon();
    TWeapon(const TWeapon&) = delete;
    TWeapon& operator=(const TWeapon&) = delete;

    // Mode 0: the trigger is pressed; 1: it was released. The base fires one projectile; with remote
    // detonation Mode 1 ends the one in flight.
    virtual void Fire(uint8_t Mode);
    // The computer pilot's test; Bearing in compass degrees, Distance in pixels of the current zoom.
    // The base draws one random number on every call.
    virtual bool WantsToFire(TGameObject* Target, double Bearing, double Distance);
    // The hit hook of this weapon's projectiles: Target is what was touched, or nil once the projectile
    // has expired (every frame of its explosion).
    virtual void ProjectileHit(TGameObject& Projectile, TGameObject* Target);
    // The per-frame hook of this weapon's projectiles: animation, spin, fading.
    virtual void ProjectileFrame(TGameObject& Projectile);
    // The computer pilots attack harder with an energy drainer; only the drain beam and its
    // descendants answer true.
    virtual bool IsEnergyDrainer() const { return false; }

    // The per-frame hook of active equipment, which the drawing pass calls for the ship's weapons.
    using ActiveFrameHook = void (TWeapon::*)();
    // A class's own hook as the base holds it.
    template <typename T> static ActiveFrameHook HookOf(void (T::*Frame)()) {
        return static_cast<ActiveFrameHook>(Frame);
    }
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

protected:
    // What the weapon classes share.

    // Rows of the projectile set-up a shot may leave out.
    enum SetupRows : uint8_t { AllRows = 0, NoTrailColor = 1, NoFrameHook = 2 };

    bool Reloaded() const { return ReloadCounter >= ReloadTime; }
    // Whether the battle has room for that many more objects.
    bool RoomFor(int32_t Count) const;
    // The payments; each refuses by changing nothing. A shot and payment rule P: an organic ship pays
    // with structure while a tenth of it plus the cost is not above it, any other with energy.
    bool PayShot();
    // Rule E: energy, whatever the ship is.
    bool PayEnergy();
    // One frame of a beam: as a shot, but against a tenth of the maximum structure.
    bool PayBeamFrame();

    // A projectile of this weapon at (X, Y) with Angle in heading units, set up from the weapon's
    // settings but Lifetime and added to the battle under ShipKey + ShipTag + KeySuffix.
    TGameObject& AddProjectile(int32_t X, int32_t Y, int32_t Angle, double Speed, int32_t Lifetime,
                               uint8_t LeftOut = AllRows, const std::string& KeySuffix = "");
    // Zoom x ProjectileSpeed, with or without the ship's forward velocity.
    double InheritedSpeed() const;
    double PlainSpeed() const;
    // The ship's heading in degrees turned by WeaponDir quarter turns, less 360 once above 360.
    double FiringDirection() const;
    // The bearing of the nearest target when it lies within WeaponArc of Direction, else Direction.
    double TurretAim(double Direction);

    // A projectile begins its explosion; ExplPicture shows ExplName at once when AnimationFrames is 0.
    void BeginExplosion(TGameObject& Projectile, bool ExplPicture, bool Sound);
    // It ends without an explosion at the next step.
    void Vanish(TGameObject& Projectile);
    // One frame of the explosion: a picture (or a ring, with Rings and a shockwave), or, after the last,
    // the projectile removed and Active cleared.
    void ExplosionStep(TGameObject& Projectile, bool Rings);

    // Muzzles, rounded: Offset pixels to the right of the ship's centre (left when negative), or ahead
    // of it (behind when negative).
    Point SideMuzzle(int32_t Offset) const;
    Point AxialMuzzle(int32_t Offset) const;
    // The ship's index in the battle's objects, -1 when it is not there.
    int32_t ShipIndex() const;

    // The common frame of the multi-shot classes and the special missiles: reload, payment, the shots
    // of Volley from their muzzles, one sound (Projectiles.cpp).
    void FireVolley(const TVolley& Volley);
};

// A battle holds at most this many objects: a shot beyond it is refused like one the ship cannot pay.
inline constexpr int32_t MaxBattleObjects = 4096;
// Explosions longer than this are cut to it.
inline constexpr int32_t MaxAnimationFrames = 1000;

// The weapon data file of a ship's prefix, as the game names it ("data\" + prefix + "weapons.kvl").
std::string WeaponFileName(const TMelee& melee, const TGameObject& ship);

} // namespace zt
