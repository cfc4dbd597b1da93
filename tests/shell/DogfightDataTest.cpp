// The dogfight set-up on the shipped game folder: its carousels, the opening selection, every
// carousel turned once round by its buttons, and a battle file for two of its ships.

#include "tests/shell/DogfightTestData.h"

#include "common/IniFile.h"

#include <gtest/gtest.h>

namespace zt::test {
namespace {

class DogfightDataTest : public DogfightFixture, public ::testing::Test {
protected:
    void SetUp() override {
        f.CopyBuiltGameFolder();
        f.Start();
        Enter(f, 4);
    }
};

TEST_F(DogfightDataTest, OffersTheBaseDataThenTheAddOnAndOpensOnTheGuard) {
    std::vector<std::string> keys;
    for (int i = 0; i < D().Objects.Count(); ++i) {
        keys.push_back(D().Objects.Key(i));
    }
    const std::vector<std::string> want = {"Sylvar",       "Maradun",
                                           "Kryos",        "Ashkar",
                                           "Nereth",       "Tholos",
                                           "NOPLANET",     "TFG_LANCER",
                                           "TFG_BULWARK",  "SES_PATHFINDER",
                                           "SES_WARDEN",   "VRK_STINGER",
                                           "VRK_MAW",      "KTH_SHARD",
                                           "KTH_PRISM",    "DRN_RAM",
                                           "DRN_FORGE",    "AUX_NODE",
                                           "AUX_NEXUS",    "SES_AEGIS",
                                           "SES_LIFELINE", "KTH_SPIRE",
                                           "KTH_WEAVER",   "KTH_LANCET",
                                           "AUX_PYRE",     "AUX_RECLAIMER",
                                           "TFG_TRIDENT",  "TFG_HARRIER",
                                           "VRK_LEECH",    "VRK_SPOREPOD",
                                           "DRN_BARGE",    "DRN_HAULER",
                                           "TFG",          "SES",
                                           "VRK",          "KTH",
                                           "DRN",          "AUX",
                                           "OSS_SKIMMER",  "OSS_ARK",
                                           "OSS"};
    EXPECT_EQ(keys, want) << "the launched Wasp and Sporeling are not offered";
    EXPECT_EQ(D().MaxPlanet, 6);
    EXPECT_EQ(D().MaxShip, 26);
    EXPECT_EQ(D().MaxRace, 6);
    EXPECT_EQ(D().Objects.Find("OSS_ARK")->Prefix, "add-ons\\ossuan_");
    EXPECT_EQ(D().Objects.Find("OSS")->ImageName, "race6");
    EXPECT_EQ(D().SelRace, "TFG");
    EXPECT_EQ(D().SelShip, "TFG_LANCER");
    EXPECT_EQ(D().SelPlanet, "NOPLANET");
    EXPECT_EQ(D().RaceLines.front(), "Terran Frontier Guard");
    EXPECT_EQ(D().ShipLines.front(), "Lancer Interceptor");
    for (int i = 0; i < D().Objects.Count(); ++i) {
        const TScreenObject& o = D().Objects.Object(i);
        const int box = o.Kind == TScreenObject::KindPlanet ? 100
                        : o.Kind == TScreenObject::KindRace ? 50
                                                            : 43;
        EXPECT_GT(o.Width, 0) << keys[static_cast<size_t>(i)];
        EXPECT_LE(o.Width, box) << keys[static_cast<size_t>(i)];
        EXPECT_LE(o.Height, box) << keys[static_cast<size_t>(i)];
    }
    f.Tick(3);
    EXPECT_TRUE(f.Errors.Reports().empty()) << f.Errors.Reports().front();
}

TEST_F(DogfightDataTest, EveryCarouselTurnsOnceRoundAndABattleIsWritten) {
    const std::vector<std::pair<std::string, int>> turns = {{"PlanetsLeft", 7}, {"PlanetsRight", 7},
                                                            {"RacesLeft", 7},   {"RacesRight", 7},
                                                            {"ShipsLeft", 14},  {"ShipsRight", 14}};
    for (const auto& [button, count] : turns) {
        for (int i = 0; i < count; ++i) {
            Press(button);
            f.Tick(2);
            const TScreenObject* ship = D().Objects.Find(D().SelShip);
            ASSERT_NE(ship, nullptr) << button;
            if (D().Objects.Find(ship->Race) != nullptr) {
                EXPECT_EQ(D().SelRace, ship->Race) << button << " " << D().SelShip;
            }
        }
    }
    EXPECT_EQ(D().SelShip, "TFG_LANCER") << "once round and back";
    Press("Plus1");
    Press("RacesRight"); // SES: its Pathfinder
    Press("Plus4");
    Press("Start");
    const IniFile battle(f.Path("battle.kvl"));
    EXPECT_EQ(battle.ReadString("SHIP1", "CLASS", ""), "TFG_LANCER");
    EXPECT_EQ(battle.ReadString("SHIP2", "CLASS", ""), "SES_PATHFINDER");
    EXPECT_EQ(battle.ReadString("SHIP2", "RACE", ""), "SES");
    EXPECT_EQ(D().SlotName4, "Pathfinder Scout");
    EXPECT_EQ(f.Form().ActiveScreen, Screen::Battle);
    // Until the shipped data has a weapon file, the battle reports the weapons it cannot fit.
    for (const std::string& text : f.Errors.Reports()) {
        EXPECT_TRUE(text.starts_with("Weapon '")) << text;
    }
}

} // namespace
} // namespace zt::test
