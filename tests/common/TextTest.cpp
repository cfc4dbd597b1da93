#include "common/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, ComparesNamesWithoutRegardToAsciiCaseOnly) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"MenuMusic", "MENUMUSIC", true},
        {"explosion6", "Explosion6", true},
        {"", "", true},
        {"abc", "abcd", false},
        {"a_b", "a-b", false},
        {"[", "{", false},
        {"\xC9toile", "\xE9toile", false}, // Windows-1252 letters stay as they are
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zt::SameText(c.a, c.b), c.same) << c.a << " / " << c.b;
    }
    EXPECT_EQ(zt::LowerAscii("GRAPHICS\\Builtin\\DXImageListMain"), "graphics\\builtin\\dximagelistmain");
    EXPECT_EQ(zt::LowerAscii("\xC3\x89Z"), "\xC3\x89z");
}

} // namespace
