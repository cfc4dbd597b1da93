#pragma once

#include <Qt>
#include <optional>

namespace zt::options {

// The Windows virtual-key code of a key, as "config.ini" stores it; nullopt for a key without one.
// As the game reads keys, letters follow the keyboard layout and every other key its place on the
// keyboard (a place the game reads as no key has none): `xkbKeycode` is that place where the window
// system gives it (X11 and Wayland keycodes, the Linux key code + 8), 0 where it does not. Without it,
// the Qt key decides: the numeric pad (Qt::KeypadModifier) gives the pad's own codes whatever the Num
// Lock state, punctuation follows the US layout.
std::optional<int> VirtualKeyFromQt(int key, Qt::KeyboardModifiers modifiers, unsigned xkbKeycode = 0);

} // namespace zt::options
