#pragma once

#include <string_view>

namespace zt::includecheck {

// Matches a whole text against a pattern in which '*' stands for any run of characters, '/' included.
bool GlobMatch(std::string_view pattern, std::string_view text);

} // namespace zt::includecheck
