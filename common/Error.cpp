#include "common/Error.h"

namespace zt {

std::string Error::Shown(const std::string& text) {
    if (text.find('\0') == std::string::npos) {
        return text;
    }
    std::string shown;
    for (char c : text) {
        shown += c == '\0' ? std::string("\\0") : std::string(1, c);
    }
    return shown;
}

std::string FormatMessage(std::string_view pattern, std::string_view argument) {
    std::string text(pattern);
    if (auto at = text.find("%s"); at != std::string::npos) {
        text.replace(at, 2, argument);
    }
    return text;
}

} // namespace zt
