#pragma once

#include "tools/includecheck/SourceTree.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zt::includecheck {

struct Refusal {
    std::string path; // below the source root
    int line = 0;     // counted from 1
    std::string reason;
};

// The folders of the source root whose .cpp and .h files are checked (build folders are not among them).
std::span<const std::string_view> CheckedFolders();

// Every .cpp and .h file of the checked folders that the root has.
SourceTree ScanSourceTree(const std::filesystem::path& root);

// Every refused include line of the tree's files, in path and line order.
std::vector<Refusal> CheckTree(const std::filesystem::path& root, const SourceTree& tree);

} // namespace zt::includecheck
