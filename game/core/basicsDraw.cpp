#include "game/core/basics.h"

#include "common/Numbers.h"
#include "common/Rng.h"
#include "game/core/ColorConv.h"
#include "platform/PictureList.h"

#include <algorithm>
#include <array>

namespace zt {
namespace {

constexpr int32_t kScreenWidth = 800;
constexpr int32_t kScreenHeight = 600;

void Line(ICanvas& canvas, Point from, Point to) {
    canvas.MoveTo(from.x, from.y);
    canvas.LineTo(to.x, to.y);
}

// The glow passes of style 3, outermost first, before the one-pixel line.
struct GlowPass {
    int32_t lightness;
    int width;
};
constexpr std::array<GlowPass, 3> kGlowPasses{{{-115, 15}, {-100, 9}, {-65, 3}}};

template <typename DrawPass> void DrawGlow(ICanvas& canvas, int32_t color, int32_t style, DrawPass drawPass) {
    if (style == 3) {
        for (const GlowPass& pass : kGlowPasses) {
            canvas.pen = {ShiftLightness(color, pass.lightness), pass.width};
            drawPass();
        }
    }
    canvas.pen = {color, 1};
    drawPass();
}

// Marker colours by side: bright, dim.
struct SideColors {
    int32_t bright;
    int32_t dim;
};
constexpr SideColors kSide1Colors{0xA2FFC0, 0x094600};
constexpr SideColors kSide2Colors{0xA4A2FF, 0x02005B};
constexpr SideColors kOtherSideColors{0xFFB9A2, 0x6C0009};

int32_t MarkerColor(uint8_t side, bool bright) {
    const SideColors& colors = side == 1 ? kSide1Colors : side == 2 ? kSide2Colors : kOtherSideColors;
    return bright ? colors.bright : colors.dim;
}

// The marker's lower edge above the object and its scale.
struct MarkerFrame {
    int32_t y0;
    int32_t s;
};

MarkerFrame MarkerFrameOf(Point p, int32_t height, int32_t size) {
    return {p.y - height / 2 - 4 * size, 3 * size};
}

constexpr int32_t kBracketColor = 0xA2FFB9;

} // namespace

void DrawImage(ICanvas& canvas, const PictureList& imageList, std::string_view name, int32_t centerX,
               int32_t centerY, int32_t width, int32_t height, int32_t angle, int32_t alpha) {
    DrawImage(canvas, imageList.Find(name), centerX, centerY, width, height, angle, alpha);
}

void DrawImage(ICanvas& canvas, const Picture& picture, int32_t centerX, int32_t centerY, int32_t width,
               int32_t height, int32_t angle, int32_t alpha) {
    const bool additive = alpha < 255;
    const bool resized = width != picture.Width() || height != picture.Height();
    const bool transformed = angle != 0 || (resized && !additive);

    // In 64 bits: far-off positions and huge sizes must not overflow.
    const int64_t left = int64_t{centerX} - width / 2;
    const int64_t top = int64_t{centerY} - height / 2;
    if (left > kScreenWidth || int64_t{centerX} + width / 2 < 0 || top > kScreenHeight ||
        int64_t{centerY} + height / 2 < 0) {
        return;
    }
    const int32_t x = SaturateToInt32(left);
    const int32_t y = SaturateToInt32(top);

    if (!transformed && !additive) {
        picture.Draw(canvas, x, y, 0);
    } else if (transformed && !additive) {
        picture.DrawRotate(canvas, centerX, centerY, width, height, 0, 0.5, 0.5, angle);
    } else if (!transformed) {
        picture.DrawAdd(canvas, {x, y, SaturateToInt32(left + width), SaturateToInt32(top + height)}, 0,
                        alpha);
    } else {
        picture.DrawRotateAdd(canvas, centerX, centerY, width, height, 0, 0.5, 0.5, angle, alpha);
    }
}

void DrawGlowLine(ICanvas& canvas, Point from, Point to, int32_t color, int32_t style) {
    DrawGlow(canvas, color, style, [&] { Line(canvas, from, to); });
}

void DrawGlowLines(ICanvas& canvas, Point a1, Point a2, Point b1, Point b2, int32_t color, int32_t style) {
    DrawGlow(canvas, color, style, [&] {
        Line(canvas, a1, a2);
        Line(canvas, b1, b2);
    });
}

void DrawLightning(ICanvas& canvas, Point from, Point to, int32_t color, int32_t size, int32_t bolts,
                   int32_t fadeStep, bool scatter, Rng& rng) {
    if (bolts <= 0) {
        return;
    }
    for (int32_t k = bolts - 1; k >= 0; --k) {
        Point end = to;
        if (scatter) {
            // Sizes come from weapon data: saturate rather than overflow.
            const int32_t range = SaturateToInt32(int64_t{size} * 32);
            const int64_t offset = int64_t{size} * 16;
            end.x = SaturateToInt32(int64_t{to.x} + rng.Random(range) - offset);
            end.y = SaturateToInt32(int64_t{to.y} + rng.Random(range) - offset);
        }
        const int32_t n = rng.Random(10) + 10;
        const int32_t d = Round(Distance(from.x, from.y, end.x, end.y));
        const int32_t spread = SaturateToInt32(int64_t{k} * 10 + 14);

        const int32_t levelColor = ShiftLightness(color, SaturateToInt32(-int64_t{k} * fadeStep));
        const auto segment = [&](Point a, Point b) {
            if (size == 3 && k == 0) {
                canvas.pen = {levelColor, 2};
                Line(canvas, a, b);
            }
            canvas.pen = {k == 0 ? color : levelColor, 1};
            Line(canvas, a, b);
        };

        Point p = from;
        for (int32_t i = 1; i <= n - 1; ++i) {
            const int32_t side = rng.Random(spread) - spread / 2;
            Point q;
            PointToward(from, end, Round(static_cast<double>(d) / n * i), side, q);
            segment(p, q);
            p = q;
        }
        segment(p, end);
    }
}

void DrawRings(ICanvas& canvas, Point centre, int32_t color, int32_t diameter, int32_t step, bool skipBlack) {
    canvas.brush.style = BrushStyle::Clear;
    const int32_t g = step == 1 ? 6 : 3;
    TRGB rgb;
    SplitColor(color, rgb);
    THLS hls;
    RGBToHLS(rgb, hls);
    int32_t lightness = hls.L;

    const int64_t spacing = int64_t{5} * step;
    for (int64_t d = diameter; d > 0; d -= spacing) {
        int32_t ringColor = 0;
        if (d != diameter && lightness >= g) {
            lightness = lightness - g;
            TRGB ring;
            HLSToRGB({hls.H, lightness, hls.S}, ring);
            ringColor = RGBToColor(ring.R, ring.G, ring.B);
        }
        canvas.pen = {ringColor, 1};
        if (!skipBlack || ringColor != 0) {
            const auto half = static_cast<int32_t>(d / 2);
            canvas.Ellipse(centre.x - half, centre.y - half, centre.x + half, centre.y + half);
        }
        // A step of 0 or less would never reach the centre: the outer ring alone then.
        if (spacing <= 0) {
            break;
        }
    }
}

void DrawMarkerTriangle(ICanvas& canvas, Point p, int32_t height, int32_t size, uint8_t side, bool bright) {
    const int32_t color = MarkerColor(side, bright);
    const auto [y0, s] = MarkerFrameOf(p, height, size);
    canvas.pen = {color, 1};
    canvas.brush = {color, BrushStyle::Solid};
    const std::array<Point, 3> triangle{{{p.x, y0}, {p.x - s, y0 - s}, {p.x + s, y0 - s}}};
    canvas.Polygon(triangle);
}

void DrawMarkerCross(ICanvas& canvas, Point p, int32_t height, int32_t size, uint8_t side, bool bright) {
    const auto [y0, s] = MarkerFrameOf(p, height, size);
    canvas.pen = {MarkerColor(side, bright), size};
    Line(canvas, {p.x - s, y0}, {p.x + s, y0 - 2 * s});
    Line(canvas, {p.x - s, y0 - 2 * s}, {p.x + s, y0});
}

void DrawMarkerEllipse(ICanvas& canvas, Point p, int32_t height, int32_t size, uint8_t side, bool bright) {
    const int32_t color = MarkerColor(side, bright);
    const int32_t s = 3 * size;
    const int32_t top = p.y - height / 2;
    canvas.pen.color = color;
    canvas.brush = {color, BrushStyle::Solid};
    canvas.Ellipse(p.x - 2 * s, top - 2 * s, p.x, top);
}

void DrawArrowhead(ICanvas& canvas, Point p, int32_t color) {
    canvas.pen = {color, 1};
    canvas.SetPixel(p.x + 4, p.y, color);
    Line(canvas, {p.x + 3, p.y - 1}, {p.x + 6, p.y - 1});
    Line(canvas, {p.x + 2, p.y - 2}, {p.x + 7, p.y - 2});
    Line(canvas, {p.x + 1, p.y - 3}, {p.x + 8, p.y - 3});
}

void DrawCornerBrackets(ICanvas& canvas, Point p, Point boxSize) {
    canvas.pen = {kBracketColor, 1};
    const int32_t hw = boxSize.x / 2;
    const int32_t hh = boxSize.y / 2;
    const std::array<std::array<Point, 3>, 4> brackets{{
        {{{p.x - hw - 2, p.y - hh - 2}, {p.x - hw - 4, p.y - hh - 2}, {p.x - hw - 4, p.y - hh + 1}}},
        {{{p.x + hw + 2, p.y - hh - 2}, {p.x + hw + 4, p.y - hh - 2}, {p.x + hw + 4, p.y - hh + 1}}},
        {{{p.x - hw - 2, p.y + hh + 2}, {p.x - hw - 4, p.y + hh + 2}, {p.x - hw - 4, p.y + hh - 1}}},
        {{{p.x + hw + 2, p.y + hh + 2}, {p.x + hw + 4, p.y + hh + 2}, {p.x + hw + 4, p.y + hh - 1}}},
    }};
    for (const auto& bracket : brackets) {
        canvas.Polyline(bracket);
    }
}

void DrawCrewBar(ICanvas& canvas, const PictureList& imageList, int32_t capacity, int32_t crew,
                 int32_t marines, uint8_t side) {
    constexpr int32_t kTop = 33;
    constexpr int32_t kSlotWidth = 7;
    // Slots outside this range lie off the screen on either side; counts from data can be huge.
    constexpr int64_t kFirstVisibleSlot = -200;
    constexpr int64_t kLastVisibleSlot = 200;

    struct Run {
        const char* picture;
        int64_t first;
        int64_t end;
    };
    const std::array<Run, 3> runs{{
        {"man_alive", 0, crew},
        {"man_alive_not", crew, capacity},
        {"man_marine", capacity, int64_t{capacity} + marines},
    }};

    // Every picture is found before anything is drawn.
    std::array<const Picture*, 3> icons{};
    for (size_t r = 0; r < runs.size(); ++r) {
        if (runs[r].first < runs[r].end) {
            icons[r] = &imageList.Find(runs[r].picture);
        }
    }

    for (size_t r = 0; r < runs.size(); ++r) {
        const int64_t first = std::max(runs[r].first, kFirstVisibleSlot);
        const int64_t end = std::min(runs[r].end, kLastVisibleSlot + 1);
        for (int64_t i = first; i < end; ++i) {
            const auto slot = static_cast<int32_t>(i);
            const int32_t x = side == 1 ? 100 + kSlotWidth * slot : 693 - kSlotWidth * slot;
            icons[r]->Draw(canvas, x, kTop, 0);
        }
    }
}

} // namespace zt
