// The shell screens' own extra hit conditions on their drawn buttons.
#include "game/core/basicsButton.h"
#include "game/shell/selector.h"
#include "game/shell/ztOptions.h"
#include "tests/support/ShellFixture.h"

#include <gtest/gtest.h>

namespace zt::test {
namespace {

TEST(ScreenButtons, SelectorIgnoresDimmedButtonsOptionsDoNot) {
    ShellFixture shell;
    shell.WriteStartupFiles();
    TfmMain& form = shell.Start();
    std::string name;
    form.Selector->ButtonByName("cont_but").Alpha = 100;
    form.Selector->HitTest(460, 420, name);
    EXPECT_EQ(name, "");
    form.Selector->ButtonByName("cont_but").Alpha = 101;
    form.Selector->HitTest(460, 420, name);
    EXPECT_EQ(name, "cont_but");
    form.OptionsScreen->ButtonByName("op3").Alpha = 100;
    form.OptionsScreen->HitTest(300, 310, name);
    EXPECT_EQ(name, "op3");
    form.OptionsScreen->HitTest(293, 310, name);
    EXPECT_EQ(name, "");
}

} // namespace
} // namespace zt::test
