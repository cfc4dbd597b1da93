// With no display to show its window, the settings program says so in one line and fails, instead of
// Qt's abort.
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zt::test {
namespace {

#ifdef ZT_TEST_OPTIONS
TEST(NoDisplay, TheSettingsProgramExitsWithOneClearLine) {
    TempFolder folder;
    struct Case {
        const char* display; // null: unset
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, "no display: "},
        {":1234", "no display: "},
    };
    for (const Case& c : cases) {
        auto env = EnvironmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "ASAN_OPTIONS"});
        // Qt's plug-in loader keeps what it allocated when no platform opens; under the sanitizers that
        // would add a leak report to the one line.
        env.push_back("ASAN_OPTIONS=detect_leaks=0");
        if (c.display != nullptr) {
            env.push_back(std::string("DISPLAY=") + c.display);
        }
        const ProgramResult run =
            RunProgram(ZT_TEST_OPTIONS, env, folder.Path("errors.txt"), std::chrono::seconds(20));
        ASSERT_TRUE(run.exited) << "no clean exit: " << run.errors;
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.errors.rfind(c.expected, 0), 0u) << run.errors;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
        if (c.display != nullptr) {
            EXPECT_NE(run.errors.find(c.display), std::string::npos) << run.errors;
        }
    }
}
#endif

} // namespace
} // namespace zt::test
