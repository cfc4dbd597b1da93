// The simulation step: the rules of ships in one step (timers, boarding, capture, traits, energy,
// death), the per-object pass, the aging pass, the trail dots, the explosion timeline and the end of
// the battle.

#include "tests/combat/BattleFixture.h"

#include "platform/SoundList.h"

#include <functional>

namespace zt::test {
namespace {

class MeleeUpdateTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Battle().Phase = 1;
    }

    // Seeds the generator so that its next two Random(100) draws satisfy the test.
    void NextDraws(const std::function<bool(int32_t, int32_t)>& wanted) {
        for (uint64_t seed = 1;; ++seed) {
            Rng r(seed);
            const int32_t first = r.Random(100);
            const int32_t second = r.Random(100);
            if (wanted(first, second)) {
                f.Random.Seed(seed);
                return;
            }
        }
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Battle().Update();
            Battle().Draw();
        }
    }
};

TEST_F(MeleeUpdateTest, BoardersFightTheCrewAndTakeTheShip) {
    struct Case {
        std::string name;
        double crew;
        int32_t boarders;
        std::function<bool(int32_t, int32_t)> draws;
        double crewAfter;
        int32_t boardersAfter;
        uint8_t sideAfter;
    };
    const std::vector<Case> cases = {
        {"a boarder dies", 5, 3, [](int32_t r, int32_t) { return r < 2; }, 5, 2, 1},
        {"a crewman dies", 5, 3, [](int32_t r, int32_t r2) { return r >= 2 && r2 > 98; }, 4, 3, 1},
        {"nobody dies", 5, 3, [](int32_t r, int32_t r2) { return r >= 2 && r2 <= 98; }, 5, 3, 1},
        {"taken", 0, 3, [](int32_t r, int32_t r2) { return r >= 2 && r2 <= 98; }, 3, 0, 2},
        {"taken by fewer", 0, 3, [](int32_t r, int32_t) { return r < 2; }, 2, 0, 2},
        {"taken as the last crewman dies", 1, 3, [](int32_t r, int32_t r2) { return r >= 2 && r2 > 98; }, 3,
         0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TGameObject& ship = P1();
        ship.Crew = c.crew;
        ship.Boarders = c.boarders;
        ship.Side = 1;
        ship.ComputerPiloted = false;
        ship.Derelict = false;
        NextDraws(c.draws);
        Battle().Update();
        EXPECT_EQ(ship.Crew, c.crewAfter);
        EXPECT_EQ(ship.Boarders, c.boardersAfter);
        EXPECT_EQ(ship.Side, c.sideAfter);
        EXPECT_EQ(ship.ComputerPiloted, c.sideAfter == 2);
        EXPECT_FALSE(ship.Derelict);
    }
}

TEST_F(MeleeUpdateTest, TraitsEnergyAndTimersInOneStep) {
    struct Case {
        std::string name;
        std::function<void(TGameObject&)> set;
        std::function<void(const TGameObject&)> check;
    };
    const std::vector<Case> cases = {
        {"organic regrows", [](TGameObject& s) { s.Organic = true, s.Structure = 50; },
         [](const TGameObject& s) { EXPECT_DOUBLE_EQ(s.Structure, 50.1); }},
        {"organic passes its maximum by less than a step",
         [](TGameObject& s) { s.Organic = true, s.Structure = 99.95; },
         [](const TGameObject& s) { EXPECT_DOUBLE_EQ(s.Structure, 100.05); }},
        {"organic at its maximum", [](TGameObject& s) { s.Organic = true; },
         [](const TGameObject& s) { EXPECT_EQ(s.Structure, 100); }},
        {"cybernetic structure into crew",
         [](TGameObject& s) {
             s.Cybernetic = true;
             s.Crew = 5;
         },
         [](const TGameObject& s) {
             EXPECT_EQ(s.Structure, 90);
             EXPECT_EQ(s.Crew, 6);
         }},
        {"cybernetic crew into structure",
         [](TGameObject& s) {
             s.Cybernetic = true;
             s.Structure = 20;
             s.Crew = 5;
         },
         [](const TGameObject& s) {
             EXPECT_EQ(s.Structure, 30);
             EXPECT_EQ(s.Crew, 4);
         }},
        {"cybernetic up to its maximum",
         [](TGameObject& s) {
             s.Cybernetic = true;
             s.MaxStructure = 25;
             s.Structure = 20;
             s.Crew = 5;
         },
         [](const TGameObject& s) { EXPECT_EQ(s.Structure, 25); }},
        {"energy", [](TGameObject& s) { s.Energy = 10; },
         [](const TGameObject& s) { EXPECT_DOUBLE_EQ(s.Energy, 10.1); }},
        {"energy passes its maximum by less than a step", [](TGameObject& s) { s.Energy = 49.95; },
         [](const TGameObject& s) { EXPECT_DOUBLE_EQ(s.Energy, 50.05); }},
        {"energy full", [](TGameObject&) {}, [](const TGameObject& s) { EXPECT_EQ(s.Energy, 50); }},
        {"starbase turns itself",
         [](TGameObject& s) {
             s.Starbase = true;
             s.Heading = 10;
         },
         [](const TGameObject& s) { EXPECT_EQ(s.Heading, 10.5); }},
        {"warm-up counts to the spawn delay",
         [](TGameObject& s) {
             s.SpawnDelay = 3;
             s.FrameCount = 2;
         },
         [](const TGameObject& s) { EXPECT_EQ(s.FrameCount, 3); }},
        {"and to the engine lock",
         [](TGameObject& s) {
             s.EngineLock = 9;
             s.FrameCount = 3;
         },
         [](const TGameObject& s) { EXPECT_EQ(s.FrameCount, 4); }},
        {"and no further", [](TGameObject& s) { s.FrameCount = 7; },
         [](const TGameObject& s) { EXPECT_EQ(s.FrameCount, 7); }},
        {"counters",
         [](TGameObject& s) {
             s.StunFrames = 2;
             s.AvoidFrames = 1;
             s.FiringFrames = 3;
             s.ShieldFlash = 4;
             s.FreeSpeedFrames = 5;
         },
         [](const TGameObject& s) {
             EXPECT_EQ(s.StunFrames, 1);
             EXPECT_EQ(s.AvoidFrames, 0);
             EXPECT_EQ(s.FiringFrames, 2);
             EXPECT_EQ(s.ShieldFlash, 3);
             EXPECT_EQ(s.FreeSpeedFrames, 4);
         }},
        {"a timed device runs out",
         [](TGameObject& s) {
             s.DeviceFrames = 1;
             s.ShieldOn = true;
             s.ShieldMode = 2;
             s.FiringFrames = 5;
         },
         [](const TGameObject& s) {
             EXPECT_EQ(s.DeviceFrames, 0);
             EXPECT_FALSE(s.ShieldOn);
             EXPECT_EQ(s.ShieldMode, 0);
             EXPECT_EQ(s.FiringFrames, 0);
         }},
        {"forced spin clockwise across 255",
         [](TGameObject& s) {
             s.ForcedSpin = 2;
             s.Heading = 254;
             s.TurnRate = 3;
         },
         [](const TGameObject& s) {
             EXPECT_EQ(s.Heading, 2);
             EXPECT_EQ(s.ForcedSpin, 1);
         }},
        {"forced spin the other way",
         [](TGameObject& s) {
             s.ForcedSpin = -1;
             s.Heading = 1;
             s.TurnRate = 3;
         },
         [](const TGameObject& s) {
             EXPECT_EQ(s.Heading, 253);
             EXPECT_EQ(s.ForcedSpin, 0);
         }},
        {"death",
         [](TGameObject& s) {
             s.Structure = 0;
             s.Cloaked = true;
             s.OverlayOpacity = 200;
             s.FrameCount = 5;
         },
         [](const TGameObject& s) {
             EXPECT_EQ(s.Kind, Kind::Projectile);
             EXPECT_EQ(s.Lifetime, 0);
             EXPECT_EQ(s.FrameCount, 0);
             EXPECT_FALSE(s.Cloaked);
             EXPECT_EQ(s.OverlayOpacity, 0);
             EXPECT_TRUE(s.OnHit.IsShipExplosion());
         }},
        {"derelict", [](TGameObject& s) { s.Crew = 0.5; },
         [](const TGameObject& s) { EXPECT_TRUE(s.Derelict); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Build();
        m->Phase = 1;
        m->Lock1 = false;
        TGameObject& ship = *m->Objects.Find("player1ship");
        ship.FrameCount = 7; // warmed up
        c.set(ship);
        m->Update();
        c.check(ship);
        EXPECT_EQ(m->Exploding, c.name == "death");
    }
}

TEST_F(MeleeUpdateTest, ReloadCountsUpToTheLargestValueAndOnlyAToggledShieldSwitchesOffAtNoEnergy) {
    TMelee& m = Battle();
    auto w1 = std::make_unique<RecordingWeapon>(m, P1());
    auto w2 = std::make_unique<RecordingWeapon>(m, P1());
    RecordingWeapon& first = *w1;
    RecordingWeapon& second = *w2;
    P1().Weapon1 = std::move(w1);
    P1().Weapon2 = std::move(w2);
    first.ReloadCounter = 2147483646;
    second.ReloadCounter = 5;
    Step(2);
    EXPECT_EQ(first.ReloadCounter, 2147483647);
    EXPECT_EQ(second.ReloadCounter, 7);

    P1().ShieldOn = true;
    P1().Energy = 0;
    P1().EnergyRegen = 0;
    Step();
    EXPECT_TRUE(first.Calls.empty() && second.Calls.empty()) << "a timed shield runs out by itself";
    second.IsToggledShield = true;
    Step();
    EXPECT_EQ(second.Calls, std::vector<std::string>{"Fire(0)"});
    first.IsToggledShield = true;
    Step();
    EXPECT_EQ(first.Calls, std::vector<std::string>{"Fire(0)"});
    EXPECT_EQ(second.Calls.size(), 1u);
}

TEST_F(MeleeUpdateTest, ThePerObjectPassWrapsLimitsAndStillsWhatItMust) {
    TMelee& m = Battle();
    m.Lock1 = m.Lock2 = false; // no searches that might draw
    TGameObject& rock = Add("rock", Kind::Asteroid, 400, 200);
    rock.ImageName = "asteroid1"; // 8 x 8: 3 x 3 at zoom 1
    TGameObject& planet = Add("planet2", Kind::Planet, 500, 500);
    planet.VX = 4;
    planet.VY = -2;
    planet.MaxSpeed = 9;
    TGameObject& fast = Add("fast", Kind::Ship, 300, 100, 1);
    fast.VX = 10;
    fast.VY = -10;
    fast.MaxSpeed = 2;
    fast.FreeSpeedFrames = 2;
    TGameObject& edge = Add("edge", Kind::Ship, -6, 300, 1); // past the margin of half its 10 pixels
    TGameObject& shot = Add("shot", Kind::Projectile, 300, 500, 1);
    shot.VX = 50;
    shot.Lifetime = 100;
    RecordingWeapon hooks(m, P1());
    shot.OnHit = THitHook::ProjectileHit(hooks);
    shot.OnFrame = TFrameHook::ProjectileFrame(hooks);
    shot.ShipClass = "shot";
    shot.SinceCollision = 9;

    Rng r = Probe();
    m.Update();
    const int32_t x1 = r.Random(3);
    const double vx = x1 - r.Random(3) / 2;
    const int32_t y1 = r.Random(3);
    const double vy = y1 - r.Random(3) / 2;
    EXPECT_EQ(rock.X, 400 + vx) << "a rock at rest gets moving";
    EXPECT_EQ(rock.VX, vx);
    EXPECT_EQ(rock.VY, vy);
    EXPECT_EQ(planet.VX, 0);
    EXPECT_EQ(planet.VY, 0);
    EXPECT_EQ(fast.VX, 10) << "a pass without the limit";
    m.Update();
    EXPECT_EQ(fast.VX, 2);
    EXPECT_EQ(fast.VY, -2);
    EXPECT_EQ(edge.X, 800) << "wrapped";
    EXPECT_EQ(shot.VX, 50) << "projectiles are not limited";
    EXPECT_EQ(shot.SinceCollision, 10);
    EXPECT_EQ(shot.FrameCount, 2);
    EXPECT_EQ(hooks.Calls, (std::vector<std::string>{"Frame(shot)", "Frame(shot)"}));
}

TEST_F(MeleeUpdateTest, TheAgingPassEndsProjectilesThroughTheirHooksAndRemovesTheSpent) {
    TMelee& m = Battle();
    RecordingWeapon hooks(m, P1());
    auto shot = [&](const std::string& name, int32_t lifetime) -> TGameObject& {
        TGameObject& o = Add(name, Kind::Projectile, 400, 100 + 30 * m.Objects.Count(), 1);
        o.ShipClass = name;
        o.Lifetime = lifetime;
        o.OnHit = THitHook::ProjectileHit(hooks);
        return o;
    };
    shot("a", 0);
    TGameObject& b = shot("b", 0);
    b.RemoveNow = true;
    TGameObject& c = shot("c", 5);
    shot("d", 1);
    TGameObject& e = shot("e", 0);
    e.OnHit = {};
    TGameObject& g = shot("g", 9);
    g.Expired = true;
    const int32_t count = m.Objects.Count();
    m.Update();
    EXPECT_EQ(m.Objects.Count(), count - 2) << "the spent one and the one without a hook are gone";
    EXPECT_EQ(m.Objects.IndexOf("b"), -1);
    EXPECT_EQ(m.Objects.IndexOf("e"), -1);
    EXPECT_EQ(hooks.Calls, (std::vector<std::string>{"Hit(a,nil)", "Hit(g,nil)"}));
    EXPECT_EQ(c.FrameCount, 1);
    hooks.Calls.clear();
    m.Update();
    EXPECT_EQ(hooks.Calls, (std::vector<std::string>{"Hit(a,nil)", "Hit(d,nil)", "Hit(g,nil)"}));
}

TEST_F(MeleeUpdateTest, TrailDotsFadeAndGoWhenSpent) {
    TMelee& m = Battle();
    m.Trails.Add("trail_0", std::make_unique<TTrail>(1, 2, 0x0000FF));
    m.Trails.Add("trail_1", std::make_unique<TTrail>(3, 4, 0x010101)); // lightness 1: spent at once
    m.Trails.Add("trail_2", std::make_unique<TTrail>(5, 6, 0x00FF00));
    m.Update();
    ASSERT_EQ(m.Trails.Count(), 2);
    EXPECT_EQ(m.Trails.Key(0), "trail_0");
    EXPECT_EQ(m.Trails.Key(1), "trail_2");
    EXPECT_NE(m.Trails[0].Color, 0x0000FF);
    int frames = 1;
    while (m.Trails.Count() > 0 && frames < 200) {
        m.Update();
        ++frames;
    }
    EXPECT_EQ(m.Trails.Count(), 0);
    EXPECT_GT(frames, 30) << "red fades 3 lightness steps a frame";
}

TEST_F(MeleeUpdateTest, AShipExplodesInTwelvePicturesAndTheBattleEndsAfter) {
    TMelee& m = Battle();
    m.Lock1 = m.Lock2 = false;
    P2().Structure = 0; // dies in frame N = 1
    std::vector<std::string> images;
    for (int frame = 1; frame <= 15; ++frame) {
        m.Update();
        m.Draw();
        images.push_back(P2().ImageName + (P2().Destroyed ? " destroyed" : "") +
                         (P2().Kind == Kind::Ship ? " ship" : "") + (m.Phase == 2 ? " end" : ""));
    }
    std::vector<std::string> want = {"player2ship"};
    for (int k = 1; k <= 12; ++k) {
        want.push_back("explosion6_" + std::to_string(k));
    }
    want.push_back("explosion6_12 destroyed ship");
    want.push_back("explosion6_12 destroyed ship end");
    EXPECT_EQ(images, want) << "dead in frame 1, pictures in frames 2 to 13, destroyed in 14, the end in 15";
    EXPECT_EQ(m.Winner, 1);
    EXPECT_FALSE(m.Exploding);
    EXPECT_GE(m.Salvage, 8);
    EXPECT_LE(m.Salvage, 63);
    EXPECT_EQ(P2().VX, 0);
    EXPECT_EQ(P2().Heading, 0);
    const int index = f.DXWaveList.IndexOf("explosion1");
    ASSERT_GE(index, 0);
    EXPECT_EQ(f.DXWaveList.PlayingCopies(index), 1) << "one explosion sound";
    EXPECT_TRUE(f.Errors.Reports().empty()) << f.Errors.Reports().front();
}

TEST_F(MeleeUpdateTest, OneFlagForAllExplosions) {
    WriteBattleFile(f, "", 1, "[SHIP3]\nCLASS=BETA\nDESIG=ship3\nSIDE=2\nXPOS=700\nYPOS=100\n");
    auto m = Build();
    m->Phase = 1;
    TGameObject& p2 = *m->Objects.Find("player2ship");
    TGameObject& ship3 = *m->Objects.Find("ship3");
    p2.Structure = 0;
    int ended = 0;
    for (int frame = 1; frame <= 20 && ended == 0; ++frame) {
        if (frame == 4) {
            ship3.Structure = 0;
        }
        m->Update();
        m->Draw();
        ended = m->Phase == 2 ? frame : 0;
    }
    EXPECT_EQ(ended, 15) << "the first explosion to finish clears the flag";
    EXPECT_FALSE(ship3.Destroyed);
    EXPECT_EQ(ship3.Kind, Kind::Projectile);
    m->WriteOutcome();
}

TEST_F(MeleeUpdateTest, WhoWinsWhenASideIsGone) {
    struct Case {
        bool p1Gone, p2Gone;
        bool exploding;
        uint8_t winner;
    };
    for (const Case& c :
         {Case{true, false, false, 2}, Case{false, true, false, 1}, Case{true, true, false, 1},
          Case{true, false, true, 0}, Case{false, false, false, 0}}) {
        auto m = Build();
        m->Phase = 1;
        m->Objects.Find("player1ship")->Derelict = c.p1Gone;
        m->Objects.Find("player2ship")->Destroyed = c.p2Gone;
        m->Exploding = c.exploding;
        m->CheckBattleEnd();
        EXPECT_EQ(m->Winner, c.winner);
        EXPECT_EQ(m->Phase, c.winner == 0 ? 1 : 2);
        EXPECT_EQ(m->ViewingSide(), c.p1Gone ? 2 : 1);
    }
}

TEST_F(MeleeUpdateTest, PanelSubjectsAndTwoHumans) {
    WriteBattleFile(f, "", 1, "[SHIP3]\nCLASS=ALPHA\nDESIG=ship3\nSIDE=1\nXPOS=100\nYPOS=100\n");
    auto m = Build();
    m->Phase = 1;
    TGameObject& p1 = *m->Objects.Find("player1ship");
    TGameObject& p2 = *m->Objects.Find("player2ship");
    m->Update();
    EXPECT_TRUE(m->TwoHumans);
    EXPECT_EQ(m->LeftSubject, &p1);
    EXPECT_EQ(m->RightSubject, &p2);
    p2.ComputerPiloted = true;
    p1.Derelict = true;
    m->Update();
    EXPECT_FALSE(m->TwoHumans);
    EXPECT_EQ(m->LeftSubject, m->Objects.Find("ship3")) << "the first live ship of side 1";
    EXPECT_EQ(m->RightSubject, &p2) << "its nearest enemy";
}

} // namespace
} // namespace zt::test
