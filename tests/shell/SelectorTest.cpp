// The selector lists: filling, moving the selection and scrolling, the continue button's state, and
// what choosing does (new campaign, load, save, add-ons), empty lists included.

#include "tests/shell/ScreenTestSetup.h"

#include "common/Error.h"
#include "common/VirtualKeys.h"
#include "game/campaign/ztGameMain.h"
#include "game/shell/selector.h"

#include <gtest/gtest.h>

namespace zt::test {
namespace {

std::string Saves(int count, bool firstEmpty = false) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        text += "[save" + std::to_string(i) + "]\n";
        if (!(firstEmpty && i == 1)) {
            text += "NAME=Game " + std::to_string(i) + "\nDATE=" + std::to_string(i) + ";3;2292;\nTIME=08:0" +
                    std::to_string(i % 10) + "\nCNAME=tutorial\\\n";
        }
    }
    return text;
}

class SelectorTest : public ::testing::Test {
protected:
    ShellFixture f;
    RecordingCanvas canvas;

    void SetUp() override { WriteScreenFiles(f); }

    void Start() {
        f.UseCanvas(&canvas);
        f.Start();
    }

    TSelector& Selector() { return *f.Form().Selector; }

    void Open(uint8_t mode) {
        Selector().Mode = mode;
        Selector().Fill();
        Enter(f, 7);
        Draw();
    }

    void Draw() {
        canvas.Clear();
        f.Tick();
    }

    void ClickButton(std::string_view name) {
        const TButton& b = Selector().ButtonByName(name);
        f.Click(b.X + b.Width / 2, b.Y + b.Height / 2);
        Selector().ButtonByName(name).Flash = 0; // as if its flash had run out
    }

    std::vector<Rect> SelectionBoxes() const {
        std::vector<Rect> boxes;
        for (const CanvasCall* call : CallsOf(canvas, "Rectangle")) {
            boxes.push_back({call->args[0], call->args[1], call->args[2], call->args[3]});
        }
        return boxes;
    }
};

TEST_F(SelectorTest, NewCampaignListKeepsTheFirstEntrySelected) {
    f.WriteText("data/campaigns.kvl", "[A]\nTITLE=Alpha\nFOLDER=alpha\\\n[B]\nTITLE=Beta\nFOLDER=beta\\\n"
                                      "[C]\nTITLE=Gamma\nFOLDER=gamma\\\nDATE=1;1;2300;\nTIME=10:00\n");
    Start();
    Open(TSelector::ModeNewCampaign);
    ASSERT_EQ(Selector().Count(), 3);
    EXPECT_EQ(Selector().Item(2).Folder, "gamma\\");
    EXPECT_EQ(Selector().Item(2).Date, "1;1;2300;");
    EXPECT_EQ(TextsAt(canvas, 235), std::vector<std::string>{"Alpha"});
    EXPECT_EQ(TextsAt(canvas, 249), std::vector<std::string>{"Beta"});
    EXPECT_EQ(TextsAt(canvas, 263), std::vector<std::string>{"Gamma"});

    ClickButton("scroll_down");
    ClickButton("scroll_down");
    EXPECT_EQ(Selector().Selected, 0);
    Draw();
    EXPECT_EQ(SelectionBoxes(), (std::vector<Rect>{{297, 235, 518, 250}}));
    EXPECT_EQ(Plays(f, "click"), 2);
}

TEST_F(SelectorTest, EmptySaveSlotShowsDefaultsAndCannotBeLoaded) {
    f.WriteText("saves/saves.kvl", Saves(3, true));
    Start();
    Open(TSelector::ModeLoad);
    EXPECT_EQ(Selector().Item(0).Title, "Empty");
    EXPECT_EQ(Selector().Item(0).Folder, "save1\\");
    EXPECT_EQ(TextsAt(canvas, 235), std::vector<std::string>{"Empty"});
    EXPECT_EQ(TextsAt(canvas, 248), (std::vector<std::string>{"-", "-"}));
    EXPECT_EQ(Selector().ButtonByName("cont_but").Alpha, 100);

    TGameMain* before = f.Form().Campaign.get();
    const int clicks = Plays(f, "click");
    ClickButton("cont_but");
    EXPECT_EQ(Plays(f, "click"), clicks); // not even hit
    EXPECT_EQ(f.Form().Campaign.get(), before);

    ClickButton("scroll_down");
    Draw();
    EXPECT_EQ(Selector().ButtonByName("cont_but").Alpha, 255);
    EXPECT_EQ(SelectionBoxes(), (std::vector<Rect>{{297, 261, 518, 288}}));
    EXPECT_EQ(TextsAt(canvas, 274), (std::vector<std::string>{"2;3;2292;", "08:02"}));

    // Back on the empty slot, then the new-campaign list: its continue button is available.
    ClickButton("scroll_up");
    Draw();
    EXPECT_EQ(Selector().ButtonByName("cont_but").Alpha, 100);
    f.WriteText("data/campaigns.kvl", "[A]\nTITLE=Alpha\nFOLDER=alpha\\\n");
    Open(TSelector::ModeNewCampaign);
    EXPECT_EQ(Selector().ButtonByName("cont_but").Alpha, 255);
}

TEST_F(SelectorTest, SeventhSaveScrollsTheListByOneRowOnTheNextFrame) {
    f.WriteText("saves/saves.kvl", Saves(8));
    Start();
    Open(TSelector::ModeLoad);
    for (int i = 0; i < 6; ++i) {
        ClickButton("scroll_down");
    }
    EXPECT_EQ(Selector().Selected, 6);
    EXPECT_EQ(Selector().ScrollOffset, 0);
    Draw();
    EXPECT_EQ(Selector().ScrollOffset, -1);
    EXPECT_TRUE(TextsAt(canvas, 235 - 26).empty());
    EXPECT_EQ(TextsAt(canvas, 235), std::vector<std::string>{"Game 2"});
    EXPECT_EQ(TextsAt(canvas, 235 + 5 * 26), std::vector<std::string>{"Game 7"});
    EXPECT_EQ(CallsOf(canvas, "TextOut").size(), 6u * 3u);
    EXPECT_EQ(SelectionBoxes(), (std::vector<Rect>{{297, 365, 518, 392}}));

    // Down past the end stops at the last entry; up again scrolls back one row per frame.
    ClickButton("scroll_down");
    ClickButton("scroll_down");
    EXPECT_EQ(Selector().Selected, 7);
    Draw();
    EXPECT_EQ(Selector().ScrollOffset, -2);
    for (int i = 0; i < 7; ++i) {
        ClickButton("scroll_up");
    }
    ClickButton("scroll_up");
    EXPECT_EQ(Selector().Selected, 0);
    Draw();
    EXPECT_EQ(Selector().ScrollOffset, -1);
    Draw();
    EXPECT_EQ(Selector().ScrollOffset, 0);
}

TEST_F(SelectorTest, LongAddOnListScrollsInRowsOfFourteen) {
    std::string text;
    for (int i = 0; i < 30; ++i) {
        text += "[A" + std::to_string(i) + "]\nNAME=Add-on " + std::to_string(i) + "\nPREFIX=a" +
                std::to_string(i) + "_\n";
    }
    f.WriteText("data/add-ons/add-ons.kvl", text);
    Start();
    Open(TSelector::ModeAddOns);
    EXPECT_EQ(CallsOf(canvas, "TextOut").size(), 11u);
    EXPECT_EQ(TextsAt(canvas, 235), std::vector<std::string>{"Add-on 0"});
    EXPECT_EQ(TextsAt(canvas, 235 + 10 * 14), std::vector<std::string>{"Add-on 10"});
    for (int i = 0; i < 29; ++i) {
        ClickButton("scroll_down");
    }
    EXPECT_EQ(Selector().Selected, 29);
    for (int frame = 0; frame < 19; ++frame) {
        Draw();
    }
    EXPECT_EQ(Selector().ScrollOffset, -19);
    EXPECT_EQ(TextsAt(canvas, 235), std::vector<std::string>{"Add-on 19"});
    EXPECT_EQ(TextsAt(canvas, 235 + 10 * 14), std::vector<std::string>{"Add-on 29"});
    EXPECT_EQ(CallsOf(canvas, "TextOut").size(), 11u);
    EXPECT_EQ(SelectionBoxes(), (std::vector<Rect>{{297, 235 + 140, 518, 235 + 140 + 15}}));
}

TEST_F(SelectorTest, EmptyListsDoNothing) {
    Start();
    TGameMain* before = f.Form().Campaign.get();
    for (uint8_t mode : {TSelector::ModeNewCampaign, TSelector::ModeLoad, TSelector::ModeSave}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        Open(mode);
        EXPECT_TRUE(Selector().Empty());
        EXPECT_TRUE(SelectionBoxes().empty());
        EXPECT_TRUE(CallsOf(canvas, "TextOut").empty());
        EXPECT_EQ(Selector().ButtonByName("cont_but").Alpha, 100);
        ClickButton("scroll_down");
        ClickButton("scroll_up");
        EXPECT_EQ(Selector().Selected, 0);
        ClickButton("cont_but");
        Settle(f);
        EXPECT_EQ(f.Form().ActiveScreen, Screen::Selector);
        EXPECT_EQ(f.Form().Campaign.get(), before);
        EXPECT_THROW(Selector().Item(0), Error);
    }
    EXPECT_TRUE(f.Errors.Reports().empty()) << f.Errors.Reports().front();
}

TEST_F(SelectorTest, EmptyAddOnListStillLeadsBackToTheDogfight) {
    Start();
    Open(TSelector::ModeAddOns);
    EXPECT_EQ(Selector().ButtonByName("cont_but").Alpha, 255);
    ClickButton("cont_but");
    Settle(f);
    EXPECT_EQ(f.Form().ActiveScreen, Screen::DogfightSetup);
}

TEST_F(SelectorTest, AddOnListHasNoCancelButton) {
    f.WriteText("data/add-ons/add-ons.kvl", "[X]\nNAME=Extra\nPREFIX=x_\n");
    Start();
    Open(TSelector::ModeAddOns);
    EXPECT_EQ(Selector().Item(0).Folder, "x_");
    EXPECT_FALSE(DrewPicture(canvas, "canc_but"));
    EXPECT_TRUE(DrewPicture(canvas, "cont_but"));
    const int clicks = Plays(f, "click");
    ClickButton("canc_but");
    Settle(f);
    EXPECT_EQ(f.Form().ActiveScreen, Screen::Selector);
    EXPECT_EQ(Plays(f, "click"), clicks + 1);
    ClickButton("cont_but");
    Settle(f);
    EXPECT_EQ(f.Form().ActiveScreen, Screen::DogfightSetup);
}

TEST_F(SelectorTest, NewCampaignReplacesTheController) {
    f.WriteText("data/campaigns.kvl", "[A]\nTITLE=Alpha\nFOLDER=alpha\\\n");
    f.WriteSmallestCampaign("alpha");
    Start();
    Open(TSelector::ModeNewCampaign);
    f.Form().CampaignView = 5;
    ClickButton("cont_but");
    ASSERT_TRUE(f.Form().Campaign);
    EXPECT_EQ(f.Form().Campaign->Title, "Alpha");
    EXPECT_EQ(f.Form().Campaign->CampaignFolder, "alpha\\");
    EXPECT_EQ(f.Form().Campaign->SaveFolder, "");
    EXPECT_EQ(f.Form().CampaignView, CampaignView::StarMap);
    EXPECT_EQ(f.Form().ActiveScreen, Screen::Selector); // the selector stays for the fade
    Settle(f);
    EXPECT_EQ(f.Form().ActiveScreen, Screen::Campaign);
}

TEST_F(SelectorTest, LoadingASaveCreatesItsCampaign) {
    f.WriteText("saves/saves.kvl", Saves(2));
    f.WriteText("saves/save2/map.kvl", SmallestCampaignMap);
    Start();
    Open(TSelector::ModeLoad);
    ClickButton("scroll_down");
    ClickButton("cont_but");
    ASSERT_TRUE(f.Form().Campaign);
    EXPECT_EQ(f.Form().Campaign->Title, "Game 2");
    EXPECT_EQ(f.Form().Campaign->CampaignFolder, "tutorial\\");
    EXPECT_EQ(f.Form().Campaign->SaveFolder, "save2\\");
    Settle(f);
    EXPECT_EQ(f.Form().ActiveScreen, Screen::Campaign);
}

TEST_F(SelectorTest, CancelReturnsWhereTheListWasOpenedFrom) {
    f.WriteText("saves/saves.kvl", Saves(1));
    Start();
    struct Case {
        uint8_t mode;
        bool fromMenu;
        uint8_t screen;
    };
    for (const Case& c : std::vector<Case>{{TSelector::ModeNewCampaign, false, 2},
                                           {TSelector::ModeLoad, true, 2},
                                           {TSelector::ModeLoad, false, 6},
                                           {TSelector::ModeSave, true, 6}}) {
        f.Form().LoadFromMainMenu = c.fromMenu;
        Open(c.mode);
        ClickButton("canc_but");
        Settle(f);
        EXPECT_EQ(f.Form().ActiveScreen, c.screen) << int{c.mode};
    }
}

TEST_F(SelectorTest, SavingReturnsToTheOptions) {
    f.WriteText("saves/saves.kvl", Saves(3));
    for (const char* slot : {"save1", "save2", "save3"}) {
        std::filesystem::create_directories(f.Path("saves") / slot);
    }
    Start();
    Open(TSelector::ModeSave);
    ClickButton("scroll_down");
    ClickButton("cont_but");
    Settle(f);
    EXPECT_EQ(f.Form().ActiveScreen, Screen::Options);
    EXPECT_TRUE(std::filesystem::is_regular_file(f.Path("saves/save2/map.kvl")));
    EXPECT_TRUE(f.Errors.Reports().empty()) << f.Errors.Reports().front();
}

TEST_F(SelectorTest, EscapeDoesNothingAndFlashingButtonsIgnoreClicks) {
    f.WriteText("saves/saves.kvl", Saves(4));
    Start();
    Open(TSelector::ModeLoad);
    f.Key(vk::Escape);
    Settle(f);
    EXPECT_EQ(f.Form().ActiveScreen, Screen::Selector);

    const TButton& down = Selector().ButtonByName("scroll_down");
    f.Click(down.X + 5, down.Y + 5);
    f.Click(down.X + 5, down.Y + 5); // still flashing: not hit
    EXPECT_EQ(Selector().Selected, 1);
    f.Tick(3);
    f.Click(down.X + 5, down.Y + 5);
    EXPECT_EQ(Selector().Selected, 2);
}

} // namespace
} // namespace zt::test
