// Saving into a slot and loading it again: the files as written, a round trip through a game changed as
// play changes it, the slot's index entry, and failures that must leave the slot and the index alone.
#include "common/IniFile.h"
#include "common/IniWriter.h"
#include "game/campaign/ztGameMainDates.h"
#include "tests/campaign/CampaignFixture.h"
#include "tests/support/FailingRename.h"

#include <gmock/gmock.h>

#include <optional>
#include <set>

namespace zt::test {
namespace {

namespace fs = std::filesystem;

// Text shaped as the pattern: "9" stands for a digit, every other character for itself.
bool Shaped(const std::string& text, std::string_view pattern) {
    if (text.size() != pattern.size()) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        if (pattern[i] == '9' ? (text[i] < '0' || text[i] > '9') : text[i] != pattern[i]) {
            return false;
        }
    }
    return true;
}

class SaveTest : public CampaignTest {
protected:
    void SetUp() override {
        parts.WriteText("saves/saves.kvl",
                        "; slots\n[SAVE1]\n\n[SAVE2]\nNAME=Older\nCNAME=camp\\\n\n[SAVE3]\n");
        for (const char* slot : {"save1", "save2", "save3"}) {
            fs::create_directories(parts.Path("saves") / slot);
        }
    }

    std::unique_ptr<TGameMain> Load(const std::string& section) {
        const IniFile index(parts.Path("saves/saves.kvl"));
        return std::make_unique<TGameMain>(parts.Parts, form, index.ReadString(section, "CNAME", ""),
                                           section + "\\", index.ReadString(section, "NAME", ""));
    }

    // The four files of a slot and the index, by name.
    std::map<std::string, std::string> Slot(const std::string& slot) const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(parts.Path("saves") / slot)) {
            files[entry.path().filename().string()] = TempFolder::Read(entry.path());
        }
        return files;
    }

    static std::string Texts(const TGameMain& game) {
        IniWriter map, trade, chars, triggers;
        game.SaveLocations(map);
        game.SaveFleets(map);
        game.SaveMisc(map);
        game.SaveTrade(trade);
        game.SaveCharacters(chars);
        game.SaveTriggers(triggers);
        return map.Text() + "----\n" + trade.Text() + "----\n" + chars.Text() + "----\n" + triggers.Text();
    }
};

TEST_F(SaveTest, TheMapFileInTheWritersOrder) {
    plan.locations = {{"Sol",
                       100,
                       200,
                       1,
                       2,
                       3,
                       "SES",
                       {"Terra;1;120;5000;1;3;Relic;;"},
                       "SPECTRA=G2\nASTEROIDS=2\nSTARBASE=CRUISER\n"},
                      {"Vega", 300, 400, 0, 0, 0, "NONE", {}, "KNOWN=0\n"}};
    plan.fleets = {{"Player",
                    "Sol",
                    0,
                    0,
                    "SES",
                    {"SCOUT;2;0;0;"},
                    "FUEL=40\nRU=7\nCREW=5\nCMDR=Vance\nVIPS=1\nVIP1=Envoy\n"},
                   {"Drifter", "", 150, 160, "NONE", {}, "DSYSTEM=Vega\n"}};
    plan.misc = "STAR_DATE=21;05;2309;\nSCAN_RANGE=31\nCAN_LAND=1\n";
    plan.mapTail =
        "[RELATIONS]\nSES=080\nNONE=50\n[DB]\nSHIP@SCOUT=1\n[DESIGNS]\nSCOUT=100\n[RACE_SECT]\nSES=friend\n"
        "[STATES]\nMet=1\n[LOG]\nFirst=Arrived\n";
    const auto campaign = Create();
    campaign->StarDate += 0.75; // 18:00
    campaign->SaveGame("SAVE1");
    EXPECT_EQ(Read("saves/save1/map.kvl"),
              "[LOCATION1]\n"
              "LOC_X=100\nLOC_Y=200\nLOC_NAME=Sol\nLOC_TYPE=1\nLOC_SIZE=2\nLOC_COLOR=3\n"
              "SPECTRA=G2\nKNOWN=1\nSTARBASE=CRUISER\nASTEROIDS=2\nRACE=SES\nPLANETS=1\n"
              "PLANET1=Terra;1;120;5000;1;3;Relic;;\n"
              "\n[LOCATION2]\n"
              "LOC_X=300\nLOC_Y=400\nLOC_NAME=Vega\nLOC_TYPE=0\nLOC_SIZE=0\nLOC_COLOR=0\n"
              "SPECTRA=\nKNOWN=0\nSTARBASE=\nASTEROIDS=0\nRACE=NONE\nPLANETS=0\n"
              "\n[MISC]\n"
              "TOTAL_LOCATIONS=2\nTOTAL_FLEETS=2\nSTAR_DATE=21;5;2309;\nSENSOR_RANGE=200\n"
              "SCAN_RANGE=31\nINTERCEPT_RANGE=45\nCOM_RANGE=5\nCAN_TRADE=0\nCAN_MINE=0\n"
              "CAN_BUILD=0\nCAN_RECYCLE=0\nCAN_LAND=1\n"
              "\n[FLEET1]\n"
              "NAME=Player\nX=100\nY=200\nFUEL=40\nRU=7\nCREW=5\nRACE=SES\nSYSTEM=Sol\n"
              "CMDR=Vance\nMAXFUEL=50\nWARPMOD=0\nDSYSTEM=\nDX=-1\nDY=-1\nPATROL=0\n"
              "TRADER=0\nVIPS=1\nVIP1=Envoy\nTOTAL_SHIPS=1\nSHIP1=SCOUT;2;20;8;\n"
              "\n[FLEET2]\n"
              "NAME=Drifter\nX=150\nY=160\nFUEL=0\nRU=0\nCREW=0\nRACE=NONE\nSYSTEM=\n"
              "CMDR=Unknown\nMAXFUEL=50\nWARPMOD=0\nDSYSTEM=Vega\nDX=-1\nDY=-1\nPATROL=0\n"
              "TRADER=0\nTOTAL_SHIPS=0\n"
              "\n[RELATIONS]\nSES=080\nNONE=50\n"
              "\n[DB]\nSHIP@SCOUT=1\n"
              "\n[DESIGNS]\nSCOUT=100\n"
              "\n[RACE_SECT]\nSES=friend\nNONE=\n"
              "\n[STATES]\nMet=1\n"
              "\n[LOG]\nFirst=Arrived\n");
    // The loaded game starts at 00:00 of the saved day.
    const auto loaded = Load("SAVE1");
    EXPECT_EQ(loaded->StarDate, ParseDate("21;5;2309;"));
    EXPECT_EQ(loaded->LastStep, loaded->StarDate);
}

TEST_F(SaveTest, AGameChangedByPlayComesBackAsSaved) {
    plan.locations = {{"Sol", 100, 200, 0, 1, 0, "SES", {"Terra;1;120;5000;1;3;;;"}, ""},
                      {"Vega", 500, 500, 0, 0, 2, "NONE", {}, ""},
                      {"Rim", 900, 900, 5, 0, 0, "NONE", {}, ""}};
    plan.fleets = {{"Player", "Sol", 0, 0, "SES", {"SCOUT;2;0;0;", "CRUISER;1;50;30;", "SCOUT;4;10;2;"}, ""},
                   {"Drifter", "Sol", 0, 0, "NONE", {"CRUISER;1;0;0;"}, ""},
                   {"Lost", "", 700, 800, "NONE", {}, ""}};
    plan.triggers =
        "[T1]\nTRIGGER_EVENT=E\nTRIGGER_EXEC_TIMES=3\nTRIGGER_ON_STATE=1\nTRIGGER_ON_STATE1=Met\n"
        "[T2]\nTRIGGER_TIME=1;1;2300;\nTRIGGER_X=5\nTRIGGER_Y=6\nTRIGGER_RADIUS=7\nTRIGGER_CTYPE=1\n";
    plan.trade = "[SES]\nSELL_FUEL=3\nSHIPS=2\nSHIP1=SCOUT;100;\nSHIP2=CRUISER;900;\n";
    plan.chars = "[Vance]\nIMAGE=vance\nDIALOG=heroes\nCURRENT_SECTION=HELLO\nPLANET=Terra\n";
    plan.mapTail += "[RACE_SECT]\nSES=friend\nNONE=none\n";
    const auto game = Create("", "My game");

    // Play: the drifter leaves Sol for Vega and is under way, a group is scrapped (SHIP2 goes), a group
    // loses its crew, designs are bought twice, triggers fire and latch, states, logs and trade change.
    TFleet& drifter = game->Fleet(1);
    game->Location(0).FleetNames.Delete(1);
    drifter.System.clear();
    drifter.X = 300;
    drifter.Y = 350;
    drifter.DSystem = "Vega";
    game->MakeFlightLocation(1);
    game->Fleet(0).Ships.Delete(1);
    game->Fleet(0).Ship(0).Crew = 0;
    game->Fleet(0).Fuel = 33;
    game->Fleet(0).Devices.Add("Scanner");
    game->Fleet(0).Devices.Add("Scanner");
    game->Designs.Add("SCOUT=100");
    game->Designs.Add("SCOUT=100");
    game->Triggers.Object(0).ExecTimes = 2;
    game->Triggers.Object(1).CoordLatch = true;
    game->Triggers.Object(1).SysLatch = true;
    game->States.Add("Met");
    game->States.Add("Met");
    game->Logs.Add("Day 1=Left Sol; all well");
    game->KnownEntries.Add("RACE@SES");
    game->Relations[0] = "SES=75";
    game->Race(0).RaceSect = "ally";
    game->TradeInfo(0).ShipOffers.Delete(0);
    game->TradeInfo(0).Blueprints.Add("CRUISER=500");
    game->Characters.Object(0).CurrentSection = "LATER";
    game->Location(1).Known = false;
    game->Location(0).Planet(0).Resources = 80;
    game->CanTrade = true;
    game->StarDate = ParseDate("3;4;2301;") + 0.5;
    game->SaveGame("SAVE3");

    const auto loaded = Load("SAVE3");
    EXPECT_EQ(loaded->Title, "My game");
    EXPECT_EQ(loaded->CampaignFolder, "camp\\");
    ASSERT_EQ(loaded->Fleet(0).Ships.Count(), 2);
    EXPECT_EQ(loaded->Fleet(0).Ships.Key(1), "SHIP2"); // renumbered from 1
    EXPECT_EQ(loaded->Fleet(0).Ship(1).Count, 4);
    EXPECT_EQ(loaded->Fleet(0).Ship(0).Crew, 8); // saved with crew 0, back full
    const TFleet& flying = loaded->FleetByName("Drifter");
    EXPECT_EQ(flying.System, "");
    EXPECT_EQ(flying.DSystem, "Vega");
    EXPECT_EQ(flying.X, 300);
    EXPECT_EQ(flying.Y, 350);
    // Flights are rebuilt from their fleets, after the saved locations, in fleet order.
    ASSERT_EQ(loaded->Locations.Count(), 5);
    EXPECT_EQ(loaded->Locations.Key(3), "Drifter");
    EXPECT_EQ(loaded->Locations.Key(4), "Lost");
    EXPECT_EQ(loaded->Location(3).X, 300);
    EXPECT_EQ(loaded->StarDate, ParseDate("3;4;2301;"));
    EXPECT_EQ(loaded->Designs.Count(), 2);
    EXPECT_EQ(loaded->States.Count(), 2);
    EXPECT_EQ(loaded->Logs.Value("Day 1"), "Left Sol; all well");
    EXPECT_EQ(loaded->Triggers.Object(0).ExecTimes, 2);
    EXPECT_TRUE(loaded->Triggers.Object(1).SysLatch);
    EXPECT_EQ(loaded->Race(0).RaceSect, "ally");
    EXPECT_EQ(loaded->Race(1).RaceSect, "none");
    EXPECT_EQ(loaded->Fleet(0).Devices.Count(), 2);

    // Every saved field: what the loaded game would write is what the changed game wrote, but for the
    // crew that came back full.
    game->Fleet(0).Ship(0).Crew = 8;
    game->StarDate = ParseDate("3;4;2301;");
    EXPECT_EQ(Texts(*loaded), Texts(*game));

    // Saving the loaded game, loading and saving again changes no byte.
    loaded->SaveGame("SAVE1");
    const auto first = Slot("save1");
    Load("SAVE1")->SaveGame("SAVE1");
    EXPECT_EQ(Slot("save1"), first);
    EXPECT_EQ(first.size(), 4u);
}

TEST_F(SaveTest, TheIndexEntryNamesTitleFolderDateAndTime) {
    const auto game = Create("", "Journey");
    game->SaveGame("SAVE3");
    const IniFile index(parts.Path("saves/saves.kvl"));
    EXPECT_EQ(index.ReadString("SAVE3", "NAME", ""), "Journey");
    EXPECT_EQ(index.ReadString("SAVE3", "CNAME", ""), "camp\\");
    const std::string date = index.ReadString("SAVE3", "DATE", "");
    const std::string time = index.ReadString("SAVE3", "TIME", "");
    ASSERT_TRUE(Shaped(date, "99/99/9999")) << date;
    ASSERT_TRUE(Shaped(time, "99:99:99")) << time;
    EXPECT_TRUE(date.substr(0, 2) >= "01" && date.substr(0, 2) <= "31" && date.substr(3, 2) >= "01" &&
                date.substr(3, 2) <= "12")
        << date;
    EXPECT_TRUE(time.substr(0, 2) <= "23" && time.substr(3, 2) <= "59" && time.substr(6, 2) <= "60") << time;
    // The other slots' lines stay as they were.
    EXPECT_THAT(Read("saves/saves.kvl"),
                ::testing::StartsWith("; slots\n[SAVE1]\n\n[SAVE2]\nNAME=Older\nCNAME=camp\\\n\n[SAVE3]\n"));
}

TEST_F(SaveTest, SavingTwiceIntoASlotLeavesOneSetOfFilesAndOneEntry) {
    const auto game = Create("", "First");
    game->SaveGame("SAVE2");
    game->Title = "Second";
    game->Fleet(0).Fuel = 12;
    game->SaveGame("save2"); // the section as any case names it
    EXPECT_EQ(Slot("save2").size(), 4u);
    const IniFile index(parts.Path("saves/saves.kvl"));
    EXPECT_EQ(index.ReadSections(), (std::vector<std::string>{"SAVE1", "SAVE2", "SAVE3"}));
    EXPECT_EQ(index.ReadString("SAVE2", "NAME", ""), "Second");
    EXPECT_EQ(Load("SAVE2")->Fleet(0).Fuel, 12);
}

TEST_F(SaveTest, ASaveGoesIntoTheSectionItIsGivenWhateverTheIndexOrder) {
    parts.WriteText("saves/saves.kvl", "[SAVE3]\n[SAVE1]\n[SAVE2]\n");
    Create("", "Mine")->SaveGame("SAVE1");
    EXPECT_EQ(Slot("save1").size(), 4u);
    EXPECT_TRUE(Slot("save2").empty());
    EXPECT_TRUE(Slot("save3").empty());
    const IniFile index(parts.Path("saves/saves.kvl"));
    EXPECT_EQ(index.ReadString("SAVE1", "NAME", ""), "Mine");
    EXPECT_FALSE(index.ValueExists("SAVE3", "NAME"));
}

TEST_F(SaveTest, AFailedSaveLeavesTheSlotAndTheIndexAsTheyWere) {
    const auto game = Create("", "Keep");
    game->SaveGame("SAVE2");
    const auto slot = Slot("save2");
    const std::string index = Read("saves/saves.kvl");
    game->Title = "Lost";
    game->Fleet(0).Fuel = 99;
    std::optional<FailingRename> failing;
    // The rename of one file fails after the files before it were replaced (map, triggers, trade, chars).
    const auto renameFails = [&failing](const char* file) {
        return [&failing, file] { failing.emplace(file); };
    };
    const auto noMoreFailure = [&failing] { failing.reset(); };
    struct Case {
        const char* name;
        std::function<void()> damage;
        std::function<void()> repair;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"a slot file that is a folder",
         [&] {
             fs::remove(parts.Path("saves/save2/chars.kvl"));
             fs::create_directories(parts.Path("saves/save2/chars.kvl/inside"));
         },
         [&] {
             fs::remove_all(parts.Path("saves/save2/chars.kvl"));
             parts.WriteText("saves/save2/chars.kvl", slot.at("chars.kvl"));
         },
         "Unable to write to " + parts.Path("saves/save2/chars.kvl").string()},
        {"an index that cannot be written",
         [&] {
             fs::remove(parts.Path("saves/saves.kvl"));
             fs::create_directories(parts.Path("saves/saves.kvl"));
         },
         [&] {
             fs::remove_all(parts.Path("saves/saves.kvl"));
             parts.WriteText("saves/saves.kvl", index);
         },
         "Unable to write to " + parts.Path("saves/saves.kvl").string()},
        {"the first file's rename", renameFails("map.kvl"), noMoreFailure,
         "Unable to write to " + parts.Path("saves/save2/map.kvl").string()},
        {"a rename partway", renameFails("trade.kvl"), noMoreFailure,
         "Unable to write to " + parts.Path("saves/save2/trade.kvl").string()},
        {"the last file's rename", renameFails("chars.kvl"), noMoreFailure,
         "Unable to write to " + parts.Path("saves/save2/chars.kvl").string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.damage();
        std::string error;
        try {
            game->SaveGame("SAVE2");
        } catch (const std::exception& e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.error);
        c.repair();
        EXPECT_EQ(Slot("save2"), slot); // byte for byte, and no temporary left
        EXPECT_EQ(Read("saves/saves.kvl"), index);
    }
}

TEST_F(SaveTest, AFirstSaveThatFailsPartwayLeavesTheSlotEmpty) {
    const auto game = Create("", "Lost");
    const std::string index = Read("saves/saves.kvl");
    {
        const FailingRename failing("trade.kvl");
        EXPECT_THROW(game->SaveGame("SAVE3"), Error);
        EXPECT_TRUE(failing.Failed());
    }
    EXPECT_TRUE(Slot("save3").empty());
    EXPECT_EQ(Read("saves/saves.kvl"), index);
}

TEST_F(SaveTest, OnlySlotSectionsBecomeFoldersAndTheGameMakesNone) {
    const auto game = Create();
    const std::string index = Read("saves/saves.kvl");
    struct Case {
        const char* section;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"SAVE9", "Unable to write to " + (parts.Path("saves") / "SAVE9" / "map.kvl").string()},
        {"..", "Unable to write to saves\\..\\"},
        {"SAVE1\\..\\..", "Unable to write to saves\\SAVE1\\..\\..\\"},
        {"/tmp", "Unable to write to saves\\/tmp\\"},
        {"SAVE", "Unable to write to saves\\SAVE\\"},
        {"SAVE1x", "Unable to write to saves\\SAVE1x\\"},
        {"", "Unable to write to saves\\\\"},
    };
    for (const Case& c : cases) {
        std::string error;
        try {
            game->SaveGame(c.section);
        } catch (const std::exception& e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.error) << c.section;
    }
    EXPECT_FALSE(fs::exists(parts.Path("saves/SAVE9")));
    EXPECT_EQ(Read("saves/saves.kvl"), index);
    EXPECT_EQ(fs::directory_iterator(parts.Path("saves/save1")), fs::directory_iterator());
}

} // namespace
} // namespace zt::test
