// The shell's screens as the player goes through them: the intro, the main menu, the new-campaign
// list, and saving and loading through the options screen.
#include "tests/integration/PlayDriver.h"

#include "common/VirtualKeys.h"
#include "game/campaign/ztGameMain.h"
#include "game/core/Screens.h"
#include "game/shell/selector.h"
#include "game/shell/ztMainSplash.h"
#include "game/shell/ztOptions.h"

#include <gtest/gtest.h>

namespace zt::test {

namespace {

void ClickBox(PlayDriver& d, const TButton& b) {
    d.Click(b.X + b.Width / 2, b.Y + b.Height / 2);
}

} // namespace

void PlayDriver::LeaveIntro() {
    Key(vk::Space);
    Settle();
    ASSERT_EQ(Screen(), Screen::MainMenu);
}

void PlayDriver::StartNewCampaign() {
    ASSERT_EQ(Screen(), Screen::MainMenu);
    ClickBox(*this, Form().Splash->ButtonByName("start"));
    Settle();
    ASSERT_EQ(Screen(), Screen::Selector);
    ClickBox(*this, Form().Selector->ButtonByName("cont_but"));
    Settle();
    ASSERT_EQ(Screen(), Screen::Campaign);
    Seen.push_back("campaign: " + Game().Title);
}

void PlayDriver::OpenOptions() {
    Key(vk::Escape);
    Settle();
    ASSERT_EQ(Screen(), Screen::Options);
}

namespace {

// A row of the save or load list chosen with continue; the list scrolls by its buttons, each pressed
// again once its flash is over.
void ChooseRow(PlayDriver& d, int row) {
    TSelector& selector = *d.Form().Selector;
    for (int i = 0; i < row; ++i) {
        for (int wait = 0; wait < 10 && selector.ButtonByName("scroll_down").Flash > 0; ++wait) {
            d.Tick();
        }
        ClickBox(d, selector.ButtonByName("scroll_down"));
    }
    d.Tick(8); // the list follows the selection one row a frame, and the flashes end
    ASSERT_EQ(selector.Selected, row);
    ClickBox(d, selector.ButtonByName("cont_but"));
    d.Settle();
}

} // namespace

void PlayDriver::SaveIntoRow(int row) {
    OpenOptions();
    ASSERT_GT(Form().OptionsScreen->ButtonByName("op3").Alpha, 100) << "saving is offered";
    ClickBox(*this, Form().OptionsScreen->ButtonByName("op3"));
    Settle();
    ASSERT_EQ(Screen(), Screen::Selector);
    ChooseRow(*this, row);
    ASSERT_EQ(Screen(), Screen::Options);
    ClickBox(*this, Form().OptionsScreen->ButtonByName("op1"));
    Settle();
    ASSERT_EQ(Screen(), Screen::Campaign);
    Seen.push_back("saved: row " + std::to_string(row));
}

void PlayDriver::LoadFromRow(int row) {
    OpenOptions();
    ClickBox(*this, Form().OptionsScreen->ButtonByName("op2"));
    Settle();
    ASSERT_EQ(Screen(), Screen::Selector);
    const TGameMain* before = Form().Campaign.get();
    ChooseRow(*this, row);
    ASSERT_EQ(Screen(), Screen::Campaign);
    ASSERT_NE(Form().Campaign.get(), before) << "a new campaign controller from the slot";
    Seen.push_back("loaded: row " + std::to_string(row));
}

void PlayDriver::BackToMainMenu() {
    OpenOptions();
    ClickBox(*this, Form().OptionsScreen->ButtonByName("op10"));
    Settle();
    ASSERT_EQ(Screen(), Screen::MainMenu);
}

} // namespace zt::test
