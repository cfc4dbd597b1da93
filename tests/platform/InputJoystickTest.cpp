#include "platform/InputStates.h"

#include "platform/Clock.h"
#include "platform/ErrorReporter.h"
#include "platform/GameLoop.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace zt {
namespace {

// A virtual SDL joystick plugged in after start, moved, and pulled out again.
TEST(InputJoystick, HotPluggedJoystickDrivesTheStates) {
    FakeClock clock;
    ErrorReporter errors;
    GameLoop loop(clock, errors);
    InputStates input;
    loop.SetInput(&input);
    input.EnableJoystick();
    ASSERT_FALSE(input.HasJoystick());

    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 8, 0);
    if (device < 0) {
        GTEST_SKIP() << "no virtual joysticks: " << SDL_GetError();
    }
    loop.RunIterations(2);
    ASSERT_TRUE(input.HasJoystick());

    SDL_Joystick* stick = SDL_JoystickOpen(device);
    ASSERT_NE(stick, nullptr);
    SDL_JoystickSetVirtualAxis(stick, 0, -30000);
    SDL_JoystickSetVirtualAxis(stick, 1, 10000);
    SDL_JoystickSetVirtualButton(stick, 2, SDL_PRESSED);
    loop.RunIterations(2);
    EXPECT_TRUE(input.IsOn(InputStates::Left));
    EXPECT_FALSE(input.IsOn(InputStates::Right));
    EXPECT_FALSE(input.IsOn(InputStates::Down)) << "10000 is within the dead zone";
    EXPECT_TRUE(input.IsOn(6)) << "button 3";

    input.Remove(6);
    SDL_JoystickSetVirtualAxis(stick, 1, 32767);
    loop.RunIterations(2);
    EXPECT_TRUE(input.IsOn(InputStates::Down));
    EXPECT_FALSE(input.IsOn(6)) << "removed while held";

    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(device);
    loop.RunIterations(2);
    EXPECT_FALSE(input.HasJoystick());
    EXPECT_FALSE(input.IsOn(InputStates::Left));
    EXPECT_FALSE(input.IsOn(InputStates::Down));
}

} // namespace
} // namespace zt
