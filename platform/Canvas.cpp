#include "platform/Canvas.h"

#include "platform/Color.h"
#include "platform/PictureList.h"
#include "platform/Raster.h"
#include "platform/TextEngine.h"

#include <algorithm>

namespace zt {

namespace {

raster::Source SourceOf(const Picture& picture, int frame) {
    return {&picture.Image(), picture.FrameRect(frame), picture.KeyPixel()};
}

raster::BlendMode Additive(int alpha) {
    return {true, std::min(alpha, 255)};
}

} // namespace

void Canvas::MoveTo(int x, int y) {
    penPos_ = {x, y};
}

void Canvas::LineTo(int x, int y) {
    DrawSegment(penPos_, {x, y});
    penPos_ = {x, y};
}

void Canvas::Polyline(std::span<const Point> points) {
    for (size_t i = 1; i < points.size(); ++i) {
        DrawSegment(points[i - 1], points[i]);
    }
}

void Canvas::DrawSegment(Point from, Point to) {
    const uint32_t pixel = ColorToPixel(pen.color);
    if (pen.width > 1) {
        raster::WideLine(*target_, from, to, pen.width, pixel);
    } else {
        raster::ThinLine(*target_, from, to, pixel);
    }
}

void Canvas::Rectangle(int left, int top, int right, int bottom) {
    raster::Rectangle(*target_, {left, top, right, bottom}, pen.width, ColorToPixel(pen.color),
                      brush.style == BrushStyle::Solid, ColorToPixel(brush.color));
}

void Canvas::Ellipse(int left, int top, int right, int bottom) {
    raster::Ellipse(*target_, {left, top, right, bottom}, pen.width, ColorToPixel(pen.color),
                    brush.style == BrushStyle::Solid, ColorToPixel(brush.color));
}

void Canvas::Polygon(std::span<const Point> points) {
    if (points.empty()) {
        return;
    }
    if (brush.style == BrushStyle::Solid) {
        raster::FillPolygon(*target_, points, ColorToPixel(brush.color));
    }
    Polyline(points);
    DrawSegment(points.back(), points.front());
}

void Canvas::FillRect(Rect rect) {
    if (brush.style == BrushStyle::Solid) {
        target_->FillRect(rect, ColorToPixel(brush.color));
    }
}

void Canvas::SetPixel(int x, int y, int32_t color) {
    target_->SetPixel(x, y, ColorToPixel(color));
}

void Canvas::TextOut(int x, int y, std::string_view text) {
    if (text_ == nullptr || text.empty()) {
        return;
    }
    if (brush.style == BrushStyle::Solid) {
        const int64_t right = std::min<int64_t>(int64_t{x} + TextWidth(text), INT32_MAX);
        const int64_t bottom = std::min<int64_t>(int64_t{y} + TextHeight(text), INT32_MAX);
        target_->FillRect({x, y, static_cast<int32_t>(right), static_cast<int32_t>(bottom)},
                          ColorToPixel(brush.color));
    }
    text_->Draw(*target_, x, y, font, text);
    if (font.underline) {
        const int64_t baseline = int64_t{y} + text_->Ascent(font) + 1;
        const int64_t right = std::min<int64_t>(int64_t{x} + TextWidth(text), INT32_MAX);
        if (baseline < INT32_MAX) {
            target_->FillRect({x, static_cast<int32_t>(baseline), static_cast<int32_t>(right),
                               static_cast<int32_t>(baseline + 1)},
                              ColorToPixel(font.color));
        }
    }
}

int Canvas::TextWidth(std::string_view text) {
    return text_ ? text_->TextWidth(font, text) : 0;
}

int Canvas::TextHeight(std::string_view) {
    return text_ ? text_->TextHeight(font) : 0;
}

void Canvas::DrawPicture(const Picture& picture, int frame, int x, int y) {
    raster::Blit(*target_, SourceOf(picture, frame), x, y, {});
}

void Canvas::StretchDrawPicture(const Picture& picture, int frame, Rect dest) {
    raster::StretchBlit(*target_, SourceOf(picture, frame), dest, {});
}

void Canvas::DrawPictureRotated(const Picture& picture, int frame, int x, int y, int width, int height,
                                double centerX, double centerY, int angle) {
    raster::RotateBlit(*target_, SourceOf(picture, frame), x, y, width, height, centerX, centerY, angle, {});
}

void Canvas::DrawPictureAdd(const Picture& picture, int frame, Rect dest, int alpha) {
    if (alpha > 0) {
        raster::StretchBlit(*target_, SourceOf(picture, frame), dest, Additive(alpha));
    }
}

void Canvas::DrawPictureRotatedAdd(const Picture& picture, int frame, int x, int y, int width, int height,
                                   double centerX, double centerY, int angle, int alpha) {
    if (alpha > 0) {
        raster::RotateBlit(*target_, SourceOf(picture, frame), x, y, width, height, centerX, centerY, angle,
                           Additive(alpha));
    }
}

} // namespace zt
