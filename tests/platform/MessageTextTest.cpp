// Message box text broken into lines that fit the box.
#include "platform/MessageText.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zt {
namespace {

TEST(MessageText, LongTextsBreakIntoLinesThatFit) {
    struct Case {
        const char* text;
        std::size_t columns;
        const char* wrapped;
    };
    const Case cases[] = {
        {"short", 10, "short"},
        {"exactly10!", 10, "exactly10!"},
        {"two words here", 10, "two words\nhere"},
        {"Cannot create file /tmp/game/screenshots/image_1.bmp", 24,
         "Cannot create file\n/tmp/game/screenshots/\nimage_1.bmp"},
        {"abcdefghijklmnopqrstuvwxyz", 10, "abcdefghij\nklmnopqrst\nuvwxyz"},
        {"first line\nsecond line that is long", 12, "first line\nsecond line\nthat is long"},
        {"spaces    between", 8, "spaces\nbetween"},
        {"", 10, ""},
    };
    for (const Case& c : cases) {
        const std::string wrapped = WrapMessageText(c.text, c.columns);
        EXPECT_EQ(wrapped, c.wrapped) << c.text;
        std::size_t start = 0;
        for (std::size_t end = wrapped.find('\n');; end = wrapped.find('\n', start)) {
            EXPECT_LE((end == std::string::npos ? wrapped.size() : end) - start, c.columns) << c.text;
            if (end == std::string::npos) {
                break;
            }
            start = end + 1;
        }
    }
}

TEST(MessageText, NoCharacterButBreakBlanksIsLost) {
    const std::string text = "Cannot open file graphics/ships/a_very_long_picture_name_without_any_break.img";
    std::string kept;
    for (char ch : WrapMessageText(text, 20)) {
        if (ch != '\n') {
            kept.push_back(ch);
        }
    }
    std::string expected;
    for (char ch : text) {
        expected.push_back(ch);
    }
    // The blanks where a line broke are the only difference.
    expected.erase(std::remove(expected.begin(), expected.end(), ' '), expected.end());
    kept.erase(std::remove(kept.begin(), kept.end(), ' '), kept.end());
    EXPECT_EQ(kept, expected);
}

} // namespace
} // namespace zt
