#pragma once

// Message box text broken into lines that fit the box: the system's message box does not wrap, and a
// long line (a file name in an error) is cut off at both ends.

#include <cstddef>
#include <string>
#include <string_view>

namespace zt {

// Lines of at most maxColumns characters: broken at the last blank that fits, else after the last "/",
// else inside the word. Line breaks in the text are kept; nothing is lost but the blanks at breaks.
std::string WrapMessageText(std::string_view text, std::size_t maxColumns);

} // namespace zt
