// The lines of one section with their values: for the sections whose keys repeat (the same state set
// twice, a design bought twice), which a lookup by key would see only once.
#include "common/IniFile.h"

namespace zt {
namespace {

constexpr std::size_t kMaxValueLength = 2047;
constexpr std::string_view kBlanks = " \t\r\v\f";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

} // namespace

std::vector<IniFile::KeyValue> IniFile::ReadSectionLines(std::string_view section) const {
    std::vector<KeyValue> lines;
    if (const Section* found = FindSection(section)) {
        lines.reserve(found->entries.size());
        for (const Entry& entry : found->entries) {
            const std::string_view raw = lines_[entry.line].raw;
            // The same value a lookup of the key gives: after the first "=", trimmed, cut to its limit.
            const std::string_view value = Trim(raw.substr(raw.find('=') + 1)).substr(0, kMaxValueLength);
            lines.push_back({entry.key, std::string(value)});
        }
    }
    return lines;
}

} // namespace zt
