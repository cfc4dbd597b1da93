// Drawn buttons: lookup by name and by point, the click flash, dimmed drawing.
#include "game/core/basicsButton.h"

#include "common/Error.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/PictureList.h"
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace zt::test {
namespace {

class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() {
        Picture& picture = pictures.Add("pic");
        picture.SetImage(Surface(20, 10, ColorToPixel(0x204060)));
    }
    TButton& Add(std::string key, int x, int y, int w, int h, int flashTime = 3, int alpha = 255) {
        return list.Add(std::move(key), canvas, pictures, "pic", x, y, w, h, flashTime, alpha);
    }
    PictureList pictures;
    RecordingCanvas canvas;
    TButtonList list;
};

TEST_F(ButtonTest, HitIsStrictlyInsideTheBox) {
    Add("a", 100, 50, 20, 10);
    struct Case {
        int x, y;
        bool hit;
    };
    const Case cases[] = {{100, 55, false}, {101, 55, true}, {119, 55, true}, {120, 55, false},
                          {110, 50, false}, {110, 51, true}, {110, 59, true}, {110, 60, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(list.HitTest(c.x, c.y), c.hit ? "a" : "") << c.x << ", " << c.y;
    }
}

TEST_F(ButtonTest, OverlappingButtonsFirstAddedWins) {
    Add("first", 0, 0, 50, 50);
    Add("second", 10, 10, 50, 50);
    EXPECT_EQ(list.HitTest(20, 20), "first");
    EXPECT_EQ(list.HitTest(55, 55), "second");
}

TEST_F(ButtonTest, LookupByNameIgnoresCaseAndTakesTheFirst) {
    Add("Start", 0, 0, 1, 1);
    Add("start", 5, 5, 1, 1);
    EXPECT_EQ(list.ButtonByName("START").X, 0);
    EXPECT_EQ(list.Button(1).X, 5);
    EXPECT_EQ(list.IndexOf("nothing"), -1);
    try {
        list.ButtonByName("nothing");
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (-1)");
    }
    EXPECT_THROW(list.Button(2), Error);
}

TEST_F(ButtonTest, FlashDimsForTheFlashThenComesBackAndBlocksClicks) {
    TButton& button = Add("b", 0, 0, 20, 10, 3);
    button.Flash = button.FlashTime;
    EXPECT_EQ(list.HitTest(5, 5), "");
    std::vector<int> alphas;
    for (int frame = 0; frame < 4; ++frame) {
        button.Draw();
        alphas.push_back(button.Alpha);
    }
    EXPECT_EQ(alphas, (std::vector<int>{100, 100, 255, 255}));
    EXPECT_EQ(list.HitTest(5, 5), "b");
}

TEST_F(ButtonTest, FlashTimeZeroNeverFlashes) {
    TButton& button = Add("b", 0, 0, 20, 10, 0, 100);
    button.Flash = button.FlashTime;
    button.Draw();
    EXPECT_EQ(button.Alpha, 100);
    EXPECT_EQ(list.HitTest(5, 5), "b");
}

// Opaque at 255, added onto the background at 100; centred in the box at the box's size.
TEST_F(ButtonTest, DrawingOpaqueAndDimmed) {
    TButton& button = Add("b", 100, 40, 20, 10);
    button.Draw();
    button.Alpha = 100;
    button.Draw();
    button.ImageName.clear();
    button.Draw();
    ASSERT_EQ(canvas.Calls().size(), 2u);
    EXPECT_EQ(canvas.Calls()[0].op, "DrawPicture");
    EXPECT_EQ(canvas.Calls()[0].args, (std::vector<int>{0, 100, 40}));
    EXPECT_EQ(canvas.Calls()[1].op, "DrawPictureAdd");
    EXPECT_EQ(canvas.Calls()[1].args, (std::vector<int>{0, 100, 40, 120, 50, 100}));
}

TEST_F(ButtonTest, DimmedButtonOnRealPixels) {
    Surface target(200, 100, ColorToPixel(0x101010));
    Canvas real(target);
    TButton button(real, pictures, "pic", 10, 10, 20, 10, 3, 0);
    button.Alpha = 255;
    button.Draw();
    EXPECT_EQ(target.At(15, 15), ColorToPixel(0x204060));
    EXPECT_EQ(target.At(9, 15), ColorToPixel(0x101010));
    button.X = 50;
    button.Alpha = 100;
    button.Draw();
    // 0x10 + 0x20 x 100 / 255 and so on, per channel.
    const uint32_t dimmed = target.At(55, 15);
    EXPECT_NEAR(static_cast<int>(PixelRed(dimmed)), 0x10 + 0x60 * 100 / 255, 1);
    EXPECT_NEAR(static_cast<int>(PixelGreen(dimmed)), 0x10 + 0x40 * 100 / 255, 1);
    EXPECT_NEAR(static_cast<int>(PixelBlue(dimmed)), 0x10 + 0x20 * 100 / 255, 1);
}

} // namespace
} // namespace zt::test
