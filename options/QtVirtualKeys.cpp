#include "options/QtVirtualKeys.h"

#include "common/VirtualKeys.h"

namespace zt::options {
namespace {

struct KeyCode {
    int qtKey;
    int code;
};

// Keys of the main block; a shifted symbol gives the code of the key that types it.
constexpr KeyCode kMainKeys[] = {
    {Qt::Key_Backspace, vk::Back},
    {Qt::Key_Tab, vk::Tab},
    {Qt::Key_Backtab, vk::Tab},
    {Qt::Key_Return, vk::Return},
    {Qt::Key_Enter, vk::Return},
    {Qt::Key_Shift, vk::Shift},
    {Qt::Key_Control, vk::Control},
    {Qt::Key_Alt, vk::Menu},
    {Qt::Key_AltGr, vk::Menu},
    {Qt::Key_Pause, vk::Pause},
    {Qt::Key_CapsLock, vk::Capital},
    {Qt::Key_Escape, vk::Escape},
    {Qt::Key_Space, vk::Space},
    {Qt::Key_PageUp, vk::Prior},
    {Qt::Key_PageDown, vk::Next},
    {Qt::Key_End, vk::End},
    {Qt::Key_Home, vk::Home},
    {Qt::Key_Left, vk::Left},
    {Qt::Key_Up, vk::Up},
    {Qt::Key_Right, vk::Right},
    {Qt::Key_Down, vk::Down},
    {Qt::Key_Print, vk::Snapshot},
    {Qt::Key_Insert, vk::Insert},
    {Qt::Key_Delete, vk::Delete},
    {Qt::Key_Meta, vk::LWin},
    {Qt::Key_Super_L, vk::LWin},
    {Qt::Key_Super_R, vk::RWin},
    {Qt::Key_Menu, vk::Apps},
    {Qt::Key_NumLock, vk::NumLock},
    {Qt::Key_ScrollLock, vk::Scroll},
    {Qt::Key_ParenRight, vk::Key0},
    {Qt::Key_Exclam, vk::Key0 + 1},
    {Qt::Key_At, vk::Key0 + 2},
    {Qt::Key_NumberSign, vk::Key0 + 3},
    {Qt::Key_Dollar, vk::Key0 + 4},
    {Qt::Key_Percent, vk::Key0 + 5},
    {Qt::Key_AsciiCircum, vk::Key0 + 6},
    {Qt::Key_Ampersand, vk::Key0 + 7},
    {Qt::Key_Asterisk, vk::Key0 + 8},
    {Qt::Key_ParenLeft, vk::Key0 + 9},
    {Qt::Key_Semicolon, vk::Oem1},
    {Qt::Key_Colon, vk::Oem1},
    {Qt::Key_Equal, vk::OemPlus},
    {Qt::Key_Plus, vk::OemPlus},
    {Qt::Key_Comma, vk::OemComma},
    {Qt::Key_Less, vk::OemComma},
    {Qt::Key_Minus, vk::OemMinus},
    {Qt::Key_Underscore, vk::OemMinus},
    {Qt::Key_Period, vk::OemPeriod},
    {Qt::Key_Greater, vk::OemPeriod},
    {Qt::Key_Slash, vk::Oem2},
    {Qt::Key_Question, vk::Oem2},
    {Qt::Key_QuoteLeft, vk::Oem3},
    {Qt::Key_AsciiTilde, vk::Oem3},
    {Qt::Key_BracketLeft, vk::Oem4},
    {Qt::Key_BraceLeft, vk::Oem4},
    {Qt::Key_Backslash, vk::Oem5},
    {Qt::Key_Bar, vk::Oem5},
    {Qt::Key_BracketRight, vk::Oem6},
    {Qt::Key_BraceRight, vk::Oem6},
    {Qt::Key_Apostrophe, vk::Oem7},
    {Qt::Key_QuoteDbl, vk::Oem7},
};

// Keys of the numeric pad, with Num Lock on (digits, point) and off (cursor keys).
constexpr KeyCode kPadKeys[] = {
    {Qt::Key_Insert, vk::Numpad0},       {Qt::Key_End, vk::Numpad0 + 1},   {Qt::Key_Down, vk::Numpad0 + 2},
    {Qt::Key_PageDown, vk::Numpad0 + 3}, {Qt::Key_Left, vk::Numpad0 + 4},  {Qt::Key_Clear, vk::Numpad0 + 5},
    {Qt::Key_Right, vk::Numpad0 + 6},    {Qt::Key_Home, vk::Numpad0 + 7},  {Qt::Key_Up, vk::Numpad0 + 8},
    {Qt::Key_PageUp, vk::Numpad0 + 9},   {Qt::Key_Asterisk, vk::Multiply}, {Qt::Key_Plus, vk::Add},
    {Qt::Key_Minus, vk::Subtract},       {Qt::Key_Period, vk::Decimal},    {Qt::Key_Comma, vk::Decimal},
    {Qt::Key_Delete, vk::Decimal},       {Qt::Key_Slash, vk::Divide},      {Qt::Key_Enter, vk::Return},
    {Qt::Key_Return, vk::Return},
};

// Linux key codes (the window system's keycode - 8) of the keys the game reads by place; a place not
// listed gives the game no code.
constexpr KeyCode kLinuxKeys[] = {
    {1, vk::Escape},
    {2, vk::Key0 + 1},
    {3, vk::Key0 + 2},
    {4, vk::Key0 + 3},
    {5, vk::Key0 + 4},
    {6, vk::Key0 + 5},
    {7, vk::Key0 + 6},
    {8, vk::Key0 + 7},
    {9, vk::Key0 + 8},
    {10, vk::Key0 + 9},
    {11, vk::Key0},
    {12, vk::OemMinus},
    {13, vk::OemPlus},
    {14, vk::Back},
    {15, vk::Tab},
    {16, 'Q'},
    {17, 'W'},
    {18, 'E'},
    {19, 'R'},
    {20, 'T'},
    {21, 'Y'},
    {22, 'U'},
    {23, 'I'},
    {24, 'O'},
    {25, 'P'},
    {26, vk::Oem4},
    {27, vk::Oem6},
    {28, vk::Return},
    {29, vk::Control},
    {30, 'A'},
    {31, 'S'},
    {32, 'D'},
    {33, 'F'},
    {34, 'G'},
    {35, 'H'},
    {36, 'J'},
    {37, 'K'},
    {38, 'L'},
    {39, vk::Oem1},
    {40, vk::Oem7},
    {41, vk::Oem3},
    {42, vk::Shift},
    {43, vk::Oem5},
    {44, 'Z'},
    {45, 'X'},
    {46, 'C'},
    {47, 'V'},
    {48, 'B'},
    {49, 'N'},
    {50, 'M'},
    {51, vk::OemComma},
    {52, vk::OemPeriod},
    {53, vk::Oem2},
    {54, vk::Shift},
    {55, vk::Multiply},
    {56, vk::Menu},
    {57, vk::Space},
    {58, vk::Capital},
    {69, vk::NumLock},
    {70, vk::Scroll},
    {71, vk::Numpad0 + 7},
    {72, vk::Numpad0 + 8},
    {73, vk::Numpad0 + 9},
    {74, vk::Subtract},
    {75, vk::Numpad0 + 4},
    {76, vk::Numpad0 + 5},
    {77, vk::Numpad0 + 6},
    {78, vk::Add},
    {79, vk::Numpad0 + 1},
    {80, vk::Numpad0 + 2},
    {81, vk::Numpad0 + 3},
    {82, vk::Numpad0},
    {83, vk::Decimal},
    {84, vk::Menu}, // the keymap's level-3 shift, read as right Alt
    {86, vk::Oem102},
    {87, vk::F(11)},
    {88, vk::F(12)},
    {96, vk::Return},
    {97, vk::Control},
    {98, vk::Divide},
    {99, vk::Snapshot},
    {100, vk::Menu},
    {102, vk::Home},
    {103, vk::Up},
    {104, vk::Prior},
    {105, vk::Left},
    {106, vk::Right},
    {107, vk::End},
    {108, vk::Down},
    {109, vk::Next},
    {110, vk::Insert},
    {111, vk::Delete},
    {119, vk::Pause},
    {121, vk::Decimal}, // the pad's comma key: the standard keymap makes it a decimal point
    {125, vk::LWin},
    {126, vk::RWin},
    {127, vk::Apps},
    {171, vk::F(13)},    // the tools key, named as F13 is on the standard keymap
    {210, vk::Snapshot}, // a second Print key
};
constexpr unsigned kXkbKeycodeOffset = 8;
// F21 to F24 carry the touchpad keys on the standard keymap, which the game reads as no key.
constexpr int kLinuxF1 = 59, kLinuxF10 = 68, kLinuxF13 = 183, kLinuxF20 = 190;

std::optional<int> Find(const auto& table, int key) {
    for (const auto& entry : table) {
        if (entry.qtKey == key) {
            return entry.code;
        }
    }
    return std::nullopt;
}

std::optional<int> FromLinuxKey(int linuxKey) {
    if (linuxKey >= kLinuxF1 && linuxKey <= kLinuxF10) {
        return vk::F1 + (linuxKey - kLinuxF1);
    }
    if (linuxKey >= kLinuxF13 && linuxKey <= kLinuxF20) {
        return vk::F(13) + (linuxKey - kLinuxF13);
    }
    return Find(kLinuxKeys, linuxKey);
}

} // namespace

std::optional<int> VirtualKeyFromQt(int key, Qt::KeyboardModifiers modifiers, unsigned xkbKeycode) {
    const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
    if (letter) {
        return key;
    }
    if (xkbKeycode > kXkbKeycodeOffset) {
        return FromLinuxKey(static_cast<int>(xkbKeycode - kXkbKeycodeOffset));
    }
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9) {
            return vk::Numpad0 + (key - Qt::Key_0);
        }
        if (const auto code = Find(kPadKeys, key)) {
            return code;
        }
    }
    // Qt's codes for letters and digits are their ASCII capitals, as are the virtual-key codes.
    if (letter || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return key;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        return vk::F1 + (key - Qt::Key_F1);
    }
    return Find(kMainKeys, key);
}

} // namespace zt::options
