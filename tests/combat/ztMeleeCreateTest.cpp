// Building a battle: the random numbers it draws in their order (stars, asteroids, starbases, the
// music pick), what "battle.kvl" and the ship and race files give each object, and the object list's
// order.

#include "tests/combat/BattleFixture.h"

#include "platform/PictureList.h"
#include "platform/SoundList.h"

#include <cmath>

namespace zt::test {
namespace {

class MeleeCreateTest : public BattleFixture {};

uint8_t BrightnessOf(int32_t r) {
    return r <= 40 ? 4 : r <= 65 ? 3 : r <= 85 ? 2 : 1;
}

TEST_F(MeleeCreateTest, StarsAsteroidsAndMusicDrawInTheirOrder) {
    WriteBattleFile(f, "ASTEROIDS=1\n");
    TMelee& m = Battle(); // no music list: the pick is drawn all the same
    Rng r(kBattleSeed);
    ASSERT_EQ(m.Stars.Count(), 351);
    for (int32_t k = 0; k < 351; ++k) {
        const int32_t x = r.Random(800);
        const int32_t y = r.Random(600);
        const int32_t b = r.Random(100);
        ASSERT_EQ(m.Stars.Key(k), "star_" + std::to_string(k));
        ASSERT_EQ(m.Stars[k].X, x) << k;
        ASSERT_EQ(m.Stars[k].Y, y) << k;
        ASSERT_EQ(m.Stars[k].Brightness, BrightnessOf(b)) << k;
    }
    for (int32_t k = 0; k < 2; ++k) {
        const TGameObject& a = m.Objects[k];
        EXPECT_EQ(m.Objects.Key(k), "asteroid_" + std::to_string(k));
        EXPECT_EQ(a.ImageName, "asteroid" + std::to_string(r.Random(5) + 1));
        EXPECT_EQ(a.Heading, r.Random(255));
        int32_t spin = r.Random(2) + 1;
        const int32_t speed = r.Random(3) + 1;
        if (r.Random(100) <= 50) {
            spin = -spin;
        }
        EXPECT_EQ(a.Spin, spin);
        EXPECT_EQ(a.X, r.Random(720) + 40);
        EXPECT_EQ(a.Y, r.Random(520) + 40);
        const double radians = a.Heading * 1.411 * (3.14159265358979323846 / 180);
        EXPECT_DOUBLE_EQ(a.VX, std::sin(radians) * speed);
        EXPECT_DOUBLE_EQ(a.VY, -std::cos(radians) * speed);
        EXPECT_EQ(a.Side, 0);
        EXPECT_FALSE(a.GravityAffected);
        EXPECT_EQ(a.Structure, 9999);
    }
    r.Random(0); // the music pick of an empty list
    EXPECT_EQ(f.Random.Next(), r.Next()) << "nothing else drawn";
    EXPECT_FALSE(m.MusicLoaded());
    EXPECT_FALSE(f.DXWaveList.Contains("MeleeMusic"));
    EXPECT_TRUE(f.Errors.Reports().empty()) << f.Errors.Reports().front();
}

TEST_F(MeleeCreateTest, AStarbaseIgnoresItsPositionAndDrawsOneNearTheCentre) {
    WriteBattleData(f, "[FORT]\nRACE=RA\nBMP_IMAGE=alpha\nSTARBASE=1\nSTRUCTURE=300\nCREW=50\n"
                       "WEAPON1=EMPTY\nWEAPON2=EMPTY\n");
    WriteBattleFile(f, "", 1, "[SHIP3]\nCLASS=FORT\nDESIG=ship3\nSIDE=1\nXPOS=5\nYPOS=5\n");
    for (uint64_t seed : {1, 2, 3, 4}) {
        auto m = Build(seed);
        Rng r(seed);
        for (int k = 0; k < 351 * 3; ++k) {
            r.Next();
        }
        const int32_t x = 300 + r.Random(200);
        const int32_t y = 100 + r.Random(200);
        const TGameObject& fort = *m->Objects.Find("ship3");
        EXPECT_EQ(fort.X, x);
        EXPECT_EQ(fort.Y, y);
        EXPECT_TRUE(fort.Starbase);
    }
}

TEST_F(MeleeCreateTest, ShipsTakeTheirClassAndBattleFileValues) {
    WriteBattleData(
        f, "[GAMMA]\nDISP_NAME=Gamma\nRACE=RA\nBMP_IMAGE=alpha\nSTRUCTURE=60.5\nCREW=20\n"
           "ENERGY=12.5\nENERGY_R=25\nMAX_SPEED=250\nTHRUSTERS=30\nTURN_RATE=7\nCYBERNETIC=1\n"
           "ORGANIC=1\nRESILIANT=1\nGRAV=0\nDAMAGE_FLEE=1\nROTATING=1\nWEAPON1=EMPTY\nWEAPON2=EMPTY\n");
    WriteBattleFile(f, "ASTEROIDS=0\nPLANET_NAME=rock\nPLANET_X=410\nPLANET_Y=290\nPLANET_GRAV_FORCE=7\n", 2,
                    "[SHIP3]\nCLASS=GAMMA\nDESIG=ship3\nSIDE=3\nXPOS=11\nYPOS=22\nANGLE=90\nAI=1\nCREW=5\n"
                    "DAMAGE=33\nRACE=RB\n"
                    "[SHIP4]\nCLASS=GAMMA\nDESIG=Player1Ship\nSIDE=1\n");
    f.WriteBitmap("graphics/rock.img", 60, 60, 0x404040);
    TMelee& m = Battle();
    ASSERT_EQ(m.Objects.Count(), 6);
    const std::vector<std::string> keys = {"asteroid_0",  "planet", "player1ship",
                                           "player2ship", "ship3",  "Player1Ship"};
    for (int32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(m.Objects.Key(i), keys[static_cast<size_t>(i)]);
    }
    const TGameObject& planet = m.Objects[1];
    EXPECT_EQ(planet.Kind, Kind::Planet);
    EXPECT_EQ(planet.X, 410);
    EXPECT_EQ(planet.Y, 290);
    EXPECT_EQ(planet.ImageName, "planet");
    EXPECT_EQ(planet.GravityForce, 7);
    EXPECT_EQ(f.DXImageListM.Find("planet").Width(), 60);

    const TGameObject& g = m.Objects[4];
    EXPECT_EQ(g.Kind, Kind::Ship);
    EXPECT_EQ(g.Side, 2) << "SIDE 3 is side 2";
    EXPECT_EQ(g.X, 11);
    EXPECT_EQ(g.Y, 22);
    EXPECT_DOUBLE_EQ(g.Heading, 90 / 1.411);
    EXPECT_EQ(g.SpriteAngle, 90);
    EXPECT_TRUE(g.ComputerPiloted);
    EXPECT_EQ(g.ImageName, "ship3");
    EXPECT_EQ(g.BaseImage, "ship3");
    EXPECT_EQ(g.ShipClass, "GAMMA");
    EXPECT_EQ(g.DisplayName, "Gamma");
    EXPECT_EQ(g.TurnRate, 7);
    EXPECT_DOUBLE_EQ(g.ThrustPower, 0.3);
    EXPECT_EQ(g.SpawnDelay, 1);
    EXPECT_EQ(g.MaxStructure, 60.5);
    EXPECT_EQ(g.Structure, 33);
    EXPECT_EQ(g.MaxCrew, 20);
    EXPECT_EQ(g.Crew, 5);
    EXPECT_EQ(g.MaxEnergy, 12.5);
    EXPECT_EQ(g.Energy, 0) << "a fraction read as an integer is its default";
    EXPECT_DOUBLE_EQ(g.EnergyRegen, 0.25);
    EXPECT_DOUBLE_EQ(g.MaxSpeed, 2.5);
    EXPECT_TRUE(g.Cybernetic && g.Organic && g.Resiliant && g.DamageFlee && g.Rotating);
    EXPECT_FALSE(g.GravityAffected);
    EXPECT_FALSE(g.Starbase);
    ASSERT_TRUE(g.Weapon1 && g.Weapon2);
    EXPECT_EQ(g.Weapon1->Side, 0) << "the empty weapon keeps no side";

    const TGameObject& full = m.Objects[2];
    EXPECT_EQ(full.Structure, 100) << "DAMAGE 0 is the full structure";
    EXPECT_EQ(full.Crew, 20);
    EXPECT_EQ(full.Energy, 50);

    // Names and logos come only with the exact flagship names.
    EXPECT_EQ(m.Side1Name, "Alpha League");
    EXPECT_EQ(m.Side2Name, "Beta Swarm");
    for (const char* logo : {"race1logo", "race1logo_small", "race2logo", "race2logo_small"}) {
        EXPECT_GE(f.DXImageListM.IndexOf(logo), 0) << logo;
    }
    // The firing picture only where its file is.
    EXPECT_GE(f.DXImageListM.IndexOf("player2ship_fr"), 0);
    EXPECT_LT(f.DXImageListM.IndexOf("player1ship_fr"), 0);
    EXPECT_EQ(m.Phase, 0);
    EXPECT_EQ(m.Zoom, 1);
    EXPECT_EQ(m.SpriteDivisor, 3);
    EXPECT_TRUE(m.Lock1 && m.Lock2);
    EXPECT_EQ(m.PromptCounter, 51);
    EXPECT_EQ(m.PromptColor, 0xFFFFFF);
}

TEST_F(MeleeCreateTest, AsteroidCountsAndTheirBounds) {
    struct Case {
        std::string misc;
        int32_t asteroids;
        size_t reports;
    };
    const std::vector<Case> cases = {
        {"", 0, 0},
        {"ASTEROIDS=-1\n", 0, 0},
        {"ASTEROIDS=-7\n", 0, 0},
        {"ASTEROIDS=0\n", 1, 0},
        {"ASTEROIDS=39\n", 40, 0},
        {"ASTEROIDS=199\n", 200, 0},
        {"ASTEROIDS=2000000000\n", 200, 1},
    };
    for (const Case& c : cases) {
        f.Errors.Clear();
        WriteBattleFile(f, c.misc);
        auto m = Build();
        EXPECT_EQ(m->Objects.Count(), c.asteroids + 2) << c.misc;
        EXPECT_EQ(f.Errors.Reports().size(), c.reports) << c.misc;
        for (int32_t i = 0; i < c.asteroids; ++i) {
            const TGameObject& a = m->Objects[i];
            ASSERT_TRUE(a.X >= 40 && a.X <= 759 && a.Y >= 40 && a.Y <= 559) << c.misc;
            ASSERT_TRUE(a.Spin == -2 || a.Spin == -1 || a.Spin == 1 || a.Spin == 2);
            const double speed = std::sqrt(a.VX * a.VX + a.VY * a.VY);
            ASSERT_TRUE(speed > 0.99 && speed < 3.01) << speed;
        }
    }
}

TEST_F(MeleeCreateTest, MoreThanSixtyFourShipSectionsAreCut) {
    std::string extra;
    for (int n = 3; n <= 70; ++n) {
        extra +=
            "[SHIP" + std::to_string(n) + "]\nCLASS=ALPHA\nDESIG=ship" + std::to_string(n) + "\nSIDE=1\n";
    }
    WriteBattleFile(f, "", 68, extra);
    TMelee& m = Battle();
    EXPECT_EQ(m.Objects.Count(), 64);
    ASSERT_EQ(f.Errors.Reports().size(), 1u);
    EXPECT_EQ(f.Errors.Reports()[0], "TOTAL_SHIPS=70 in battle.kvl is cut to 64");
}

TEST_F(MeleeCreateTest, TheMusicIsPickedAfterTheStarsAndPlayedOnlyWhenThisBattleLoadedIt) {
    f.WriteWave("sounds/music/first.wav");
    f.WriteWave("sounds/music/second.wav");
    f.WriteText("sounds/music/music.kvl", "[BATTLE]\nfirst=1\nsecond=1\nthird=1\n");
    f.WriteWave("sounds/music/third.wav");
    std::vector<int> picks(3, 0);
    for (uint64_t seed = 0; seed < 30; ++seed) {
        Rng r(seed);
        for (int k = 0; k < 351 * 3; ++k) {
            r.Next();
        }
        const int pick = r.Random(3);
        ++picks[static_cast<size_t>(pick)];
        auto m = Build(seed);
        ASSERT_TRUE(m->MusicLoaded());
        const int index = f.DXWaveList.IndexOf("MeleeMusic");
        const std::string want =
            std::vector<std::string>{"first", "second", "third"}[static_cast<size_t>(pick)];
        EXPECT_EQ(f.Audio->Files()[static_cast<size_t>(f.Audio->Files().size() - 1)].stem(), want);
        EXPECT_TRUE(f.DXWaveList.Looped(index));
    }
    EXPECT_GT(picks[0], 0);
    EXPECT_GT(picks[1], 0);
    EXPECT_GT(picks[2], 0);
}

} // namespace
} // namespace zt::test
