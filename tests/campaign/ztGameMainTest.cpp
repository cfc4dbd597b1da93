// The campaign controller on its parts and a fake main form: no started form.
#include "game/campaign/ztGameMain.h"
#include "game/core/Screens.h"
#include "tests/campaign/CampaignFixture.h"
#include "tests/support/FakeMainForm.h"
#include "tests/support/GamePartsFixture.h"

#include <gtest/gtest.h>

namespace zt::test {
namespace {

TEST(CampaignCreation, OpensOnTheStarMapWithItsLoopAtTheMusicVolume) {
    GamePartsFixture parts;
    parts.WriteWave("sounds/music/loop.wav");
    parts.WriteSmallestCampaign();
    parts.MusicVolume = -1200;
    FakeMainForm form;
    TGameMain campaign(parts.Parts, form, "", "", "");
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap);
    EXPECT_EQ(campaign.CampaignFolder, "tutorial\\");
    EXPECT_EQ(campaign.Title, "Zentaris : Tutorial");
    const int loop = parts.DXWaveList.IndexOf("LoopMusic");
    ASSERT_GE(loop, 0);
    EXPECT_TRUE(parts.DXWaveList.Looped(loop));
    EXPECT_EQ(parts.DXWaveList.Volume(loop), -1200);
    EXPECT_TRUE(parts.Errors.Reports().empty());
    EXPECT_TRUE(form.Requests.empty());
}

TEST(CampaignCreation, AMissingLoopIsReportedAndTheCampaignStillExists) {
    GamePartsFixture parts;
    parts.WriteSmallestCampaign("other");
    FakeMainForm form;
    TGameMain campaign(parts.Parts, form, "other\\", "", "Other");
    EXPECT_EQ(campaign.CampaignFolder, "other\\");
    EXPECT_FALSE(parts.DXWaveList.Contains("LoopMusic"));
    ASSERT_EQ(parts.Errors.Reports().size(), 1u);
    EXPECT_NE(parts.Errors.Reports()[0].find("loop.wav"), std::string::npos);
}

TEST(CampaignButtons, ButtonsBelongToTheirView) {
    GamePartsFixture parts;
    parts.WriteSmallestCampaign();
    FakeMainForm form;
    TGameMain campaign(parts.Parts, form, "", "", "");
    TButtonList& buttons = campaign.Buttons;
    buttons.Add("land", parts.Canvas, parts.DXImageListMG, "but_small", 100, 100, 50, 10, 3, 255, 5);
    buttons.Add("close", parts.Canvas, parts.DXImageListMG, "but_close", 200, 100, 50, 10, 3, 255, 0);
    buttons.Add("dim", parts.Canvas, parts.DXImageListMG, "but_small", 300, 100, 50, 10, 3, 100, 0);
    struct Case {
        uint8_t view;
        int x;
        const char* name;
    };
    const Case cases[] = {{5, 110, "land"},  {1, 110, ""},       {4, 110, ""}, {5, 210, "close"},
                          {1, 210, "close"}, {17, 210, "close"}, {5, 310, ""}};
    for (const Case& c : cases) {
        form.CampaignView = c.view;
        std::string name = "x";
        campaign.HitTest(c.x, 105, name);
        EXPECT_EQ(name, c.name) << int{c.view} << " " << c.x;
    }
}

} // namespace
} // namespace zt::test
