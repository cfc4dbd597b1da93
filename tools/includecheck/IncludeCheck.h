#pragma once

#include "tools/includecheck/SourceTree.h"

#include <string>
#include <string_view>

namespace zt::includecheck {

struct Verdict {
    std::string reason; // empty when the line is allowed

    bool Allowed() const { return reason.empty(); }
};

// The verdict on one line of the file at `path` (below the source root). A line with no include
// directive is allowed. Refused: a project header of a layer the file's layer may not include, a
// library header outside the folders of its library, and any line of a file (or header) in no layer.
// `tree` says which file a name means; a name it does not hold is taken as written from the root.
Verdict CheckInclude(std::string_view path, std::string_view line, const SourceTree& tree = {});

} // namespace zt::includecheck
