// With no display to show a window, the game says so in one line and fails, rather than run a frame
// loop nobody sees.
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zt::test {
namespace {

#ifdef ZT_TEST_VASKARAN
TEST(NoDisplay, TheGameExitsWithOneClearLine) {
    TempFolder folder;
    struct Case {
        const char* display; // null: unset
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, "no display: DISPLAY and WAYLAND_DISPLAY are not set"},
        {":1234", "no display: the X display ':1234' could not be opened"},
    };
    for (const Case& c : cases) {
        auto env = EnvironmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "ASAN_OPTIONS"});
        // The system's message bus library keeps what it allocated when the display fails to open; under
        // the sanitizers that would add a leak report to the one line.
        env.push_back("ASAN_OPTIONS=detect_leaks=0");
        if (c.display != nullptr) {
            env.push_back(std::string("DISPLAY=") + c.display);
        }
        const ProgramResult run =
            RunProgram(ZT_TEST_VASKARAN, env, folder.Path("errors.txt"), std::chrono::seconds(20));
        ASSERT_TRUE(run.exited) << "the game ran on with no display";
        EXPECT_NE(run.status, 0);
        EXPECT_EQ(run.errors.rfind(c.expected, 0), 0u) << run.errors;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    }
}
#endif

} // namespace
} // namespace zt::test
