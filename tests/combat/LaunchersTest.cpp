// The launchers: a carrier's fighters (crew cost, the three kept, the key, the launched ship), the
// break-up into drones (their number and directions, the ship's death), the crew shuttle (what it needs
// and takes, docking, boarding, its end); the computer's tests; and the battle refusing launched classes
// that are missing or launch ships themselves.

#include "tests/combat/ClassFixture.h"

#include "common/Error.h"
#include "common/Numbers.h"
#include "game/combat/weapons/Launchers.h"

namespace zt::test {
namespace {

std::string ShipClass(const std::string& name, int crew, const std::string& weapon1) {
    return "[" + name + "]\nDISP_NAME=" + name +
           "\nRACE=RA\nBMP_IMAGE=beta\nSTRUCTURE=100\nCREW=" + std::to_string(crew) +
           "\nENERGY=50\nENERGY_R=10\nMAX_SPEED=500\nTHRUSTERS=60\nTURN_RATE=6\nWEAPON1=" + weapon1 +
           "\nWEAPON2=EMPTY\n";
}

const std::string LaunchWeapons =
    "[BAY]\nClass=FIGHTER\nImageName=DRONE\nSecondDamage=2\nProjectileSpeed=2\nActivation=15\n"
    "EnergyUsage=10\nReloadTime=90\nAIFireChance=10\nFireSound=zap\n"
    "[SWARM]\nClass=RELEASE\nImageName=DRONE\nProjectileSpeed=3\nActivation=7\nFireSound=zap\n"
    "AIFireChance=50\n"
    "[TENDER]\nClass=SHUTTLE\nImageName=DRONE\nPrimalDamage=10\nSecondDamage=5\nProjectileSpeed=3\n"
    "LifeSpan=100\nEnergyUsage=3\nExplName=blast_\nAnimationFrames=3\nHitSound=boom\nFireSound=zap\n"
    "TrailColor=clLime\n";

class LaunchersTest : public ClassFixture {
protected:
    void SetUp() override {
        ClassFixture::SetUp();
        WriteBattleData(f, ShipClass("DRONE", 2, "EMPTY") + ShipClass("CARRIER", 5, "BAY") +
                               ShipClass("SWARMER", 4, "SWARM") + ShipClass("TUG", 20, "TENDER"));
        Weapons(LaunchWeapons);
    }

    // A ship of a class as the battle file would put it, heading up.
    TGameObject& Launcher(const std::string& cls, const std::string& key, double x, double y,
                          uint8_t side = 1) {
        TMelee& m = Battle();
        return m.Objects[m.AddShip(cls, key, key, "RA", Round(x), Round(y), 0, 0, side, false, 1, true, 0, 0,
                                   "")];
    }

    // The ships of a class, in list order.
    std::vector<TGameObject*> ShipsOf(const std::string& cls) {
        std::vector<TGameObject*> ships;
        for (int32_t i = 0; i < Battle().Objects.Count(); ++i) {
            TGameObject& o = Battle().Objects[i];
            if (o.ShipClass == cls) {
                ships.push_back(&o);
            }
        }
        return ships;
    }
};

TEST_F(LaunchersTest, ACarrierLaunchesWhileItKeepsThreeCrew) {
    TGameObject& carrier = Launcher("CARRIER", "ship3", 400, 300);
    TWeapon& bay = *carrier.Weapon1;
    EXPECT_TRUE(bay.IsCarrier && bay.LaunchesShips);
    while (Battle().Objects.Count() < 20) {
        Add("filler", Kind::Asteroid, 0, 0);
    }
    f.Errors.Clear();
    Played();
    bay.Fire(1); // Mode is not looked at
    ASSERT_EQ(ShipsOf("DRONE").size(), 1u);
    EXPECT_EQ(carrier.Crew, 3);
    EXPECT_EQ(carrier.Energy, 40);
    EXPECT_EQ(bay.ReloadCounter, 0);
    EXPECT_EQ(Played(), std::vector<std::string>{"zap"});
    const TGameObject& fighter = *ShipsOf("DRONE")[0];
    EXPECT_EQ(Battle().Objects.Key(Index(fighter)), "ship3ship320");
    EXPECT_EQ(fighter.Kind, Kind::Ship);
    EXPECT_EQ(fighter.ImageName, "DRONE");
    EXPECT_TRUE(fighter.ComputerPiloted);
    EXPECT_EQ(fighter.Side, 1);
    EXPECT_EQ(fighter.SpawnDelay, 15);
    EXPECT_EQ(fighter.Crew, 2) << "its own full crew";
    EXPECT_EQ(fighter.Structure, 100);
    EXPECT_EQ(fighter.X, 400);
    EXPECT_EQ(fighter.Y, 300);
    EXPECT_EQ(Round(fighter.Heading * DegreesPerUnit), 180) << "Round(127.5 x 1.411) degrees: behind";
    EXPECT_NEAR(Speed(fighter), 2, 1e-9);
    EXPECT_GT(fighter.VY, 1.99);
    EXPECT_TRUE(f.Errors.Reports().empty())
        << f.Errors.Reports().front() << ": its pictures came with the carrier";
    // Three crew left: 3 < 2 + 3.
    bay.ReloadCounter = bay.ReloadTime;
    bay.Fire(0);
    EXPECT_EQ(ShipsOf("DRONE").size(), 1u);
    EXPECT_EQ(carrier.Crew, 3);
    EXPECT_EQ(carrier.Energy, 40);
    EXPECT_EQ(bay.ReloadCounter, bay.ReloadTime);
    EXPECT_TRUE(Played().empty());
}

TEST_F(LaunchersTest, AFighterNeedsReloadAndPaymentAndAnOrganicCarrierPaysWithStructure) {
    TGameObject& carrier = Launcher("CARRIER", "ship3", 400, 300);
    TWeapon& bay = *carrier.Weapon1;
    carrier.Crew = 30;
    bay.ReloadCounter = 89;
    bay.Fire(0);
    EXPECT_TRUE(ShipsOf("DRONE").empty()) << "not reloaded";
    bay.ReloadCounter = 90;
    carrier.Energy = 9;
    bay.Fire(0);
    EXPECT_TRUE(ShipsOf("DRONE").empty()) << "cannot pay";
    EXPECT_EQ(carrier.Crew, 30);
    carrier.Organic = true;
    carrier.Structure = 100; // a tenth and the cost: 20, not above 100
    bay.Fire(0);
    EXPECT_EQ(ShipsOf("DRONE").size(), 1u);
    EXPECT_EQ(carrier.Structure, 90);
    EXPECT_EQ(carrier.Energy, 9);
    EXPECT_EQ(carrier.Crew, 28);
}

TEST_F(LaunchersTest, ReleasingPutsOneDronePerCrewmanRoundTheShipWhichDies) {
    struct Case {
        double heading; // units
        double crew;
        std::vector<int32_t> offsets; // degrees from the heading, rounded as the drones are
    };
    const Case cases[] = {
        {0, 4, {90, 180, 270, 360}},
        {20, 4, {90, 180, 270, 360}},
        {0, 0, {}},
        {0, 3, {120, 240, 360}},
    };
    for (const Case& c : cases) {
        auto battle = Build();
        TMelee& m = *battle;
        TGameObject& s = m.Objects[m.AddShip("SWARMER", "ship3", "ship3", "RA", 400, 300, 0, 0, 1, false, 1,
                                             true, 0, 0, "")];
        s.Heading = c.heading;
        s.Crew = c.crew;
        TWeapon& release = *s.Weapon1;
        EXPECT_TRUE(release.LaunchesShips && !release.IsCarrier);
        release.ReloadCounter = -50; // no reload test
        const int32_t before = m.Objects.Count();
        Played();
        release.Fire(0);
        std::vector<int32_t> angles;
        std::vector<std::string> keys;
        for (int32_t i = before; i < m.Objects.Count(); ++i) {
            const TGameObject& d = m.Objects[i];
            EXPECT_EQ(d.ShipClass, "DRONE");
            EXPECT_TRUE(d.ComputerPiloted);
            EXPECT_EQ(d.SpawnDelay, 7);
            EXPECT_NEAR(Speed(d), 3, 1e-9);
            angles.push_back(Round(d.Heading * DegreesPerUnit));
            keys.push_back(m.Objects.Key(i));
        }
        std::vector<int32_t> expected;
        std::vector<std::string> expectedKeys;
        for (size_t n = 0; n < c.offsets.size(); ++n) {
            expected.push_back(Round(c.heading * DegreesPerUnit + c.offsets[n]));
            expectedKeys.push_back("ship3ship3" + std::to_string(before + static_cast<int32_t>(n)));
        }
        EXPECT_EQ(angles, expected) << c.heading << " " << c.crew;
        EXPECT_EQ(keys, expectedKeys);
        EXPECT_EQ(Played(), std::vector<std::string>{"zap"});
        EXPECT_EQ(s.Crew, 0);
        EXPECT_EQ(s.Structure, 0);
        m.Update();
        EXPECT_EQ(s.Kind, Kind::Projectile) << "it explodes in the same step";
    }
}

TEST_F(LaunchersTest, ACrewOfHundredsReleasesAtMostThirtyTwoDrones) {
    TGameObject& s = Launcher("SWARMER", "ship3", 400, 300);
    s.Crew = 500;
    const int32_t before = Battle().Objects.Count();
    s.Weapon1->Fire(0);
    EXPECT_EQ(Battle().Objects.Count() - before, MostDrones);
    EXPECT_EQ(s.Crew, 0);
}

TEST_F(LaunchersTest, TheComputersTestsOfTheLaunchers) {
    TGameObject& carrier = Launcher("CARRIER", "ship3", 400, 300);
    TGameObject& swarmer = Launcher("SWARMER", "ship4", 400, 100);
    struct Case {
        TGameObject* ship;
        double crew;
        int32_t draw;
        bool wants;
    };
    const Case cases[] = {
        {&carrier, 5, 9, true},   // chance 10
        {&carrier, 5, 10, false}, //
        {&carrier, 1, 0, true},   // the chance alone: paying is Fire's business
        {&swarmer, 3, 49, true},  // chance 50, crew below its 4
        {&swarmer, 4, 0, false},  // a full crew stays together
        {&swarmer, 3, 50, false},
    };
    for (const Case& c : cases) {
        c.ship->Crew = c.crew;
        NextDraws({{100, c.draw}});
        Rng expected = Probe();
        expected.Random(100);
        EXPECT_EQ(c.ship->Weapon1->WantsToFire(nullptr, 999, 1e9), c.wants) << c.ship->ShipClass << c.draw;
        EXPECT_EQ(Probe().Next(), expected.Next()) << "one number drawn";
    }
}

TEST_F(LaunchersTest, AShuttleNeedsOneMoreOfWhatItCarriesAndTakesIt) {
    struct Case {
        double crew, structure, energy;
        bool organic;
        bool fires;
    };
    const Case cases[] = {
        {6, 11, 3, false, true},  {5, 11, 3, false, false}, {6, 10, 3, false, false},
        {6, 11, 2, false, false}, {6, 11, 3, true, true}, // energy, organic or not
    };
    for (const Case& c : cases) {
        auto battle = Build();
        TMelee& m = *battle;
        TGameObject& s =
            m.Objects[m.AddShip("TUG", "ship3", "ship3", "RA", 400, 300, 0, 0, 1, false, 1, true, 0, 0, "")];
        TWeapon& w = *s.Weapon1;
        EXPECT_TRUE(w.LaunchesShips);
        s.Crew = c.crew;
        s.Structure = c.structure;
        s.Energy = c.energy;
        s.Organic = c.organic;
        const int32_t before = m.Objects.Count();
        w.Fire(0);
        EXPECT_EQ(m.Objects.Count(), before + (c.fires ? 1 : 0))
            << c.crew << " " << c.structure << " " << c.energy;
        if (!c.fires) {
            EXPECT_EQ(s.Crew, c.crew);
            EXPECT_EQ(s.Structure, c.structure);
            EXPECT_EQ(s.Energy, c.energy);
            continue;
        }
        EXPECT_EQ(s.Crew, 1);
        EXPECT_EQ(s.Structure, 1);
        EXPECT_EQ(s.Energy, 0);
        const TGameObject& p = m.Objects[before];
        EXPECT_EQ(p.Kind, Kind::Projectile);
        EXPECT_EQ(m.Objects.Key(before), "ship3ship3");
        EXPECT_EQ(p.ImageName, "DRONE");
        EXPECT_EQ(p.PrimalDamage, 10);
        EXPECT_EQ(p.SecondDamage, 5);
        EXPECT_EQ(p.Heading, 128);
        EXPECT_NEAR(Speed(p), 3, 1e-9);
        EXPECT_EQ(p.TrailColor, 255);
        EXPECT_FALSE(p.OnFrame.IsSet());
        EXPECT_EQ(p.Lifetime, 100);
    }
}

TEST_F(LaunchersTest, AShuttleDeliversCrewToAFriendBoardersToAnEnemyAndLosesThemAtItsEnd) {
    TGameObject& tug = Launcher("TUG", "ship3", 400, 300);
    TWeapon& w = *tug.Weapon1;
    auto shuttle = [&]() -> TGameObject& {
        w.ReloadCounter = 0;
        tug.Energy = 50;
        tug.Structure = 100;
        tug.Crew = 20;
        w.Fire(0);
        return OnlyShot(w);
    };
    TGameObject& friendly = Launcher("TUG", "ship4", 200, 100);
    ASSERT_EQ(friendly.Crew, friendly.MaxCrew);
    TGameObject& p = shuttle();
    w.Active = true;
    Played();
    w.ProjectileHit(p, &friendly);
    EXPECT_EQ(friendly.Crew, friendly.MaxCrew + 5) << "even above the maximum";
    EXPECT_EQ(friendly.Structure, 100) << "the structure is not delivered";
    EXPECT_FALSE(w.Active);
    EXPECT_TRUE(p.RemoveNow);
    EXPECT_EQ(p.ImageName, "blast_1") << "at most one explosion picture";
    EXPECT_EQ(Played(), std::vector<std::string>{"boom"});
    ClearShots(w);

    TGameObject& enemy = P2();
    TGameObject& q = shuttle();
    w.ProjectileHit(q, &enemy);
    EXPECT_EQ(enemy.Boarders, 5);
    ClearShots(w);

    // At the end of its life it explodes, and what it carried is lost.
    TGameObject& r = shuttle();
    const double crew = tug.Crew;
    w.ProjectileHit(r, nullptr);
    EXPECT_TRUE(r.Expired);
    EXPECT_FALSE(r.RemoveNow);
    EXPECT_EQ(tug.Crew, crew);
    EXPECT_EQ(enemy.Boarders, 5);
    ClearShots(w);

    // Its own ship takes it back once the collision pass lets it touch, from its tenth frame.
    TGameObject& home = shuttle();
    home.VX = home.VY = 0;
    home.X = tug.X;
    home.Y = tug.Y;
    tug.X = 400;
    Step();
    EXPECT_EQ(tug.Crew, 15) << "age 0: it passes";
    home.FrameCount = 10;
    home.X = tug.X;
    home.Y = tug.Y;
    tug.VX = tug.VY = 0;
    Step();
    EXPECT_EQ(tug.Crew, 20);
}

TEST_F(LaunchersTest, LaunchesUseTheShipFileAsTheBattleReadItAtItsStart) {
    TGameObject& carrier = Launcher("CARRIER", "ship3", 400, 300);
    carrier.Crew = 30;
    f.WriteText("data/ships.kvl", "[DRONE]\nSTRUCTURE=1\n");
    f.WriteText("data/weapons.kvl", "");
    carrier.Weapon1->Fire(0);
    ASSERT_EQ(ShipsOf("DRONE").size(), 1u);
    EXPECT_EQ(ShipsOf("DRONE")[0]->Structure, 100);
    EXPECT_EQ(ShipsOf("DRONE")[0]->MaxSpeed, 5);
}

TEST_F(LaunchersTest, TheBattleRefusesALaunchedClassThatIsMissingOrLaunchesShipsItself) {
    struct Case {
        const char* weapon; // of the launched class
        const char* error;  // empty: the battle is built
    };
    const Case cases[] = {
        {"BAY",
         "Ship class 'LAUNCHED' of data\\ships.kvl is launched, so its WEAPON1 'BAY' cannot launch ships "
         "(FIGHTER)"},
        {"SWARM",
         "Ship class 'LAUNCHED' of data\\ships.kvl is launched, so its WEAPON1 'SWARM' cannot launch "
         "ships (RELEASE)"},
        {"TENDER", ""},
        {"EMPTY", ""},
    };
    for (const Case& c : cases) {
        WriteBattleData(f, ShipClass("DRONE", 2, "EMPTY") + ShipClass("LAUNCHED", 2, c.weapon) +
                               ShipClass("MOTHER", 9, "MOTHERBAY"));
        Weapons(LaunchWeapons + "[MOTHERBAY]\nClass=FIGHTER\nImageName=LAUNCHED\n");
        WriteBattleFile(f, "", 1,
                        "[SHIP3]\nCLASS=MOTHER\nDESIG=ship3\nSIDE=1\nXPOS=300\nYPOS=300\nRACE=RA\n");
        if (c.error[0] == '\0') {
            EXPECT_NO_THROW(Build()) << c.weapon;
            continue;
        }
        try {
            Build();
            ADD_FAILURE() << c.weapon << ": built";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
    Weapons(LaunchWeapons + "[MOTHERBAY]\nClass=FIGHTER\nImageName=NOSUCH\n");
    try {
        Build();
        ADD_FAILURE() << "built";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Ship class 'NOSUCH' not found in data\\ships.kvl");
    }
}

} // namespace
} // namespace zt::test
