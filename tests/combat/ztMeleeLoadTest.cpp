// Battles that cannot be built are refused with their error and leave nothing; absurd ship values run
// clean; "outcome.kvl" is written exactly.

#include "tests/combat/BattleFixture.h"

#include "common/Error.h"
#include "game/combat/BattleRunner.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zt::test {
namespace {

class MeleeLoadTest : public BattleFixture {
protected:
    std::string ReadFile(std::string_view relative) const {
        std::ifstream in(f.Path(relative), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(MeleeLoadTest, ABattleThatCannotBeBuiltRaisesItsErrorAndLeavesNothing) {
    struct Case {
        std::string name;
        std::function<void()> damage;
        std::string error;
    };
    const std::string flagships = "[SHIP1]\nCLASS=ALPHA\nDESIG=player1ship\nSIDE=1\nRACE=RA\n"
                                  "[SHIP2]\nCLASS=BETA\nDESIG=player2ship\nSIDE=2\nRACE=RB\n";
    auto battle = [&](const std::string& text) { f.WriteText("battle.kvl", text); };
    const std::vector<Case> cases = {
        {"ship picture", [&] { std::filesystem::remove(f.Path("ships/beta.img")); }, "Cannot open file"},
        {"race logo", [&] { std::filesystem::remove(f.Path("graphics/logo_ra_small.img")); },
         "Cannot open file"},
        {"planet picture", [&] { battle("[MISC]\nTOTAL_SHIPS=2\nPLANET_NAME=nowhere\n" + flagships); },
         "Cannot open file"},
        {"firing picture that is a folder",
         [&] { std::filesystem::create_directories(f.Path("ships/alpha_fr.img")); }, "Cannot open file"},
        {"class",
         [&] {
             battle("[MISC]\nTOTAL_SHIPS=2\n[SHIP1]\nCLASS=ALPHA\nDESIG=player1ship\nSIDE=1\nRACE=RA\n"
                    "[SHIP2]\nCLASS=OMEGA\nDESIG=player2ship\nSIDE=2\nRACE=RB\n");
         },
         "Ship class 'OMEGA' not found in data\\ships.kvl"},
        {"add-on class",
         [&] {
             battle("[MISC]\nTOTAL_SHIPS=2\n[SHIP1]\nCLASS=ALPHA\nDESIG=player1ship\nSIDE=1\nRACE=RA\n"
                    "PREFIX=add-ons\\x_\n[SHIP2]\nCLASS=BETA\nDESIG=player2ship\nRACE=RB\n");
         },
         "Ship class 'ALPHA' not found in data\\add-ons\\x_ships.kvl"},
        {"prefix leaving the folder",
         [&] {
             battle("[MISC]\nTOTAL_SHIPS=2\n[SHIP1]\nCLASS=ALPHA\nDESIG=player1ship\nSIDE=1\nRACE=RA\n"
                    "PREFIX=..\\..\\\n[SHIP2]\nCLASS=BETA\nDESIG=player2ship\nRACE=RB\n");
         },
         "Ship class 'ALPHA' not found in data\\..\\..\\ships.kvl"},
        {"no player1ship",
         [&] { battle("[MISC]\nTOTAL_SHIPS=1\n[SHIP1]\nCLASS=BETA\nDESIG=player2ship\nRACE=RB\n"); },
         "Ship 'player1ship' not found in battle.kvl"},
        {"no player2ship",
         [&] { battle("[MISC]\nTOTAL_SHIPS=1\n[SHIP1]\nCLASS=ALPHA\nDESIG=player1ship\nSIDE=1\nRACE=RA\n"); },
         "Ship 'player2ship' not found in battle.kvl"},
        {"no battle file", [&] { std::filesystem::remove(f.Path("battle.kvl")); },
         "Ship 'player1ship' not found in battle.kvl"},
        {"empty DESIG", [&] { battle("[MISC]\nTOTAL_SHIPS=3\n" + flagships + "[SHIP3]\nCLASS=ALPHA\n"); },
         "Ship SHIP3 of battle.kvl has no usable DESIG ('')"},
        {"DESIG with a bracket",
         [&] { battle("[MISC]\nTOTAL_SHIPS=3\n" + flagships + "[SHIP3]\nCLASS=ALPHA\nDESIG=a]b\n"); },
         "Ship SHIP3 of battle.kvl has no usable DESIG ('a]b')"},
        {"DESIG with an equals sign",
         [&] { battle("[MISC]\nTOTAL_SHIPS=3\n" + flagships + "[SHIP3]\nCLASS=ALPHA\nDESIG=[x=1\n"); },
         "Ship SHIP3 of battle.kvl has no usable DESIG ('[x=1')"},
        {"weapon colour", [&] { f.WriteText("data/weapons.kvl", "[EMPTY]\nTrailColor=clPink\n"); },
         "'clPink' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.Errors.Clear();
        WriteBattleData(f);
        WriteBattleFile(f);
        std::filesystem::remove_all(f.Path("ships/alpha_fr.img"));
        std::filesystem::remove(f.Path("data/weapons.kvl"));
        f.WriteText("outcome.kvl", "[OUTCOME]\nWINNING_SIDE=1\n");
        c.damage();
        std::unique_ptr<TMelee> m;
        try {
            m = Build();
            ADD_FAILURE() << "built";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
        }
        EXPECT_FALSE(m);
        EXPECT_EQ(ReadFile("outcome.kvl"), "[OUTCOME]\nWINNING_SIDE=1\n") << "no outcome written";
    }
}

// Values no data set should hold still give a battle that runs and ends clean (the sanitizers watch).
TEST_F(MeleeLoadTest, AbsurdShipValuesRunClean) {
    const std::string huge =
        "[HUGE]\nRACE=RA\nBMP_IMAGE=alpha\nSTRUCTURE=1e300\nCREW=1e300\nENERGY=2147483647\n"
        "ENERGY_R=2147483647\nMAX_SPEED=2147483647\nTHRUSTERS=2147483647\n"
        "TURN_RATE=2147483647\nCYBERNETIC=1\nORGANIC=1\nROTATING=1\nWEAPON1=EMPTY\n"
        "WEAPON2=EMPTY\n"
        "[TINY]\nRACE=RB\nBMP_IMAGE=beta\nSTRUCTURE=-1e300\nCREW=-5\nENERGY=-2147483648\n"
        "ENERGY_R=-2147483648\nMAX_SPEED=-2147483648\nTHRUSTERS=-2147483648\n"
        "TURN_RATE=-2147483648\nCYBERNETIC=1\nWEAPON1=EMPTY\nWEAPON2=EMPTY\n";
    WriteBattleData(f, huge);
    f.WriteText("data/weapons.kvl", "[EMPTY]\nReloadTime=2147483647\n");
    f.WriteText("battle.kvl",
                "[MISC]\nTOTAL_SHIPS=4\nASTEROIDS=20\nPLANET_NAME=rock\nPLANET_X=2147483647\n"
                "PLANET_Y=-2147483648\nPLANET_GRAV_FORCE=2147483647\n"
                "[SHIP1]\nCLASS=HUGE\nDESIG=player1ship\nSIDE=1\nXPOS=2147483647\nYPOS=-2147483648\n"
                "ANGLE=2147483647\nRACE=RA\nCREW=-2147483648\nDAMAGE=2147483647\n"
                "[SHIP2]\nCLASS=TINY\nDESIG=player2ship\nSIDE=2\nANGLE=-2147483648\nRACE=RB\n"
                "[SHIP3]\nCLASS=HUGE\nDESIG=ship3\nSIDE=2\nXPOS=400\nYPOS=300\nAI=1\n"
                "[SHIP4]\nCLASS=TINY\nDESIG=ship4\nSIDE=1\nXPOS=401\nYPOS=300\nAI=1\n");
    f.WriteBitmap("graphics/rock.img", 60, 60, 0x404040);
    TMelee& m = Battle();
    m.Phase = 1;
    f.DXInput.SetKey(15, 0, 'D');
    f.DXInput.SetKey(16, 0, 'W');
    f.DXInput.KeyDown('D');
    f.DXInput.KeyDown('W');
    for (int frame = 0; frame < 400 && m.Phase == 1; ++frame) {
        m.Update();
        m.Draw();
    }
    m.WriteOutcome();
    EXPECT_TRUE(std::filesystem::exists(f.Path("outcome.kvl")));
}

TEST_F(MeleeLoadTest, TheOutcomeIsWrittenExactly) {
    WriteBattleFile(f, "ASTEROIDS=0\n", 3,
                    "[SHIP3]\nCLASS=ALPHA\nDESIG=ship3\nSIDE=1\n"
                    "[SHIP4]\nCLASS=BETA\nDESIG=ship4\nSIDE=2\n"
                    "[SHIP5]\nCLASS=BETA\nDESIG=SHIP3\nSIDE=2\n");
    f.WriteText("outcome.kvl", "[OLD]\nKEY=1\n");
    TMelee& m = Battle();
    m.Winner = 1;
    m.Salvage = 17;
    P1().Structure = 40.5; // halves to even
    P1().Crew = 3.5;
    P2().Side = 1; // captured
    P2().Structure = -12;
    P2().Crew = -0.4;
    TGameObject& ship4 = *m.Objects.Find("ship4");
    ship4.Kind = Kind::Projectile; // still exploding
    ship4.OnHit = THitHook::ShipExplosion(m);
    ship4.Structure = 5;
    ship4.Crew = 9;
    ASSERT_EQ(m.Objects.Key(5), "SHIP3");
    EXPECT_EQ(m.Objects.Find("SHIP3"), &m.Objects[3]) << "the first of the same key, whatever its case";
    m.Objects[5].Crew = 2;
    m.WriteOutcome();
    EXPECT_EQ(ReadFile("outcome.kvl"), "[OUTCOME]\nWINNING_SIDE=1\nSALVAGE=17\n"
                                       "\n[player1ship]\nSIDE=1\nDAMAGE=40\nCREW=4\nCLASS=ALPHA\n"
                                       "\n[player2ship]\nSIDE=1\nDAMAGE=0\nCREW=0\nCLASS=BETA\n"
                                       "\n[ship3]\nSIDE=2\nDAMAGE=80\nCREW=2\nCLASS=BETA\n"
                                       "\n[ship4]\nSIDE=2\nDAMAGE=0\nCREW=9\nCLASS=BETA\n");
    for (uint8_t winner : {0, 3}) {
        m.Winner = winner;
        m.WriteOutcome();
        EXPECT_EQ(ReadFile("outcome.kvl").rfind("[OUTCOME]\nWINNING_SIDE=0\n", 0), 0u);
    }
}

} // namespace
} // namespace zt::test
