#include "tools/includecheck/SourceTree.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <utility>

namespace zt::includecheck {

SourceTree::SourceTree(std::vector<std::string> paths) : paths_(std::move(paths)) {
    std::ranges::sort(paths_);
    const auto [first, last] = std::ranges::unique(paths_);
    paths_.erase(first, last);
}

bool SourceTree::Contains(std::string_view path) const {
    return std::binary_search(paths_.begin(), paths_.end(), path, std::less<>{});
}

std::string SourceTree::Normal(std::string_view path) {
    std::string normal = std::filesystem::path(path).lexically_normal().generic_string();
    if (normal == ".." || normal.starts_with("../") || normal.starts_with('/')) {
        return {};
    }
    return normal;
}

std::vector<std::string> SourceTree::FindHeader(std::string_view from, std::string_view name,
                                                bool angled) const {
    const std::string fromRoot = Normal(name);
    if (angled) {
        return Contains(fromRoot) ? std::vector<std::string>{fromRoot} : std::vector<std::string>{};
    }
    const std::string folder = std::filesystem::path(from).parent_path().generic_string();
    const std::string beside = Normal(folder.empty() ? std::string(name) : folder + "/" + std::string(name));
    for (const std::string& candidate : {beside, fromRoot}) {
        if (!candidate.empty() && Contains(candidate)) {
            return {candidate};
        }
    }
    std::vector<std::string> ends;
    if (!fromRoot.empty()) {
        const std::string end = "/" + fromRoot;
        std::ranges::copy_if(paths_, std::back_inserter(ends),
                             [&end](const std::string& p) { return p.ends_with(end); });
    }
    return ends;
}

} // namespace zt::includecheck
