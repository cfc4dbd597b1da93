// The database: the categories of the known entries, the cursor and its list, and each entry's text,
// figures and picture, read from the campaign's description file.
#include "game/core/IMainForm.h"
#include "game/core/Screens.h"
#include "platform/PictureList.h"
#include "tests/campaign/EconomyFixture.h"

namespace zt::test {
namespace {

class DatabaseTest : public EconomyTest {
protected:
    DatabaseTest() {
        plan.desc = "[SHIP@HAULER]\nLINES=2\nLINE1=A slow freighter.\nLINE2=Built to last.\n"
                    "[MISC@BEACON]\nREF=BEACON\nTITLE=The Beacon\nIMAGE=beacon\n"
                    "[ART@RELIC]\nART=RELIC\nTITLE=Old Relic\nLINES=1\nLINE1=Warm to the touch.\n";
        plan.racesData += "R_HOMEWROLD=Vor Prime\nSPECIES=Vorish\nCLASS=Traders\nS_HOMEWROLD=Vor\n"
                          "GOVERNMENT=Guilds\n";
        for (const char* name : {"hauler", "scout", "cruiser"}) {
            parts.WriteBitmap(std::string("graphics/campaigns/camp/schematics/") + name + ".img", 30, 20,
                              0x304050);
        }
        parts.WriteBitmap("graphics/campaigns/camp/beacon.img", 20, 20, 0x00FFFF);
        parts.WriteBitmap("graphics/logo_vor.img", 20, 20, 0x102030);
    }

    std::unique_ptr<TGameMain> Open(const std::vector<std::string>& known, uint8_t category, int index = 0) {
        auto campaign = Make();
        for (const std::string& entry : known) {
            campaign->KnownEntries.Add(entry);
        }
        campaign->OpenDatabaseCategory(category, index);
        form.CampaignView = CampaignView::Database;
        canvas.Clear();
        return campaign;
    }
    // The list's rows drawn: the text at each y from the list's top.
    std::vector<std::pair<int, std::string>> Rows() const {
        std::vector<std::pair<int, std::string>> rows;
        for (const CanvasCall* call : Calls("TextOut")) {
            if (call->args[0] == 180) {
                rows.emplace_back(call->args[1], call->text);
            }
        }
        return rows;
    }
    bool Drew(std::string_view picture) const {
        for (const CanvasCall* call : Calls("DrawPicture")) {
            if (call->text == picture) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(DatabaseTest, ACategoryListsItsKnownEntriesInOrder) {
    auto campaign = Open({"SHIP@HAULER", "RACE@VOR", "SHIP@SCOUT"}, 1);
    EXPECT_EQ(form.DatabaseCategory, 1);
    ASSERT_EQ(campaign->CategoryEntries.Count(), 2);
    campaign->DrawDatabase();
    EXPECT_EQ(Rows(), (std::vector<std::pair<int, std::string>>{{52, "Hauler"}, {66, "Scout"}}));
    EXPECT_EQ(CursorBoxes(), (std::vector<std::array<int, 4>>{{170, 52, 393, 67}}));

    // The race category: its display name, its five facts below the text, its full picture.
    campaign->OpenDatabaseCategory(0, 0);
    canvas.Clear();
    campaign->DrawDatabase();
    EXPECT_EQ(Rows(), (std::vector<std::pair<int, std::string>>{{52, "Vor"}}));
    EXPECT_EQ(At(Once("Race homeworld : Vor Prime")), std::make_pair(300, 237));
    EXPECT_EQ(At(Once("Government : Guilds")), std::make_pair(300, 285));
    EXPECT_TRUE(Drew("blueprint"));
    EXPECT_TRUE(parts.Errors.Reports().empty()) << parts.Errors.Reports().front();
}

TEST_F(DatabaseTest, ScrollingPastTheEndShowsTheLastEntryAgain) {
    auto campaign = Open({"SHIP@SCOUT", "SHIP@HAULER"}, 1);
    EXPECT_TRUE(campaign->DescLines.Empty());
    campaign->ScrollDatabase(3);
    EXPECT_EQ(campaign->EntryCursor, 1);
    EXPECT_EQ(campaign->DescLines.Count(), 2);
    campaign->DescLines.Clear();
    campaign->ScrollDatabase(3);
    EXPECT_EQ(campaign->EntryCursor, 1);
    EXPECT_EQ(campaign->DescLines.Count(), 2) << "shown again";
    campaign->ScrollDatabase(2);
    campaign->ScrollDatabase(2);
    EXPECT_EQ(campaign->EntryCursor, 0);
}

TEST_F(DatabaseTest, SixEntriesScrollOneRowAFrameUntilTheCursorRowIsTheLast) {
    // An entry known twice is listed twice.
    auto campaign =
        Open({"SHIP@HAULER", "SHIP@SCOUT", "SHIP@CRUISER", "SHIP@HAULER", "SHIP@SCOUT", "SHIP@CRUISER"}, 1);
    for (int i = 0; i < 5; ++i) {
        campaign->ScrollDatabase(3);
    }
    ASSERT_EQ(campaign->EntryCursor, 5);
    const std::vector<std::vector<std::pair<int, std::string>>> frames = {
        {{52, "Scout"}, {66, "Cruiser"}, {80, "Hauler"}, {94, "Scout"}},
        {{52, "Cruiser"}, {66, "Hauler"}, {80, "Scout"}, {94, "Cruiser"}},
        {{52, "Cruiser"}, {66, "Hauler"}, {80, "Scout"}, {94, "Cruiser"}},
    };
    for (const auto& rows : frames) {
        canvas.Clear();
        campaign->DrawDatabase();
        EXPECT_EQ(Rows(), rows);
    }
    EXPECT_EQ(campaign->ShipScroll, -2);
    EXPECT_EQ(CursorBoxes(), (std::vector<std::array<int, 4>>{{170, 94, 393, 109}}));
}

TEST_F(DatabaseTest, WeaponsShowTheTurretArcOnlyForATurret) {
    auto campaign = Open({"WEAPON@GUN", "WEAPON@TURRET"}, 2);
    campaign->DrawDatabase();
    EXPECT_EQ(At(Once("Energy usage 2")), std::make_pair(70, 237));
    EXPECT_EQ(At(Once("Range 40")), std::make_pair(70, 273));
    EXPECT_EQ(At(Once("Guided No")), std::make_pair(70, 285));
    EXPECT_EQ(At(Once("Turret No")), std::make_pair(70, 297));
    EXPECT_EQ(Text("Turret arc 0"), nullptr);
    EXPECT_FALSE(Drew("blueprint")) << "weapons have no picture";

    campaign->ScrollDatabase(3);
    canvas.Clear();
    campaign->DrawDatabase();
    EXPECT_NE(Text("Guided Yes"), nullptr);
    EXPECT_EQ(At(Once("Turret Yes")), std::make_pair(70, 297));
    EXPECT_EQ(At(Once("Turret arc 90")), std::make_pair(70, 309));
}

TEST_F(DatabaseTest, AVesselShowsItsTextFiguresAndWeapons) {
    auto campaign = Open({"SHIP@HAULER", "SHIP@SCOUT"}, 1);
    campaign->DrawDatabase();
    EXPECT_EQ(At(Once("A slow freighter.")), std::make_pair(360, 225));
    EXPECT_EQ(At(Once("Built to last.")), std::make_pair(360, 237));
    // Row m below the two lines: y = 225 + 12 (2 + m).
    EXPECT_EQ(At(Once("Max speed 1.5")), std::make_pair(360, 261));
    EXPECT_EQ(At(Once("Thrusters 1.25")), std::make_pair(440, 261));
    EXPECT_EQ(At(Once("Structure 100")), std::make_pair(360, 273));
    EXPECT_EQ(At(Once("Crew 12")), std::make_pair(440, 273));
    EXPECT_EQ(At(Once("Energy 30")), std::make_pair(360, 285));
    EXPECT_EQ(At(Once("Energy rate 0.35")), std::make_pair(440, 285));
    EXPECT_EQ(At(Once("Turn rate 4")), std::make_pair(360, 297));
    EXPECT_EQ(At(*Texts("Weapons").back()), std::make_pair(360, 321)) << "below the category's label";
    EXPECT_EQ(At(Once("Rail Gun")), std::make_pair(360, 333));
    EXPECT_EQ(At(Once("Point Turret")), std::make_pair(360, 345));
    EXPECT_EQ(Calls("DrawPicture").back()->text, "blueprint");
    EXPECT_EQ(std::make_pair(Calls("DrawPicture").back()->args[1], Calls("DrawPicture").back()->args[2]),
              std::make_pair(50, 228));

    // The scout's second weapon is "EMPTY": one weapon line, and no text lines in the file.
    campaign->ScrollDatabase(3);
    canvas.Clear();
    campaign->DrawDatabase();
    EXPECT_EQ(At(*Texts("Weapons").back()), std::make_pair(360, 297));
    EXPECT_EQ(At(Once("Rail Gun")), std::make_pair(360, 309));
    EXPECT_EQ(Text("EMPTY"), nullptr);
    EXPECT_EQ(Text("Point Turret"), nullptr);
    EXPECT_TRUE(parts.Errors.Reports().empty()) << parts.Errors.Reports().front();
}

TEST_F(DatabaseTest, EntriesLoadTheirPictureWithTheirKeyColour) {
    auto campaign = Open({"MISC@BEACON", "ART@RELIC", "SHIP@HAULER"}, 5);
    const Picture& misc = parts.DXImageListMG.Find("blueprint");
    EXPECT_EQ(misc.TransparentColor(), RGB(0, 255, 255));
    EXPECT_EQ(misc.Width(), 20);
    campaign->DrawDatabase();
    EXPECT_EQ(Rows(), (std::vector<std::pair<int, std::string>>{{52, "The Beacon"}}));
    EXPECT_TRUE(Drew("blueprint"));

    campaign->OpenDatabaseCategory(3, 0);
    canvas.Clear();
    campaign->DrawDatabase();
    EXPECT_EQ(Rows(), (std::vector<std::pair<int, std::string>>{{52, "Old Relic"}}));
    EXPECT_EQ(At(Once("Warm to the touch.")), std::make_pair(70, 225));
    EXPECT_FALSE(Drew("blueprint")) << "artifacts have no picture";

    campaign->OpenDatabaseCategory(1, 0);
    EXPECT_EQ(parts.DXImageListMG.Find("blueprint").TransparentColor(), 0);
    EXPECT_EQ(parts.DXImageListMG.Find("blueprint").Width(), 30);
    EXPECT_TRUE(parts.Errors.Reports().empty()) << parts.Errors.Reports().front();
}

// An empty category, or an index that is no row, shows nothing; a missing picture is reported once and
// left out, also where an earlier entry's picture was loaded.
TEST_F(DatabaseTest, NothingToShowShowsNothing) {
    auto campaign = Open({"SHIP@HAULER"}, 4);
    campaign->DrawDatabase();
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(CursorBoxes().empty());
    EXPECT_FALSE(Drew("blueprint"));

    campaign->OpenDatabaseCategory(1, 0);
    EXPECT_TRUE(Shows("blueprint"));
    campaign->OpenDatabaseCategory(1, -1);
    canvas.Clear();
    campaign->DrawDatabase();
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_TRUE(CursorBoxes().empty());
    EXPECT_FALSE(Drew("blueprint"));
    EXPECT_EQ(Texts("Weapons").size(), 1u) << "the category's label only";
    EXPECT_TRUE(parts.Errors.Reports().empty()) << parts.Errors.Reports().front();

    std::filesystem::remove(parts.Path("graphics/campaigns/camp/schematics/hauler.img"));
    campaign->OpenDatabaseCategory(1, 0);
    campaign->OpenDatabaseCategory(1, 0);
    EXPECT_EQ(parts.Errors.Reports().size(), 1u);
    canvas.Clear();
    campaign->DrawDatabase();
    EXPECT_FALSE(Drew("blueprint"));
    EXPECT_EQ(Texts("Weapons").size(), 2u) << "the rest of the entry shows";
}

TEST_F(DatabaseTest, TheLogisticsDatabaseButtonsOpenTheVesselEntry) {
    auto campaign = Make();
    for (const char* entry : {"SHIP@SCOUT", "SHIP@HAULER"}) {
        campaign->KnownEntries.Add(entry);
    }
    form.CampaignView = CampaignView::Logistics;
    const auto click = [&](std::string_view name) {
        const TButton& b = campaign->ButtonByName(name);
        campaign->ButtonByName(name).Flash = 0;
        campaign->MouseDown(b.X + 2, b.Y + 2);
    };
    click("dbase2"); // the hauler at the cursor
    EXPECT_EQ(form.CampaignView, CampaignView::Database);
    EXPECT_EQ(campaign->EntryCursor, 1);
    // Without a design at the cursor: the first entry.
    form.CampaignView = CampaignView::Logistics;
    campaign->EntryCursor = 7;
    click("dbase1");
    EXPECT_EQ(campaign->EntryCursor, 0);
    EXPECT_EQ(form.DatabaseCategory, 1);
    form.CampaignView = CampaignView::Logistics;
    campaign->Fleet(0).Ships.Clear();
    campaign->EntryCursor = 7;
    click("dbase2");
    EXPECT_EQ(campaign->EntryCursor, 0);
}

} // namespace
} // namespace zt::test
