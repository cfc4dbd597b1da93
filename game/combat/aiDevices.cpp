// The pilots of ships with a device: the asteroid mask, the cloak, the toggled shield, and the crew and
// repair devices.

#include "game/combat/ai.h"

#include "game/combat/aiSteps.h"
#include "game/combat/weapons/HitRules.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/ztMelee.h"

namespace zt {

namespace {

bool Reaches(const TPilotFrame& f, const TWeapon& w) {
    return ProjectileReaches(f.Melee, w.LifeSpan, w.ProjectileSpeed, f.Distance);
}

// Energy for the device but not for the device and a shot as well.
double DeviceAndShot(const TWeapon& device, const TWeapon& other) {
    return static_cast<double>(device.EnergyUsage) + other.EnergyUsage;
}

// The mask goes on when energy is short and comes off to shoot at four fifths of the maximum.
void MaskSwitch(TPilotFrame& f, TWeapon& device, TWeapon& other) {
    TGameObject& me = f.Me;
    if (!me.Cloaked && device.EnergyUsage <= me.Energy && me.Energy < DeviceAndShot(device, other)) {
        device.Fire(0);
    }
    if (me.Cloaked && me.Energy >= me.MaxEnergy / 5 * 4 && f.WantsToFire(other)) {
        device.Fire(0);
    }
}

// The cloak goes on while the other weapon has nothing to shoot at and comes off when it has; an
// organic ship pays with structure and keeps a tenth of it.
void CloakSwitch(TPilotFrame& f, TWeapon& device, TWeapon& other) {
    TGameObject& me = f.Me;
    const bool canPay = me.Organic ? me.Structure > me.MaxStructure / 10 + device.EnergyUsage
                                   : me.Energy >= device.EnergyUsage;
    if (!me.Cloaked && canPay && !f.WantsToFire(other)) {
        device.Fire(0);
    }
    if (me.Cloaked && f.WantsToFire(other)) {
        device.Fire(0);
    }
}

void DisguiseMode(TGameObject& me, const TWeapon& device, const TWeapon& other) {
    if (me.PilotMode == Pilot::Avoid) {
        return;
    }
    if (me.Cloaked) {
        me.PilotMode = Pilot::Attack;
    } else {
        me.PilotMode = me.Energy < DeviceAndShot(device, other) ? Pilot::Retreat : Pilot::Attack;
    }
}

void PilotDisguise(TMelee& Melee, int32_t Index, bool Cloak) {
    TPilotFrame f(Melee, Index, false);
    if (!f.HasTarget()) {
        return;
    }
    TGameObject& me = f.Me;
    f.TakeHeading();
    f.TakeBearing();
    TWeapon& device = DeviceOf(me, &TWeapon::IsStealth);
    TWeapon& other = OtherThan(me, device);
    const bool organicCloak = Cloak && me.Organic;
    // An organic cloak is switched even while avoiding the planet.
    if (organicCloak || me.PilotMode != Pilot::Avoid) {
        (Cloak ? CloakSwitch : MaskSwitch)(f, device, other);
    }
    if (organicCloak) {
        OrganicModeRule(me);
        CarrierModeRule(me);
    } else {
        DisguiseMode(me, device, other);
    }
    f.Steer();
    // Disguised, the ship does not shoot.
    if (!me.Cloaked && f.WantsToFire(other)) {
        other.Fire(0);
    }
    f.PlanetCheck();
    f.AvoidSteer();
    if (me.PilotMode == Pilot::Avoid && !me.Cloaked) {
        device.Fire(0);
    }
    f.AttackThrust(!Reaches(f, other));
    f.RetreatThrust();
}

// The crew and the repair pilot: the quantity the device restores, and the target among ships only.
void PilotRestorer(TMelee& Melee, int32_t Index, bool TWeapon::*Flag, double TGameObject::*Quantity,
                   double TGameObject::*Maximum) {
    TPilotFrame f(Melee, Index, true);
    if (!f.HasTarget()) {
        return;
    }
    TGameObject& me = f.Me;
    TWeapon& device = DeviceOf(me, Flag);
    TWeapon& other = OtherThan(me, device);
    if (me.PilotMode != Pilot::Avoid) {
        me.PilotMode = me.*Maximum / 3 > me.*Quantity ? Pilot::Retreat : Pilot::Attack;
    }
    f.Steer();
    f.TakeBearing();
    f.TakeHeading();
    if (f.WantsToFire(other)) {
        other.Fire(0);
    }
    // Every frame below three quarters; the device's own reload and cost decide whether it acts.
    if (me.*Maximum / 4 * 3 > me.*Quantity) {
        device.Fire(0);
    }
    f.PlanetCheck();
    f.AvoidSteer();
    f.AttackThrust(!WeaponInRange(Melee, other, other.LifeSpan, other.ProjectileSpeed, f.Distance));
    f.RetreatThrust();
}

} // namespace

void PilotMimic(TMelee& Melee, int32_t Index) {
    PilotDisguise(Melee, Index, false);
}

void PilotCloak(TMelee& Melee, int32_t Index) {
    PilotDisguise(Melee, Index, true);
}

void PilotShield(TMelee& Melee, int32_t Index) {
    TPilotFrame f(Melee, Index, false);
    if (!f.HasTarget()) {
        return;
    }
    TGameObject& me = f.Me;
    f.TakeHeading();
    f.TakeBearing();
    TWeapon& device = DeviceOf(me, &TWeapon::IsToggledShield);
    TWeapon& other = OtherThan(me, device);
    // On at two thirds of the energy, or whenever the target is out of reach (the device refuses
    // what the ship cannot pay); off at a third when there is something to shoot.
    if (!me.ShieldOn && me.Energy >= me.MaxEnergy / 3 * 2) {
        device.Fire(0);
    }
    if (!me.ShieldOn && !Reaches(f, other)) {
        device.Fire(0);
    }
    if (me.ShieldOn && me.Energy <= me.MaxEnergy / 3 && f.WantsToFire(other)) {
        device.Fire(0);
    }
    if (me.PilotMode != Pilot::Avoid) {
        me.PilotMode = me.MaxEnergy / 6 > me.Energy ? Pilot::Retreat : Pilot::Attack;
    }
    f.Steer();
    if (f.WantsToFire(other)) {
        other.Fire(0);
    }
    f.PlanetCheck();
    f.AvoidSteer();
    f.AttackThrust(!Reaches(f, other));
    f.RetreatThrust();
}

void PilotReviver(TMelee& Melee, int32_t Index) {
    PilotRestorer(Melee, Index, &TWeapon::IsCrewDevice, &TGameObject::Crew, &TGameObject::MaxCrew);
}

void PilotRepair(TMelee& Melee, int32_t Index) {
    PilotRestorer(Melee, Index, &TWeapon::IsRepairDevice, &TGameObject::Structure,
                  &TGameObject::MaxStructure);
}

} // namespace zt
