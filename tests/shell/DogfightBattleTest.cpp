// The dogfight set-up's start button: the "battle.kvl" it writes (keys, values, order, random
// numbers), the set-ups it refuses, and the hand-over to the battle and back.

#include "tests/shell/DogfightTestData.h"

#include "common/IniFile.h"
#include "common/Rng.h"
#include "common/VirtualKeys.h"
#include "game/combat/ztMelee.h"

#include <gtest/gtest.h>

#include <fstream>

namespace zt::test {
namespace {

constexpr uint64_t kSeed = 4242;

class DogfightBattleTest : public DogfightFixture, public ::testing::Test {
protected:
    void SetUp() override {
        WriteDogfightData(f);
        f.Start();
        Enter(f, 4);
        f.Form().Random.ForceSeed(kSeed);
    }

    void Fill(int32_t& slot, std::string& name, int index) { D().AssignSlot(slot, name, index); }

    // Every key of the written file as "SECTION.KEY=value", in file order.
    std::vector<std::string> Written() const {
        std::vector<std::string> out;
        const IniFile file(f.Path("battle.kvl"));
        for (const std::string& section : file.ReadSections()) {
            for (const std::string& key : file.ReadSection(section)) {
                out.push_back(section + "." + key + "=" + file.ReadString(section, key, ""));
            }
        }
        return out;
    }

    std::vector<std::string> Sections() const { return IniFile(f.Path("battle.kvl")).ReadSections(); }

    std::string Value(std::string_view section, std::string_view key) const {
        return IniFile(f.Path("battle.kvl")).ReadString(section, key, "<none>");
    }
};

TEST_F(DogfightBattleTest, AKnownSetUpWritesExactlyThisBattle) {
    D().SelectPlanet("P0");
    ASSERT_EQ(D().SelPlanet, "P0");
    D().AsteroidDensity = 7;
    Fill(D().Slot1, D().SlotName1, df::TFG_ONE);
    Fill(D().Slot4, D().SlotName4, df::RB_ONE);
    Fill(D().Slot3, D().SlotName3, df::TFG_TWO);
    Fill(D().Slot6, D().SlotName6, df::EXT_ONE);
    Press("Start");

    Rng expected(kSeed);
    const int32_t planetX = 200 + expected.Random(400);
    const int32_t planetY = 150 + expected.Random(300);
    const int32_t y1 = 100 + expected.Random(400);
    const int32_t y2 = 100 + expected.Random(400);
    const int32_t y3 = 100 + expected.Random(600);
    const int32_t y4 = 100 + expected.Random(600);
    auto ship = [](int n, const std::string& cls, const std::string& desig, int x, int32_t y, int angle,
                   int side, int ai, const std::string& race, const std::string& prefix) {
        const std::string s = "SHIP" + std::to_string(n) + ".";
        return std::vector<std::string>{s + "CLASS=" + cls,
                                        s + "DESIG=" + desig,
                                        s + "XPOS=" + std::to_string(x),
                                        s + "YPOS=" + std::to_string(y),
                                        s + "ANGLE=" + std::to_string(angle),
                                        s + "SIDE=" + std::to_string(side),
                                        s + "AI=" + std::to_string(ai),
                                        s + "RACE=" + race,
                                        s + "PREFIX=" + prefix};
    };
    std::vector<std::string> want = {"MISC.TOTAL_SHIPS=4",
                                     "MISC.ASTEROIDS=6",
                                     "MISC.PLANET_NAME=P0",
                                     "MISC.PLANET_X=" + std::to_string(planetX),
                                     "MISC.PLANET_Y=" + std::to_string(planetY),
                                     "MISC.PLANET_GRAV_FORCE=10"};
    for (const auto& rows : {ship(1, "TFG_ONE", "player1ship", 50, y1, 90, 1, 0, "TFG", ""),
                             ship(2, "RB_ONE", "player2ship", 750, y2, 270, 2, 1, "RB", ""),
                             ship(3, "TFG_TWO", "ship3", 50, y3, 90, 1, 1, "TFG", ""),
                             ship(4, "EXT_ONE", "ship4", 750, y4, 270, 2, 1, "EXT", "add-ons\\ext_")}) {
        want.insert(want.end(), rows.begin(), rows.end());
    }
    EXPECT_EQ(Written(), want);
    // Only the test data's weapon slots, which name no class the battle has.
    EXPECT_EQ(f.Errors.Reports(), (std::vector<std::string>{"Weapon 'CANNON' has an unknown class ''",
                                                            "Weapon 'DART' has an unknown class ''",
                                                            "Weapon '' not found in data\\weapons.kvl"}));
    // The battle reseeds when it is built, so it draws the same numbers from the same file again.
    const uint32_t next = f.Form().Random.Next();
    f.Form().Melee = std::make_unique<TMelee>(f.Form().Parts());
    EXPECT_EQ(f.Form().Random.Next(), next);
}

TEST_F(DogfightBattleTest, StartHandsOverToTheBattleAtOnceAndTheSetUpSurvivesIt) {
    Fill(D().Slot1, D().SlotName1, df::TFG_ONE);
    Fill(D().Slot4, D().SlotName4, df::RB_ONE);
    D().AsteroidDensity = 3;
    Press("Start");
    EXPECT_EQ(f.Form().ActiveScreen, Screen::Battle) << "no fade";
    EXPECT_EQ(f.Form().MeleeReturnScreen, Screen::DogfightSetup);
    ASSERT_TRUE(f.Form().Melee);
    EXPECT_EQ(f.Form().Melee->Phase, 0);

    f.Form().Melee->Phase = 2;
    f.Key(vk::Escape);
    EXPECT_EQ(f.Form().ActiveScreen, Screen::DogfightSetup);
    EXPECT_EQ(D().Slot1, df::TFG_ONE);
    EXPECT_EQ(D().Slot4, df::RB_ONE);
    EXPECT_EQ(D().SlotName4, "Bee One");
    EXPECT_EQ(D().AsteroidDensity, 3);
    EXPECT_EQ(D().SelShip, "TFG_ONE");
}

// Which sections the slots give: supports numbered 3 on in the order slot 2, 5, 3, 6, always flown by
// the computer; the side flags decide only the flagships.
TEST_F(DogfightBattleTest, SupportsAreNumberedWithoutGapsInSlotOrderTwoFiveThreeSix) {
    struct Case {
        std::vector<int> supports; // slot numbers filled besides 1 and 4
        std::vector<std::string> sections;
        std::vector<std::string> desigSlots; // "ship3=6": which slot's ship each section holds
    };
    const std::vector<Case> cases = {
        {{}, {"MISC", "SHIP1", "SHIP2"}, {}},
        {{6}, {"MISC", "SHIP1", "SHIP2", "SHIP3"}, {"SHIP3=6"}},
        {{2, 3, 5, 6},
         {"MISC", "SHIP1", "SHIP2", "SHIP3", "SHIP4", "SHIP5", "SHIP6"},
         {"SHIP3=2", "SHIP4=5", "SHIP5=3", "SHIP6=6"}},
    };
    // A distinct ship per slot, so the section shows which slot it came from.
    const std::array<int, 6> shipOfSlot = {df::TFG_ONE, df::TFG_TWO, df::RB_ONE,
                                           df::RC_ONE,  df::ORPHAN,  df::RD_ONE};
    const std::array<int32_t*, 6> slots = {&D().Slot1, &D().Slot2, &D().Slot3,
                                           &D().Slot4, &D().Slot5, &D().Slot6};
    const std::array<std::string*, 6> names = {&D().SlotName1, &D().SlotName2, &D().SlotName3,
                                               &D().SlotName4, &D().SlotName5, &D().SlotName6};
    D().SetAI(false, false);
    for (const Case& c : cases) {
        for (int n = 1; n <= 6; ++n) {
            const bool filled =
                n == 1 || n == 4 || std::find(c.supports.begin(), c.supports.end(), n) != c.supports.end();
            Fill(*slots[n - 1], *names[n - 1], filled ? shipOfSlot[n - 1] : -1);
        }
        Enter(f, 4);
        Press("Start");
        ASSERT_EQ(Sections(), c.sections);
        EXPECT_EQ(Value("MISC", "TOTAL_SHIPS"), std::to_string(c.sections.size() - 1));
        EXPECT_EQ(Value("SHIP1", "AI"), "0");
        EXPECT_EQ(Value("SHIP2", "AI"), "0");
        EXPECT_EQ(Value("SHIP2", "CLASS"), "RC_ONE");
        for (const std::string& entry : c.desigSlots) {
            const std::string section = entry.substr(0, 5);
            const int slot = std::stoi(entry.substr(6));
            const bool side1 = slot == 2 || slot == 3;
            EXPECT_EQ(Value(section, "CLASS"), D().Objects.Key(shipOfSlot[slot - 1])) << entry;
            EXPECT_EQ(Value(section, "DESIG"), "ship" + section.substr(4)) << entry;
            EXPECT_EQ(Value(section, "SIDE"), side1 ? "1" : "2") << entry;
            EXPECT_EQ(Value(section, "XPOS"), side1 ? "50" : "750") << entry;
            EXPECT_EQ(Value(section, "ANGLE"), side1 ? "90" : "270") << entry;
            EXPECT_EQ(Value(section, "AI"), "1") << entry;
            const int y = std::stoi(Value(section, "YPOS"));
            EXPECT_GE(y, 100);
            EXPECT_LT(y, 700);
        }
    }
}

TEST_F(DogfightBattleTest, OpenSpaceWritesNoPlanetKeysAndDensityZeroNoAsteroids) {
    Fill(D().Slot1, D().SlotName1, df::TFG_ONE);
    Fill(D().Slot4, D().SlotName4, df::RB_ONE);
    ASSERT_EQ(D().SelPlanet, "NOPLANET");
    Press("Start");
    EXPECT_EQ(Value("MISC", "ASTEROIDS"), "-1");
    for (const char* key : {"PLANET_NAME", "PLANET_X", "PLANET_Y", "PLANET_GRAV_FORCE"}) {
        EXPECT_EQ(Value("MISC", key), "<none>") << key;
    }
    EXPECT_EQ(Value("SHIP1", "CREW"), "<none>");
    EXPECT_EQ(Value("SHIP1", "DAMAGE"), "<none>");

    // The other end of the density range, and the next start reseeds: the same numbers again.
    const std::string y1 = Value("SHIP1", "YPOS");
    Enter(f, 4);
    D().AsteroidDensity = 40;
    Press("Start");
    EXPECT_EQ(Value("MISC", "ASTEROIDS"), "39");
    EXPECT_EQ(Value("SHIP1", "YPOS"), y1);
}

TEST_F(DogfightBattleTest, WithoutBothFlagshipsTheOldFileIsGoneAndTheScreenStays) {
    for (int missing : {1, 4}) {
        f.WriteText("battle.kvl", "[MISC]\nTOTAL_SHIPS=2\n");
        Fill(D().Slot1, D().SlotName1, missing == 1 ? -1 : df::TFG_ONE);
        Fill(D().Slot4, D().SlotName4, missing == 4 ? -1 : df::RB_ONE);
        Fill(D().Slot2, D().SlotName2, df::TFG_TWO);
        Fill(D().Slot5, D().SlotName5, df::RB_ONE);
        Press("Start");
        EXPECT_FALSE(std::filesystem::exists(f.Path("battle.kvl"))) << missing;
        EXPECT_EQ(f.Form().ActiveScreen, Screen::DogfightSetup) << missing;
        EXPECT_FALSE(f.Form().Melee) << missing;
        Settle(f);
        EXPECT_EQ(f.Form().ActiveScreen, Screen::DogfightSetup) << missing;
    }
    EXPECT_TRUE(f.Errors.Reports().empty()) << f.Errors.Reports().front();
}

// A battle that cannot be built (here: a flagship's race logo is missing) is reported, and the set-up
// stays as it was.
TEST_F(DogfightBattleTest, AStartWhoseBattleCannotBeBuiltLeavesTheSetUpShowingItsError) {
    std::filesystem::remove(f.Path("graphics/logo_RB.img"));
    Fill(D().Slot1, D().SlotName1, df::TFG_ONE);
    Fill(D().Slot4, D().SlotName4, df::RB_ONE);
    f.Form().MeleeReturnScreen = Screen::Campaign;
    Press("Start");
    ASSERT_FALSE(f.Errors.Reports().empty());
    EXPECT_EQ(f.Errors.Reports().back().rfind("Cannot open file", 0), 0u) << f.Errors.Reports().back();
    EXPECT_EQ(f.Errors.Shown().back(), f.Errors.Reports().back()) << "the player is told";
    EXPECT_FALSE(f.Form().Melee);
    EXPECT_EQ(f.Form().MeleeReturnScreen, Screen::Campaign);
    Settle(f);
    EXPECT_EQ(f.Form().ActiveScreen, Screen::DogfightSetup);
    EXPECT_EQ(D().Slot1, df::TFG_ONE);
    EXPECT_EQ(D().Slot4, df::RB_ONE);
    EXPECT_FALSE(std::filesystem::exists(f.Path("outcome.kvl")));
}

// A battle file that cannot be written is reported and no battle starts on a file that is not there.
TEST_F(DogfightBattleTest, AnUnwritableBattleFileIsReportedAndNoBattleStarts) {
    std::filesystem::create_directories(f.Path("battle.kvl/inside"));
    Fill(D().Slot1, D().SlotName1, df::TFG_ONE);
    Fill(D().Slot4, D().SlotName4, df::RB_ONE);
    Press("Start");
    ASSERT_EQ(f.Errors.Reports().size(), 1u);
    EXPECT_EQ(f.Errors.Reports()[0].rfind("Unable to write to ", 0), 0u) << f.Errors.Reports()[0];
    EXPECT_FALSE(f.Form().Melee);
    EXPECT_EQ(f.Form().ActiveScreen, Screen::DogfightSetup);
}

} // namespace
} // namespace zt::test
