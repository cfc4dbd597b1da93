// The generator's table of the campaign screen's buttons is the game's own: the window pictures draw
// their sockets around these boxes, so a button moved in the game must move in the pictures too.
#include "game/campaign/ztGameMain.h"
#include "game/shell/ztMain.h"
#include "tests/support/ShellFixture.h"
#include "tools/artgen/CampaignLayout.h"

#include <gtest/gtest.h>

#include <tuple>

namespace zt::gamedata {
namespace {

namespace layout = artgen::campaign;

TEST(CampaignFrames, GeneratorButtonTableIsTheCampaignScreens) {
    test::ShellFixture shell;
    shell.WriteStartupFiles();
    TfmMain& form = shell.Start();
    ASSERT_TRUE(form.Campaign);
    const TButtonList& game = form.Campaign->Buttons;
    ASSERT_EQ(game.Count(), static_cast<int>(layout::Buttons.size()));
    for (int i = 0; i < game.Count(); ++i) {
        const layout::Button& expected = layout::Buttons[static_cast<size_t>(i)];
        const TButton& button = game.Button(i);
        EXPECT_EQ(game.Key(i), expected.key) << "button " << i;
        EXPECT_EQ(button.ImageName, expected.picture) << expected.key;
        EXPECT_EQ(std::tuple(button.X, button.Y, button.Width, button.Height, int{button.Page}),
                  std::tuple(expected.box.x, expected.box.y, expected.box.width, expected.box.height,
                             expected.page))
            << expected.key;
    }
}

// Every window picture the game loads is one the generator places where the game draws it.
TEST(CampaignFrames, GeneratorMakesEveryWindowPicture) {
    ASSERT_EQ(WindowPictures().size(), layout::Windows.size());
    for (size_t i = 0; i < layout::Windows.size(); ++i) {
        EXPECT_EQ(layout::Windows[i].path, "graphics/" + std::string(WindowPictures()[i].file) + ".img");
    }
}

} // namespace
} // namespace zt::gamedata
