#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zt::includecheck {

// One include directive: the header's name, and whether it stands between angle brackets or quotes.
struct IncludeLine {
    std::string name;
    bool angled = false;

    // The name as the source writes it, brackets or quotes included.
    std::string Spelled() const;
};

// The directive a source line holds, or nullopt when it holds none. A directive that names a macro,
// or whose name is not closed, cannot be checked and counts as none.
std::optional<IncludeLine> ParseIncludeLine(std::string_view line);

} // namespace zt::includecheck
