#pragma once

#include <array>
#include <span>
#include <string_view>

namespace zt::includecheck {

// A library whose headers only some folders may include: the patterns of its header names ('*' for
// any run of characters) and the starts of the paths that may include them.
struct LibraryRule {
    std::string_view library;
    std::array<std::string_view, 4> headers{};
    std::array<std::string_view, 2> usedIn{};

    bool Names(std::string_view header) const;
    bool MayBeUsedIn(std::string_view path) const;
};

std::span<const LibraryRule> LibraryRules();

// The library a header name belongs to, or nullptr when no rule holds it.
const LibraryRule* FindLibrary(std::string_view header);

} // namespace zt::includecheck
