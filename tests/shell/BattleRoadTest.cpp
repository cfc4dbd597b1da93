// A dogfight on the shipped game folder from its set-up through the intro, a fight in which a ship dies
// and the results back to the set-up, as a player goes; and the same road with pictures missing from
// the folder, on which every frame is still drawn and shown.

#include "tests/shell/DogfightTestData.h"

#include "common/IniFile.h"
#include "common/VirtualKeys.h"
#include "game/combat/ztMelee.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zt::test {
namespace {

class BattleRoadTest : public DogfightFixture, public ::testing::Test {
protected:
    void SetUp() override {
        f.CopyBuiltGameFolder();
        f.UseText();
        f.Display.OnEvent = [this](std::string_view event) { presents += event == "present" ? 1 : 0; };
    }

    void SetUpTheFight() {
        f.Start();
        // The computer side flies and fights now: on some clock seeds one of its ships crashes before
        // the test breaks it up, so the fight is drawn from a fixed seed.
        f.Form().Random.ForceSeed(1);
        Enter(f, Screen::DogfightSetup);
        Press("PlanetsRight"); // a planet instead of open space
        Press("AstRight");
        Press("AstRight");
        Press("Plus1");
        Press("RacesRight"); // the next race's first ship
        Press("Plus4");
        Press("Plus5");
        f.Tick(20); // the carousels come to rest
    }

    // Frames until the battle shows its results, at most limit.
    int FightUntilTheResults(int limit) {
        int frames = 0;
        while (f.Form().Melee && f.Form().Melee->Phase == 1 && frames < limit) {
            f.Tick();
            ++frames;
        }
        return frames;
    }

    TGameObject& Ship(std::string_view name) { return *f.Form().Melee->Objects.Find(name); }

    // Until the shipped data has a weapon file, a battle reports the weapons it cannot fit; nothing
    // else may be reported.
    void ExpectOnlyWeaponReports() {
        for (const std::string& text : f.Errors.Reports()) {
            EXPECT_TRUE(text.starts_with("Weapon '")) << text;
        }
    }

    int presents = 0;
};

TEST_F(BattleRoadTest, FromTheSetUpThroughAFightToItsResultsAndBack) {
    SetUpTheFight();
    TfmMain& form = f.Form();
    const std::string planet = D().SelPlanet;
    const std::string flagship1 = D().Objects.Key(D().Slot1);
    const std::string flagship2 = D().Objects.Key(D().Slot4);
    ASSERT_NE(planet, "NOPLANET");
    ASSERT_NE(flagship1, flagship2);

    Press("Start");
    ASSERT_EQ(form.ActiveScreen, Screen::Battle);
    ASSERT_TRUE(form.Melee);
    const IniFile battle(f.Path("battle.kvl"));
    EXPECT_EQ(battle.ReadString("MISC", "PLANET_NAME", ""), planet);
    EXPECT_EQ(battle.ReadInteger("MISC", "TOTAL_SHIPS", 0), 3);
    EXPECT_EQ(form.Melee->Phase, 0);
    f.Tick(5);
    EXPECT_EQ(form.Melee->Phase, 0) << "the intro waits for a key";
    EXPECT_FALSE(f.Playing("MeleeMusic"));
    EXPECT_FALSE(f.Playing("MenuMusic"));

    f.Key(vk::Space);
    EXPECT_EQ(form.Melee->Phase, 1);
    EXPECT_TRUE(f.Playing("MeleeMusic"));
    f.Tick(30);
    EXPECT_EQ(form.Melee->Phase, 1);

    // Side 2's flagship and its support break up; the battle ends once they have exploded.
    Ship("player2ship").Structure = -1;
    Ship("ship3").Structure = -1;
    const int frames = FightUntilTheResults(200);
    ASSERT_EQ(form.Melee->Phase, 2) << "after " << frames << " frames";
    EXPECT_GT(frames, 12) << "the explosions run their twelve pictures first";
    EXPECT_EQ(form.Melee->Winner, 1);
    EXPECT_FALSE(f.Playing("MeleeMusic"));
    const int32_t salvage = form.Melee->Salvage;
    EXPECT_GT(salvage, 0);
    f.Tick(5);
    EXPECT_EQ(form.ActiveScreen, Screen::Battle) << "the results wait for Escape";

    f.Key(vk::Escape);
    EXPECT_EQ(form.ActiveScreen, Screen::DogfightSetup) << "at once";
    EXPECT_FALSE(form.Melee);
    EXPECT_TRUE(f.Playing("MenuMusic"));
    EXPECT_EQ(D().Objects.Key(D().Slot1), flagship1);
    EXPECT_EQ(D().Objects.Key(D().Slot4), flagship2);
    EXPECT_EQ(D().Objects.Key(D().Slot5), flagship2);
    EXPECT_EQ(D().Slot2, -1);
    EXPECT_EQ(D().AsteroidDensity, 2);
    EXPECT_EQ(D().SelPlanet, planet);
    EXPECT_FALSE(D().Side1AI);
    EXPECT_TRUE(D().Side2AI);

    const IniFile outcome(f.Path("outcome.kvl"));
    EXPECT_EQ(outcome.ReadSections(),
              (std::vector<std::string>{"OUTCOME", "player1ship", "player2ship", "ship3"}));
    EXPECT_EQ(outcome.ReadInteger("OUTCOME", "WINNING_SIDE", 0), 1);
    EXPECT_EQ(outcome.ReadInteger("OUTCOME", "SALVAGE", 0), salvage);
    EXPECT_EQ(outcome.ReadString("player1ship", "CLASS", ""), flagship1);
    EXPECT_EQ(outcome.ReadInteger("player1ship", "SIDE", 0), 1);
    EXPECT_GT(outcome.ReadInteger("player1ship", "DAMAGE", 0), 0);
    EXPECT_EQ(outcome.ReadString("player2ship", "CLASS", ""), flagship2);
    EXPECT_EQ(outcome.ReadInteger("player2ship", "SIDE", 0), 2);
    EXPECT_EQ(outcome.ReadInteger("player2ship", "DAMAGE", -1), 0);
    EXPECT_EQ(outcome.ReadInteger("ship3", "DAMAGE", -1), 0);

    // The set-up is as it was: the next start gives the same battle file but for its random numbers.
    f.Tick(3);
    Press("Start");
    EXPECT_EQ(form.ActiveScreen, Screen::Battle);
    EXPECT_EQ(IniFile(f.Path("battle.kvl")).ReadString("SHIP2", "CLASS", ""), flagship2);
    ExpectOnlyWeaponReports();
}

// Without the intro and results backgrounds and without a flagship's firing picture, each picture is
// reported once and every frame is still drawn and shown.
TEST_F(BattleRoadTest, MissingPicturesNeverStopAFrame) {
    for (const char* file : {"graphics/bbattle.img", "graphics/abattle.img", "ships/tfg_lancer_fr.img"}) {
        ASSERT_TRUE(std::filesystem::remove(f.Path(file))) << file;
    }
    SetUpTheFight();
    TfmMain& form = f.Form();
    ASSERT_EQ(D().Objects.Key(D().Slot1), "TFG_LANCER");
    Press("Start");
    ASSERT_EQ(form.ActiveScreen, Screen::Battle);
    auto frame = [&](int count) {
        const int before = presents;
        f.Tick(count);
        EXPECT_EQ(presents - before, count) << "every frame is shown";
    };
    frame(4);
    f.Key(vk::Space);
    Ship("player1ship").FiringFrames = 50;
    frame(20);
    Ship("player2ship").Structure = -1;
    Ship("ship3").Structure = -1;
    FightUntilTheResults(200);
    ASSERT_EQ(form.Melee->Phase, 2);
    frame(4);
    f.Key(vk::Escape);
    EXPECT_EQ(form.ActiveScreen, Screen::DogfightSetup);

    std::vector<std::string> others;
    for (const std::string& text : f.Errors.Reports()) {
        if (!text.starts_with("Weapon '")) {
            others.push_back(text);
        }
    }
    ASSERT_EQ(others.size(), 4u) << others.front();
    EXPECT_TRUE(others[0].starts_with("Cannot open file")) << others[0];
    EXPECT_TRUE(others[0].ends_with("bbattle.img")) << others[0];
    EXPECT_TRUE(others[1].ends_with("abattle.img")) << others[1];
    EXPECT_EQ(others[2], "Image 'bbattle' not found");
    EXPECT_EQ(others[3], "Image 'abattle' not found");
}

} // namespace
} // namespace zt::test
