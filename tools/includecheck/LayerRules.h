#pragma once

#include <array>
#include <span>
#include <string_view>

namespace zt::includecheck {

// A layer of the source tree, named by the start that every path in it has: a folder ("game/core/"),
// one file ("game/main.cpp") or files that share a name ("tests/support/ShellFixture"). Its files may
// include the headers of their own layer and of the layers it lists.
struct LayerRule {
    std::string_view layer;
    std::array<std::string_view, 12> mayInclude{};

    bool Contains(std::string_view path) const { return path.starts_with(layer); }
    bool MayInclude(std::string_view otherLayer) const;
};

// Every layer of the tree.
std::span<const LayerRule> LayerRules();

// The layer of a path below the source root: of the layers that contain it, the one with the longest
// name (so "tests/support/ShellFixture.h" is in the shell fixture's layer, not in "tests/support/").
const LayerRule* FindLayer(std::string_view path);

// A layer's name as a message writes it, without the closing '/'.
std::string_view LayerLabel(std::string_view layer);

} // namespace zt::includecheck
