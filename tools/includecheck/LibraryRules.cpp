#include "tools/includecheck/LibraryRules.h"

#include "tools/includecheck/Glob.h"

#include <algorithm>

namespace zt::includecheck {

namespace {

// SDL stays behind the platform layer, Qt inside the settings program, cairo inside the picture
// generator, so each can be replaced or tested without the others.
constexpr std::array kLibraries{
    LibraryRule{"SDL", {"SDL.h", "SDL_*.h", "SDL2/*", "SDL3/*"}, {"platform/", "tests/platform/"}},
    LibraryRule{"Qt", {"Q*"}, {"options/", "tests/options/"}},
    LibraryRule{"cairo", {"cairo.h", "cairo-*.h", "cairo/*"}, {"tools/artgen/", "tests/artgen/"}},
    LibraryRule{"GoogleTest", {"gtest/*", "gmock/*"}, {"tests/"}},
};

} // namespace

bool LibraryRule::Names(std::string_view header) const {
    return std::ranges::any_of(headers, [header](std::string_view pattern) {
        return !pattern.empty() && GlobMatch(pattern, header);
    });
}

bool LibraryRule::MayBeUsedIn(std::string_view path) const {
    return std::ranges::any_of(
        usedIn, [path](std::string_view start) { return !start.empty() && path.starts_with(start); });
}

std::span<const LibraryRule> LibraryRules() {
    return kLibraries;
}

const LibraryRule* FindLibrary(std::string_view header) {
    const auto found =
        std::ranges::find_if(kLibraries, [header](const LibraryRule& rule) { return rule.Names(header); });
    return found == kLibraries.end() ? nullptr : &*found;
}

} // namespace zt::includecheck
