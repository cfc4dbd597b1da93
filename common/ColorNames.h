#pragma once

#include <cstdint>
#include <string_view>

namespace zt {

// A colour value is 24-bit, red in the low byte: red + 256 x green + 65536 x blue.
constexpr int32_t RGB(int r, int g, int b) {
    return r | (g << 8) | (b << 16);
}

// "clBlack" ... "clMedGray" (the twenty standard names, without regard to case), else a whole number in
// decimal or hexadecimal after "$"; anything else raises zt::Error("'<text>' is not a valid integer value").
int32_t StringToColor(std::string_view text);

} // namespace zt
