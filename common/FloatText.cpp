#include "common/FloatText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace zt {

namespace {

constexpr int kPrecision = 15;

std::string Chars(double value, std::chars_format format, int precision) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return std::string(buffer, result.ptr);
}

// "1.50000e+15" -> "1.5E15": no trailing zeros in the mantissa, no "+", no leading zeros in the exponent.
std::string Scientific(double value) {
    const std::string text = Chars(value, std::chars_format::scientific, kPrecision - 1);
    const auto e = text.find('e');
    std::string mantissa = text.substr(0, e);
    if (mantissa.find('.') != std::string::npos) {
        mantissa.erase(mantissa.find_last_not_of('0') + 1);
        if (mantissa.back() == '.') {
            mantissa.pop_back();
        }
    }
    std::string_view exponent = std::string_view(text).substr(e + 1);
    const bool negative = exponent.front() == '-';
    exponent.remove_prefix(1);
    while (exponent.size() > 1 && exponent.front() == '0') {
        exponent.remove_prefix(1);
    }
    return mantissa + "E" + (negative ? "-" : "") + std::string(exponent);
}

} // namespace

std::string FloatToStr(double value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "INF" : "-INF";
    }
    if (value == 0) {
        return "0";
    }
    const double magnitude = std::fabs(value);
    if (magnitude < 1e-5 || magnitude >= 1e15) {
        return Scientific(value);
    }
    // Fixed notation with 15 significant digits, trailing zeros dropped.
    const int whole = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    std::string text = Chars(value, std::chars_format::fixed, std::max(0, kPrecision - whole));
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text == "-0" ? "0" : text;
}

} // namespace zt
