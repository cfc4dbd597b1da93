#include "common/IniNames.h"

#include "common/Error.h"

namespace zt {
namespace {

constexpr std::string_view kBlanks = " \t\r\v\f";

} // namespace

std::string IniName(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    const auto first = out.find_first_not_of(kBlanks);
    if (first == std::string::npos) {
        return {};
    }
    return out.substr(first, out.find_last_not_of(kBlanks) - first + 1);
}

bool IsWritableIniKey(std::string_view key) {
    const std::string name = IniName(key);
    return !name.empty() && name.front() != '[' && name.front() != ';' && name.find('=') == std::string::npos;
}

void CheckIniKey(std::string_view file, std::string_view section, std::string_view key) {
    if (IsWritableIniKey(key)) {
        return;
    }
    throw Error("Cannot write key '" + IniName(key) + "' in section '" + IniName(section) + "' of " +
                (file.empty() ? std::string("a text without a file") : std::string(file)) +
                ": a key must not be empty, start with '[' or ';', or hold '='");
}

} // namespace zt
