// The steps the pilots are built from, the planet check and the reach test.

#include "game/combat/aiSteps.h"

#include "common/Numbers.h"
#include "common/Rng.h"
#include "game/combat/ai.h"
#include "game/combat/weapons/HitRules.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/ztMelee.h"
#include "game/core/GameParts.h"
#include "game/core/basics.h"

namespace zt {

namespace {

constexpr double NearDistance = 100; // a retreating ship turns away below it
constexpr double FleeDistance = 300; // and thrusts away below it
constexpr double LookAhead = 175;    // over ThrustPower x 10: the frames looked ahead for the planet
constexpr double AvoidLength = 220;  // over ThrustPower x 10: the frames an avoidance lasts
constexpr int32_t PlanetMargin = 40; // times the zoom, around the planet's picture
constexpr double AvoidTurn = 80;

} // namespace

TPilotFrame::TPilotFrame(TMelee& melee, int32_t index, bool ShipsOnly)
    : Melee(melee), Index(index), Me(melee.Objects[index]) {
    Target = Melee.FindTarget(Index, false, ShipsOnly);
    if (Target != nullptr) {
        Distance = zt::Distance(Round(Me.X), Round(Me.Y), Round(Target->X), Round(Target->Y));
    }
}

void TPilotFrame::TakeBearing() {
    Bearing = Melee.BearingTo(Index, *Target);
}

void TPilotFrame::TakeHeading() {
    HeadingDeg = Me.Heading * DegreesPerUnit;
}

bool TPilotFrame::Aligned(double Direction) const {
    return Round(HeadingDeg) == Round(Direction);
}

bool TPilotFrame::FacingAway() const {
    double away = Bearing - 180;
    if (away < 0) {
        away = away + 360;
    }
    return Aligned(away);
}

double TPilotFrame::PlainDistance() const {
    return Distance / Melee.Zoom;
}

bool TPilotFrame::WithinFleeDistance() const {
    return PlainDistance() < FleeDistance;
}

bool TPilotFrame::WantsToFire(TWeapon& Weapon) {
    return Weapon.WantsToFire(Target, Bearing, Distance);
}

void TPilotFrame::Steer() {
    if (Me.PilotMode == Pilot::Avoid) {
        return;
    }
    const bool away = Me.PilotMode == Pilot::Retreat && PlainDistance() < NearDistance;
    Melee.TurnToward(Index, *Target, away);
}

void TPilotFrame::PlanetCheck() {
    if (Me.AvoidFrames == 0) {
        AvoidPlanet(Melee, Index);
    }
    if (Me.PilotMode == Pilot::Avoid && Me.AvoidFrames == 0) {
        Me.PilotMode = Pilot::Attack;
    }
}

void TPilotFrame::AvoidSteer() {
    if (Me.PilotMode != Pilot::Avoid) {
        return;
    }
    // In mode 2 the turn goes to AvoidHeading; the target is not looked at.
    Melee.TurnToward(Index, *Target, false);
    if (Round(Me.AvoidHeading) == Round(HeadingDeg)) {
        OwnThrust();
    }
}

void TPilotFrame::AttackThrust(bool OutOfReach) {
    if (Me.PilotMode == Pilot::Attack && Aligned(Bearing) && OutOfReach) {
        OwnThrust();
    }
}

void TPilotFrame::RetreatThrust() {
    if (Me.PilotMode == Pilot::Retreat && FacingAway() && WithinFleeDistance()) {
        OwnThrust();
    }
}

void TPilotFrame::OwnThrust() {
    Melee.Thrust(Index, false, 0, 0);
}

void OrganicModeRule(TGameObject& ship) {
    if (ship.PilotMode == Pilot::Avoid) {
        return;
    }
    if (ship.MaxStructure / 6 * 4 > ship.Structure) {
        ship.PilotMode = Pilot::Retreat;
    }
    if (ship.Structure > ship.MaxStructure / 8 * 7) {
        ship.PilotMode = Pilot::Attack;
    }
}

void CarrierModeRule(TGameObject& ship) {
    if (EitherWeapon(ship, &TWeapon::IsCarrier)) {
        ship.PilotMode = Pilot::Retreat;
    }
}

bool EitherWeapon(const TGameObject& ship, bool TWeapon::*Flag) {
    return (*ship.Weapon1).*Flag || (*ship.Weapon2).*Flag;
}

TWeapon& DeviceOf(const TGameObject& ship, bool TWeapon::*Flag) {
    return (*ship.Weapon1).*Flag ? *ship.Weapon1 : *ship.Weapon2;
}

TWeapon& OtherThan(const TGameObject& ship, const TWeapon& Device) {
    return ship.Weapon1.get() == &Device ? *ship.Weapon2 : *ship.Weapon1;
}

void FireEscapeDevice(TGameObject& ship) {
    (ship.Weapon1->IsEscapeDevice ? ship.Weapon1 : ship.Weapon2)->Fire(0);
}

void AvoidPlanet(TMelee& Melee, int32_t Index) {
    const TGameObject* planet = Melee.Objects.Find("planet");
    TGameObject& me = Melee.Objects[Index];
    // Without an engine there is no course to correct (and no length to divide by).
    if (planet == nullptr || me.ThrustPower <= 0) {
        return;
    }
    const double px = planet->X;
    const double py = planet->Y;
    const int32_t pw = Melee.SpriteWidth(*planet);
    const int32_t ph = Melee.SpriteHeight(*planet);
    const double m = static_cast<double>(PlanetMargin) * Melee.Zoom;
    const double left = px - pw / 2 - m;
    const double right = px + pw / 2 + m;
    const double top = py - ph / 2 - m;
    const double bottom = py + ph / 2 + m;
    const int32_t frames = Round(LookAhead / (me.ThrustPower * 10));
    bool collision = false;
    for (int32_t i = 1; i <= frames && !collision; ++i) {
        collision = Between(me.X + me.VX * i, left, right) && Between(me.Y + me.VY * i, top, bottom);
    }
    if (!collision) {
        return;
    }
    if (EitherWeapon(me, &TWeapon::IsEscapeDevice)) {
        FireEscapeDevice(me);
        return;
    }
    const int32_t side = Melee.Parts().Random.Random(2) == 0 ? -1 : 1;
    me.AvoidFrames = Round(AvoidLength / (me.ThrustPower * 10));
    // Computed in heading units, and then steered to as if it were degrees.
    me.AvoidHeading = me.Heading + AvoidTurn * side;
    if (me.AvoidHeading > 255) {
        me.AvoidHeading = me.AvoidHeading - 255;
    } else if (me.AvoidHeading < 0) {
        me.AvoidHeading = me.AvoidHeading + 255;
    }
    me.PilotMode = Pilot::Avoid;
}

bool WeaponInRange(const TMelee& Melee, const TWeapon& Weapon, int32_t LifeSpan, int32_t ProjectileSpeed,
                   double Distance) {
    return ProjectileReaches(Melee, LifeSpan, ProjectileSpeed, Distance) && Weapon.DamagingWeapon;
}

} // namespace zt
