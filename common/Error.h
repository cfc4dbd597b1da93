#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace zt {

// An error raised with one of the system's own texts ("Image '%s' not found" ...). The frame loop
// and the event handlers catch it and hand its text to the error reporter. A NUL byte from data would
// end the text early, so it shows as "\0".
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& text) : std::runtime_error(Shown(text)) {}

private:
    static std::string Shown(const std::string& text);
};

// The one text for a file that cannot be opened or read (pictures, sounds, fonts).
inline constexpr std::string_view CannotOpenFile = "Cannot open file %s";

// Replaces the first "%s" of a message pattern with an argument.
std::string FormatMessage(std::string_view pattern, std::string_view argument);

} // namespace zt
