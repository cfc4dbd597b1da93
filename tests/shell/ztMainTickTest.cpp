// The frame handler: the order of its steps, a display that cannot draw, and a failing frame.
#include "tests/support/ShellFixture.h"

#include "platform/PictureList.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zt::test {
namespace {

// One log for the canvas and the display, so that the order across them shows.
struct Log {
    std::vector<std::string> entries;
};

class LoggingCanvas final : public ICanvas {
public:
    explicit LoggingCanvas(Log& log) : log_(log) {}
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    Point PenPos() const override { return {}; }
    void Polyline(std::span<const Point>) override {}
    void Rectangle(int, int, int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void Polygon(std::span<const Point>) override {}
    void FillRect(Rect) override {}
    void SetPixel(int, int, int32_t) override {}
    void TextOut(int, int, std::string_view) override {}
    int TextWidth(std::string_view) override { return 0; }
    int TextHeight(std::string_view) override { return 0; }
    void DrawPicture(const Picture& picture, int, int x, int y) override {
        log_.entries.push_back("draw " + picture.Name() + " " + std::to_string(x) + "," + std::to_string(y));
    }
    void StretchDrawPicture(const Picture&, int, Rect) override {}
    void DrawPictureRotated(const Picture&, int, int, int, int, int, double, double, int) override {}
    void DrawPictureAdd(const Picture&, int, Rect, int) override {}
    void DrawPictureRotatedAdd(const Picture&, int, int, int, int, int, double, double, int, int) override {}

private:
    Log& log_;
};

class TickTest : public ::testing::Test {
protected:
    TickTest() : canvas(log) {
        shell.WriteStartupFiles();
        shell.UseCanvas(&canvas);
        shell.Display.OnEvent = [this](std::string_view event) { log.entries.emplace_back(event); };
    }
    // One frame's log: drawing, gamma changes and the present in the order they happened.
    std::vector<std::string> Frame() {
        log.entries.clear();
        shell.Tick();
        return log.entries;
    }
    Log log;
    LoggingCanvas canvas;
    ShellFixture shell;
};

// Fade first, then the screen, then the pointer at the mouse position, then the present.
TEST_F(TickTest, FadeThenScreenThenPointerThenPresent) {
    TfmMain& form = shell.Start();
    form.SetScreen(Screen::MainMenu, false);
    form.ShowCursor = true; // the intro hides the pointer; shown here to see its place in the frame
    form.Mouse = {123, 45};
    EXPECT_EQ(Frame(), (std::vector<std::string>{"gamma", "draw splash 0,0", "draw brevadon 100,150",
                                                 "draw cursor 123,45", "present"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"gamma", "draw splash 0,-1", "draw brevadon 100,150",
                                                 "draw cursor 123,45", "present"}));
}

TEST_F(TickTest, BackSurfaceIsClearedEveryFrame) {
    TfmMain& form = shell.Start();
    form.BackSurface().Fill(0xABCDEF);
    shell.Tick();
    const auto& frame = shell.Display.LastFrame();
    EXPECT_TRUE(std::all_of(frame.begin(), frame.end(), [](uint32_t pixel) { return pixel == 0; }));
}

// While the display cannot be drawn the fade still steps; nothing is drawn or presented.
TEST_F(TickTest, DisplayThatCannotDrawGetsTheFadeOnly) {
    TfmMain& form = shell.Start();
    form.SetScreen(Screen::MainMenu, false);
    shell.Display.SetCanDraw(false);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"gamma"}));
    EXPECT_EQ(form.FadeOutStep, 1);
    shell.Display.SetCanDraw(true);
    EXPECT_EQ(Frame(),
              (std::vector<std::string>{"gamma", "draw splash 0,0", "draw brevadon 100,150", "present"}));
}

// A picture that is not loaded stops its frame before the present, is reported once, and the next
// frame runs normally.
TEST_F(TickTest, MissingPictureSkipsTheRestOfTheFrameOnly) {
    std::filesystem::remove(shell.Path("graphics/builtin/dximagelistmain/cursor.img"));
    TfmMain& form = shell.Start();
    form.SetScreen(Screen::MainMenu, true);
    shell.Errors.Clear();
    EXPECT_EQ(Frame(), (std::vector<std::string>{"draw menu 0,0"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"draw menu 0,0"}));
    EXPECT_EQ(shell.Errors.Reports(), (std::vector<std::string>(2, "Image 'cursor' not found")));
    EXPECT_EQ(shell.Errors.Shown(), (std::vector<std::string>{"Image 'cursor' not found"}));
    form.ShowCursor = false;
    EXPECT_EQ(Frame(), (std::vector<std::string>{"draw menu 0,0", "present"}));
}

TEST_F(TickTest, SecondSurfaceInitialisationMakesNoSecondSetOfScreens) {
    TfmMain& form = shell.Start();
    const TSplash* splash = form.Splash.get();
    form.SetScreen(Screen::MainMenu, true);
    form.DXDrawInitializeSurface();
    EXPECT_EQ(form.Splash.get(), splash);
    EXPECT_EQ(form.ActiveScreen, Screen::MainMenu);
}

TEST_F(TickTest, GlobalReferenceFollowsTheForm) {
    EXPECT_EQ(fmMain, nullptr);
    TfmMain& form = shell.Start();
    EXPECT_EQ(fmMain, &form);
}

// The default game folder: start-up loads everything it names without an error, the intro runs, and
// closing writes the settings.
TEST(DefaultGameFolder, StartsRunsAndCloses) {
    ShellFixture shell;
    shell.CopyBuiltGameFolder();
    shell.UseText();
    TfmMain& form = shell.Start();
    shell.Tick(3);
    EXPECT_EQ(shell.Errors.Reports(), std::vector<std::string>{});
    EXPECT_EQ(form.ActiveScreen, Screen::Intro);
    EXPECT_EQ(shell.Display.PresentCount(), 3);
    EXPECT_GT(form.DXImageListM.IndexOf("explosion6_1"), -1);
    EXPECT_GT(form.DXWaveList.IndexOf("click"), -1);
    const auto& frame = shell.Display.LastFrame();
    EXPECT_GT(std::count_if(frame.begin(), frame.end(), [](uint32_t pixel) { return pixel != 0; }), 100000);
    EXPECT_FALSE(std::filesystem::exists(shell.Path("config.ini")));
    shell.Close();
    EXPECT_TRUE(std::filesystem::exists(shell.Path("config.ini")));
}

} // namespace
} // namespace zt::test
