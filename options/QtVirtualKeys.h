#pragma once

#include <Qt>
#include <optional>

namespace zt::options {

// The Windows virtual-key code of a Qt key, as "config.ini" stores it; nullopt for a key without one.
// Keys of the numeric pad (Qt::KeypadModifier) give the pad's own codes whatever the Num Lock state,
// as the game reads the pad by position. Punctuation follows the US layout.
std::optional<int> VirtualKeyFromQt(int key, Qt::KeyboardModifiers modifiers);

} // namespace zt::options
