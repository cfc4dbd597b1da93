// The campaign screen's buttons, its two hit tests and map scrolling.
#include "game/core/Screens.h"
#include "tests/campaign/ScreenFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace zt::test {
namespace {

using ButtonsTest = ScreenTest;

bool Overlap(const TButton& a, const TButton& b) {
    // The open boxes a click can hit.
    return a.X + 1 < b.X + b.Width && b.X + 1 < a.X + a.Width && a.Y + 1 < b.Y + b.Height &&
           b.Y + 1 < a.Y + a.Height;
}

TEST_F(ButtonsTest, OneHundredAndNineteenButtonsNoneOverlappingAnotherOfItsView) {
    auto campaign = Create();
    const TButtonList& buttons = campaign->Buttons;
    ASSERT_EQ(buttons.Count(), 119);
    std::set<std::string> keys;
    for (int i = 0; i < buttons.Count(); ++i) {
        keys.insert(buttons.Key(i));
    }
    EXPECT_EQ(keys.size(), 119u) << "every key once";
    for (uint8_t view = 1; view <= 19; ++view) {
        for (int i = 0; i < buttons.Count(); ++i) {
            const TButton& a = buttons.Button(i);
            for (int j = i + 1; j < buttons.Count(); ++j) {
                const TButton& b = buttons.Button(j);
                const bool both = (a.Page == 0 || a.Page == view) && (b.Page == 0 || b.Page == view);
                EXPECT_FALSE(both && Overlap(a, b))
                    << "view " << int{view} << ": " << buttons.Key(i) << " and " << buttons.Key(j);
            }
        }
    }
}

TEST_F(ButtonsTest, RowsOfTheTableGiveTheirBoxesPicturesAndPages) {
    auto campaign = Create();
    struct Case {
        const char* key;
        int x, y, width, height, flashTime, page;
        const char* picture;
    };
    const Case cases[] = {
        {"system_map", 676, 422, 101, 11, 3, 0, "but_small"},
        {"planet9", 676, 196, 101, 11, 3, 0, "but_small"},
        {"fleet1", 676, 290, 101, 11, 3, 0, "but_small"},
        {"speed3", 751, 559, 24, 11, 0, 0, "speed3"},
        {"close_menu", 300, 10, 41, 8, 3, 0, "but_close"},
        {"respond_3", 41, 292, 546, 11, 3, 8, "respond"},
        {"full_scroll_right_2", 480, 198, 39, 11, 3, 6, "but_small_res"},
        {"Minus3", 493, 351, 26, 11, 2, 10, "minus"},
        {"launch", 527, 329, 73, 73, 3, 10, "launch"},
        {"vip12", 135, 375, 101, 11, 3, 12, "but_small"},
        {"log_next_page", 483, 275, 101, 11, 3, 11, "but_small"},
    };
    for (const Case& c : cases) {
        const TButton& b = campaign->ButtonByName(c.key);
        EXPECT_EQ(std::tuple(b.X, b.Y, b.Width, b.Height, b.FlashTime, int{b.Page}, b.ImageName),
                  std::tuple(c.x, c.y, c.width, c.height, c.flashTime, c.page, std::string(c.picture)))
            << c.key;
    }
}

TEST_F(ButtonsTest, TheCurrentSpeedsButtonIsDimmed) {
    auto campaign = Create();
    const auto alphas = [&] {
        std::vector<int> a;
        for (const char* name : {"speed0", "speed1", "speed2", "speed3"}) {
            a.push_back(campaign->ButtonByName(name).Alpha);
        }
        return a;
    };
    EXPECT_EQ(campaign->Speed, 1);
    EXPECT_EQ(alphas(), (std::vector<int>{255, 100, 255, 255}));
    std::string hit;
    campaign->HitTest(710, 565, hit);
    EXPECT_EQ(hit, "") << "the dimmed speed cannot be chosen";
    campaign->SetSpeed(10);
    EXPECT_EQ(alphas(), (std::vector<int>{255, 255, 255, 100}));
    campaign->HitTest(710, 565, hit);
    EXPECT_EQ(hit, "speed1");
    campaign->SetSpeed(3); // no button stands for it
    EXPECT_EQ(alphas(), (std::vector<int>{255, 255, 255, 255}));
}

TEST_F(ButtonsTest, HitTestTakesTheOpenBoxOfAnUndimmedButtonOfItsView) {
    auto campaign = Create();
    struct Case {
        uint8_t view;
        int x, y;
        const char* hit;
    };
    const Case cases[] = {
        {1, 677, 423, "system_map"},
        {1, 676, 423, ""},
        {1, 777, 423, ""},
        {1, 776, 432, "system_map"},
        {1, 700, 422, ""},
        {1, 700, 433, ""},
        {1, 700, 434, ""},
        {1, 700, 435, "show_planets"},
        {5, 500, 80, "land_plan"},
        {1, 500, 80, ""},
        {17, 60, 55, "races"},
        {18, 300, 320, "close_now"},
        {1, 320, 14, "close_menu"},
        {19, 320, 14, "close_menu"},
        {11, 40, 280, "log_prior_page"},
    };
    for (const Case& c : cases) {
        form.CampaignView = c.view;
        std::string hit = "x";
        campaign->HitTest(c.x, c.y, hit);
        EXPECT_EQ(hit, c.hit) << int{c.view} << " at " << c.x << ", " << c.y;
    }
    form.CampaignView = 1;
    TButton& planet = campaign->ButtonByName("planet1");
    std::string hit;
    planet.Flash = 2;
    campaign->HitTest(700, 105, hit);
    EXPECT_EQ(hit, "") << "a flashing button";
    planet.Flash = 0;
    planet.Alpha = 101;
    campaign->HitTest(700, 105, hit);
    EXPECT_EQ(hit, "planet1");
    planet.Alpha = 100;
    campaign->HitTest(700, 105, hit);
    EXPECT_EQ(hit, "");
}

TEST_F(ButtonsTest, LocationHitTestFindsStarsKnownPlacesAndFlights) {
    plan.locations = {
        {"Unseen", 100, 100, 0, 0, 0, "NONE", {}, "KNOWN=0\n"}, // a star: clickable though unknown
        {"Wreck", 200, 100, 2, 0, 0, "NONE", {}, "KNOWN=0\n"},  // unknown debris: not clickable
        {"Base", 300, 100, 1, 0, 0, "SES", {}, ""},             // known starbase
        {"Home", 400, 100, 0, 2, 0, "SES", {}, ""},             // supergiant: half-size 13
    };
    plan.fleets = {{"Player", "Home", 0, 0, "SES", {"SCOUT;1;0;0;"}, ""},
                   {"Drifter", "", 500, 100, "SES", {"SCOUT;1;0;0;"}, ""}};
    auto campaign = Create();
    campaign->MapX = 0;
    campaign->MapY = 0;
    struct Case {
        int x, y;
        const char* hit;
    };
    const Case cases[] = {
        {100, 100, "Unseen"},  {106, 106, "Unseen"}, {107, 100, ""}, {200, 100, ""},
        {300, 100, "Base"},    {412, 112, "Home"},   {413, 100, ""}, {500, 100, "Drifter"},
        {504, 104, "Drifter"}, {505, 100, ""},
    };
    for (const Case& c : cases) {
        std::string hit = "x";
        campaign->HitTestLocation(c.x, c.y, hit);
        EXPECT_EQ(hit, c.hit) << c.x << ", " << c.y;
    }
    campaign->MapX = -50;
    campaign->MapY = -20;
    std::string hit;
    campaign->HitTestLocation(50, 80, hit);
    EXPECT_EQ(hit, "Unseen") << "through the map's scroll";
}

TEST_F(ButtonsTest, ScrollingMovesTenAndStopsAtTheMapsEdges) {
    auto campaign = Create();
    struct Case {
        uint8_t direction;
        int x, y;
        int mapX, mapY;
    };
    const Case cases[] = {
        {0, -500, -300, -510, -300}, {1, -500, -300, -490, -300}, {2, -500, -300, -500, -310},
        {3, -500, -300, -500, -290}, {0, -950, -300, -954, -300}, {1, -5, -300, 0, -300},
        {2, -500, -595, -500, -600}, {3, -500, -4, -500, 0},      {7, -500, -300, -500, -300},
    };
    for (const Case& c : cases) {
        campaign->MapX = c.x;
        campaign->MapY = c.y;
        campaign->ScrollMap(c.direction);
        EXPECT_EQ(std::pair(campaign->MapX, campaign->MapY), std::pair(c.mapX, c.mapY)) << int{c.direction};
    }
}

TEST_F(ButtonsTest, APointerInACornerScrollsTheMapTenAFrameUntilItsEdge) {
    auto campaign = Create();
    campaign->MapX = -400;
    campaign->MapY = -300;
    form.Mouse = {0, 0};
    campaign->FrameDraw();
    EXPECT_EQ(std::pair(campaign->MapX, campaign->MapY), std::pair(-390, -290));
    for (int i = 0; i < 60; ++i) {
        campaign->FrameDraw();
    }
    EXPECT_EQ(std::pair(campaign->MapX, campaign->MapY), std::pair(0, 0));
    form.Mouse = {799, 599};
    campaign->FrameDraw();
    EXPECT_EQ(std::pair(campaign->MapX, campaign->MapY), std::pair(-10, -10));
    for (int i = 0; i < 100; ++i) {
        campaign->FrameDraw();
    }
    EXPECT_EQ(std::pair(campaign->MapX, campaign->MapY), std::pair(-954, -600));
    form.Mouse = {10, 590}; // on the edges' lines: no scrolling
    campaign->FrameDraw();
    EXPECT_EQ(std::pair(campaign->MapX, campaign->MapY), std::pair(-954, -600));
}

TEST_F(ButtonsTest, CentringPutsTheLocationMidScreenWithinTheMap) {
    plan.locations = {{"Near", 100, 50, 0, 0, 0, "SES", {}, ""},
                      {"Mid", 900, 700, 0, 0, 0, "SES", {}, ""},
                      {"Far", 1700, 1150, 0, 0, 0, "SES", {}, ""}};
    plan.fleets = {{"Player", "Mid", 0, 0, "SES", {"SCOUT;1;0;0;"}, ""}};
    auto campaign = Create();
    EXPECT_EQ(std::pair(campaign->MapX, campaign->MapY), std::pair(-500, -400));
    EXPECT_EQ(campaign->SelLocation, 1);
    EXPECT_EQ(campaign->SelFleet, 0);
    campaign->CenterMapOn(0);
    EXPECT_EQ(std::pair(campaign->MapX, campaign->MapY), std::pair(0, 0));
    campaign->CenterMapOn(2);
    EXPECT_EQ(std::pair(campaign->MapX, campaign->MapY), std::pair(-954, -600));
}

} // namespace
} // namespace zt::test
