// Every view of the campaign screen drawn on the real canvas and fonts: nothing is reported, and each
// frame puts its window on the back surface.
#include "game/campaign/ztGameMain.h"
#include "game/core/GameParts.h"
#include "game/core/Screens.h"
#include "platform/Canvas.h"
#include "platform/Surface.h"
#include "platform/TextEngine.h"
#include "tests/support/CampaignFiles.h"
#include "tests/support/FakeMainForm.h"
#include "tests/support/GamePartsFixture.h"

#include <gtest/gtest.h>

namespace zt::test {
namespace {

TEST(CampaignRender, EveryViewDrawsOnTheRealCanvasWithoutAnError) {
    GamePartsFixture parts;
    parts.WriteStartupFiles();
    parts.WriteText("sounds/sounds.kvl", "[SOUNDS]\nclick=\nfuellow=\n");
    parts.WriteWave("sounds/click.wav");
    parts.WriteWave("sounds/fuellow.wav");
    parts.WriteBitmap("ships/keep.img", 60, 60, 0x406080);
    parts.WriteBitmap("ships/scout.img", 30, 40, 0x608040);
    parts.LoadStartupLists();
    CampaignPlan plan;
    plan.ships = {{"SCOUT", "#NONE"}, {"KEEP", "#NONE"}};
    plan.shipsData = "[SCOUT]\nDISP_NAME=Scout\nSTRUCTURE=20\nCREW=8\nMAX_SPEED=250\nBMP_IMAGE=scout\n"
                     "[KEEP]\nDISP_NAME=Keep\nSTRUCTURE=900\nCREW=40\nBMP_IMAGE=keep\nSTARBASE=1\n";
    std::vector<std::string> planets;
    for (int i = 1; i <= 9; ++i) {
        planets.push_back("World " + std::to_string(i) + ";" + std::to_string(i % 3) + ";100;50;1;" +
                          std::to_string(i) + ";;;");
    }
    plan.locations = {{"Sol", 300, 300, 0, 2, 1, "SES", planets, "SPECTRA=K1\nASTEROIDS=3\n"},
                      {"Fort", 350, 320, 1, 0, 0, "SES", {}, "STARBASE=KEEP\n"},
                      {"Gate", 260, 250, 4, 0, 0, "NONE", {}, "SPECTRA=Sol\n"}};
    plan.fleets = {{"Player", "Sol", 0, 0, "SES", {"SCOUT;2;0;0;"}, "FUEL=40\nDSYSTEM=Fort\nPATROL=1\n"}};
    for (int i = 1; i <= 8; ++i) {
        plan.fleets.push_back({"Fleet " + std::to_string(i), "Sol", 0, 0, "SES", {"SCOUT;1;0;0;"}, ""});
    }
    plan.fleets.push_back({"Drifter", "", 330, 280, "SES", {"SCOUT;1;0;0;"}, "DX=500\nDY=500\n"});
    WriteCampaign(parts, "camp", plan);

    TextEngine text{ZT_TEST_FONT_DIR};
    Surface back(800, 600);
    Canvas canvas(back, &text);
    const TGameParts screen{parts.DXImageListMG,   parts.DXImageListDF, parts.DXImageListMain,
                            parts.DXImageListM,    parts.DXWaveList,    parts.DXInput,
                            parts.Random,          parts.Errors,        canvas,
                            parts.Folder,          parts.DrawPointers,  parts.Player1Joystick,
                            parts.Player2Joystick, parts.SfxVolume,     parts.MusicVolume};
    FakeMainForm form;
    form.ShowPatrols = form.ShowRanges = form.ShowFuelRange = form.GhostMode = true;
    TGameMain campaign(screen, form, "camp\\", "", "Test");
    campaign.SelPlanet = 2;
    campaign.SelFleet = 3;
    for (int i = 0; i < 20; ++i) {
        campaign.Logs.Add("Log " + std::to_string(i) + "=" + (i % 3 == 0 ? "0" : "done"));
    }
    campaign.EventLines.Add("Something stirs at the edge of the chart.");
    parts.DXImageListMG.Add("event_pic").SetImage(Surface(120, 80, 0x00203040));
    parts.DXImageListMG.Add("com_pic").SetImage(Surface(251, 192, 0x00304050));
    campaign.FindText = "SO";
    campaign.OpenLogBook();

    for (uint8_t view = 1; view <= 19; ++view) {
        if (view == 16) {
            continue;
        }
        if (view == CampaignView::StarSystem) {
            campaign.SelectLocation("Fort");
            campaign.OpenSystemWindow();
        } else {
            campaign.CenterMapOnPlayer();
            campaign.SelFleet = 3;
        }
        form.CampaignView = view;
        form.Mouse = {400, 300};
        back.Fill(0);
        campaign.FrameDraw();
        EXPECT_EQ(form.CampaignView, view) << "the window stayed open";
        int lit = 0;
        for (int y = 0; y < back.Height(); ++y) {
            for (int x = 0; x < 640; ++x) {
                lit += back.At(x, y) != 0 ? 1 : 0;
            }
        }
        EXPECT_GT(lit, 1000) << "view " << int{view};
        if (view == CampaignView::StarSystem) {
            EXPECT_GE(parts.DXImageListMG.IndexOf("starbase"), 0);
        }
    }
    EXPECT_TRUE(parts.Errors.Reports().empty()) << parts.Errors.Reports().front();
}

} // namespace
} // namespace zt::test
