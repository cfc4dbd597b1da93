// Saved games through the selector: a save from the save list goes into the row's own slot, shows in
// the load list and loads again; a broken slot or campaign chosen from the lists is a clear error that
// keeps the current campaign and touches no file.

#include "tests/shell/ScreenTestSetup.h"

#include "common/IniFile.h"
#include "game/campaign/ztGameMain.h"
#include "game/shell/selector.h"
#include "tests/support/CampaignFiles.h"

#include <gtest/gtest.h>

#include <map>

namespace zt::test {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> Contents(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const std::string name = fs::relative(entry.path(), dir).generic_string();
        files[name] = entry.is_regular_file() ? TempFolder::Read(entry.path()) : "<folder>";
    }
    return files;
}

std::string Junk(size_t size) {
    std::string bytes;
    uint32_t x = 987654321;
    for (size_t i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        bytes.push_back(static_cast<char>(x >> 16));
    }
    return bytes;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

class CampaignSlotsTest : public ::testing::Test {
protected:
    ShellFixture f;
    RecordingCanvas canvas;
    CampaignPlan plan;

    void SetUp() override {
        WriteScreenFiles(f);
        plan.locations = {{"Sol", 100, 100, 0, 0, 0, "SES", {"Terra;1;10;100;1;3;;;"}, ""},
                          {"Vega", 500, 300, 0, 1, 2, "NONE", {}, ""}};
        WriteCampaign(f, "camp", plan);
        f.WriteText("data/campaigns.kvl", "[CAMP]\nTITLE=The Camp\nFOLDER=camp\\\n");
        // Listed out of order: row 0 is slot 2.
        f.WriteText("saves/saves.kvl", "[SAVE2]\n\n[SAVE1]\n");
        fs::create_directories(f.Path("saves/save1"));
        fs::create_directories(f.Path("saves/save2"));
        f.UseCanvas(&canvas);
        f.Start();
        f.Errors.Clear(); // the dogfight's pictures of the fixture's classes are not written
    }

    TSelector& Selector() { return *f.Form().Selector; }

    void Open(uint8_t mode) {
        Selector().Mode = mode;
        Selector().Fill();
        Enter(f, Screen::Selector);
        canvas.Clear();
        f.Tick();
    }

    void ClickButton(std::string_view name) {
        const TButton& b = Selector().ButtonByName(name);
        f.Click(b.X + b.Width / 2, b.Y + b.Height / 2);
        Selector().ButtonByName(name).Flash = 0;
    }

    // The list's row chosen with continue.
    void Choose(uint8_t mode, int row) {
        Open(mode);
        for (int i = 0; i < row; ++i) {
            ClickButton("scroll_down");
        }
        f.Tick(); // the continue button follows the selected row when drawn
        ClickButton("cont_but");
        Settle(f);
    }

    TGameMain& Campaign() { return *f.Form().Campaign; }
};

TEST_F(CampaignSlotsTest, ASaveGoesIntoItsRowsSlotShowsInTheLoadListAndLoadsAgain) {
    Choose(TSelector::ModeNewCampaign, 0);
    ASSERT_EQ(Campaign().Title, "The Camp");
    Campaign().Fleet(0).Fuel = 77;
    Campaign().StarDate += 3.5;

    Choose(TSelector::ModeSave, 1);
    EXPECT_EQ(f.Form().ActiveScreen, Screen::Options);
    EXPECT_EQ(Contents(f.Path("saves/save1")).size(), 4u);
    EXPECT_TRUE(Contents(f.Path("saves/save2")).empty());
    const IniFile index(f.Path("saves/saves.kvl"));
    const std::string date = index.ReadString("SAVE1", "DATE", "");
    const std::string time = index.ReadString("SAVE1", "TIME", "");

    Open(TSelector::ModeLoad);
    EXPECT_EQ(TextsAt(canvas, 235), std::vector<std::string>{"Empty"});
    EXPECT_EQ(TextsAt(canvas, 261), std::vector<std::string>{"The Camp"});
    EXPECT_EQ(TextsAt(canvas, 274), (std::vector<std::string>{date, time}));
    EXPECT_EQ(date.size(), 10u);
    EXPECT_EQ(time.size(), 8u);

    TGameMain* before = &Campaign();
    Choose(TSelector::ModeLoad, 1);
    ASSERT_NE(&Campaign(), before) << ::testing::PrintToString(f.Errors.Reports());
    EXPECT_EQ(f.Form().ActiveScreen, Screen::Campaign);
    EXPECT_EQ(Campaign().SaveFolder, "SAVE1\\");
    EXPECT_EQ(Campaign().CampaignFolder, "camp\\");
    EXPECT_EQ(Campaign().Fleet(0).Fuel, 77);

    // Loaded and saved into the other slot: the same four files.
    Choose(TSelector::ModeSave, 0);
    EXPECT_EQ(Contents(f.Path("saves/save2")), Contents(f.Path("saves/save1")));
    EXPECT_TRUE(f.Errors.Reports().empty()) << f.Errors.Reports().front();
}

TEST_F(CampaignSlotsTest, ABrokenSlotOrCampaignIsAClearErrorAndKeepsTheCurrentCampaign) {
    const std::string good = MapText(plan);
    struct Case {
        const char* name;
        const char* cname; // the slot's campaign folder
        std::string map;   // the slot's map file
        std::string triggers;
        std::string error; // the start of the text reported
    };
    const std::vector<Case> cases = {
        {"truncated map", "camp\\", good.substr(0, good.find("[FLEET1]")), "",
         "saves\\SAVE1\\map.kvl [FLEET1]: missing, but TOTAL_FLEETS counts it"},
        {"junk map", "camp\\", Junk(5000), "", "saves\\SAVE1\\map.kvl [MISC] TOTAL_FLEETS: no fleet"},
        {"truncated triggers", "camp\\", good, "[T]\nTRIGGER_TIME=21;0",
         "saves\\SAVE1\\triggers.kvl [T] TRIGGER_TIME: '' is not a valid integer value"},
        {"absurd count", "camp\\", "[MISC]\nTOTAL_FLEETS=99999999\n" + good, "",
         "saves\\SAVE1\\map.kvl [MISC] TOTAL_FLEETS: count 99999999 is above 10000"},
        {"counted key missing", "camp\\", "[FLEET1]\nVIPS=9999\n" + good, "",
         "saves\\SAVE1\\map.kvl [FLEET1] VIP1: missing, but VIPS counts it"},
        {"trigger named twice", "camp\\", good, "[T]\nTRIGGER_EXEC_TIMES=2\n[t]\n",
         "saves\\SAVE1\\triggers.kvl [t]: a section of this name is there already"},
        {"flight location", "camp\\", "[LOCATION1]\nLOC_TYPE=6\n" + good, "",
         "saves\\SAVE1\\map.kvl [LOCATION1] LOC_TYPE: 6 is outside 0..5"},
        {"no such day", "camp\\", "[MISC]\nSTAR_DATE=31;02;2309;\n" + good, "",
         "saves\\SAVE1\\map.kvl [MISC] STAR_DATE: '31;2;2309;' is not a valid date"},
        {"unknown system", "camp\\", "[FLEET1]\nSYSTEM=Nowhere\n" + good, "",
         "saves\\SAVE1\\map.kvl [FLEET1] SYSTEM: 'Nowhere' is no location of the campaign"},
        {"unknown class", "camp\\", Replace(good, "SHIP1=SCOUT;", "SHIP1=GHOST;"), "",
         "saves\\SAVE1\\map.kvl [FLEET1] SHIP1: 'GHOST' is no ship class of the campaign"},
        {"folder above", "..\\..\\camp\\", good, "", "Campaign folder data\\..\\..\\camp\\ not found"},
        {"absolute folder", "/tmp\\", good, "", "Campaign folder data\\/tmp\\ not found"},
        {"missing folder", "gone\\", good, "", "Campaign folder data\\gone\\ not found"},
    };
    Choose(TSelector::ModeNewCampaign, 0);
    TGameMain* current = &Campaign();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.WriteText("saves/saves.kvl", std::string("[SAVE1]\nNAME=Broken\nCNAME=") + c.cname + "\n");
        f.WriteText("saves/save1/map.kvl", c.map);
        f.WriteText("saves/save1/triggers.kvl", c.triggers);
        f.Errors.Clear();
        const auto before = Contents(f.Dir());
        Enter(f, Screen::Options);
        Choose(TSelector::ModeLoad, 0);
        ASSERT_EQ(f.Errors.Reports().size(), 1u);
        EXPECT_EQ(f.Errors.Reports()[0].substr(0, c.error.size()), c.error);
        EXPECT_EQ(&Campaign(), current);
        EXPECT_EQ(Campaign().Title, "The Camp");
        EXPECT_EQ(f.Form().ActiveScreen, Screen::Selector);
        EXPECT_EQ(Contents(f.Dir()), before);
    }
}

TEST_F(CampaignSlotsTest, ABrokenCampaignFromTheNewCampaignListKeepsTheCurrentOne) {
    CampaignPlan broken = plan;
    broken.fleets[0].ships = {"SCOUT;1;0;0;", "NOCLASS;1;0;0;"};
    WriteCampaign(f, "camp", broken);
    TGameMain* current = &Campaign();
    Choose(TSelector::ModeNewCampaign, 0);
    EXPECT_EQ(&Campaign(), current);
    ASSERT_EQ(f.Errors.Reports().size(), 1u);
    EXPECT_EQ(f.Errors.Reports()[0],
              "data\\camp\\map.kvl [FLEET1] SHIP2: 'NOCLASS' is no ship class of the campaign");
}

} // namespace
} // namespace zt::test
