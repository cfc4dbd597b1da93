// The computer pilots: which routine flies what, the standard pilot's modes and thrust, the planet
// check and the pilot of homing shots, on fake weapons.

#include "tests/combat/PilotFixture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace zt::test {
namespace {

using PilotTest = PilotFixture;

// Flags of a fake weapon, by letter: s stealth, t toggled shield, c crew device, r repair device,
// e escape device, f carrier.
void SetFlags(TWeapon& w, const std::string& flags) {
    w.IsStealth = flags.find('s') != std::string::npos;
    w.IsToggledShield = flags.find('t') != std::string::npos;
    w.IsCrewDevice = flags.find('c') != std::string::npos;
    w.IsRepairDevice = flags.find('r') != std::string::npos;
    w.IsEscapeDevice = flags.find('e') != std::string::npos;
    w.IsCarrier = flags.find('f') != std::string::npos;
}

TEST_F(PilotTest, EachObjectIsFlownByTheFirstRoutineThatApplies) {
    struct Case {
        std::string w1, w2;
        uint8_t stealthKind;
        PilotRoutine pilot;
    };
    const std::vector<Case> cases = {
        {"", "", 2, &PilotStandard},   {"s", "", 0, &PilotMimic},    {"", "s", 1, &PilotCloak},
        {"s", "", 2, &PilotStandard},  {"", "t", 2, &PilotShield},   {"c", "", 2, &PilotReviver},
        {"", "r", 2, &PilotRepair},    {"st", "", 0, &PilotMimic},   {"t", "s", 1, &PilotCloak},
        {"s", "t", 2, &PilotShield},   {"c", "t", 2, &PilotShield},  {"r", "c", 2, &PilotReviver},
        {"e", "f", 2, &PilotStandard}, {"tcr", "", 2, &PilotShield}, {"r", "e", 2, &PilotRepair},
    };
    for (const Case& c : cases) {
        SetFlags(*Gun, c.w1);
        SetFlags(*Dev, c.w2);
        Me().StealthKind = c.stealthKind;
        EXPECT_EQ(ChoosePilot(Me()), c.pilot) << c.w1 << "/" << c.w2 << " kind " << int{c.stealthKind};
    }
    TGameObject& dart = Add("dart", Kind::Projectile, 0, 0, 1);
    EXPECT_EQ(ChoosePilot(dart), &PilotUnarmed);
    Me().Weapon2.reset();
    EXPECT_EQ(ChoosePilot(Me()), nullptr) << "one empty slot: nothing can fly it";
}

TEST_F(PilotTest, ThePassSkipsWhatCannotBeFlown) {
    struct Case {
        const char* what;
        std::function<void(TGameObject&)> set;
        bool flown;
    };
    const std::vector<Case> cases = {
        {"flown", [](TGameObject&) {}, true},
        {"destroyed", [](TGameObject& o) { o.Destroyed = true; }, false},
        {"derelict", [](TGameObject& o) { o.Derelict = true; }, false},
        {"a player's", [](TGameObject& o) { o.ComputerPiloted = false; }, false},
        {"warming up",
         [](TGameObject& o) {
             o.SpawnDelay = 5;
             o.FrameCount = 4;
         },
         false},
        {"warmed up",
         [](TGameObject& o) {
             o.SpawnDelay = 5;
             o.FrameCount = 5;
         },
         true},
        {"stunned", [](TGameObject& o) { o.StunFrames = 1; }, false},
        {"dying", [](TGameObject& o) { o.Kind = Kind::Projectile; }, true},
    };
    for (const Case& c : cases) {
        TGameObject& ship = Add(c.what, Kind::Ship, 100, 100, 1);
        ship.ComputerPiloted = true;
        FakeWeapon& gun = Fake(ship, c.what, 1);
        Fake(ship, "other", 2);
        c.set(ship);
        Log.clear();
        Battle().RunComputerPilots();
        const bool flown = std::find(Log.begin(), Log.end(), gun.Name + ".Wants") != Log.end();
        EXPECT_EQ(flown, c.flown) << c.what;
        ship.Destroyed = true;
    }
}

TEST_F(PilotTest, WhatAPilotAddsDuringThePassIsFlownInTheNextFrame) {
    Gun->Wants = true;
    Gun->OnFire = [this] {
        TGameObject& dart = Add("dart", Kind::Projectile, 100, 200, 1);
        dart.ComputerPiloted = true;
        dart.TurnRate = 5;
        dart.Heading = 0; // the target lies east
    };
    Battle().RunComputerPilots();
    ASSERT_TRUE(Battle().Objects.Contains("dart"));
    TGameObject& dart = *Battle().Objects.Find("dart");
    EXPECT_EQ(dart.Heading, 0) << "not flown in the pass that made it";
    Gun->OnFire = nullptr;
    Battle().RunComputerPilots();
    EXPECT_EQ(dart.Heading, 5);
}

TEST_F(PilotTest, WithoutATargetNoPilotDoesAnything) {
    const std::vector<std::pair<std::string, PilotRoutine>> pilots = {
        {"", &PilotStandard}, {"s", &PilotMimic},  {"s", &PilotCloak},  {"t", &PilotShield},
        {"c", &PilotReviver}, {"r", &PilotRepair}, {"", &PilotUnarmed},
    };
    Him().Destroyed = true;
    Planet(150, 300);
    TGameObject& me = Me();
    me.TurnRate = 5;
    me.Heading = 10;
    me.VX = 2; // toward the planet
    me.MaxEnergy = 100;
    me.Energy = 1;
    me.MaxCrew = 12;
    me.Crew = 1;
    me.Structure = 1;
    Gun->Wants = true;
    Dev->Wants = true;
    for (const auto& [flags, pilot] : pilots) {
        SetFlags(*Dev, flags);
        Log.clear();
        Fly(pilot);
        EXPECT_TRUE(Log.empty()) << flags;
        EXPECT_EQ(me.Heading, 10) << flags;
        EXPECT_EQ(me.VX, 2) << flags;
        EXPECT_EQ(me.VY, 0) << flags;
        EXPECT_EQ(me.PilotMode, 0) << flags;
        EXPECT_EQ(me.AvoidFrames, 0) << flags;
        EXPECT_EQ(me.FlameFrames, 0) << flags;
    }
}

TEST_F(PilotTest, TheStandardModesMoveBetweenTheirThresholds) {
    struct Case {
        const char* what;
        bool organic;
        double energy, structure; // of 100 each
        uint8_t from;
        bool flee, carrier, drainer;
        uint8_t to;
    };
    const std::vector<Case> cases = {
        {"energy 4 retreats", false, 4, 100, 0, false, false, false, 1},
        {"energy 5 is not below a twentieth", false, 5, 100, 0, false, false, false, 0},
        {"energy 20 keeps attacking", false, 20, 100, 0, false, false, false, 0},
        {"energy 20 keeps retreating", false, 20, 100, 1, false, false, false, 1},
        {"energy 33 keeps retreating", false, 33, 100, 1, false, false, false, 1},
        {"energy 34 attacks", false, 34, 100, 1, false, false, false, 0},
        {"the energy rules wait while avoiding", false, 4, 100, 2, false, false, false, 2},
        {"organic: structure 66 retreats", true, 100, 66, 0, false, false, false, 1},
        {"organic: 67 keeps attacking", true, 0, 67, 0, false, false, false, 0},
        {"organic: 87 keeps retreating", true, 100, 87, 1, false, false, false, 1},
        {"organic: 88 attacks", true, 0, 88, 1, false, false, false, 0},
        {"organic rules wait while avoiding", true, 100, 10, 2, false, false, false, 2},
        {"organic: no flight for damage", true, 100, 49, 2, true, false, false, 2},
        {"organic carrier, also from avoiding", true, 100, 100, 2, false, true, false, 1},
        {"DAMAGE_FLEE below half, also from avoiding", false, 100, 49, 2, true, false, false, 1},
        {"DAMAGE_FLEE at half", false, 100, 50, 0, true, false, false, 0},
        {"carrier, also from avoiding", false, 100, 100, 2, false, true, false, 1},
        {"drainer below half attacks, also from avoiding", false, 10, 100, 2, false, false, true, 0},
        {"drainer after the energy rules", false, 4, 100, 0, false, false, true, 0},
        {"drainer after the carrier", false, 49, 100, 1, false, true, true, 0},
        {"drainer at half: the carrier holds", false, 50, 100, 0, false, true, true, 1},
        {"drainer after DAMAGE_FLEE", false, 49, 10, 0, true, false, true, 0},
    };
    TGameObject& me = Me();
    for (const Case& c : cases) {
        me.Organic = c.organic;
        me.MaxEnergy = 100;
        me.Energy = c.energy;
        me.MaxStructure = 100;
        me.Structure = c.structure;
        me.PilotMode = c.from;
        me.AvoidFrames = 5; // an avoidance under way holds mode 2 through the planet check
        me.DamageFlee = c.flee;
        Gun->IsCarrier = c.carrier;
        Dev->Drainer = c.drainer;
        Fly(&PilotStandard);
        EXPECT_EQ(me.PilotMode, c.to) << c.what;
    }
    // Organic by MaxStructure / 6 x 4 and / 8 x 7 of 48: below 32 retreats, above 42 attacks.
    me.Organic = true;
    me.MaxStructure = 48;
    me.DamageFlee = false;
    Gun->IsCarrier = false;
    Dev->Drainer = false;
    for (const auto& [structure, from, to] : std::vector<std::tuple<double, uint8_t, uint8_t>>{
             {31.9, 0, 1}, {32, 0, 0}, {42, 1, 1}, {42.1, 1, 0}}) {
        me.Structure = structure;
        me.PilotMode = from;
        Fly(&PilotStandard);
        EXPECT_EQ(me.PilotMode, to) << structure;
    }
}

TEST_F(PilotTest, TheStandardPilotTriesBothWeaponsEveryFrameAtItsTarget) {
    Me().Heading = Facing(90);
    Him().VY = 4; // the bearing is to where the target will be
    Gun->Wants = true;
    for (uint8_t mode : {0, 1}) {
        Me().PilotMode = mode;
        Log.clear();
        Fly(&PilotStandard);
        EXPECT_EQ(Log, (std::vector<std::string>{"gun.Wants", "gun.Fire(0)", "dev.Wants"})) << int{mode};
    }
    EXPECT_EQ(Dev->AskedTarget, &Him());
    EXPECT_DOUBLE_EQ(Dev->AskedDistance, 200);
    EXPECT_NEAR(Dev->AskedBearing, 90 + std::atan(4.0 / 200) * 180 / std::numbers::pi, 1e-9);
}

TEST_F(PilotTest, TheStandardPilotThrustsToCloseInAndToGetAway) {
    struct Case {
        const char* what;
        uint8_t mode;
        double facing; // degrees; the target lies at 90
        double distance;
        int32_t gunRange, devRange;
        bool devDamaging;
        std::string devFlags;
        int32_t zoom;
        bool thrust;
        bool escape;
    };
    const std::vector<Case> cases = {
        {"aligned and out of reach", 0, 90, 200, 199, 0, true, "", 1, true, false},
        {"the gun reaches", 0, 90, 200, 200, 0, true, "", 1, false, false},
        {"the second weapon reaches", 0, 90, 200, 0, 250, true, "", 1, false, false},
        {"a harmless weapon never holds back", 0, 90, 200, 0, 250, false, "", 1, true, false},
        {"not aligned", 0, 70, 200, 0, 0, true, "", 1, false, false},
        {"at zoom 3 the reach is three times", 0, 90, 600, 200, 0, true, "", 3, false, false},
        {"retreat facing away within 300", 1, 270, 299, 0, 0, true, "", 1, true, false},
        {"retreat at 300", 1, 270, 300, 0, 0, true, "", 1, false, false},
        {"retreat facing the target", 1, 90, 200, 0, 0, true, "", 1, false, false},
        {"retreat near turns away and thrusts", 1, 270, 50, 0, 0, true, "", 1, true, false},
        {"retreat at zoom 3", 1, 270, 897, 0, 0, true, "", 3, true, false},
        {"escape device instead of thrust", 1, 270, 299, 0, 0, true, "e", 1, false, true},
        {"escape device, whatever the facing", 1, 90, 200, 0, 0, true, "e", 1, false, true},
        {"no escape at 300", 1, 270, 300, 0, 0, true, "e", 1, false, false},
        {"no escape while attacking", 0, 70, 200, 0, 0, true, "e", 1, false, false},
    };
    TGameObject& me = Me();
    for (const Case& c : cases) {
        Battle().Zoom = c.zoom;
        me.PilotMode = c.mode;
        me.Heading = Facing(c.facing);
        me.VX = 0;
        me.VY = 0;
        Him().X = me.X + c.distance;
        Gun->Range(c.gunRange);
        Dev->Range(c.devRange);
        Dev->DamagingWeapon = c.devDamaging;
        SetFlags(*Dev, c.devFlags);
        Log.clear();
        Fly(&PilotStandard);
        EXPECT_EQ(me.VX != 0 || me.VY != 0, c.thrust) << c.what;
        const bool escaped = std::find(Log.begin(), Log.end(), "dev.Fire(0)") != Log.end();
        EXPECT_EQ(escaped, c.escape) << c.what;
    }
}

// The planet's box at (400, 300) is 10 x 10 with a margin of 40: strictly inside 355 to 445 and 255
// to 345.
TEST_F(PilotTest, ThePlanetCheckLooksAheadStrictlyInsideTheWidenedBox) {
    struct Case {
        const char* what;
        double x, y, vx, vy, thrustPower;
        int32_t avoidFrames; // 0: no collision course
    };
    const std::vector<Case> cases = {
        {"on course within 18 frames", 300, 300, 5, 0, 1, 22},
        {"not yet within 18 frames", 300, 300, 3, 0, 1, 0},
        {"on the left edge", 345, 300, 10, 0, 17.5, 0},
        {"just past the left edge", 345.01, 300, 10, 0, 17.5, 1},
        {"on the right edge", 455, 300, -10, 0, 17.5, 0},
        {"on the top edge", 400, 245, 0, 10, 17.5, 0},
        {"on the bottom edge", 400, 355, 0, -10, 17.5, 0},
        {"just inside the bottom edge", 400, 354.9, 0, -10, 17.5, 1},
        {"past the planet", 400, 200, 0, -5, 1, 0},
        {"ThrustPower 34 looks one frame ahead", 400, 300, 0, 0, 34, 1},
        {"ThrustPower 35 looks none", 400, 300, 0, 0, 35, 0},
        {"no engine", 400, 300, 0, 0, 0, 0},
        {"a negative engine", 400, 300, 0, 0, -1, 0},
    };
    Planet();
    TGameObject& me = Me();
    for (const Case& c : cases) {
        me.X = c.x;
        me.Y = c.y;
        me.VX = c.vx;
        me.VY = c.vy;
        me.ThrustPower = c.thrustPower;
        me.PilotMode = 0;
        me.AvoidFrames = 0;
        AvoidPlanet(Battle(), MeIndex());
        EXPECT_EQ(me.AvoidFrames, c.avoidFrames) << c.what;
        EXPECT_EQ(me.PilotMode, c.avoidFrames > 0 ? 2 : 0) << c.what;
    }
}

TEST_F(PilotTest, AnAvoidanceTurnsEightyHeadingUnitsEitherWayWrappedBy255) {
    struct Case {
        double heading;
        int32_t draw; // Random(2): 0 turns left, 1 right
        double avoid;
    };
    const std::vector<Case> cases = {
        {100, 0, 20}, {100, 1, 180}, {200, 1, 25}, {30, 0, 205}, {175, 1, 255}, {80, 0, 0},
    };
    Planet();
    TGameObject& me = Me();
    for (const Case& c : cases) {
        me.X = 400;
        me.Y = 300;
        me.Heading = c.heading;
        me.AvoidFrames = 0;
        NextDraws({{2, c.draw}});
        AvoidPlanet(Battle(), MeIndex());
        EXPECT_DOUBLE_EQ(me.AvoidHeading, c.avoid) << c.heading << " " << c.draw;
    }
}

TEST_F(PilotTest, AnAvoidanceSteersToItsHeadingValueAsDegrees) {
    Planet(160, 300); // ahead of the ship, which flies east
    TGameObject& me = Me();
    me.Heading = 100;
    // The target straight ahead at 141.1 degrees, so that the ship does not turn to it first.
    const double b = 100 * DegreesPerUnit * std::numbers::pi / 180;
    Him().X = me.X + 200 * std::sin(b);
    Him().Y = me.Y - 200 * std::cos(b);
    me.VX = 3;
    me.TurnRate = 100; // one turn reaches the goal and snaps to it
    NextDraws({{2, 0}});
    Fly(&PilotStandard);
    EXPECT_EQ(me.PilotMode, 2);
    EXPECT_EQ(me.AvoidFrames, 22);
    EXPECT_DOUBLE_EQ(me.AvoidHeading, 20);
    // Heading 100 less 80 is 20, steered to as 20 degrees, not 20 heading units.
    EXPECT_NEAR(me.Heading, 20 / DegreesPerUnit, 1e-9);
    EXPECT_EQ(me.VX, 3) << "the heading compared was the one before the turn";
}

TEST_F(PilotTest, AnAvoidanceThrustsWhenAlignedAndEndsOnceRunOut) {
    TGameObject& me = Me();
    me.PilotMode = 2;
    me.AvoidFrames = 3;
    me.AvoidHeading = 180;
    me.Heading = Facing(180);
    Fly(&PilotStandard);
    EXPECT_EQ(me.PilotMode, 2);
    EXPECT_NEAR(me.VY, 1, 1e-3) << "one engine step south";
    EXPECT_NEAR(me.Heading, Facing(180), 1e-9) << "not turned to the target";
    me.AvoidFrames = 0; // run out, and no planet on the course
    me.VY = 0;
    me.Heading = Facing(90);
    Fly(&PilotStandard);
    EXPECT_EQ(me.PilotMode, 0);
    EXPECT_NEAR(me.VX, 1, 1e-3) << "attacking again at once";
}

TEST_F(PilotTest, WithoutAPlanetNoPilotAvoids) {
    TGameObject& me = Me();
    me.X = 400;
    me.Y = 300;
    for (PilotRoutine pilot : {&PilotStandard, &PilotMimic, &PilotCloak, &PilotShield}) {
        SetFlags(*Dev, pilot == &PilotShield ? "t" : pilot == &PilotStandard ? "" : "s");
        Fly(pilot);
        EXPECT_EQ(me.PilotMode == 2, false);
        EXPECT_EQ(me.AvoidFrames, 0);
    }
}

TEST_F(PilotTest, AnEscapeDeviceTakesTheShipAwayFromThePlanet) {
    Planet(160, 300);
    TGameObject& me = Me();
    me.Heading = Facing(90);
    me.VX = 3;
    SetFlags(*Gun, "e");
    const Rng before = Probe();
    Log.clear();
    AvoidPlanet(Battle(), MeIndex());
    EXPECT_EQ(Log, (std::vector<std::string>{"gun.Fire(0)"}));
    EXPECT_EQ(me.PilotMode, 0);
    EXPECT_EQ(me.AvoidFrames, 0);
    Rng after = Probe();
    Rng expected = before;
    EXPECT_EQ(after.Random(1000), expected.Random(1000)) << "no side drawn";
}

TEST_F(PilotTest, AHomingShotTurnsAndRamsOnlyWhenAligned) {
    Planet(200, 300); // a homing shot never looks at it
    TGameObject& dart = Add("dart", Kind::Projectile, 100, 300, 1);
    dart.ComputerPiloted = true;
    dart.ThrustPower = 4;
    dart.TurnRate = 5;
    dart.Heading = 0;
    dart.VX = -1;
    dart.VY = 2;
    Battle().Zoom = 1;
    const int32_t i = Index(dart);
    PilotUnarmed(Battle(), i);
    EXPECT_EQ(dart.Heading, 5) << "turned toward the target";
    EXPECT_EQ(dart.VX, -1);
    EXPECT_EQ(dart.VY, 2);
    EXPECT_EQ(dart.FlameFrames, 0);
    dart.Heading = Facing(90) - 5; // the turn snaps it onto the target
    PilotUnarmed(Battle(), i);
    EXPECT_NEAR(dart.Heading, Facing(90), 1e-9);
    EXPECT_NEAR(dart.VX, 4, 1e-2) << "the velocity replaced by one engine step";
    EXPECT_NEAR(dart.VY, 0, 1e-2);
    EXPECT_EQ(dart.FlameFrames, 2);
    EXPECT_EQ(dart.PilotMode, 0);
}

} // namespace
} // namespace zt::test
