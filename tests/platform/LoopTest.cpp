#include "platform/GameLoop.h"

#include "InputTestEvents.h"
#include "common/Error.h"
#include "platform/Clock.h"
#include "platform/ErrorReporter.h"
#include "platform/HeadlessDisplay.h"
#include "platform/InputStates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zt {
namespace {

class LoopTest : public ::testing::Test {
protected:
    FakeClock clock{1000};
    ErrorReporter errors;
    GameLoop loop{clock, errors};
    std::vector<uint64_t> tickTimes;

    void SetUp() override {
        loop.OnTick([this] { tickTimes.push_back(clock.NowMs()); });
    }

    void Push(SDL_Event event) { SDL_PushEvent(&event); }

    // Runs passes until the fake clock reaches the time.
    void RunUntil(uint64_t ms) {
        while (clock.NowMs() < ms && loop.RunIterations(1)) {
        }
    }
};

TEST_F(LoopTest, TicksWhenTheIntervalHasPassedAndSleepsOtherwise) {
    loop.SetInterval(30);
    RunUntil(1100);
    EXPECT_EQ(tickTimes, (std::vector<uint64_t>{1000, 1030, 1060, 1090}));
    EXPECT_EQ(clock.Waits(), (std::vector<int>{30, 30, 30, 30})) << "one wait to the next tick";
    EXPECT_EQ(clock.SleepCount(), 0);
}

TEST_F(LoopTest, AnEventEndsTheWaitAndTheTickStaysOnTime) {
    loop.SetInterval(30);
    std::vector<int> keys;
    loop.OnKeyDown([&](int code, const ShiftState&) { keys.push_back(code); });
    loop.RunIterations(1); // the first tick, at 1000
    clock.Advance(7);      // an event 7 ms later: the pass that handles it waits only the rest
    Push(test::KeyEvent(true, SDLK_a, SDL_SCANCODE_A));
    loop.RunIterations(1);
    EXPECT_EQ(keys, (std::vector<int>{'A'}));
    EXPECT_EQ(clock.Waits(), (std::vector<int>{23}));
    RunUntil(1070);
    EXPECT_EQ(tickTimes, (std::vector<uint64_t>{1000, 1030, 1060}));
}

TEST_F(LoopTest, AnInactiveWindowWaitsForEventsWithoutTicking) {
    loop.SetInterval(30);
    loop.RunIterations(1);
    Push(test::WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    loop.RunIterations(2);
    EXPECT_EQ(clock.Waits(), (std::vector<int>{30, 30})) << "a tick's length at a time";
    EXPECT_EQ(tickTimes.size(), 1u);
}

TEST_F(LoopTest, ASlowTickDelaysTheNextOneAndNothingIsCaughtUp) {
    loop.SetInterval(30);
    loop.OnTick([this] {
        tickTimes.push_back(clock.NowMs());
        clock.Advance(tickTimes.size() == 1 ? 100 : 0);
    });
    RunUntil(1200);
    EXPECT_EQ(tickTimes, (std::vector<uint64_t>{1000, 1100, 1130, 1160, 1190}));
}

TEST_F(LoopTest, IntervalZeroRunsAsOneMillisecondAndNegativeIsRaised) {
    loop.SetInterval(-5);
    EXPECT_EQ(loop.Interval(), 0);
    RunUntil(1005);
    EXPECT_EQ(tickTimes, (std::vector<uint64_t>{1000, 1001, 1002, 1003, 1004}));
}

TEST_F(LoopTest, NoTicksWhileTheWindowIsInactive) {
    InputStates input;
    loop.SetInput(&input);
    loop.SetInterval(10);
    EXPECT_TRUE(loop.Active()) << "no focus event yet";
    RunUntil(1020);
    EXPECT_EQ(tickTimes.size(), 2u);

    Push(test::WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    RunUntil(1100);
    EXPECT_FALSE(loop.Active());
    EXPECT_FALSE(input.Active());
    EXPECT_EQ(tickTimes.size(), 2u);

    Push(test::WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    Push(test::WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    RunUntil(1150);
    EXPECT_EQ(tickTimes.size(), 2u) << "minimised counts as inactive";

    Push(test::WindowEvent(SDL_WINDOWEVENT_RESTORED));
    loop.RunIterations(1);
    EXPECT_TRUE(loop.Active());
    EXPECT_TRUE(input.Active());
    ASSERT_EQ(tickTimes.size(), 3u);
    EXPECT_EQ(tickTimes.back(), 1150u) << "the first pass after activation ticks";
}

TEST_F(LoopTest, KeysAreDispatchedWithAutoRepeatAndModifiers) {
    struct Key {
        int code;
        ShiftState shift;
    };
    std::vector<Key> keys;
    loop.OnKeyDown([&](int code, const ShiftState& shift) { keys.push_back({code, shift}); });
    Push(test::KeyEvent(true, SDLK_F12, SDL_SCANCODE_F12, KMOD_LCTRL | KMOD_RALT));
    Push(test::KeyEvent(true, SDLK_F12, SDL_SCANCODE_F12, KMOD_LCTRL | KMOD_RALT, true));
    Push(test::KeyEvent(false, SDLK_F12, SDL_SCANCODE_F12, KMOD_LCTRL | KMOD_RALT));
    Push(test::KeyEvent(true, SDLK_a, SDL_SCANCODE_A, KMOD_RSHIFT));
    Push(test::KeyEvent(true, SDLK_MUTE, SDL_SCANCODE_MUTE)); // no code: not dispatched
    loop.RunIterations(1);
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].code, 123);
    EXPECT_TRUE(keys[0].shift.ctrl);
    EXPECT_TRUE(keys[0].shift.alt);
    EXPECT_FALSE(keys[0].shift.shift);
    EXPECT_EQ(keys[1].code, 123) << "auto-repeat";
    EXPECT_EQ(keys[2].code, 'A');
    EXPECT_TRUE(keys[2].shift.shift);
    EXPECT_FALSE(keys[2].shift.ctrl);
}

TEST_F(LoopTest, ClicksCarryButtonShiftAndAClampedLogicalPosition) {
    struct Click {
        MouseButton button;
        ShiftState shift;
        int x, y;
    };
    std::vector<Click> clicks;
    loop.OnMouseDown([&](MouseButton button, const ShiftState& shift, int x, int y) {
        clicks.push_back({button, shift, x, y});
    });
    Push(test::KeyEvent(true, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT));
    Push(test::MouseDown(SDL_BUTTON_LEFT, 120, 45));
    Push(test::MouseDown(SDL_BUTTON_RIGHT, 900, -20));
    Push(test::KeyEvent(false, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_NONE));
    Push(test::MouseUp(SDL_BUTTON_LEFT, 0, 0));
    Push(test::MouseUp(SDL_BUTTON_RIGHT, 0, 0));
    Push(test::MouseDown(SDL_BUTTON_MIDDLE, 799, 599));
    Push(test::MouseDown(SDL_BUTTON_X1, 10, 10)); // not one of the three
    loop.RunIterations(1);
    ASSERT_EQ(clicks.size(), 3u);
    EXPECT_EQ(clicks[0].button, MouseButton::Left);
    EXPECT_TRUE(clicks[0].shift.shift);
    EXPECT_TRUE(clicks[0].shift.left);
    EXPECT_EQ(clicks[0].x, 120);
    EXPECT_EQ(clicks[0].y, 45);
    EXPECT_EQ(clicks[1].button, MouseButton::Right);
    EXPECT_TRUE(clicks[1].shift.left) << "left still held";
    EXPECT_EQ(clicks[1].x, 799);
    EXPECT_EQ(clicks[1].y, 0);
    EXPECT_EQ(clicks[2].button, MouseButton::Middle);
    EXPECT_FALSE(clicks[2].shift.shift);
    EXPECT_FALSE(clicks[2].shift.left);
    EXPECT_TRUE(clicks[2].shift.middle);
    EXPECT_EQ(loop.MouseX(), 10);
}

TEST_F(LoopTest, ErrorsInHandlersAreReportedAndTheLoopGoesOn) {
    loop.SetInterval(1);
    loop.OnTick([this] {
        tickTimes.push_back(clock.NowMs());
        if (tickTimes.size() == 1) {
            throw Error("Image 'cursor' not found");
        }
    });
    loop.OnKeyDown([](int, const ShiftState&) { throw std::runtime_error("key failed"); });
    Push(test::KeyEvent(true, SDLK_F9, SDL_SCANCODE_F9));
    RunUntil(1003);
    EXPECT_GE(tickTimes.size(), 2u);
    EXPECT_EQ(errors.Reports(), (std::vector<std::string>{"key failed", "Image 'cursor' not found"}));
}

TEST_F(LoopTest, ClosingTheWindowCallsTheCloseHandlerAndEndsTheLoop) {
    int closes = 0;
    loop.OnClose([&] { ++closes; });
    loop.RunIterations(3);
    Push(test::QuitEvent());
    EXPECT_FALSE(loop.RunIterations(100));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(loop.Ended());
    const size_t ticks = tickTimes.size();
    loop.Run(); // returns at once
    EXPECT_EQ(tickTimes.size(), ticks);
}

TEST_F(LoopTest, QuitEndsRunWithoutTheCloseHandler) {
    int closes = 0;
    loop.OnClose([&] { ++closes; });
    loop.SetInterval(5);
    loop.OnTick([&] {
        tickTimes.push_back(clock.NowMs());
        if (tickTimes.size() == 3) {
            loop.Quit();
        }
    });
    loop.Run();
    EXPECT_EQ(tickTimes.size(), 3u);
    EXPECT_EQ(closes, 0);
}

} // namespace
} // namespace zt
