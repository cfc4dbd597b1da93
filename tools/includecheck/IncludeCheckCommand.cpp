#include "tools/includecheck/IncludeCheckCommand.h"

#include "tools/includecheck/TreeCheck.h"

#include <filesystem>

namespace zt::includecheck {

int RunIncludeCheck(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "usage: include_check <source root>\n";
        return 2;
    }
    const std::filesystem::path root(args.front());
    SourceTree tree;
    try {
        tree = ScanSourceTree(root);
    } catch (const std::filesystem::filesystem_error& e) {
        err << "include_check: " << e.what() << "\n";
        return 2;
    }
    if (tree.Paths().empty()) {
        err << "include_check: no .cpp or .h files in the source folders of " << root.string() << "\n";
        return 2;
    }
    const std::vector<Refusal> refusals = CheckTree(root, tree);
    for (const Refusal& refusal : refusals) {
        out << refusal.path << ":" << refusal.line << ": " << refusal.reason << "\n";
    }
    if (refusals.empty()) {
        out << "include_check: " << tree.Paths().size() << " files, every include allowed\n";
        return 0;
    }
    out << "include_check: " << refusals.size() << " include line(s) refused in " << tree.Paths().size()
        << " files\n";
    return 1;
}

} // namespace zt::includecheck
