// The volleys fired: one frame for every multi-shot class and the special missiles, driven by a table
// of shots per class (muzzle, heading, key suffix, speed, lifetime), and the disabler's single shot.

#include "game/combat/weapons/Projectiles.h"

#include "common/Numbers.h"
#include "common/Rng.h"
#include "game/combat/ztMelee.h"
#include "game/combat/ztMeleeObject.h"
#include "game/core/GameParts.h"

#include <array>
#include <span>
#include <string>

namespace zt {

namespace {

// Where a shot leaves the ship: its centre, or Offset pixels to a side, behind or ahead of it.
enum class TMuzzle : uint8_t { Centre, Left, Right, Behind, Ahead };

// How a shot's heading follows from the ship's heading h (units) and direction theta (degrees).
enum class TAim : uint8_t {
    Turned,  // Round(h + Turn)
    Degrees, // Round((theta + Turn) / 1.411), not brought back below 360
    AftFan,  // a running direction from theta + 150 that grows by Turn degrees per shot, less 360 above 360
};

struct TVolleyShot {
    TMuzzle Muzzle = TMuzzle::Centre;
    bool FromHeight = false; // the offset is a share of the sprite's height, else of its width
    int32_t Divisor = 1;     // offset: (W or H) div Divisor, times Times
    int32_t Times = 1;
    double Turn = 0;
};

} // namespace

struct TVolley {
    std::span<const TVolleyShot> Shots;
    TAim Aim = TAim::Turned;
    bool Inherited = true; // the ship's forward velocity adds to the shots' speed
    bool Suffixes = true;  // the keys end in the shot's number
    int32_t Jitter = 0;    // Lifetime LifeSpan - Jitter / 2 + Random(Jitter), one draw per shot; 0: LifeSpan
};

namespace {

using M = TMuzzle;

constexpr TVolleyShot DoubleGunShots[] = {{M::Left, false, 4, 1, 0}, {M::Right, false, 4, 1, 0}};
constexpr TVolleyShot GenericDoubleShots[] = {{M::Left, false, 3, 1, 0}, {M::Right, false, 3, 1, 0}};
constexpr TVolleyShot SalvoShots[] = {{M::Left, false, 6, 1, -2}, {M::Right, false, 6, 1, 2},
                                      {M::Left, false, 6, 2, -5}, {M::Right, false, 6, 2, 5},
                                      {M::Left, false, 6, 3, -9}, {M::Right, false, 6, 3, 9}};
constexpr TVolleyShot NeedleShots[] = {{M::Left, false, 6, 1, 0}, {M::Right, false, 6, 1, 0},
                                       {M::Left, false, 6, 2, 0}, {M::Right, false, 6, 2, 0},
                                       {M::Left, false, 6, 3, 0}, {M::Right, false, 6, 3, 0}};
constexpr TVolleyShot ThreeWayShots[] = {{M::Left, false, 3, 1, 0},    {M::Right, false, 3, 1, 0},
                                         {M::Behind, true, 3, 1, -63}, {M::Ahead, true, 3, 1, -63},
                                         {M::Behind, true, 3, 1, 63},  {M::Ahead, true, 3, 1, 63}};
constexpr TVolleyShot RingShots[] = {{M::Centre, false, 1, 1, 36},  {M::Centre, false, 1, 1, 72},
                                     {M::Centre, false, 1, 1, 108}, {M::Centre, false, 1, 1, 144},
                                     {M::Centre, false, 1, 1, 180}, {M::Centre, false, 1, 1, 216},
                                     {M::Centre, false, 1, 1, 252}, {M::Centre, false, 1, 1, 288},
                                     {M::Centre, false, 1, 1, 324}, {M::Centre, false, 1, 1, 360}};
constexpr TVolleyShot AftShots[] = {{M::Centre, false, 1, 1, 10},
                                    {M::Centre, false, 1, 1, 10},
                                    {M::Centre, false, 1, 1, 10},
                                    {M::Centre, false, 1, 1, 10},
                                    {M::Centre, false, 1, 1, 10}};
constexpr TVolleyShot CentreShot[] = {{M::Centre, false, 1, 1, 0}};

const TVolley DoubleGun{DoubleGunShots, TAim::Turned, true, true, 0};
const TVolley GenericDouble{GenericDoubleShots, TAim::Turned, true, true, 0};
const TVolley Salvo{SalvoShots, TAim::Turned, true, true, 8};
const TVolley Needles{NeedleShots, TAim::Turned, true, true, 8};
const TVolley ThreeWay{ThreeWayShots, TAim::Turned, true, true, 8};
const TVolley Ring{RingShots, TAim::Degrees, false, false, 10};
const TVolley AftFan{AftShots, TAim::AftFan, false, false, 10};
const TVolley SpecialMissile{CentreShot, TAim::Turned, true, false, 0};

constexpr size_t MostShots = 10;
constexpr double AftStart = 150; // degrees off the heading before the first shot's step

} // namespace

void TWeapon::FireVolley(const TVolley& Volley) {
    const auto count = static_cast<int32_t>(Volley.Shots.size());
    if (!Reloaded() || !RoomFor(count) || !PayShot()) {
        return;
    }
    const int32_t W = Melee.SpriteWidth(Ship);
    const int32_t H = Melee.SpriteHeight(Ship);
    const double h = Ship.Heading;
    const double theta = h * DegreesPerUnit;
    std::array<Point, MostShots> muzzles{};
    std::array<int32_t, MostShots> headings{};
    double aft = theta + AftStart;
    if (aft < 0) {
        aft = aft + 360;
    }
    for (size_t n = 0; n < Volley.Shots.size() && n < MostShots; ++n) {
        const TVolleyShot& s = Volley.Shots[n];
        const int32_t offset = (s.FromHeight ? H : W) / s.Divisor * s.Times;
        switch (s.Muzzle) {
        case TMuzzle::Centre:
            muzzles[n] = {Round(Ship.X), Round(Ship.Y)};
            break;
        case TMuzzle::Left:
            muzzles[n] = SideMuzzle(-offset);
            break;
        case TMuzzle::Right:
            muzzles[n] = SideMuzzle(offset);
            break;
        case TMuzzle::Behind:
            muzzles[n] = AxialMuzzle(-offset);
            break;
        case TMuzzle::Ahead:
            muzzles[n] = AxialMuzzle(offset);
            break;
        }
        switch (Volley.Aim) {
        case TAim::Turned:
            headings[n] = Round(h + s.Turn);
            break;
        case TAim::Degrees:
            headings[n] = Round((theta + s.Turn) / DegreesPerUnit);
            break;
        case TAim::AftFan:
            aft = aft + s.Turn;
            if (aft > 360) {
                aft = aft - 360;
            }
            headings[n] = Round(aft / DegreesPerUnit);
            break;
        }
    }
    const double speed = Volley.Inherited ? InheritedSpeed() : PlainSpeed();
    ReloadCounter = 0;
    for (size_t n = 0; n < Volley.Shots.size() && n < MostShots; ++n) {
        int32_t lifetime = LifeSpan;
        if (Volley.Jitter > 0) {
            const int32_t draw = Melee.Parts().Random.Random(Volley.Jitter);
            lifetime = SaturateToInt32(int64_t{LifeSpan} - Volley.Jitter / 2 + draw);
        }
        AddProjectile(muzzles[n].x, muzzles[n].y, headings[n], speed, lifetime, NoTrailColor | NoFrameHook,
                      Volley.Suffixes ? std::to_string(n) : std::string());
    }
    Melee.PlaySound(FireSound);
}

// Mode is not looked at: a release fires like a press.
void TDoubleGun::Fire(uint8_t) {
    FireVolley(DoubleGun);
}

void TGenericDouble::Fire(uint8_t) {
    FireVolley(GenericDouble);
}

void TMultiMissile::Fire(uint8_t) {
    FireVolley(Salvo);
}

void TMultiPlasmaNeedles::Fire(uint8_t) {
    FireVolley(Needles);
}

void T3WayPlasmaNeedles::Fire(uint8_t) {
    FireVolley(ThreeWay);
}

void TMultiBirst::Fire(uint8_t) {
    FireVolley(Ring);
}

void TMultiBirstAft::Fire(uint8_t) {
    FireVolley(AftFan);
}

void TInhibitorMissile::Fire(uint8_t) {
    FireVolley(SpecialMissile);
}

void TDeenergizer::Fire(uint8_t) {
    FireVolley(SpecialMissile);
}

// The single shot without remote detonation, Active or spread; it keeps WeaponDir, the turret and the
// whole set-up.
void TDisabler::Fire(uint8_t) {
    if (!Reloaded() || !RoomFor(1) || !PayShot()) {
        return;
    }
    double a = FiringDirection();
    if (Turret) {
        a = TurretAim(a);
    }
    const double speed = InheritedSpeed();
    ReloadCounter = 0;
    AddProjectile(Round(Ship.X), Round(Ship.Y), Round(a / DegreesPerUnit), speed, LifeSpan);
    Melee.PlaySound(FireSound);
}

} // namespace zt
