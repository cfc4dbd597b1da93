#include "common/Error.h"

namespace zt {

std::string FormatMessage(std::string_view pattern, std::string_view argument) {
    std::string text(pattern);
    if (auto at = text.find("%s"); at != std::string::npos) {
        text.replace(at, 2, argument);
    }
    return text;
}

} // namespace zt
