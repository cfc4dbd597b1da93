#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace zt::includecheck {

// include_check <source root>: prints each refused include line as "file:line: reason" and a count.
// Returns 0 when every line is allowed, 1 when some line is refused, 2 when the command is misused or
// the root has none of the checked folders (a check of nothing must not pass).
int RunIncludeCheck(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

} // namespace zt::includecheck
