#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zt::includecheck {

// The source files of a tree, as paths below its root with '/' between folders. It knows where the
// build finds a header an include line names.
class SourceTree {
public:
    SourceTree() = default;
    explicit SourceTree(std::vector<std::string> paths);

    bool Contains(std::string_view path) const;
    const std::vector<std::string>& Paths() const { return paths_; }

    // The files a name in an include line of `from` may mean. A quoted name is looked for beside
    // `from`, then from the root, then (as an include folder of the build would find it) as the end of
    // any path; an angled name only from the root. None: not in the tree; more than one: ambiguous.
    std::vector<std::string> FindHeader(std::string_view from, std::string_view name, bool angled) const;

    // A path written from the root with "." and ".." folded away; empty when it leaves the root.
    static std::string Normal(std::string_view path);

private:
    std::vector<std::string> paths_; // sorted, for the binary search
};

} // namespace zt::includecheck
