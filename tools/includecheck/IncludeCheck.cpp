#include "tools/includecheck/IncludeCheck.h"

#include "tools/includecheck/IncludeLine.h"
#include "tools/includecheck/LayerRules.h"
#include "tools/includecheck/LibraryRules.h"

namespace zt::includecheck {

namespace {

constexpr std::string_view kRulesFile = "tools/includecheck/LayerRules.cpp";

std::string AllowedList(const LayerRule& rule) {
    std::string list(LayerLabel(rule.layer));
    for (std::string_view other : rule.mayInclude) {
        if (!other.empty()) {
            list += ", ";
            list += LayerLabel(other);
        }
    }
    return list;
}

std::string JoinPaths(const std::vector<std::string>& paths) {
    std::string joined;
    for (const std::string& p : paths) {
        joined += (joined.empty() ? "" : ", ") + p;
    }
    return joined;
}

Verdict CheckProjectHeader(const LayerRule& from, const IncludeLine& include, const std::string& header) {
    const LayerRule* to = FindLayer(header);
    if (to == nullptr) {
        return {include.Spelled() + " is " + header + ", which is in no layer; add its folder to " +
                std::string(kRulesFile)};
    }
    if (from.MayInclude(to->layer)) {
        return {};
    }
    return {std::string(LayerLabel(from.layer)) + " may not include " + std::string(LayerLabel(to->layer)) +
            " (" + include.Spelled() + "); it may include " + AllowedList(from)};
}

Verdict CheckLibraryHeader(std::string_view path, const IncludeLine& include) {
    const LibraryRule* library = FindLibrary(include.name);
    if (library == nullptr || library->MayBeUsedIn(path)) {
        return {};
    }
    std::string places;
    for (std::string_view start : library->usedIn) {
        if (!start.empty()) {
            places += (places.empty() ? "" : " and ") + std::string(LayerLabel(start));
        }
    }
    return {include.Spelled() + " belongs to " + std::string(library->library) + ", which only " + places +
            " may include"};
}

} // namespace

Verdict CheckInclude(std::string_view path, std::string_view line, const SourceTree& tree) {
    const auto include = ParseIncludeLine(line);
    if (!include) {
        return {};
    }
    const LayerRule* from = FindLayer(path);
    if (from == nullptr) {
        return {"this file is in no layer; add its folder to " + std::string(kRulesFile)};
    }
    const std::vector<std::string> found = tree.FindHeader(path, include->name, include->angled);
    if (found.size() > 1) {
        return {include->Spelled() + " may mean any of " + JoinPaths(found) +
                "; write it from the source root"};
    }
    if (found.size() == 1) {
        return CheckProjectHeader(*from, *include, found.front());
    }
    // Not in the tree: a library's header, or a project header named from the root that is missing.
    if (FindLibrary(include->name) != nullptr) {
        return CheckLibraryHeader(path, *include);
    }
    const std::string fromRoot = SourceTree::Normal(include->name);
    if (fromRoot.find('/') != std::string::npos && FindLayer(fromRoot) != nullptr) {
        return CheckProjectHeader(*from, *include, fromRoot);
    }
    return {};
}

} // namespace zt::includecheck
