// Pictures, sprite sheets and sounds, and the three list files the main form loads at start.
#include "tests/support/GamePartsFixture.h"

#include "common/Error.h"
#include "game/core/NameArrays.h"
#include "game/core/Resources.h"
#include "game/core/basicsLoad.h"
#include "platform/Color.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zt::test {
namespace {

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() { shell.WriteStartupFiles(); }
    bool Reported(std::string_view start) const {
        return std::any_of(shell.Errors.Reports().begin(), shell.Errors.Reports().end(),
                           [&](const std::string& text) { return text.rfind(start, 0) == 0; });
    }
    GamePartsFixture shell;
};

// A sheet of 4 x 2 frames of 3 x 2 pixels, each frame its own colour: frame k (from 1) is k x 10.
Surface Sheet(int columns, int rows, int width, int height) {
    Surface sheet(columns * width, rows * height);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            sheet.FillRect({c * width, r * height, (c + 1) * width, (r + 1) * height},
                           ColorToPixel((r * columns + c + 1) * 10));
        }
    }
    return sheet;
}

TEST_F(ResourcesTest, SpriteSheetFramesAreNumberedRowByRow) {
    shell.WriteBitmap("sheet.img", Sheet(4, 2, 3, 2));
    PictureList list;
    LoadSpriteSheet(list, "boom", shell.Path("sheet.img"), 4, 2, 3, 2);
    ASSERT_EQ(list.Count(), 8u);
    for (int k = 1; k <= 8; ++k) {
        const Picture& frame = list.Find("boom_" + std::to_string(k));
        EXPECT_EQ(frame.Width(), 3);
        EXPECT_EQ(frame.Height(), 2);
        EXPECT_EQ(frame.Image().At(2, 1), ColorToPixel(k * 10)) << k;
        EXPECT_EQ(frame.TransparentColor(), 0);
    }
    EXPECT_EQ(list.Find("BOOM_5").Image().At(0, 0), ColorToPixel(50)); // first of the second row
}

TEST_F(ResourcesTest, SpriteSheetIsReadEvenForNoFrames) {
    PictureList list;
    EXPECT_THROW(LoadSpriteSheet(list, "none", shell.Path("missing.img"), 0, 0, 10, 10), Error);
    shell.WriteBitmap("sheet.img", 4, 4, 1);
    LoadSpriteSheet(list, "none", shell.Path("sheet.img"), 0, 3, 10, 10);
    EXPECT_EQ(list.Count(), 0u);
}

// Counts and sizes from a data file cannot make the game allocate without bound.
TEST_F(ResourcesTest, SpriteSheetSizesAreBounded) {
    shell.WriteBitmap("sheet.img", Sheet(4, 2, 3, 2));
    struct Case {
        int columns, rows, width, height;
        size_t frames;
    };
    const Case cases[] = {
        {1000000, 1000000, 3, 2, 8},      // far more frames than the sheet holds
        {2, 1, 100000, 100000, 1},        // frames larger than the sheet
        {INT32_MAX, INT32_MAX, 1, 1, 48}, // one frame per pixel of the sheet
        {5, 1, 3, 2, 4},                  // one column too many
        {3, 3, 0, 2, 0},                  // zero-sized frames
        {3, 3, -4, -4, 0},
    };
    for (const Case& c : cases) {
        PictureList list;
        EXPECT_THROW(
            LoadSpriteSheet(list, "s", shell.Path("sheet.img"), c.columns, c.rows, c.width, c.height), Error);
        EXPECT_EQ(list.Count(), c.frames) << c.columns << " x " << c.rows;
        for (size_t i = 0; i < list.Count(); ++i) {
            EXPECT_LE(list[i].Width(), 12);
            EXPECT_LE(list[i].Height(), 4);
        }
    }
    PictureList big;
    shell.WriteBitmap("big.img", 200, 200, 5);
    EXPECT_THROW(LoadSpriteSheet(big, "b", shell.Path("big.img"), 100, 100, 1, 1), Error);
    EXPECT_EQ(big.Count(), static_cast<size_t>(MaxSheetFrames));
}

// A frame whose block runs past the sheet's edge keeps the frame size the list gives, black (the key
// colour) where the sheet ends; the sheet is reported as too small.
TEST_F(ResourcesTest, FrameRunningPastTheSheetKeepsItsSize) {
    shell.WriteBitmap("sheet.img", Sheet(4, 2, 3, 2)); // 12 x 4
    PictureList list;
    EXPECT_THROW(LoadSpriteSheet(list, "s", shell.Path("sheet.img"), 3, 1, 5, 3), Error);
    ASSERT_EQ(list.Count(), 3u);
    for (size_t i = 0; i < list.Count(); ++i) {
        EXPECT_EQ(list[i].Width(), 5) << i;
        EXPECT_EQ(list[i].Height(), 3) << i;
    }
    const Surface& last = list.Find("s_3").Image();
    EXPECT_EQ(last.At(1, 0), ColorToPixel(40)); // sheet column 11: the fourth frame of the first row
    EXPECT_EQ(last.At(2, 0), 0u);
    EXPECT_EQ(last.At(0, 2), ColorToPixel(80));
    const Surface& first = list.Find("s_1").Image();
    EXPECT_EQ(first.At(4, 1), ColorToPixel(20));
}

TEST_F(ResourcesTest, LoadingUnderAnExistingNameReplacesThePicture) {
    shell.WriteBitmap("a.img", 4, 4, 0x112233);
    shell.WriteBitmap("b.img", 6, 2, 0x445566);
    PictureList list;
    LoadImage(list, shell.Path("a.img"), "cursor", 0);
    LoadImage(list, shell.Path("b.img"), "CURSOR", 0x0000FF);
    ASSERT_EQ(list.Count(), 1u);
    EXPECT_EQ(list.Find("Cursor").Width(), 6);
    EXPECT_EQ(list.Find("cursor").TransparentColor(), 0x0000FF);
    EXPECT_THROW(LoadImage(list, shell.Path("nothing.img"), "cursor", 0), Error);
    EXPECT_EQ(list.Find("cursor").Width(), 6); // a failed load leaves the picture as it was
}

TEST_F(ResourcesTest, CarriedPicturesLoadWithTheirKeyColours) {
    shell.LoadStartupLists();
    GamePartsFixture& form = shell;
    EXPECT_EQ(form.DXImageListMain.Find("CURSOR").TransparentColor(), 0);
    EXPECT_EQ(form.DXImageListMain.Find("op7").TransparentColor(), 0x0000FF);
    EXPECT_EQ(form.DXImageListMG.Find("speed2").TransparentColor(), 0x0000FF);
    EXPECT_EQ(form.DXImageListMG.Find("respond").TransparentColor(), 0);
    EXPECT_EQ(form.DXImageListDF.Find("plus").TransparentColor(), 0x0000FF);
    EXPECT_EQ(form.DXImageListM.Find("resiliant").TransparentColor(), 0);
    EXPECT_TRUE(form.DXWaveList.Contains("snapshot"));
    EXPECT_FALSE(form.DXWaveList.Looped(form.DXWaveList.IndexOf("snapshot")));
    EXPECT_TRUE(shell.Errors.Reports().empty());
}

TEST_F(ResourcesTest, MissingCarriedPictureIsReportedAndTheRestLoad) {
    std::filesystem::remove(shell.Path("graphics/builtin/dximagelistmg/speed1.img"));
    shell.LoadStartupLists();
    GamePartsFixture& form = shell;
    EXPECT_EQ(form.DXImageListMG.IndexOf("speed1"), -1);
    EXPECT_GE(form.DXImageListMG.IndexOf("speed2"), 0);
    EXPECT_GE(form.DXImageListM.IndexOf("star1"), 0);
    EXPECT_EQ(shell.Errors.Reports().size(), 1u);
}

TEST_F(ResourcesTest, PlanetSheetAndBattleBackgrounds) {
    shell.WriteBitmap("graphics/planets.img", Sheet(5, 5, 40, 40));
    shell.WriteBitmap("graphics/bbattle.img", 8, 8, 7);
    shell.WriteBitmap("graphics/abattle.img", 8, 8, 9);
    shell.LoadStartupLists();
    GamePartsFixture& form = shell;
    EXPECT_EQ(form.DXImageListMG.Find("planet_25").Image().At(0, 0), ColorToPixel(250));
    EXPECT_EQ(form.DXImageListMG.IndexOf("planet_26"), -1);
    EXPECT_EQ(form.DXImageListM.Find("abattle").Image().At(0, 0), ColorToPixel(9));
    EXPECT_GE(form.DXImageListM.IndexOf("bbattle"), 0);
}

TEST_F(ResourcesTest, AnimationsListWithGoodAndBadEntries) {
    shell.WriteText("graphics/animations/animations.kvl",
                    "[explosion1]\nX_COUNT=4\nY_COUNT=2\nX=3\nY=2\n"
                    "[missing]\nX_COUNT=2\nY_COUNT=2\nX=3\nY=2\n"
                    "[broken]\nX_COUNT=1\nY_COUNT=1\nX=3\nY=2\n"
                    "[huge]\nX_COUNT=99999999\nY_COUNT=99999999\nX=3\nY=2\n"
                    "[last]\nX_COUNT=1\nY_COUNT=1\nX=3\nY=2\n");
    shell.WriteBitmap("graphics/animations/explosion1.img", Sheet(4, 2, 3, 2));
    shell.WriteText("graphics/animations/broken.img", "BM not really");
    shell.WriteBitmap("graphics/animations/huge.img", Sheet(4, 2, 3, 2));
    shell.WriteBitmap("graphics/animations/LAST.img", Sheet(1, 1, 3, 2));
    shell.LoadStartupLists();
    GamePartsFixture& form = shell;
    EXPECT_EQ(form.DXImageListM.Find("explosion1_5").Image().At(0, 0), ColorToPixel(50));
    EXPECT_GE(form.DXImageListM.IndexOf("last_1"), 0);
    EXPECT_EQ(form.DXImageListM.IndexOf("missing_1"), -1);
    EXPECT_EQ(form.DXImageListM.IndexOf("huge_9"), -1);
    EXPECT_TRUE(Reported("Cannot open file"));
    EXPECT_TRUE(Reported("Bitmap image is not valid"));
    EXPECT_TRUE(Reported("Sprite sheet"));
    EXPECT_EQ(shell.Errors.Reports().size(), 3u);
}

TEST_F(ResourcesTest, ProjectilesListKeyColours) {
    shell.WriteText("graphics/projectiles/projs.kvl",
                    "[PROJECTILES]\nred=clRed\nnumber=255\nhex=$FF0000\n"
                    "empty=\nword=nonsense\nmissing=clBlack\nlast=clLime\n");
    for (const char* name : {"red", "number", "hex", "empty", "word", "last"}) {
        shell.WriteBitmap(std::string("graphics/projectiles/") + name + ".img", 2, 2, 0x808080);
    }
    shell.LoadStartupLists();
    GamePartsFixture& form = shell;
    const PictureList& m = form.DXImageListM;
    EXPECT_EQ(m.Find("red").TransparentColor(), 0x0000FF);
    EXPECT_EQ(m.Find("number").TransparentColor(), 0x0000FF);
    EXPECT_EQ(m.Find("hex").TransparentColor(), 0xFF0000);
    EXPECT_EQ(m.Find("last").TransparentColor(), 0x00FF00);
    EXPECT_EQ(m.IndexOf("empty"), -1);
    EXPECT_EQ(m.IndexOf("word"), -1);
    EXPECT_EQ(m.IndexOf("missing"), -1);
    EXPECT_TRUE(Reported("'' is not a valid integer value"));
    EXPECT_TRUE(Reported("'nonsense' is not a valid integer value"));
    EXPECT_TRUE(Reported("Cannot open file"));
}

TEST_F(ResourcesTest, SoundsListWithGoodAndBadEntries) {
    shell.WriteText("sounds/sounds.kvl", "[SOUNDS]\nclick=1\nmissing=1\nbroken=1\nlaser=whatever\n");
    shell.WriteWave("sounds/click.wav");
    shell.WriteText("sounds/broken.wav", "RIFF....WAVEjunk");
    shell.WriteWave("sounds/Laser.WAV");
    shell.LoadStartupLists();
    GamePartsFixture& form = shell;
    for (const char* name : {"click", "laser"}) {
        const int index = form.DXWaveList.IndexOf(name);
        ASSERT_GE(index, 0) << name;
        EXPECT_FALSE(form.DXWaveList.Looped(index));
        EXPECT_EQ(form.DXWaveList.Volume(index), 0);
    }
    EXPECT_FALSE(form.DXWaveList.Contains("missing"));
    EXPECT_FALSE(form.DXWaveList.Contains("broken"));
    EXPECT_TRUE(Reported("Wave is invalid"));
    EXPECT_TRUE(Reported("Cannot open file"));
}

TEST_F(ResourcesTest, MissingListFilesLoadNothing) {
    shell.LoadStartupLists();
    GamePartsFixture& form = shell;
    EXPECT_EQ(form.DXImageListM.Count(), 17u); // the carried battle pictures and the two backgrounds
    EXPECT_TRUE(shell.Errors.Reports().empty());
}

TEST(NameArrays, EntriesAndOutOfRange) {
    EXPECT_EQ(StarColorNames[2], "Red");
    EXPECT_EQ(AtmosphereNames[1], "Life S ");
    EXPECT_EQ(StarSizeName(2), "supergiant");
    EXPECT_EQ(StarColorName(5), "Green");
    for (int index : {-1, 6, 1000, INT32_MIN}) {
        EXPECT_EQ(StarColorName(index), "");
    }
    EXPECT_EQ(StarSizeName(3), "");
    EXPECT_EQ(AtmosphereName(3), "");
    EXPECT_EQ(AtmosphereName(-1), "");
}

} // namespace
} // namespace zt::test
