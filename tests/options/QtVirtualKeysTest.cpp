#include "options/QtVirtualKeys.h"

#include <gtest/gtest.h>

namespace zt::options {
namespace {

struct KeyCase {
    const char* what;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    int code;
};

TEST(QtVirtualKeys, KeysBecomeTheirWindowsCodes) {
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
    const KeyCase cases[] = {
        {"letter", Qt::Key_A, none, 65},
        {"shifted letter", Qt::Key_Z, Qt::ShiftModifier, 90},
        {"digit", Qt::Key_0, none, 48},
        {"digit", Qt::Key_9, none, 57},
        {"F1", Qt::Key_F1, none, 112},
        {"F12", Qt::Key_F12, none, 123},
        {"Escape", Qt::Key_Escape, none, 27},
        {"Tab", Qt::Key_Tab, none, 9},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, 9},
        {"Space", Qt::Key_Space, none, 32},
        {"Return", Qt::Key_Return, none, 13},
        {"Backspace", Qt::Key_Backspace, none, 8},
        {"Shift", Qt::Key_Shift, Qt::ShiftModifier, 16},
        {"Control", Qt::Key_Control, Qt::ControlModifier, 17},
        {"Alt", Qt::Key_Alt, Qt::AltModifier, 18},
        {"Caps Lock", Qt::Key_CapsLock, none, 20},
        {"arrow", Qt::Key_Left, none, 37},
        {"arrow", Qt::Key_Down, none, 40},
        {"Page Up", Qt::Key_PageUp, none, 33},
        {"Insert", Qt::Key_Insert, none, 45},
        {"Delete", Qt::Key_Delete, none, 46},
        {"semicolon", Qt::Key_Semicolon, none, 186},
        {"equals", Qt::Key_Equal, none, 187},
        {"plus on the main block", Qt::Key_Plus, Qt::ShiftModifier, 187},
        {"minus on the main block", Qt::Key_Minus, none, 189},
        {"slash on the main block", Qt::Key_Slash, none, 191},
        {"grave", Qt::Key_QuoteLeft, none, 192},
        {"brackets", Qt::Key_BracketLeft, none, 219},
        {"backslash", Qt::Key_Backslash, none, 220},
        {"apostrophe", Qt::Key_Apostrophe, none, 222},
        {"shifted digit", Qt::Key_Exclam, Qt::ShiftModifier, 49},
        {"shifted digit", Qt::Key_ParenRight, Qt::ShiftModifier, 48},
        {"pad digit", Qt::Key_0, pad, 96},
        {"pad digit", Qt::Key_8, pad, 104},
        {"pad 8 without Num Lock", Qt::Key_Up, pad, 104},
        {"pad 5 without Num Lock", Qt::Key_Clear, pad, 101},
        {"pad 0 without Num Lock", Qt::Key_Insert, pad, 96},
        {"pad plus", Qt::Key_Plus, pad, 107},
        {"pad minus", Qt::Key_Minus, pad, 109},
        {"pad times", Qt::Key_Asterisk, pad, 106},
        {"pad divide", Qt::Key_Slash, pad, 111},
        {"pad point", Qt::Key_Period, pad, 110},
        {"pad point without Num Lock", Qt::Key_Delete, pad, 110},
        {"pad Enter", Qt::Key_Enter, pad, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(VirtualKeyFromQt(c.qtKey, c.modifiers), c.code);
    }
}

TEST(QtVirtualKeys, AKeysPlaceDecidesWhereTheWindowSystemGivesIt) {
    struct PlaceCase {
        const char* what;
        int qtKey;
        unsigned xkbKeycode;
        int code;
    };
    const PlaceCase cases[] = {
        {"letter follows the layout (Z on a German Y key)", Qt::Key_Z, 29 + 8, 90},
        {"letter follows the layout (A on a French Q key)", Qt::Key_A, 16 + 8, 65},
        {"non-Latin letter keeps its place", 0x0444 /* Cyrillic ef */, 30 + 8, 65},
        {"German sharp s is the minus key", Qt::Key_ssharp, 12 + 8, 189},
        {"French ampersand is the 1 key", Qt::Key_Ampersand, 2 + 8, 49},
        {"the key beside left Shift", Qt::Key_Less, 86 + 8, 226},
        {"pad 8 without Num Lock", Qt::Key_Up, 72 + 8, 104},
        {"right Control", Qt::Key_Control, 97 + 8, 17},
        {"F10", Qt::Key_F10, 68 + 8, 121},
        {"F11", Qt::Key_F11, 87 + 8, 122},
        {"F13", Qt::Key_F13, 183 + 8, 124},
        {"arrow", Qt::Key_Left, 105 + 8, 37},
        {"pad Enter", Qt::Key_Enter, 96 + 8, 13},
        {"level-3 shift", Qt::Key_AltGr, 84 + 8, 18},
        {"second Print key", Qt::Key_Print, 210 + 8, 44},
        {"pad comma, a point on the standard keymap", Qt::Key_Period, 121 + 8, 110},
        {"the tools key, F13 on the standard keymap", Qt::Key_Tools, 171 + 8, 124},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(VirtualKeyFromQt(c.qtKey, Qt::NoModifier, c.xkbKeycode), c.code);
    }
}

// Keys the game gets no code for on the window system's standard keymap: capturing them would store the
// code of another key (the pad's "=" as the main "=", the pad's "(" as 9), which the game then binds.
TEST(QtVirtualKeys, APlaceTheGameHasNoCodeForGivesNone) {
    struct PlaceCase {
        const char* what;
        int qtKey;
        unsigned xkbKeycode;
    };
    const PlaceCase cases[] = {
        {"pad equals", Qt::Key_Equal, 117 + 8},
        {"pad left parenthesis", Qt::Key_ParenLeft, 179 + 8},
        {"pad right parenthesis", Qt::Key_ParenRight, 180 + 8},
        {"F21, the touchpad toggle", Qt::Key_TouchpadToggle, 191 + 8},
        {"F24", Qt::Key_F24, 194 + 8},
        {"Japanese backslash", Qt::Key_Backslash, 89 + 8},
        {"unknown place", Qt::Key_Escape, 240 + 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(VirtualKeyFromQt(c.qtKey, Qt::NoModifier, c.xkbKeycode), std::nullopt);
    }
    EXPECT_EQ(VirtualKeyFromQt(Qt::Key_F20, Qt::NoModifier, 190 + 8), 131); // the last F-key it reads
}

TEST(QtVirtualKeys, KeysWithoutACodeGiveNone) {
    for (const int key :
         {int(Qt::Key_unknown), int(Qt::Key_VolumeUp), int(Qt::Key_Launch0), int(Qt::Key_Eacute)}) {
        EXPECT_EQ(VirtualKeyFromQt(key, Qt::NoModifier), std::nullopt) << key;
    }
}

} // namespace
} // namespace zt::options
