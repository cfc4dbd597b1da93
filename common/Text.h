#pragma once

#include <string>
#include <string_view>

namespace zt {

// Names in data files, lists and folders compare without regard to case, in ASCII only (data text may
// be Windows-1252 or UTF-8; their other bytes compare as they are), and never by the C locale.
constexpr char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerAscii(std::string_view text);

bool SameText(std::string_view a, std::string_view b);

} // namespace zt
