#include "platform/PictureList.h"
#include "common/ColorNames.h"
#include "common/Error.h"
#include "platform/Bitmap.h"
#include "platform/Color.h"
#include "platform/RecordingCanvas.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace zt {
namespace {

TEST(PictureList, NamesAreFoundWithoutRegardToCaseFirstMatchFirst) {
    PictureList list;
    list.Add("cursor").SetPatternSize(1, 1);
    list.Add("Ship_fr");
    list.Add("CURSOR"); // a second picture of the same name: never found by name
    EXPECT_EQ(list.Count(), 3u);
    EXPECT_EQ(list.IndexOf("cursor"), 0);
    EXPECT_EQ(list.IndexOf("CuRsOr"), 0);
    EXPECT_EQ(list.IndexOf("ship_FR"), 1);
    EXPECT_EQ(list.IndexOf("ship"), -1);
    EXPECT_EQ(&list.Find("Cursor"), &list[0]);
    EXPECT_EQ(&list.FindOrAdd("SHIP_fr"), &list[1]);
    EXPECT_EQ(list.Count(), 3u);
    list.FindOrAdd("planet");
    EXPECT_EQ(list.IndexOf("Planet"), 3);
    list.Clear();
    EXPECT_EQ(list.IndexOf("cursor"), -1);
}

TEST(PictureList, UnknownNameRaisesTheListError) {
    PictureList list;
    list.Add("star1");
    try {
        list.Find("star9");
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Image 'star9' not found");
    }
    const PictureList& constant = list;
    EXPECT_THROW(constant.Find(""), Error);
}

TEST(PictureList, FramesAreNumberedRowByRow) {
    Picture sheet("planets");
    sheet.SetImage(Surface(8, 6));
    EXPECT_EQ(sheet.FrameCount(), 1);
    EXPECT_EQ(sheet.FrameRect(0), (Rect{0, 0, 8, 6}));
    sheet.SetPatternSize(2, 3); // 4 columns, 2 rows
    EXPECT_EQ(sheet.Width(), 2);
    EXPECT_EQ(sheet.Height(), 3);
    EXPECT_EQ(sheet.FrameCount(), 8);
    EXPECT_EQ(sheet.FrameRect(1), (Rect{2, 0, 4, 3}));
    EXPECT_EQ(sheet.FrameRect(4), (Rect{0, 3, 2, 6})); // the first frame of the second row
    EXPECT_EQ(sheet.FrameRect(7), (Rect{6, 3, 8, 6}));
    EXPECT_EQ(sheet.FrameRect(8), Rect{});
    EXPECT_EQ(sheet.FrameRect(-1), Rect{});
    sheet.SetPatternSize(3, 4); // whole frames only: 2 x 1
    EXPECT_EQ(sheet.FrameCount(), 2);
}

class PictureListFiles : public ::testing::Test {
protected:
    test::TempFolder folder{"zt-pictures"};
    const std::filesystem::path& dir = folder.Path();
};

TEST_F(PictureListFiles, LoadingAnExistingNameReplacesItsImageAndKey) {
    Bitmap::Save(Surface(3, 2, 0x112233), dir / "a.img");
    Bitmap::Save(Surface(5, 4, 0x445566), dir / "b.img");
    PictureList list;
    list.LoadFromFile(dir / "a.img", "race_face", RGB(0, 0, 0));
    Picture& second = list.LoadFromFile(dir / "b.img", "RACE_FACE", RGB(255, 0, 0));
    EXPECT_EQ(list.Count(), 1u);
    EXPECT_EQ(&second, &list[0]);
    EXPECT_EQ(second.Name(), "race_face");
    EXPECT_EQ(second.Width(), 5);
    EXPECT_EQ(second.TransparentColor(), RGB(255, 0, 0));
    EXPECT_EQ(second.KeyPixel(), 0xFF0000u);
    EXPECT_EQ(second.Image().At(0, 0), 0x445566u);
}

TEST_F(PictureListFiles, ABadFileLeavesTheListAsItWas) {
    folder.Write("bad.img", "not a bitmap");
    PictureList list;
    EXPECT_THROW(list.LoadFromFile(dir / "bad.img", "ship", 0), Error);
    EXPECT_THROW(list.LoadFromFile(dir / "missing.img", "ship", 0), Error);
    EXPECT_EQ(list.Count(), 0u);
}

TEST(PictureList, DrawOperationsGoToTheCanvas) {
    PictureList list;
    Picture& ship = list.Add("ship");
    ship.SetImage(Surface(4, 4));
    RecordingCanvas canvas;
    ship.Draw(canvas, 10, 20, 0);
    ship.StretchDraw(canvas, {1, 2, 3, 4}, 0);
    ship.DrawRotate(canvas, 5, 6, 40, 30, 0, 0.5, 0.5, 64);
    ship.DrawAdd(canvas, {1, 2, 3, 4}, 0, 100);
    ship.DrawRotateAdd(canvas, 5, 6, 40, 30, 0, 0.5, 0.25, -3, 60);
    ASSERT_EQ(canvas.Calls().size(), 5u);
    EXPECT_EQ(canvas.Calls()[0].ToString(), "DrawPicture(ship, 0, 10, 20)");
    EXPECT_EQ(canvas.Calls()[1].ToString(), "StretchDrawPicture(ship, 0, 1, 2, 3, 4)");
    EXPECT_EQ(canvas.Calls()[2].ToString(), "DrawPictureRotated(ship, 0, 5, 6, 40, 30, 64)");
    EXPECT_EQ(canvas.Calls()[3].ToString(), "DrawPictureAdd(ship, 0, 1, 2, 3, 4, 100)");
    EXPECT_EQ(canvas.Calls()[4].ToString(), "DrawPictureRotatedAdd(ship, 0, 5, 6, 40, 30, -3, 60)");
    EXPECT_EQ(canvas.Calls()[4].centerY, 0.25);
}

} // namespace
} // namespace zt
