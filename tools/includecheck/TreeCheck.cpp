#include "tools/includecheck/TreeCheck.h"

#include "tools/includecheck/IncludeCheck.h"

#include <array>
#include <fstream>

namespace zt::includecheck {

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 8> kFolders{"common", "platform", "game",  "options",
                                                   "tools",  "tests",    "bench", "fuzz"};

bool IsSource(const fs::path& file) {
    return file.extension() == ".cpp" || file.extension() == ".h";
}

} // namespace

std::span<const std::string_view> CheckedFolders() {
    return kFolders;
}

SourceTree ScanSourceTree(const fs::path& root) {
    std::vector<std::string> paths;
    for (std::string_view folder : kFolders) {
        const fs::path top = root / folder;
        if (!fs::is_directory(top)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(top)) {
            if (entry.is_regular_file() && IsSource(entry.path())) {
                paths.push_back(entry.path().lexically_relative(root).generic_string());
            }
        }
    }
    return SourceTree(std::move(paths));
}

std::vector<Refusal> CheckTree(const fs::path& root, const SourceTree& tree) {
    std::vector<Refusal> refusals;
    for (const std::string& path : tree.Paths()) {
        std::ifstream in(root / path, std::ios::binary);
        if (!in) {
            refusals.push_back({path, 0, "cannot be read"});
            continue;
        }
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            if (line.ends_with('\r')) {
                line.pop_back();
            }
            Verdict verdict = CheckInclude(path, line, tree);
            if (!verdict.Allowed()) {
                refusals.push_back({path, number, std::move(verdict.reason)});
            }
        }
    }
    return refusals;
}

} // namespace zt::includecheck
