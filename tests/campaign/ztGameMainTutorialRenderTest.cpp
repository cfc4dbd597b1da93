// The tutorial of the built game folder in the fleet screen (its trader's), logistics, every
// database category and trade with a Drennic fleet, drawn on the real canvas and fonts: nothing is
// reported.
#include "common/Rng.h"
#include "game/campaign/ztGameMain.h"
#include "game/core/GameFolder.h"
#include "game/core/GameParts.h"
#include "game/core/IMainForm.h"
#include "game/core/Resources.h"
#include "game/core/Screens.h"
#include "platform/AudioRecording.h"
#include "platform/Canvas.h"
#include "platform/ErrorReporter.h"
#include "platform/InputStates.h"
#include "platform/PictureList.h"
#include "platform/SoundList.h"
#include "platform/Surface.h"
#include "platform/TextEngine.h"
#include "tests/support/FakeMainForm.h"

#include <gtest/gtest.h>

#include <memory>

namespace zt::test {
namespace {

// Pixels of the window area (left of the side panel) that the frame drew.
int Lit(const Surface& back) {
    int lit = 0;
    for (int y = 0; y < back.Height(); ++y) {
        for (int x = 0; x < 640; ++x) {
            lit += back.At(x, y) != 0 ? 1 : 0;
        }
    }
    return lit;
}

TEST(TutorialRender, TheEconomyWindowsOfTheTutorialDrawWithoutAnError) {
    TGameFolder folder{ZT_TEST_GAME_DIR};
    folder.SetFolders();
    PictureList mg, df, main, m;
    SoundList waves(std::make_unique<RecordingAudio>());
    InputStates input;
    Rng random;
    ErrorReporter errors;
    TextEngine text{ZT_TEST_FONT_DIR};
    Surface back(800, 600);
    Canvas canvas(back, &text);
    const bool pointers = true, joystick = false;
    const int32_t volume = 0;
    const TGameParts parts{mg,     df,     main,     m,        waves,    input,  random, errors,
                           canvas, folder, pointers, joystick, joystick, volume, volume};
    LoadCarriedResources(parts);
    LoadPlanetSheet(parts);
    LoadSoundEffects(parts);
    FakeMainForm form;
    TGameMain campaign(parts, form, "", "", "");
    const int trader = campaign.Fleets.IndexOf("Orrun Caravan");
    ASSERT_GT(trader, 0);
    const auto frame = [&](uint8_t view) {
        back.Fill(0);
        campaign.FrameDraw();
        EXPECT_EQ(form.CampaignView, view);
        EXPECT_GT(Lit(back), 1000) << "view " << int{view};
    };

    campaign.ShowPlayerFleet();
    frame(CampaignView::FleetInfo);
    // The flotilla beside the trader, within hailing range.
    campaign.Fleet(0).X = campaign.Fleet(trader).X;
    campaign.Fleet(0).Y = campaign.Fleet(trader).Y;
    campaign.SelFleet = trader;
    campaign.ShowFleetShipEntry(0, 0);
    frame(CampaignView::FleetInfo);
    EXPECT_EQ(campaign.ButtonByName("trade_fleet").Alpha, 255) << "the trader trades";

    form.CampaignView = CampaignView::Logistics;
    frame(CampaignView::Logistics);

    form.CampaignView = CampaignView::Database;
    for (uint8_t category = 0; category < 6; ++category) {
        campaign.OpenDatabaseCategory(category, 0);
        EXPECT_FALSE(campaign.CategoryEntries.Empty()) << "category " << int{category};
        frame(CampaignView::Database);
    }

    campaign.SelFleet = campaign.Fleets.IndexOf("Combine Tender");
    ASSERT_GT(campaign.SelFleet, 0);
    EXPECT_TRUE(campaign.OpenTrade(0, 0));
    EXPECT_EQ(campaign.TradeKey, "DRN");
    frame(CampaignView::Trade);
    EXPECT_TRUE(errors.Reports().empty()) << errors.Reports().front();
}

} // namespace
} // namespace zt::test
