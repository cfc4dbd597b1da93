#pragma once

// The battle's objects: ships (also launched fighters and drones, and ships that have finished
// exploding), projectiles and effects (also a ship while it explodes), asteroids and the planet; the
// background stars and the engine-trail dots.

#include <cstdint>
#include <memory>
#include <string>

namespace zt {

class Picture;
class Rng;
class TGameObject;
class TMelee;
class TWeapon;

// Object kinds.
namespace Kind {
inline constexpr uint8_t Asteroid = 0;
inline constexpr uint8_t Ship = 1;
inline constexpr uint8_t Projectile = 2;
inline constexpr uint8_t Planet = 3;
} // namespace Kind

// A hook is a routine bound to the object it belongs to: a projectile's hooks belong to the weapon
// that fired it (its ProjectileHit and ProjectileFrame), a dying ship's hit hook to the battle
// (TMelee::ShipExplosion).
class THitHook {
public:
    static THitHook ProjectileHit(TWeapon& weapon);
    static THitHook ShipExplosion(TMelee& melee);

    bool IsSet() const { return weapon_ != nullptr || melee_ != nullptr; }
    bool IsShipExplosion() const { return melee_ != nullptr; }
    TWeapon* Weapon() const { return weapon_; }
    void operator()(TGameObject& sender, TGameObject* target) const;

private:
    TWeapon* weapon_ = nullptr;
    TMelee* melee_ = nullptr;
};

class TFrameHook {
public:
    static TFrameHook ProjectileFrame(TWeapon& weapon);

    bool IsSet() const { return weapon_ != nullptr; }
    TWeapon* Weapon() const { return weapon_; }
    void operator()(TGameObject& sender) const;

private:
    TWeapon* weapon_ = nullptr;
};

// Colour values are red + 256 x green + 65536 x blue.
class TGameObject {
public:
    // A new object; the caller adds it to the battle's list. A ship's Angle is in degrees, a
    // projectile's in heading units. An asteroid ignores X, Y and Speed and draws its own place, picture
    // and motion from random.
    TGameObject(uint8_t Kind, int32_t X, int32_t Y, int32_t Angle, double Speed, Rng& random);
    ~TGameObject(); // frees the weapons
    TGameObject(const TGameObject&) = delete;
    TGameObject& operator=(const TGameObject&) = delete;

    std::string DisplayName;
    std::string ShipClass;
    std::string ImageName;
    std::string BaseImage;
    std::string Prefix;
    double Heading = 0;
    int32_t Spin = 0;
    bool CollisionDone = false;
    int32_t SinceCollision = 999;
    uint8_t Kind = 0;
    bool ComputerPiloted = false;
    uint8_t Side = 0;
    double TurnRate = 0;
    double ThrustPower = 0;
    int32_t FlameFrames = 0;
    int32_t FrameCount = 0;
    int32_t Lifetime = 0;
    int32_t ExplosionFrame = 0;
    bool Expired = false;
    bool RemoveNow = false;
    std::unique_ptr<TWeapon> Weapon1;
    std::unique_ptr<TWeapon> Weapon2;
    int32_t Opacity = 255;
    int32_t OverlayOpacity = 0;
    int32_t SpawnDelay = 0;
    TGameObject* Owner = nullptr;
    double MaxStructure = 0;
    double MaxCrew = 0;
    double MaxEnergy = 0;
    double Structure = 9999;
    double Crew = 9999;
    double Energy = 0;
    double EnergyRegen = 0;
    int32_t TargetChance = 0;
    bool AlwaysTargeted = false;
    double MaxSpeed = 3.0;
    int32_t FreeSpeedFrames = 0;
    bool Shockwave = false;
    bool Cloaked = false;
    int32_t PrimalDamage = 0;
    int32_t SecondDamage = 0;
    int32_t Boarders = 0;
    bool ShieldOn = false;
    uint8_t ShieldMode = 0;
    std::string OverlayImage;
    uint8_t StealthKind = 2;
    int32_t StunFrames = 0;
    int32_t TrailColor = 255;
    int32_t GravityForce = 0;
    int32_t EngineLock = 0;
    int32_t FiringFrames = 0;
    bool Cybernetic = false;
    bool Organic = false;
    bool Resiliant = false;
    bool Starbase = false;
    bool DamageFlee = false;
    int32_t ForcedSpin = 0;
    int32_t ShieldFlash = 0;
    bool Rotating = false;
    int32_t SpriteAngle = 0;
    int32_t DeviceFrames = 0;
    bool GravityAffected = true;
    uint8_t PilotMode = 0;
    int32_t AvoidFrames = 0;
    double AvoidHeading = 0;
    double X = 0;
    double Y = 0;
    double VX = 0;
    double VY = 0;
    bool Destroyed = false;
    bool Derelict = false;
    THitHook OnHit;
    TFrameHook OnFrame;

private:
    // The picture ImageName names, found once per name: the battle asks for its size many times a
    // frame. Pictures are only ever added to the battle's list during a battle, so a found one stays.
    friend class TMelee;
    mutable const Picture* picture_ = nullptr;
    mutable std::string pictureName_;
    mutable size_t pictureListCount_ = 0; // the list's size when the name was not found
    mutable bool pictureLooked_ = false;
};

class TBackStar {
public:
    explicit TBackStar(Rng& random); // a star at a random point

    double X = 0;
    double Y = 0;
    uint8_t Brightness = 4; // drawn as "star1" to "star4"
};

class TTrail {
public:
    TTrail(int32_t X, int32_t Y, int32_t Color) : X(X), Y(Y), Color(Color) {}

    // Darkens the dot by one step; a dot that has gone dark gets colour 0, which marks it spent.
    void Fade();

    int32_t X = 0;
    int32_t Y = 0;
    int32_t Color = 0;
};

// Heading units to degrees and back; a full turn is 255 units.
inline constexpr double DegreesPerUnit = 1.411;

} // namespace zt
