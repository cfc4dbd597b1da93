#pragma once

#include <string>
#include <string_view>

namespace zt {

// Text as UTF-8: valid UTF-8 stays as it is, anything else is read as Windows-1252.
std::string ToUtf8(std::string_view text);

} // namespace zt
