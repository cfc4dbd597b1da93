#include "common/ColorNames.h"
#include "common/Error.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(ColorNames, NamesGiveTheirColours) {
    struct Case {
        const char* name;
        int32_t value;
    };
    const Case cases[] = {
        {"clBlack", 0x000000},      {"clMaroon", 0x000080},     {"clGreen", 0x008000},
        {"clOlive", 0x008080},      {"clNavy", 0x800000},       {"clPurple", 0x800080},
        {"clTeal", 0x808000},       {"clGray", 0x808080},       {"clSilver", 0xC0C0C0},
        {"clRed", 0x0000FF},        {"clLime", 0x00FF00},       {"clYellow", 0x00FFFF},
        {"clBlue", 0xFF0000},       {"clFuchsia", 0xFF00FF},    {"clAqua", 0xFFFF00},
        {"clWhite", 0xFFFFFF},      {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
        {"clCream", 0xF0FBFF},      {"clMedGray", 0xA4A0A0},    {"CLRED", 0x0000FF},
        {"clmoneygreen", 0xC0DCC0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zt::StringToColor(c.name), c.value) << c.name;
    }
}

TEST(ColorNames, OtherTextIsAWholeNumber) {
    struct Case {
        const char* text;
        int32_t value;
    };
    const Case cases[] = {
        {"0", 0},
        {"255", 255},
        {"-1", -1},
        {"+12", 12},
        {"$FF", 255},
        {"$00ff00", 65280},
        {"$FFFFFFFF", -1},
        {"-$10", -16},
        {" 42", 42},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zt::StringToColor(c.text), c.value) << c.text;
    }
}

TEST(ColorNames, AnythingElseRaisesTheConversionError) {
    for (const char* text : {"clPink", "", "12.5", "0x10", "$", "$1G", "42 ", "2147483648", "$100000000",
                             "cl Red", "--1", "\t42"}) {
        try {
            zt::StringToColor(text);
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const zt::Error& error) {
            EXPECT_EQ(std::string(error.what()), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
    // A NUL byte in the data cut the message short at it; it shows as "\0".
    struct Case {
        std::string text;
        const char* shown;
    };
    const Case cases[] = {
        {std::string("$FF\0x", 5), "'$FF\\0x' is not a valid integer value"},
        {std::string("\0", 1), "'\\0' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        try {
            zt::StringToColor(c.text);
            ADD_FAILURE() << "no error for " << c.shown;
        } catch (const zt::Error& error) {
            EXPECT_STREQ(error.what(), c.shown);
        }
    }
}

} // namespace
