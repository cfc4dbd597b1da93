#include "platform/KeyMap.h"

#include "common/VirtualKeys.h"

#include <SDL.h>

#include <array>
#include <utility>

namespace zt {
namespace {

struct ScancodeEntry {
    SDL_Scancode scancode;
    int vk;
};

// Keys that are not a range of their own below.
constexpr ScancodeEntry Singles[] = {
    {SDL_SCANCODE_RETURN, vk::Return},
    {SDL_SCANCODE_ESCAPE, vk::Escape},
    {SDL_SCANCODE_BACKSPACE, vk::Back},
    {SDL_SCANCODE_TAB, vk::Tab},
    {SDL_SCANCODE_SPACE, vk::Space},
    {SDL_SCANCODE_MINUS, vk::OemMinus},
    {SDL_SCANCODE_EQUALS, vk::OemPlus},
    {SDL_SCANCODE_LEFTBRACKET, vk::Oem4},
    {SDL_SCANCODE_RIGHTBRACKET, vk::Oem6},
    {SDL_SCANCODE_BACKSLASH, vk::Oem5},
    {SDL_SCANCODE_NONUSHASH, vk::Oem5},
    {SDL_SCANCODE_SEMICOLON, vk::Oem1},
    {SDL_SCANCODE_APOSTROPHE, vk::Oem7},
    {SDL_SCANCODE_GRAVE, vk::Oem3},
    {SDL_SCANCODE_COMMA, vk::OemComma},
    {SDL_SCANCODE_PERIOD, vk::OemPeriod},
    {SDL_SCANCODE_SLASH, vk::Oem2},
    {SDL_SCANCODE_NONUSBACKSLASH, vk::Oem102},
    {SDL_SCANCODE_CAPSLOCK, vk::Capital},
    {SDL_SCANCODE_PRINTSCREEN, vk::Snapshot},
    {SDL_SCANCODE_SCROLLLOCK, vk::Scroll},
    {SDL_SCANCODE_PAUSE, vk::Pause},
    {SDL_SCANCODE_INSERT, vk::Insert},
    {SDL_SCANCODE_HOME, vk::Home},
    {SDL_SCANCODE_PAGEUP, vk::Prior},
    {SDL_SCANCODE_DELETE, vk::Delete},
    {SDL_SCANCODE_END, vk::End},
    {SDL_SCANCODE_PAGEDOWN, vk::Next},
    {SDL_SCANCODE_RIGHT, vk::Right},
    {SDL_SCANCODE_LEFT, vk::Left},
    {SDL_SCANCODE_DOWN, vk::Down},
    {SDL_SCANCODE_UP, vk::Up},
    {SDL_SCANCODE_NUMLOCKCLEAR, vk::NumLock},
    {SDL_SCANCODE_KP_DIVIDE, vk::Divide},
    {SDL_SCANCODE_KP_MULTIPLY, vk::Multiply},
    {SDL_SCANCODE_KP_MINUS, vk::Subtract},
    {SDL_SCANCODE_KP_PLUS, vk::Add},
    {SDL_SCANCODE_KP_ENTER, vk::Return},
    {SDL_SCANCODE_KP_PERIOD, vk::Decimal},
    {SDL_SCANCODE_KP_COMMA, vk::Separator},
    {SDL_SCANCODE_KP_0, vk::Numpad0},
    {SDL_SCANCODE_APPLICATION, vk::Apps},
    {SDL_SCANCODE_LCTRL, vk::Control},
    {SDL_SCANCODE_RCTRL, vk::Control},
    {SDL_SCANCODE_LSHIFT, vk::Shift},
    {SDL_SCANCODE_RSHIFT, vk::Shift},
    {SDL_SCANCODE_LALT, vk::Menu},
    {SDL_SCANCODE_RALT, vk::Menu},
    {SDL_SCANCODE_LGUI, vk::LWin},
    {SDL_SCANCODE_RGUI, vk::RWin},
};

// Runs of consecutive scancodes with consecutive codes.
struct ScancodeRun {
    SDL_Scancode first;
    SDL_Scancode last;
    int firstVk;
};

constexpr ScancodeRun Runs[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_Z, vk::KeyA},      {SDL_SCANCODE_1, SDL_SCANCODE_9, vk::Key0 + 1},
    {SDL_SCANCODE_0, SDL_SCANCODE_0, vk::Key0},      {SDL_SCANCODE_F1, SDL_SCANCODE_F12, vk::F(1)},
    {SDL_SCANCODE_F13, SDL_SCANCODE_F24, vk::F(13)}, {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, vk::Numpad0 + 1},
};

constexpr std::array<int, SDL_NUM_SCANCODES> BuildTable() {
    std::array<int, SDL_NUM_SCANCODES> table{};
    for (const auto& run : Runs) {
        for (int sc = run.first; sc <= run.last; ++sc) {
            table[static_cast<size_t>(sc)] = run.firstVk + (sc - run.first);
        }
    }
    for (const auto& entry : Singles) {
        table[static_cast<size_t>(entry.scancode)] = entry.vk;
    }
    return table;
}

constexpr auto ScancodeTable = BuildTable();

} // namespace

int VirtualKeyForScancode(int sdlScancode) {
    if (sdlScancode < 0 || sdlScancode >= SDL_NUM_SCANCODES) {
        return 0;
    }
    return ScancodeTable[static_cast<size_t>(sdlScancode)];
}

int VirtualKeyFor(int sdlKeycode, int sdlScancode) {
    if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z) {
        return vk::KeyA + (sdlKeycode - SDLK_a);
    }
    // A letter key of a layout without Latin letters keeps its place.
    return VirtualKeyForScancode(sdlScancode);
}

} // namespace zt
