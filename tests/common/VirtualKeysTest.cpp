#include "common/VirtualKeys.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(VirtualKeys, KeyNamesFollowTheLabelTable) {
    struct Case {
        int code;
        const char* name;
    };
    const Case cases[] = {
        {8, "BckSpc"},
        {13, "Enter"},
        {16, "Shift"},
        {17, "Ctrl"},
        {18, "Alt"},
        {20, "Caps"},
        {32, "Space"},
        {33, "PgUp"},
        {34, "PgDn"},
        {35, "End"},
        {36, "Home"},
        {37, "Left"},
        {38, "Up"},
        {39, "Right"},
        {40, "Down"},
        {45, "Insert"},
        {46, "Delete"},
        {48, "0"},
        {57, "9"},
        {65, "A"},
        {73, "I"},
        {90, "Z"},
        {107, "NUM +"},
        {109, "NUM -"},
        {111, "NUM /"},
        {186, ";"},
        {187, "="},
        {188, "<"},
        {189, "-"},
        {190, ">"},
        {191, "?"},
        {192, "`"},
        {219, "["},
        {220, "\\"},
        {221, "]"},
        {222, "'"},
        // Everything else in decimal.
        {112, "112"},
        {27, "27"},
        {9, "9"},
        {0, "0"},
        {47, "47"},
        {58, "58"},
        {64, "64"},
        {91, "91"},
        {96, "96"},
        {106, "106"},
        {108, "108"},
        {110, "110"},
        {226, "226"},
        {-1, "-1"},
        {1000, "1000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zt::KeyName(c.code), c.name) << c.code;
    }
}

TEST(VirtualKeys, DefaultControlsShowTheirLabels) {
    const int player1[] = {zt::vk::Left,     zt::vk::Right, zt::vk::Up,       zt::vk::Key0 + 1,
                           zt::vk::Key0 + 2, zt::vk::KeyA,  zt::vk::Key0 + 3, zt::vk::Key0 + 4};
    std::string labels;
    for (int code : player1) {
        labels += zt::KeyName(code) + ",";
    }
    EXPECT_EQ(labels, "Left,Right,Up,1,2,A,3,4,");
    EXPECT_EQ(zt::KeyName(zt::vk::F(1)), "112");
    EXPECT_EQ(zt::KeyName(zt::vk::Escape), "27");
}

} // namespace
