// The drawing routines' calls on a recording canvas: which canvas operations, in which order, with which
// pen and brush. What they put on the pixels is in BasicsPixelTest.cpp.
#include "common/Error.h"
#include "common/Numbers.h"
#include "common/Rng.h"
#include "game/core/ColorConv.h"
#include "game/core/basics.h"
#include "platform/PictureList.h"
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using zt::CanvasCall;
using zt::Point;

std::vector<std::string> Strings(const std::vector<CanvasCall>& calls) {
    std::vector<std::string> out;
    for (const CanvasCall& call : calls) {
        out.push_back(call.ToString());
    }
    return out;
}

std::vector<const CanvasCall*> Only(const std::vector<CanvasCall>& calls, std::string_view op) {
    std::vector<const CanvasCall*> out;
    for (const CanvasCall& call : calls) {
        if (call.op == op) {
            out.push_back(&call);
        }
    }
    return out;
}

class DrawCalls : public testing::Test {
protected:
    zt::RecordingCanvas canvas;
    zt::PictureList pictures;

    void AddPicture(const std::string& name, int width, int height) {
        pictures.Add(name).SetImage(zt::Surface(width, height, 0x00FFFFFF));
    }
};

TEST_F(DrawCalls, DrawImageChoosesItsPathByAngleSizeAndAlpha) {
    AddPicture("ship", 20, 20);
    struct Case {
        int32_t width, height, angle, alpha;
        std::string call;
    };
    const Case cases[] = {
        {20, 20, 0, 255, "DrawPicture(ship, 0, 90, 190)"},
        {20, 20, 0, 1000, "DrawPicture(ship, 0, 90, 190)"},
        {20, 20, 64, 255, "DrawPictureRotated(ship, 0, 100, 200, 20, 20, 64)"},
        {40, 30, 0, 255, "DrawPictureRotated(ship, 0, 100, 200, 40, 30, 0)"},
        {20, 20, 0, 100, "DrawPictureAdd(ship, 0, 90, 190, 110, 210, 100)"},
        // A different size with angle 0 stays on the additive stretch.
        {40, 40, 0, 100, "DrawPictureAdd(ship, 0, 80, 180, 120, 220, 100)"},
        {21, 21, 0, 0, "DrawPictureAdd(ship, 0, 90, 190, 111, 211, 0)"},
        {40, 40, -3, 100, "DrawPictureRotatedAdd(ship, 0, 100, 200, 40, 40, -3, 100)"},
    };
    for (const auto& c : cases) {
        canvas.Clear();
        zt::DrawImage(canvas, pictures, "SHIP", 100, 200, c.width, c.height, c.angle, c.alpha);
        ASSERT_EQ(canvas.Calls().size(), 1U) << c.call;
        EXPECT_EQ(canvas.Calls()[0].ToString(), c.call);
        if (canvas.Calls()[0].op.starts_with("DrawPictureRotated")) {
            EXPECT_EQ(canvas.Calls()[0].centerX, 0.5);
            EXPECT_EQ(canvas.Calls()[0].centerY, 0.5);
        }
    }
}

TEST_F(DrawCalls, DrawImageSkipsBoxesWhollyOffTheScreen) {
    AddPicture("ship", 20, 20);
    struct Case {
        int32_t x, y;
        bool drawn;
    };
    const Case cases[] = {
        {805, 300, true},
        {810, 300, true},
        {811, 300, false},
        {-10, 300, true},
        {-11, 300, false},
        {400, 610, true},
        {400, 611, false},
        {400, -10, true},
        {400, -11, false},
        {INT32_MAX, INT32_MAX, false},
        {INT32_MIN, INT32_MIN, false},
    };
    for (const auto& c : cases) {
        canvas.Clear();
        zt::DrawImage(canvas, pictures, "ship", c.x, c.y, 20, 20, 0, 255);
        EXPECT_EQ(canvas.Calls().size(), c.drawn ? 1U : 0U) << c.x << "," << c.y;
    }
    canvas.Clear();
    zt::DrawImage(canvas, pictures, "ship", 0, 0, INT32_MAX, INT32_MAX, 0, 100);
    EXPECT_EQ(canvas.Calls().size(), 1U);
}

TEST_F(DrawCalls, DrawImageOfAnUnknownNameRaisesEvenOffScreen) {
    try {
        zt::DrawImage(canvas, pictures, "nothing", 5000, 5000, 20, 20, 0, 255);
        FAIL() << "no error";
    } catch (const zt::Error& error) {
        EXPECT_STREQ(error.what(), "Image 'nothing' not found");
    }
    EXPECT_TRUE(canvas.Calls().empty());
}

TEST_F(DrawCalls, GlowLineOfStyle3DrawsThreeDarkerWiderPassesFirst) {
    const int32_t color = zt::RGBToColor(255, 0, 0);
    zt::DrawGlowLine(canvas, {10, 20}, {30, 40}, color, 3);
    const auto lines = Only(canvas.Calls(), "LineTo");
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(canvas.Count("MoveTo"), 4U);
    const zt::Pen pens[] = {{zt::ShiftLightness(color, -115), 15},
                            {zt::ShiftLightness(color, -100), 9},
                            {zt::ShiftLightness(color, -65), 3},
                            {color, 1}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i]->pen, pens[i]) << i;
        EXPECT_EQ(lines[i]->ToString(), "LineTo(30, 40)");
    }
    EXPECT_EQ(pens[0].color, zt::RGBToColor(26, 0, 0));
    EXPECT_EQ(canvas.pen, (zt::Pen{color, 1}));

    for (int32_t style : {0, 1, 2, 4}) {
        canvas.Clear();
        zt::DrawGlowLine(canvas, {10, 20}, {30, 40}, color, style);
        EXPECT_EQ(Strings(canvas.Calls()), (std::vector<std::string>{"MoveTo(10, 20)", "LineTo(30, 40)"}));
        EXPECT_EQ(canvas.Calls()[1].pen, (zt::Pen{color, 1}));
    }
}

TEST_F(DrawCalls, GlowLinesDrawBothSegmentsInEveryPass) {
    zt::DrawGlowLines(canvas, {1, 2}, {3, 4}, {5, 6}, {7, 8}, 0xFFFFFF, 3);
    const auto lines = Only(canvas.Calls(), "LineTo");
    ASSERT_EQ(lines.size(), 8U);
    const int widths[] = {15, 9, 3, 1};
    for (size_t pass = 0; pass < 4; ++pass) {
        EXPECT_EQ(lines[2 * pass]->ToString(), "LineTo(3, 4)");
        EXPECT_EQ(lines[2 * pass + 1]->ToString(), "LineTo(7, 8)");
        EXPECT_EQ(lines[2 * pass]->pen.width, widths[pass]);
        EXPECT_EQ(lines[2 * pass + 1]->pen, lines[2 * pass]->pen);
    }
    EXPECT_EQ(lines[0]->pen.color, zt::RGBToColor(140, 140, 140));
}

TEST_F(DrawCalls, LightningWithNoBoltsDrawsNothingAndDrawsNoNumbers) {
    zt::Rng rng(7);
    zt::Rng untouched(7);
    zt::DrawLightning(canvas, {0, 0}, {100, 100}, 0xFFFFFF, 3, 0, 40, true, rng);
    zt::DrawLightning(canvas, {0, 0}, {100, 100}, 0xFFFFFF, 3, INT32_MIN, 40, true, rng);
    EXPECT_TRUE(canvas.Calls().empty());
    EXPECT_EQ(rng.Next(), untouched.Next());
}

TEST_F(DrawCalls, LightningBoltsFollowTheRandomNumbersInOrder) {
    const Point from{100, 300};
    const Point to{100, 100};
    const int32_t color = zt::RGBToColor(255, 255, 255);
    zt::Rng rng(42);
    zt::DrawLightning(canvas, from, to, color, 1, 2, 50, false, rng);

    // The same draws replayed: level 1 first, then level 0.
    zt::Rng replay(42);
    const auto lines = Only(canvas.Calls(), "LineTo");
    size_t next = 0;
    for (int32_t k = 1; k >= 0; --k) {
        const int32_t n = replay.Random(10) + 10;
        const int32_t spread = k * 10 + 14;
        const zt::Pen pen{k == 0 ? color : zt::ShiftLightness(color, -k * 50), 1};
        for (int32_t i = 1; i <= n - 1; ++i) {
            const int32_t side = replay.Random(spread) - spread / 2;
            ASSERT_LT(next, lines.size());
            // Straight up: the course's right is +x.
            const int32_t along = zt::Round(200.0 / n * i);
            EXPECT_EQ(lines[next]->ToString(),
                      "LineTo(" + std::to_string(100 + side) + ", " + std::to_string(300 - along) + ")")
                << "level " << k << " segment " << i;
            EXPECT_EQ(lines[next]->pen, pen);
            ++next;
        }
        ASSERT_LT(next, lines.size());
        EXPECT_EQ(lines[next]->ToString(), "LineTo(100, 100)");
        EXPECT_EQ(lines[next]->pen, pen);
        ++next;
    }
    EXPECT_EQ(next, lines.size());
    EXPECT_EQ(rng.Next(), replay.Next());
    // Each segment starts where the last one ended, the first of each bolt at From.
    EXPECT_EQ(canvas.Calls()[0].ToString(), "MoveTo(100, 300)");
    std::string lastEnd;
    int boltStarts = 0;
    for (const CanvasCall& call : canvas.Calls()) {
        if (call.op == "LineTo") {
            lastEnd = call.ToString().substr(std::string("LineTo").size());
        } else if (call.op == "MoveTo") {
            const std::string start = call.ToString().substr(std::string("MoveTo").size());
            if (start == "(100, 300)") {
                ++boltStarts;
            } else {
                EXPECT_EQ(start, lastEnd);
            }
        }
    }
    EXPECT_EQ(boltStarts, 2);
}

TEST_F(DrawCalls, LightningOfSize3ScattersAndDoublesTheBrightestBolt) {
    const Point from{400, 300};
    const Point to{600, 300};
    const int32_t color = zt::RGBToColor(100, 150, 255);
    zt::Rng rng(5);
    zt::DrawLightning(canvas, from, to, color, 3, 2, 30, true, rng);

    zt::Rng replay(5);
    const auto lines = Only(canvas.Calls(), "LineTo");
    size_t next = 0;
    for (int32_t k = 1; k >= 0; --k) {
        Point end;
        end.x = to.x + replay.Random(96) - 48;
        end.y = to.y + replay.Random(96) - 48;
        const int32_t n = replay.Random(10) + 10;
        for (int32_t i = 1; i <= n - 1; ++i) {
            replay.Random(k * 10 + 14);
        }
        const int32_t c = zt::ShiftLightness(color, -k * 30);
        const size_t passes = k == 0 ? 2 : 1;
        next += (static_cast<size_t>(n) - 1) * passes;
        ASSERT_LT(next + passes - 1, lines.size());
        if (k == 0) {
            EXPECT_EQ(lines[next]->pen, (zt::Pen{c, 2}));
            EXPECT_EQ(lines[next + 1]->pen, (zt::Pen{color, 1}));
        } else {
            EXPECT_EQ(lines[next]->pen, (zt::Pen{c, 1}));
        }
        const std::string last = "LineTo(" + std::to_string(end.x) + ", " + std::to_string(end.y) + ")";
        for (size_t pass = 0; pass < passes; ++pass) {
            EXPECT_EQ(lines[next + pass]->ToString(), last) << "level " << k;
        }
        next += passes;
    }
    EXPECT_EQ(next, lines.size());
    EXPECT_EQ(rng.Next(), replay.Next());
}

TEST_F(DrawCalls, RingsDarkenInwardFromTheSecondRing) {
    zt::DrawRings(canvas, {400, 300}, zt::RGBToColor(255, 255, 255), 50, 1, false);
    const auto rings = Only(canvas.Calls(), "Ellipse");
    ASSERT_EQ(rings.size(), 10U);
    EXPECT_EQ(canvas.brush.style, zt::BrushStyle::Clear);
    EXPECT_EQ(rings[0]->ToString(), "Ellipse(375, 275, 425, 325)");
    EXPECT_EQ(rings[0]->pen, (zt::Pen{0, 1}));
    EXPECT_EQ(rings[1]->ToString(), "Ellipse(378, 278, 422, 322)");
    EXPECT_EQ(rings[9]->ToString(), "Ellipse(398, 298, 402, 302)");
    for (size_t i = 1; i < rings.size(); ++i) {
        const int32_t l = 255 - 6 * static_cast<int32_t>(i);
        EXPECT_EQ(rings[i]->pen.color, zt::RGBToColor(l, l, l)) << i;
        EXPECT_EQ(rings[i]->brush.style, zt::BrushStyle::Clear);
    }

    canvas.Clear();
    zt::DrawRings(canvas, {400, 300}, zt::RGBToColor(255, 255, 255), 50, 1, true);
    EXPECT_EQ(canvas.Count("Ellipse"), 9U);
}

TEST_F(DrawCalls, RingsTurnBlackOnceTheLightnessIsUsedUp) {
    // Grey of lightness 10 (RGBToHLS of 10/256 rounds back to 10); step 2 darkens by 3.
    zt::DrawRings(canvas, {100, 100}, zt::RGBToColor(10, 10, 10), 60, 2, false);
    const auto rings = Only(canvas.Calls(), "Ellipse");
    ASSERT_EQ(rings.size(), 6U); // 60, 50, 40, 30, 20, 10
    const int32_t expected[] = {
        0, zt::RGBToColor(7, 7, 7), zt::RGBToColor(4, 4, 4), zt::RGBToColor(1, 1, 1), 0, 0};
    for (size_t i = 0; i < rings.size(); ++i) {
        EXPECT_EQ(rings[i]->pen.color, expected[i]) << i;
    }
    canvas.Clear();
    zt::DrawRings(canvas, {100, 100}, zt::RGBToColor(10, 10, 10), 60, 2, true);
    EXPECT_EQ(canvas.Count("Ellipse"), 3U);
}

TEST_F(DrawCalls, RingsWithoutAPositiveStepDrawTheOuterRingOnly) {
    zt::DrawRings(canvas, {100, 100}, 0xFFFFFF, 30, 0, false);
    EXPECT_EQ(Strings(canvas.Calls()), (std::vector<std::string>{"Ellipse(85, 85, 115, 115)"}));
    canvas.Clear();
    zt::DrawRings(canvas, {100, 100}, 0xFFFFFF, 30, -2, true);
    EXPECT_TRUE(canvas.Calls().empty());
    zt::DrawRings(canvas, {100, 100}, 0xFFFFFF, 0, 1, false);
    EXPECT_TRUE(canvas.Calls().empty());
}

TEST_F(DrawCalls, MarkersSitAboveTheObjectInTheSideColour) {
    const Point p{200, 300};
    zt::DrawMarkerTriangle(canvas, p, 40, 2, 1, true);
    ASSERT_EQ(canvas.Calls().size(), 1U);
    EXPECT_EQ(canvas.Calls()[0].ToString(), "Polygon((200, 272), (194, 266), (206, 266))");
    EXPECT_EQ(canvas.Calls()[0].pen, (zt::Pen{0xA2FFC0, 1}));
    EXPECT_EQ(canvas.Calls()[0].brush, (zt::Brush{0xA2FFC0, zt::BrushStyle::Solid}));

    canvas.Clear();
    zt::DrawMarkerCross(canvas, p, 40, 2, 2, false);
    EXPECT_EQ(Strings(canvas.Calls()), (std::vector<std::string>{"MoveTo(194, 272)", "LineTo(206, 260)",
                                                                 "MoveTo(194, 260)", "LineTo(206, 272)"}));
    EXPECT_EQ(canvas.Calls()[1].pen, (zt::Pen{0x02005B, 2}));

    canvas.Clear();
    canvas.pen.width = 7;
    zt::DrawMarkerEllipse(canvas, p, 40, 2, 9, true);
    EXPECT_EQ(Strings(canvas.Calls()), (std::vector<std::string>{"Ellipse(188, 268, 200, 280)"}));
    EXPECT_EQ(canvas.Calls()[0].pen, (zt::Pen{0xFFB9A2, 7}));
    EXPECT_EQ(canvas.Calls()[0].brush, (zt::Brush{0xFFB9A2, zt::BrushStyle::Solid}));

    const struct {
        uint8_t side;
        bool bright;
        int32_t color;
    } colors[] = {{1, true, 0xA2FFC0},  {1, false, 0x094600}, {2, true, 0xA4A2FF},
                  {2, false, 0x02005B}, {0, true, 0xFFB9A2},  {3, false, 0x6C0009}};
    for (const auto& c : colors) {
        canvas.Clear();
        zt::DrawMarkerTriangle(canvas, p, 10, 1, c.side, c.bright);
        EXPECT_EQ(canvas.Calls()[0].pen.color, c.color) << int{c.side} << c.bright;
    }
}

TEST_F(DrawCalls, CrewBarShowsCrewEmptyPlacesThenMarines) {
    AddPicture("man_alive", 5, 8);
    AddPicture("man_alive_not", 5, 8);
    AddPicture("man_marine", 5, 8);
    zt::DrawCrewBar(canvas, pictures, 4, 2, 1, 1);
    EXPECT_EQ(Strings(canvas.Calls()), (std::vector<std::string>{"DrawPicture(man_alive, 0, 100, 33)",
                                                                 "DrawPicture(man_alive, 0, 107, 33)",
                                                                 "DrawPicture(man_alive_not, 0, 114, 33)",
                                                                 "DrawPicture(man_alive_not, 0, 121, 33)",
                                                                 "DrawPicture(man_marine, 0, 128, 33)"}));
    canvas.Clear();
    zt::DrawCrewBar(canvas, pictures, 2, 1, 2, 2);
    EXPECT_EQ(Strings(canvas.Calls()), (std::vector<std::string>{"DrawPicture(man_alive, 0, 693, 33)",
                                                                 "DrawPicture(man_alive_not, 0, 686, 33)",
                                                                 "DrawPicture(man_marine, 0, 679, 33)",
                                                                 "DrawPicture(man_marine, 0, 672, 33)"}));
}

TEST_F(DrawCalls, CrewBarNeedsOnlyThePicturesItShowsAndStaysOnScreen) {
    AddPicture("man_alive", 5, 8);
    zt::DrawCrewBar(canvas, pictures, 3, 3, 0, 1); // full crew, no marines: the other two unused
    EXPECT_EQ(canvas.Count("DrawPicture"), 3U);
    canvas.Clear();
    EXPECT_THROW(zt::DrawCrewBar(canvas, pictures, 3, 2, 0, 1), zt::Error);
    EXPECT_TRUE(canvas.Calls().empty()); // nothing drawn before the missing picture was found missing

    AddPicture("man_alive_not", 5, 8);
    AddPicture("man_marine", 5, 8);
    canvas.Clear();
    zt::DrawCrewBar(canvas, pictures, INT32_MAX, 1000000, INT32_MAX, 1);
    EXPECT_LE(canvas.Count("DrawPicture"), 201U);
    EXPECT_EQ(canvas.Calls().back().ToString(), "DrawPicture(man_alive, 0, 1500, 33)");
}

TEST_F(DrawCalls, ArrowheadAndCornerBrackets) {
    zt::DrawArrowhead(canvas, {50, 60}, 0x123456);
    EXPECT_EQ(
        Strings(canvas.Calls()),
        (std::vector<std::string>{"SetPixel(54, 60, 1193046)", "MoveTo(53, 59)", "LineTo(56, 59)",
                                  "MoveTo(52, 58)", "LineTo(57, 58)", "MoveTo(51, 57)", "LineTo(58, 57)"}));
    EXPECT_EQ(canvas.Calls().back().pen, (zt::Pen{0x123456, 1}));

    canvas.Clear();
    zt::DrawCornerBrackets(canvas, {100, 100}, {21, 10});
    EXPECT_EQ(Strings(canvas.Calls()), (std::vector<std::string>{
                                           "Polyline((88, 93), (86, 93), (86, 96))",
                                           "Polyline((112, 93), (114, 93), (114, 96))",
                                           "Polyline((88, 107), (86, 107), (86, 104))",
                                           "Polyline((112, 107), (114, 107), (114, 104))",
                                       }));
    EXPECT_EQ(canvas.Calls()[0].pen, (zt::Pen{0xA2FFB9, 1}));
}

} // namespace
