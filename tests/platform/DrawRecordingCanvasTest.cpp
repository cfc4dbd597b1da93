#include "platform/NullCanvas.h"
#include "platform/PictureList.h"
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

// The same drawing routine run against both test canvases: state persists, the recording canvas sees
// every call with the state in force, the null canvas draws nothing and follows the pen position.
void DrawSomething(ICanvas& canvas) {
    canvas.pen = {0x00FF00, 3};
    canvas.MoveTo(1, 2);
    canvas.LineTo(3, 4);
    canvas.brush.style = BrushStyle::Clear;
    canvas.Ellipse(0, 0, 10, 10);
    canvas.font.size = 12;
    canvas.TextOut(5, 6, "PRESS ANY KEY");
    const Point triangle[] = {{0, 0}, {4, 0}, {2, 2}};
    canvas.Polygon(triangle);
}

TEST(DrawRecordingCanvas, RecordsCallsWithTheStateInForce) {
    RecordingCanvas canvas;
    DrawSomething(canvas);
    ASSERT_EQ(canvas.Calls().size(), 5u);
    EXPECT_EQ(canvas.Calls()[1].ToString(), "LineTo(3, 4)");
    EXPECT_EQ(canvas.Calls()[1].pen, (Pen{0x00FF00, 3}));
    EXPECT_EQ(canvas.Calls()[1].brush.style, BrushStyle::Solid);
    EXPECT_EQ(canvas.Calls()[2].ToString(), "Ellipse(0, 0, 10, 10)");
    EXPECT_EQ(canvas.Calls()[2].brush.style, BrushStyle::Clear);
    EXPECT_EQ(canvas.Calls()[3].ToString(), "TextOut(PRESS ANY KEY, 5, 6)");
    EXPECT_EQ(canvas.Calls()[3].font.size, 12);
    EXPECT_EQ(canvas.Calls()[4].ToString(), "Polygon((0, 0), (4, 0), (2, 2))");
    EXPECT_EQ(canvas.Count("LineTo"), 1u);
    EXPECT_EQ(canvas.PenPos(), (Point{3, 4}));
    EXPECT_EQ(canvas.TextWidth("abc"), 0); // no text engine: measures 0
}

TEST(DrawRecordingCanvas, NullCanvasKeepsStateOnly) {
    NullCanvas canvas;
    DrawSomething(canvas);
    EXPECT_EQ(canvas.PenPos(), (Point{3, 4}));
    EXPECT_EQ(canvas.pen.width, 3);
    EXPECT_EQ(canvas.font.size, 12);
    EXPECT_EQ(canvas.TextHeight("x"), 0);
}

} // namespace
} // namespace zt
