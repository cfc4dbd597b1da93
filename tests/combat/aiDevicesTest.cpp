// The device pilots: when the mask, the cloak and the shield are switched, the energy and structure
// windows of the crew and repair devices, and each pilot's reach test.

#include "tests/combat/PilotFixture.h"

#include <algorithm>

namespace zt::test {
namespace {

using Calls = std::vector<std::string>;

class DevicePilotTest : public PilotFixture {
protected:
    void SetUp() override {
        PilotFixture::SetUp();
        Me().Heading = Facing(90); // facing the target
        Me().MaxEnergy = 100;
    }

    // One frame of the pilot; its calls and the mode it ends in.
    std::pair<Calls, uint8_t> Frame(PilotRoutine pilot) {
        Log.clear();
        Fly(pilot);
        return {Log, Me().PilotMode};
    }
};

struct SwitchCase {
    const char* what;
    bool on; // cloaked or shielded before
    double energy;
    bool wants;
    uint8_t from;
    Calls calls;
    uint8_t to;
};

void Start(TGameObject& me, FakeWeapon& gun, const SwitchCase& c, bool& flag) {
    flag = c.on;
    me.Energy = c.energy;
    me.PilotMode = c.from;
    me.AvoidFrames = c.from == 2 ? 5 : 0;
    gun.Wants = c.wants;
}

TEST_F(DevicePilotTest, TheMaskGoesOnWhenEnergyIsShortAndOffToShootAtFourFifths) {
    // The mask costs 10, a shot 20: masked from 10 to below 30.
    const std::vector<SwitchCase> cases = {
        {"too little for the mask", false, 9, false, 0, {"gun.Wants"}, 1},
        {"mask on at its cost", false, 10, true, 0, {"dev.Fire(0)"}, 0},
        {"mask on below a shot more", false, 29, true, 0, {"dev.Fire(0)"}, 0},
        {"enough to shoot", false, 30, true, 0, {"gun.Wants", "gun.Fire(0)"}, 0},
        {"masked below four fifths", true, 79, true, 1, {}, 0},
        {"unmasks to shoot", true, 80, true, 0, {"gun.Wants", "dev.Fire(0)", "gun.Wants", "gun.Fire(0)"}, 0},
        {"stays masked with nothing to shoot", true, 80, false, 0, {"gun.Wants"}, 0},
        {"avoiding: masks after the avoid steering", false, 50, false, 2, {"gun.Wants", "dev.Fire(0)"}, 2},
        {"avoiding masked", true, 90, true, 2, {}, 2},
    };
    TGameObject& me = Me();
    me.StealthKind = 0;
    Dev->IsStealth = true;
    Dev->EnergyUsage = 10;
    Gun->EnergyUsage = 20;
    Dev->Switches = &me.Cloaked;
    for (const SwitchCase& c : cases) {
        Start(me, *Gun, c, me.Cloaked);
        EXPECT_EQ(Frame(&PilotMimic), std::make_pair(c.calls, c.to)) << c.what;
    }
}

TEST_F(DevicePilotTest, TheCloakGoesOnWithNothingToShootAndOffToShoot) {
    const std::vector<SwitchCase> cases = {
        {"cloaks with nothing to shoot", false, 10, false, 0, {"gun.Wants", "dev.Fire(0)", "gun.Wants"}, 0},
        {"too little energy", false, 9, false, 0, {"gun.Wants"}, 1},
        {"something to shoot", false, 50, true, 0, {"gun.Wants", "gun.Wants", "gun.Fire(0)"}, 0},
        {"uncloaks to shoot", true, 50, true, 0, {"gun.Wants", "dev.Fire(0)", "gun.Wants", "gun.Fire(0)"}, 0},
        {"not switched while avoiding", false, 50, false, 2, {"gun.Wants", "dev.Fire(0)"}, 2},
    };
    TGameObject& me = Me();
    me.StealthKind = 1;
    Dev->IsStealth = true;
    Dev->EnergyUsage = 10;
    Gun->EnergyUsage = 20;
    Dev->Switches = &me.Cloaked;
    for (const SwitchCase& c : cases) {
        Start(me, *Gun, c, me.Cloaked);
        EXPECT_EQ(Frame(&PilotCloak), std::make_pair(c.calls, c.to)) << c.what;
    }
}

TEST_F(DevicePilotTest, AnOrganicShipCloaksAboveATenthOfItsStructureAndTheCostInEveryMode) {
    struct Case {
        const char* what;
        double structure;
        bool cloaked;
        uint8_t from;
        bool carrier;
        Calls calls;
        uint8_t to;
    };
    const std::vector<Case> cases = {
        {"above a tenth and the cost", 21, false, 0, false, {"gun.Wants", "dev.Fire(0)", "gun.Wants"}, 1},
        {"at a tenth and the cost", 20, false, 0, false, {"gun.Wants"}, 1},
        {"also while avoiding", 90, false, 2, false, {"gun.Wants", "dev.Fire(0)", "gun.Wants"}, 2},
        {"whole again: attacks", 90, true, 1, false, {"gun.Wants"}, 0},
        {"a carrier keeps away, also from avoiding", 90, true, 2, true, {"gun.Wants"}, 1},
    };
    TGameObject& me = Me();
    me.Organic = true;
    me.StealthKind = 1;
    me.MaxEnergy = 0;
    Dev->IsStealth = true;
    Dev->EnergyUsage = 10;
    Dev->Switches = &me.Cloaked;
    for (const Case& c : cases) {
        me.Structure = c.structure;
        me.Cloaked = c.cloaked;
        me.PilotMode = c.from;
        me.AvoidFrames = c.from == 2 ? 5 : 0;
        Gun->IsCarrier = c.carrier;
        EXPECT_EQ(Frame(&PilotCloak), std::make_pair(c.calls, c.to)) << c.what;
    }
}

TEST_F(DevicePilotTest, TheShieldGoesOnAtTwoThirdsOrOutOfReachAndOffAtAThirdToShoot) {
    struct Case {
        const char* what;
        bool on;
        double energy; // of 90
        bool reaches;
        bool wants;
        uint8_t from;
        Calls calls;
        uint8_t to;
    };
    const std::vector<Case> cases = {
        {"on at two thirds", false, 60, true, false, 0, {"dev.Fire(0)", "gun.Wants"}, 0},
        {"below two thirds in reach", false, 59.9, true, false, 0, {"gun.Wants"}, 0},
        {"out of reach, whatever the energy",
         false,
         0,
         false,
         false,
         0,
         {"dev.Fire(0)", "gun.Wants", "gun.Wants"},
         1},
        {"off at a third to shoot",
         true,
         30,
         true,
         true,
         0,
         {"gun.Wants", "dev.Fire(0)", "gun.Wants", "gun.Fire(0)"},
         0},
        {"above a third stays on", true, 31, true, true, 0, {"gun.Wants", "gun.Fire(0)"}, 0},
        {"at a third with nothing to shoot", true, 30, true, false, 0, {"gun.Wants", "gun.Wants"}, 0},
        {"retreats below a sixth", false, 14.9, true, false, 0, {"gun.Wants"}, 1},
        {"attacks at a sixth", false, 15, true, false, 1, {"gun.Wants"}, 0},
        {"switched while avoiding", false, 60, true, false, 2, {"dev.Fire(0)", "gun.Wants"}, 2},
    };
    TGameObject& me = Me();
    me.MaxEnergy = 90;
    Dev->IsToggledShield = true;
    Dev->Switches = &me.ShieldOn;
    for (const Case& c : cases) {
        me.ShieldOn = c.on;
        me.Energy = c.energy;
        me.PilotMode = c.from;
        me.AvoidFrames = c.from == 2 ? 5 : 0;
        Gun->Range(c.reaches ? 200 : 199);
        Gun->Wants = c.wants;
        EXPECT_EQ(Frame(&PilotShield), std::make_pair(c.calls, c.to)) << c.what;
    }
}

TEST_F(DevicePilotTest, TheCrewAndRepairDevicesWorkBelowThreeQuartersAndRetreatBelowAThird) {
    struct Case {
        PilotRoutine pilot;
        double q; // of 12
        bool device;
        uint8_t to;
    };
    const std::vector<Case> cases = {
        {&PilotReviver, 3.9, true, 1}, {&PilotReviver, 4, true, 0},  {&PilotReviver, 8.9, true, 0},
        {&PilotReviver, 9, false, 0},  {&PilotRepair, 3.9, true, 1}, {&PilotRepair, 4, true, 0},
        {&PilotRepair, 8.9, true, 0},  {&PilotRepair, 9, false, 0},
    };
    TGameObject& me = Me();
    me.MaxCrew = 12;
    me.MaxStructure = 12;
    for (const Case& c : cases) {
        const bool reviver = c.pilot == &PilotReviver;
        Dev->IsCrewDevice = reviver;
        Dev->IsRepairDevice = !reviver;
        me.Crew = reviver ? c.q : 12;
        me.Structure = reviver ? 12 : c.q;
        me.PilotMode = 0;
        Calls calls = {"gun.Wants"};
        if (c.device) {
            calls.push_back("dev.Fire(0)");
        }
        EXPECT_EQ(Frame(c.pilot), std::make_pair(calls, c.to)) << (reviver ? "crew " : "structure ") << c.q;
    }
}

TEST_F(DevicePilotTest, TheCrewAndRepairPilotsTargetShipsOnly) {
    Him().Destroyed = true;
    TGameObject& shot = Add("shot", Kind::Projectile, 150, 300, 2);
    shot.TargetChance = 10;
    Me().MaxCrew = 12;
    Me().Crew = 1;
    Dev->IsCrewDevice = true;
    EXPECT_EQ(Frame(&PilotReviver).first, Calls{});
    Dev->IsCrewDevice = false;
    Dev->IsRepairDevice = true;
    Me().Structure = 1;
    EXPECT_EQ(Frame(&PilotRepair).first, Calls{});
    Dev->IsRepairDevice = false;
    EXPECT_FALSE(Frame(&PilotStandard).first.empty());
    EXPECT_EQ(Gun->AskedTarget, &shot) << "the standard pilot takes the shot";
}

TEST_F(DevicePilotTest, EachPilotClosesInUntilItsOwnReachTestSaysTheTargetIsReached) {
    struct Case {
        const char* what;
        PilotRoutine pilot;
        bool TWeapon::*flag;
        int32_t gunRange;
        bool gunDamaging;
        int32_t devRange;
        bool thrust;
    };
    const std::vector<Case> cases = {
        {"standard: a harmless gun", &PilotStandard, nullptr, 250, false, 0, true},
        {"mimic: any gun", &PilotMimic, &TWeapon::IsStealth, 250, false, 0, false},
        {"mimic: the device is not asked", &PilotMimic, &TWeapon::IsStealth, 0, true, 250, true},
        {"cloak: any gun", &PilotCloak, &TWeapon::IsStealth, 250, false, 0, false},
        {"shield: any gun", &PilotShield, &TWeapon::IsToggledShield, 250, false, 0, false},
        {"shield: the device is not asked", &PilotShield, &TWeapon::IsToggledShield, 0, true, 250, true},
        {"reviver: a harmless gun", &PilotReviver, &TWeapon::IsCrewDevice, 250, false, 0, true},
        {"reviver: a damaging gun", &PilotReviver, &TWeapon::IsCrewDevice, 250, true, 0, false},
        {"reviver: the device is not asked", &PilotReviver, &TWeapon::IsCrewDevice, 0, true, 250, true},
        {"repair: a damaging gun", &PilotRepair, &TWeapon::IsRepairDevice, 250, true, 0, false},
    };
    TGameObject& me = Me();
    me.MaxEnergy = 0;
    me.Energy = 0;
    me.MaxCrew = 12;
    me.Crew = 12;
    me.MaxStructure = 12;
    me.Structure = 12;
    for (const Case& c : cases) {
        Dev->IsStealth = Dev->IsToggledShield = Dev->IsCrewDevice = Dev->IsRepairDevice = false;
        if (c.flag != nullptr) {
            (*Dev).*c.flag = true;
        }
        me.StealthKind = c.pilot == &PilotCloak ? 1 : 0;
        me.PilotMode = 0;
        me.VX = 0;
        me.VY = 0;
        Gun->Range(c.gunRange);
        Gun->DamagingWeapon = c.gunDamaging;
        Dev->Range(c.devRange);
        Fly(c.pilot);
        EXPECT_EQ(me.VX != 0, c.thrust) << c.what;
        EXPECT_EQ(me.PilotMode, 0) << c.what;
    }
}

} // namespace
} // namespace zt::test
