#include "common/ColorNames.h"
#include "common/Text.h"

#include "common/Error.h"

#include <array>
#include <charconv>
#include <cstddef>

namespace zt {
namespace {

struct NamedColor {
    std::string_view name;
    int32_t value;
};

constexpr std::array<NamedColor, 20> kNamedColors = {{
    {"clBlack", RGB(0, 0, 0)},       {"clMaroon", RGB(128, 0, 0)},         {"clGreen", RGB(0, 128, 0)},
    {"clOlive", RGB(128, 128, 0)},   {"clNavy", RGB(0, 0, 128)},           {"clPurple", RGB(128, 0, 128)},
    {"clTeal", RGB(0, 128, 128)},    {"clGray", RGB(128, 128, 128)},       {"clSilver", RGB(192, 192, 192)},
    {"clRed", RGB(255, 0, 0)},       {"clLime", RGB(0, 255, 0)},           {"clYellow", RGB(255, 255, 0)},
    {"clBlue", RGB(0, 0, 255)},      {"clFuchsia", RGB(255, 0, 255)},      {"clAqua", RGB(0, 255, 255)},
    {"clWhite", RGB(255, 255, 255)}, {"clMoneyGreen", RGB(192, 220, 192)}, {"clSkyBlue", RGB(166, 202, 240)},
    {"clCream", RGB(255, 251, 240)}, {"clMedGray", RGB(160, 160, 164)},
}};

// A whole number as the platform's string-to-integer conversion takes it: leading spaces, an optional
// sign, then decimal or hexadecimal after "$" (up to 8 digits, wrapping into 32 bits).
bool ParseWholeNumber(std::string_view text, int32_t& out) {
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    std::string_view digits = text.substr(at);
    if (!digits.empty() && digits.front() == '$') {
        digits.remove_prefix(1);
        uint64_t value = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() ||
            value > 0xFFFFFFFFULL) {
            return false;
        }
        auto bits = static_cast<uint32_t>(value);
        out = static_cast<int32_t>(negative ? 0U - bits : bits);
        return true;
    }
    int64_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 10);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || digits[0] == '-') {
        return false;
    }
    if (negative) {
        value = -value;
    }
    if (value < INT32_MIN || value > INT32_MAX) {
        return false;
    }
    out = static_cast<int32_t>(value);
    return true;
}

} // namespace

int32_t StringToColor(std::string_view text) {
    for (const auto& named : kNamedColors) {
        if (SameText(named.name, text)) {
            return named.value;
        }
    }
    int32_t value = 0;
    if (!ParseWholeNumber(text, value)) {
        throw Error(FormatMessage("'%s' is not a valid integer value", text));
    }
    return value;
}

} // namespace zt
