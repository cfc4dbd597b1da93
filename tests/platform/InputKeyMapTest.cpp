#include "platform/KeyMap.h"

#include "common/VirtualKeys.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace zt {
namespace {

TEST(InputKeyMap, LettersFollowTheLayoutEverythingElseItsPlace) {
    struct Case {
        SDL_Keycode sym;
        SDL_Scancode scancode;
        int vk;
    };
    const Case cases[] = {
        {SDLK_a, SDL_SCANCODE_A, 'A'},
        {SDLK_z, SDL_SCANCODE_Z, 'Z'},
        {SDLK_a, SDL_SCANCODE_Q, 'A'},         // French layout: the letter decides
        {SDLK_m, SDL_SCANCODE_SEMICOLON, 'M'}, // French M
        {0x0444, SDL_SCANCODE_A, 'A'},         // a Cyrillic letter keeps its place
        {SDLK_AMPERSAND, SDL_SCANCODE_1, '1'}, // French top row: digits by place
        {SDLK_0, SDL_SCANCODE_0, '0'},
        {SDLK_9, SDL_SCANCODE_9, '9'},
        {SDLK_KP_0, SDL_SCANCODE_KP_0, 96},
        {SDLK_KP_8, SDL_SCANCODE_KP_8, 104},
        {SDLK_KP_9, SDL_SCANCODE_KP_9, 105},
        {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, vk::Add},
        {SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, vk::Subtract},
        {SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, vk::Multiply},
        {SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, vk::Divide},
        {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, vk::Decimal},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, vk::Return},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8},
        {SDLK_TAB, SDL_SCANCODE_TAB, 9},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},
        {SDLK_UP, SDL_SCANCODE_UP, 38},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
        {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 33},
        {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 34},
        {SDLK_END, SDL_SCANCODE_END, 35},
        {SDLK_HOME, SDL_SCANCODE_HOME, 36},
        {SDLK_INSERT, SDL_SCANCODE_INSERT, 45},
        {SDLK_DELETE, SDL_SCANCODE_DELETE, 46},
        {SDLK_F1, SDL_SCANCODE_F1, 112},
        {SDLK_F2, SDL_SCANCODE_F2, 113},
        {SDLK_F9, SDL_SCANCODE_F9, 120},
        {SDLK_F12, SDL_SCANCODE_F12, 123},
        {SDLK_F13, SDL_SCANCODE_F13, 124},
        {SDLK_F24, SDL_SCANCODE_F24, 135},
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 16},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 16},
        {SDLK_LCTRL, SDL_SCANCODE_LCTRL, 17},
        {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 17},
        {SDLK_LALT, SDL_SCANCODE_LALT, 18},
        {SDLK_RALT, SDL_SCANCODE_RALT, 18},
        {SDLK_PAUSE, SDL_SCANCODE_PAUSE, 19},
        {SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 20},
        {SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, 44},
        {SDLK_NUMLOCKCLEAR, SDL_SCANCODE_NUMLOCKCLEAR, 144},
        {SDLK_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK, 145},
        {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, vk::Oem1},
        {SDLK_EQUALS, SDL_SCANCODE_EQUALS, vk::OemPlus},
        {SDLK_COMMA, SDL_SCANCODE_COMMA, vk::OemComma},
        {SDLK_MINUS, SDL_SCANCODE_MINUS, vk::OemMinus},
        {SDLK_PERIOD, SDL_SCANCODE_PERIOD, vk::OemPeriod},
        {SDLK_SLASH, SDL_SCANCODE_SLASH, vk::Oem2},
        {SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, vk::Oem3},
        {SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, vk::Oem4},
        {SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, vk::Oem5},
        {SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, vk::Oem6},
        {SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, vk::Oem7},
        {SDLK_LESS, SDL_SCANCODE_NONUSBACKSLASH, vk::Oem102},
        {SDLK_APPLICATION, SDL_SCANCODE_APPLICATION, vk::Apps},
        {SDLK_LGUI, SDL_SCANCODE_LGUI, vk::LWin},
        {SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, 0},
        {SDLK_MUTE, SDL_SCANCODE_MUTE, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VirtualKeyFor(c.sym, c.scancode), c.vk) << SDL_GetScancodeName(c.scancode);
    }
    EXPECT_EQ(VirtualKeyForScancode(-1), 0);
    EXPECT_EQ(VirtualKeyForScancode(SDL_NUM_SCANCODES), 0);
}

} // namespace
} // namespace zt
