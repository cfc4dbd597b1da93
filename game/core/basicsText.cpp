#include "game/core/basics.h"

#include <string>

namespace zt {
namespace {

constexpr int32_t kScreenWidth = 800;
const std::string kEllipsis = "...";

bool IsContinuationByte(unsigned char c) {
    return (c & 0xC0U) == 0x80U;
}

// Whole UTF-8 sequences, so that shortening never leaves half a character behind.
bool IsValidUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 1;
        if (lead >= 0xF0U && lead <= 0xF4U) {
            length = 4;
        } else if (lead >= 0xE0U) {
            length = 3;
        } else if (lead >= 0xC2U && lead <= 0xDFU) {
            length = 2;
        } else if (lead >= 0x80U) {
            return false;
        }
        if (lead >= 0xF5U || i + length > text.size()) {
            return false;
        }
        for (size_t k = 1; k < length; ++k) {
            if (!IsContinuationByte(static_cast<unsigned char>(text[i + k]))) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

} // namespace

void EllipsizeText(ICanvas& canvas, const std::string& text, int32_t maxWidth, std::string& result) {
    result = text;
    if (canvas.TextWidth(result) <= maxWidth) {
        return;
    }
    const bool utf8 = IsValidUtf8(text);
    result += kEllipsis;
    while (result.size() > kEllipsis.size() && canvas.TextWidth(result) > maxWidth) {
        // The character just before the "...".
        size_t start = result.size() - kEllipsis.size() - 1;
        while (utf8 && start > 0 && IsContinuationByte(static_cast<unsigned char>(result[start]))) {
            --start;
        }
        result.erase(start, result.size() - kEllipsis.size() - start);
    }
}

void TextOutCentered(ICanvas& canvas, int32_t y, const std::string& text) {
    canvas.TextOut((kScreenWidth - canvas.TextWidth(text)) / 2, y, text);
}

} // namespace zt
