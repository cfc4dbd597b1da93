#include "tools/includecheck/IncludeLine.h"

#include <cctype>

namespace zt::includecheck {

namespace {

std::string_view SkipBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    return text;
}

bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

} // namespace

std::string IncludeLine::Spelled() const {
    return angled ? "<" + name + ">" : "\"" + name + "\"";
}

std::optional<IncludeLine> ParseIncludeLine(std::string_view line) {
    std::string_view rest = SkipBlanks(line);
    if (!rest.starts_with('#')) {
        return std::nullopt;
    }
    rest = SkipBlanks(rest.substr(1));
    constexpr std::string_view keyword = "include";
    // "#include_next" and "#includes" are other words.
    if (!rest.starts_with(keyword) ||
        (rest.size() > keyword.size() && IsWordCharacter(rest[keyword.size()]))) {
        return std::nullopt;
    }
    rest = SkipBlanks(rest.substr(keyword.size()));
    if (rest.empty() || (rest.front() != '"' && rest.front() != '<')) {
        return std::nullopt;
    }
    const bool angled = rest.front() == '<';
    const size_t close = rest.find(angled ? '>' : '"', 1);
    if (close == std::string_view::npos || close == 1) {
        return std::nullopt;
    }
    return IncludeLine{std::string(rest.substr(1, close - 1)), angled};
}

} // namespace zt::includecheck
