// Choosing the pilot, the pilot of homing shots and the standard pilot.

#include "game/combat/ai.h"

#include "game/combat/aiSteps.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/ztMelee.h"

namespace zt {

namespace {

bool Unarmed(const TGameObject& o) {
    return !o.Weapon1 && !o.Weapon2;
}
bool Disguised(const TGameObject& o, uint8_t kind) {
    return EitherWeapon(o, &TWeapon::IsStealth) && o.StealthKind == kind;
}
bool Mimic(const TGameObject& o) {
    return Disguised(o, 0);
}
bool Cloak(const TGameObject& o) {
    return Disguised(o, 1);
}
bool Shield(const TGameObject& o) {
    return EitherWeapon(o, &TWeapon::IsToggledShield);
}
bool Reviver(const TGameObject& o) {
    return EitherWeapon(o, &TWeapon::IsCrewDevice);
}
bool Repair(const TGameObject& o) {
    return EitherWeapon(o, &TWeapon::IsRepairDevice);
}
bool Armed(const TGameObject&) {
    return true;
}

struct PilotRow {
    bool (*applies)(const TGameObject&);
    PilotRoutine pilot;
};

// The first row that applies flies the object.
constexpr PilotRow ArmedPilots[] = {
    {&Mimic, &PilotMimic},     {&Cloak, &PilotCloak},   {&Shield, &PilotShield},
    {&Reviver, &PilotReviver}, {&Repair, &PilotRepair}, {&Armed, &PilotStandard},
};

// The energy rules: retreat below a twentieth, attack above a third; not while avoiding the planet.
void EnergyModeRule(TGameObject& ship) {
    if (ship.PilotMode == Pilot::Avoid) {
        return;
    }
    if (ship.MaxEnergy / 20 > ship.Energy) {
        ship.PilotMode = Pilot::Retreat;
    }
    if (ship.Energy > ship.MaxEnergy / 3) {
        ship.PilotMode = Pilot::Attack;
    }
}

void StandardModeRules(TGameObject& ship) {
    if (ship.Organic) {
        OrganicModeRule(ship);
        CarrierModeRule(ship);
        return;
    }
    EnergyModeRule(ship);
    if (ship.DamageFlee && ship.MaxStructure / 2 > ship.Structure) {
        ship.PilotMode = Pilot::Retreat;
    }
    CarrierModeRule(ship);
    // A drainer fills itself up at the enemy.
    if ((ship.Weapon1->IsEnergyDrainer() || ship.Weapon2->IsEnergyDrainer()) &&
        ship.MaxEnergy / 2 > ship.Energy) {
        ship.PilotMode = Pilot::Attack;
    }
}

bool InRange(const TPilotFrame& f, const TWeapon& w) {
    return WeaponInRange(f.Melee, w, w.LifeSpan, w.ProjectileSpeed, f.Distance);
}

} // namespace

PilotRoutine ChoosePilot(const TGameObject& Object) {
    if (Unarmed(Object)) {
        return &PilotUnarmed;
    }
    if (!Object.Weapon1 || !Object.Weapon2) {
        return nullptr;
    }
    for (const PilotRow& row : ArmedPilots) {
        if (row.applies(Object)) {
            return row.pilot;
        }
    }
    return nullptr;
}

void PilotUnarmed(TMelee& Melee, int32_t Index) {
    TPilotFrame f(Melee, Index, false);
    if (!f.HasTarget()) {
        return;
    }
    Melee.TurnToward(Index, *f.Target, false);
    f.TakeBearing();
    f.TakeHeading();
    if (f.Aligned(f.Bearing)) {
        f.Me.FlameFrames = 2;
        Melee.Thrust(Index, true, 0, 0);
    }
}

void PilotStandard(TMelee& Melee, int32_t Index) {
    TPilotFrame f(Melee, Index, false);
    if (!f.HasTarget()) {
        return;
    }
    TGameObject& me = f.Me;
    StandardModeRules(me);
    f.Steer();
    f.TakeBearing();
    f.TakeHeading();
    // Both weapons by their own tests, in every mode.
    for (TWeapon* w : {me.Weapon1.get(), me.Weapon2.get()}) {
        if (f.WantsToFire(*w)) {
            w->Fire(0);
        }
    }
    f.PlanetCheck();
    f.AvoidSteer();
    // A ship whose damaging weapon already reaches the target does not close in.
    f.AttackThrust(!InRange(f, *me.Weapon1) && !InRange(f, *me.Weapon2));
    if (me.PilotMode == Pilot::Retreat) {
        if (!EitherWeapon(me, &TWeapon::IsEscapeDevice)) {
            f.RetreatThrust();
        } else if (f.WithinFleeDistance()) {
            FireEscapeDevice(me);
        }
    }
}

} // namespace zt
