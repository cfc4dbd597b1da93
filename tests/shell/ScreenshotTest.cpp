// Screenshots: the last frame as a 24-bit bitmap in screenshots/, under a name from the date and time
// that never replaces an earlier shot.

#include "tests/shell/ScreenTestSetup.h"

#include "common/Error.h"
#include "common/VirtualKeys.h"
#include "game/shell/Screenshots.h"
#include "platform/Bitmap.h"
#include "platform/Color.h"

#include <gtest/gtest.h>

#include <fstream>

namespace zt::test {
namespace {

std::tm Time(int day, int month, int year, int hour, int minute, int second) {
    std::tm t{};
    t.tm_mday = day;
    t.tm_mon = month - 1;
    t.tm_year = year - 1900;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

std::vector<std::filesystem::path> Shots(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(ScreenshotNameTest, NumbersWithoutLeadingZeros) {
    EXPECT_EQ(ScreenshotFileName(Time(5, 7, 2003, 9, 5, 18)), "image_572003_9518.bmp");
    EXPECT_EQ(ScreenshotFileName(Time(31, 12, 2026, 23, 59, 59)), "image_31122026_235959.bmp");
    EXPECT_EQ(ScreenshotFileName(Time(1, 12, 2026, 0, 0, 0)), ScreenshotFileName(Time(11, 2, 2026, 0, 0, 0)));
}

TEST(ScreenshotNameTest, TakenNamesGetTheNextFreeNumber) {
    ShellFixture f;
    const auto folder = f.Path("screenshots");
    std::filesystem::create_directories(folder);
    EXPECT_EQ(FreeScreenshotPath(folder, "image_1.bmp"), folder / "image_1.bmp");
    f.WriteText("screenshots/image_1.bmp", "x");
    EXPECT_EQ(FreeScreenshotPath(folder, "image_1.bmp"), folder / "image_1_2.bmp");
    f.WriteText("screenshots/image_1_2.bmp", "x");
    f.WriteText("screenshots/image_1_4.bmp", "x");
    EXPECT_EQ(FreeScreenshotPath(folder, "image_1.bmp"), folder / "image_1_3.bmp");
    EXPECT_THROW(FreeScreenshotPath(f.Path("missing"), "image_1.bmp"), Error);
}

class ScreenshotTest : public ::testing::Test {
protected:
    ShellFixture f;
    void SetUp() override {
        WriteScreenFiles(f);
        std::filesystem::create_directories(f.Path("screenshots"));
        f.WriteBitmap("graphics/lgamemenu.img", 800, 600, 0x123456);
        f.Start();
        f.Form().SetScreen(Screen::MainMenu, true);
        f.Tick();
    }
};

TEST_F(ScreenshotTest, F9WritesTheFrameAsABitmapOnEveryScreen) {
    f.Key(vk::F(9));
    ASSERT_TRUE(f.Errors.Reports().empty()) << f.Errors.Reports().front();
    const auto shots = Shots(f.Path("screenshots"));
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].filename().string().rfind("image_", 0), 0u);
    EXPECT_EQ(shots[0].extension(), ".bmp");

    const Surface shot = Bitmap::Load(shots[0]);
    ASSERT_EQ(shot.Width(), 800);
    ASSERT_EQ(shot.Height(), 600);
    EXPECT_EQ(shot.At(10, 10), ColorToPixel(0x123456));
    EXPECT_EQ(std::vector<uint32_t>(shot.Pixels(), shot.Pixels() + 800 * 600), f.Display.LastFrame());
    EXPECT_EQ(Plays(f, "snapshot"), 1);

    // A second shot never replaces the first, within the same second too; F9 on the intro also saves.
    f.Key(vk::F(9));
    f.Form().SetScreen(Screen::Intro, true);
    f.Key(vk::F(9));
    EXPECT_EQ(Shots(f.Path("screenshots")).size(), 3u);
    EXPECT_EQ(Plays(f, "snapshot"), 3);
}

TEST_F(ScreenshotTest, ShotsSaveTheFrameBeforeTheGamma) {
    f.Key(vk::F(12), {.alt = true});
    f.Key(vk::F(12), {.alt = true});
    f.Tick();
    f.Key(vk::F(9));
    const auto shots = Shots(f.Path("screenshots"));
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(Bitmap::Load(shots[0]).At(10, 10), ColorToPixel(0x123456));
}

TEST_F(ScreenshotTest, AMissingFolderIsReportedAndNothingElseChanges) {
    std::filesystem::remove_all(f.Path("screenshots"));
    f.Key(vk::F(9));
    ASSERT_EQ(f.Errors.Reports().size(), 1u);
    EXPECT_EQ(f.Errors.Reports()[0].rfind("Cannot create file ", 0), 0u);
    EXPECT_EQ(Plays(f, "snapshot"), 0);
    EXPECT_FALSE(std::filesystem::exists(f.Path("screenshots")));
    f.Tick();
    EXPECT_EQ(f.Form().ActiveScreen, Screen::MainMenu);
}

} // namespace
} // namespace zt::test
