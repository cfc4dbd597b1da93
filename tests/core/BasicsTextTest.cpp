#include "game/core/basics.h"
#include "platform/RecordingCanvas.h"
#include "platform/TextEngine.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class TextHelpers : public testing::Test {
protected:
    zt::TextEngine engine{ZT_TEST_FONT_DIR};
    zt::RecordingCanvas canvas{&engine};
};

TEST_F(TextHelpers, EllipsizeKeepsTheLongestPrefixThatFitsWithTheDots) {
    const std::string text = "Heavy Cruiser of the Outer Rim";
    const int fullWidth = canvas.TextWidth(text);
    std::string result;

    zt::EllipsizeText(canvas, text, fullWidth, result);
    EXPECT_EQ(result, text); // exactly as wide as allowed: unchanged

    for (int maxWidth : {fullWidth - 1, fullWidth / 2, 40}) {
        zt::EllipsizeText(canvas, text, maxWidth, result);
        ASSERT_GE(result.size(), 3U);
        ASSERT_TRUE(result.ends_with("...")) << result;
        const std::string kept = result.substr(0, result.size() - 3);
        EXPECT_TRUE(text.starts_with(kept)) << result;
        EXPECT_LE(canvas.TextWidth(result), maxWidth) << result;
        // One more character would not have fitted.
        EXPECT_GT(canvas.TextWidth(text.substr(0, kept.size() + 1) + "..."), maxWidth) << result;
    }
}

TEST_F(TextHelpers, EllipsizeStopsAtTheDotsAlone) {
    std::string result;
    zt::EllipsizeText(canvas, "Destroyer", 0, result);
    EXPECT_EQ(result, "...");
    zt::EllipsizeText(canvas, "", 0, result);
    EXPECT_EQ(result, "");
}

TEST_F(TextHelpers, EllipsizeRemovesWholeCharacters) {
    const std::string text =
        "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"; // eight e-acute
    std::string result;
    zt::EllipsizeText(canvas, text, canvas.TextWidth("\xC3\xA9\xC3\xA9\xC3\xA9..."), result);
    EXPECT_EQ(result, "\xC3\xA9\xC3\xA9\xC3\xA9...");
}

TEST_F(TextHelpers, TextOutCenteredOnTheScreenWidth) {
    canvas.font.size = 12;
    const std::string text = "Select your ships";
    const int width = canvas.TextWidth(text);
    ASSERT_GT(width, 0);
    zt::TextOutCentered(canvas, 77, text);
    ASSERT_EQ(canvas.Calls().size(), 1U);
    EXPECT_EQ(canvas.Calls()[0].args, (std::vector<int>{(800 - width) / 2, 77}));
    EXPECT_EQ(canvas.Calls()[0].text, text);
}

} // namespace
