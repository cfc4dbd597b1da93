#include "platform/InputStates.h"

#include "InputTestEvents.h"
#include "common/VirtualKeys.h"
#include "platform/Clock.h"
#include "platform/ErrorReporter.h"
#include "platform/GameLoop.h"

#include <gtest/gtest.h>

#include <vector>

namespace zt {
namespace {

using test::KeyEvent;

TEST(InputDefaults, TheTableTheMainFormSets) {
    InputStates input;
    const std::vector<std::pair<int, std::array<int, 3>>> expected = {
        {0, {75, 38, 104}}, {1, {74, 40, 98}}, {2, {72, 37, 100}}, {3, {76, 39, 102}},
        {4, {90, 32, 0}},   {5, {88, 13, 0}},  {12, {113, 0, 0}},
    };
    InputStates::KeyTable table{};
    for (const auto& [state, keys] : expected) {
        table[static_cast<size_t>(state)] = keys;
    }
    for (int s = 0; s < InputStates::StateCount; ++s) {
        for (int k = 0; k < InputStates::KeysPerState; ++k) {
            EXPECT_EQ(input.Key(s, k), table[static_cast<size_t>(s)][static_cast<size_t>(k)])
                << s << "/" << k;
        }
        EXPECT_FALSE(input.IsOn(s));
    }
    EXPECT_EQ(InputStates::DefaultKeys(), table);
}

// Events pushed into SDL's queue reach the states through the frame loop.
TEST(InputEvents, InjectedKeyEventsTurnStatesOnAndOff) {
    FakeClock clock;
    ErrorReporter errors;
    GameLoop loop(clock, errors);
    InputStates input;
    loop.SetInput(&input);

    SDL_Event down = KeyEvent(true, SDLK_k, SDL_SCANCODE_K);
    SDL_PushEvent(&down);
    loop.RunIterations(1);
    EXPECT_TRUE(input.IsOn(InputStates::Up));
    EXPECT_FALSE(input.IsOn(InputStates::Down));

    SDL_Event up = KeyEvent(false, SDLK_k, SDL_SCANCODE_K);
    SDL_PushEvent(&up);
    loop.RunIterations(1);
    EXPECT_FALSE(input.IsOn(InputStates::Up));

    // The numeric pad drives the direction states too.
    SDL_Event pad = KeyEvent(true, SDLK_KP_4, SDL_SCANCODE_KP_4);
    SDL_PushEvent(&pad);
    loop.RunIterations(1);
    EXPECT_TRUE(input.IsOn(InputStates::Left));
}

class InputStatesTest : public ::testing::Test {
protected:
    InputStates input;
    void Press(SDL_Keycode sym, SDL_Scancode sc) { input.HandleEvent(KeyEvent(true, sym, sc)); }
    void Repeat(SDL_Keycode sym, SDL_Scancode sc) { input.HandleEvent(KeyEvent(true, sym, sc, 0, true)); }
    void Release(SDL_Keycode sym, SDL_Scancode sc) { input.HandleEvent(KeyEvent(false, sym, sc)); }
};

TEST_F(InputStatesTest, ARemovedStateStaysOffUntilReleasedAndPressedAgain) {
    Press(SDLK_SPACE, SDL_SCANCODE_SPACE);
    ASSERT_TRUE(input.IsOn(4));
    input.Remove(4);
    EXPECT_FALSE(input.IsOn(4));
    Repeat(SDLK_SPACE, SDL_SCANCODE_SPACE);
    EXPECT_FALSE(input.IsOn(4)) << "auto-repeat is no new press";
    Release(SDLK_SPACE, SDL_SCANCODE_SPACE);
    EXPECT_FALSE(input.IsOn(4));
    Press(SDLK_SPACE, SDL_SCANCODE_SPACE);
    EXPECT_TRUE(input.IsOn(4));

    // Removing a state that is off does not swallow the next press.
    input.Remove(5);
    Press(SDLK_x, SDL_SCANCODE_X);
    EXPECT_TRUE(input.IsOn(5));
}

TEST_F(InputStatesTest, ARemovedStateNeedsAllItsKeysReleased) {
    Press(SDLK_UP, SDL_SCANCODE_UP);
    Press(SDLK_k, SDL_SCANCODE_K);
    input.Consume(InputStates::Up);
    Release(SDLK_k, SDL_SCANCODE_K);
    Press(SDLK_k, SDL_SCANCODE_K);
    EXPECT_FALSE(input.IsOn(InputStates::Up)) << "Up is still held";
    Release(SDLK_k, SDL_SCANCODE_K);
    Release(SDLK_UP, SDL_SCANCODE_UP);
    Press(SDLK_k, SDL_SCANCODE_K);
    EXPECT_TRUE(input.IsOn(InputStates::Up));
}

TEST_F(InputStatesTest, OneKeyCanDriveSeveralStatesAndBothShiftKeysCount) {
    input.SetKey(14, 0, vk::Left);
    input.SetKey(20, 0, vk::Shift);
    Press(SDLK_LEFT, SDL_SCANCODE_LEFT);
    EXPECT_TRUE(input.IsOn(InputStates::Left));
    EXPECT_TRUE(input.IsOn(14));
    input.Remove(14);
    EXPECT_TRUE(input.IsOn(InputStates::Left)) << "removal is per state";

    Press(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT);
    Press(SDLK_RSHIFT, SDL_SCANCODE_RSHIFT);
    Release(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT);
    EXPECT_TRUE(input.IsOn(20));
    Release(SDLK_RSHIFT, SDL_SCANCODE_RSHIFT);
    EXPECT_FALSE(input.IsOn(20));
}

TEST_F(InputStatesTest, EverythingIsOffWhileInactive) {
    Press(SDLK_z, SDL_SCANCODE_Z);
    input.JoystickButton(1, true);
    input.SetActive(false);
    EXPECT_FALSE(input.IsOn(4));
    EXPECT_FALSE(input.IsOn(5));
    input.SetActive(true);
    EXPECT_FALSE(input.IsOn(4)) << "the key's release was never seen: it counts as released";
    EXPECT_TRUE(input.IsOn(5)) << "the joystick keeps its state";
    Press(SDLK_z, SDL_SCANCODE_Z);
    EXPECT_TRUE(input.IsOn(4));
}

TEST_F(InputStatesTest, JoystickAxesPastHalfAndButtonsDriveTheirStates) {
    struct Case {
        int axis;
        int value;
        int on; // -1 none
    };
    const Case cases[] = {
        {0, -32768, InputStates::Left},
        {0, -16385, InputStates::Left},
        {0, -16384, -1},
        {0, 0, -1},
        {0, 16385, InputStates::Right},
        {0, 32767, InputStates::Right},
        {1, -20000, InputStates::Up},
        {1, 20000, InputStates::Down},
        {1, 16000, -1},
    };
    for (const auto& c : cases) {
        input.JoystickAxis(0, 0);
        input.JoystickAxis(1, 0);
        input.JoystickAxis(c.axis, c.value);
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(input.IsOn(s), s == c.on)
                << "axis " << c.axis << " value " << c.value << " state " << s;
        }
    }
    input.JoystickButton(0, true);
    input.JoystickButton(31, true);
    input.JoystickButton(32, true); // no state
    EXPECT_TRUE(input.IsOn(4));
    EXPECT_TRUE(input.IsOn(35));
    input.Remove(4);
    EXPECT_FALSE(input.IsOn(4));
    input.JoystickButton(0, false);
    input.JoystickButton(0, true);
    EXPECT_TRUE(input.IsOn(4));
}

TEST_F(InputStatesTest, KeyTableChangesTakeEffect) {
    input.SetKey(17, 0, '1');
    EXPECT_EQ(input.Key(17, 0), '1');
    Press(SDLK_1, SDL_SCANCODE_1);
    EXPECT_TRUE(input.IsOn(17));
    input.SetKey(17, 0, 0);
    EXPECT_FALSE(input.IsOn(17));
    EXPECT_THROW(input.SetKey(36, 0, 1), std::out_of_range);
    EXPECT_THROW(input.Key(0, 3), std::out_of_range);
}

} // namespace
} // namespace zt
