#pragma once

// What the pilot routines share: one frame of one pilot with its target and the quantities it works
// with, and the steps the armed pilots are built from (steering, the planet check, the avoid
// steering, the attack and the retreat thrust).

#include <cstdint>

namespace zt {

class TGameObject;
class TMelee;
class TWeapon;

class TPilotFrame {
public:
    // Finds the target and its distance; without one the pilot does nothing this frame.
    TPilotFrame(TMelee& Melee, int32_t Index, bool ShipsOnly);

    bool HasTarget() const { return Target != nullptr; }
    // The bearing to the target and the heading in degrees, each taken once where the pilot says.
    void TakeBearing();
    void TakeHeading();

    // Round(HeadingDeg) = Round(Direction).
    bool Aligned(double Direction) const;
    bool FacingAway() const;
    // Distance in pixels at zoom 1.
    double PlainDistance() const;
    bool WithinFleeDistance() const;
    bool WantsToFire(TWeapon& Weapon);

    // S: toward the target, or away from it when retreating and near; not while avoiding the planet.
    void Steer();
    // P: the planet check while no avoidance runs; an avoidance that has run out ends.
    void PlanetCheck();
    // A: toward the avoid heading, with thrust when aligned.
    void AvoidSteer();
    // T: in attack mode, aligned with the target that the pilot's weapons do not reach.
    void AttackThrust(bool OutOfReach);
    // R: in retreat mode, facing away from a target within the flee distance.
    void RetreatThrust();
    void OwnThrust();

    TMelee& Melee;
    const int32_t Index;
    TGameObject& Me;
    TGameObject* Target = nullptr;
    double Distance = 0;
    double Bearing = 0;
    double HeadingDeg = 0;
};

// The mode rules two pilots share.
namespace Pilot {
inline constexpr uint8_t Attack = 0;
inline constexpr uint8_t Retreat = 1;
inline constexpr uint8_t Avoid = 2;
} // namespace Pilot

// An organic ship retreats below two thirds of its structure and attacks again above seven eighths;
// not while avoiding the planet.
void OrganicModeRule(TGameObject& Ship);
// A carrier always keeps away, also from an avoidance.
void CarrierModeRule(TGameObject& Ship);
bool EitherWeapon(const TGameObject& Ship, bool TWeapon::*Flag);
// The slot whose flag is set, Weapon1 first, and the other one.
TWeapon& DeviceOf(const TGameObject& Ship, bool TWeapon::*Flag);
TWeapon& OtherThan(const TGameObject& Ship, const TWeapon& Device);
// The escape device, Weapon1 when it is one, fired instead of a retreat or an avoidance.
void FireEscapeDevice(TGameObject& Ship);

} // namespace zt
