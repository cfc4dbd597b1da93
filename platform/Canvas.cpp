#include "platform/Canvas.h"

#include "platform/Color.h"
#include "platform/PictureList.h"
#include "platform/TextEngine.h"

namespace zt {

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
void Canvas::DrawSegment(Point, Point) {}
void Canvas::Rectangle(int, int, int, int) {}
void Canvas::Ellipse(int, int, int, int) {}
void Canvas::Polygon(std::span<const Point>) {}
void Canvas::FillRect(Rect rect) {
    if (brush.style == BrushStyle::Solid) {
        target_->FillRect(rect, ColorToPixel(brush.color));
    }
}
void Canvas::SetPixel(int x, int y, int32_t color) {
    target_->SetPixel(x, y, ColorToPixel(color));
}
void Canvas::TextOut(int x, int y, std::string_view text) {
    if (text_ == nullptr) {
        return;
    }
    if (brush.style == BrushStyle::Solid) {
        FillRect({x, y, x + TextWidth(text), y + TextHeight(text)});
    }
    text_->Draw(*target_, x, y, font, text);
}
int Canvas::TextWidth(std::string_view text) {
    return text_ ? text_->TextWidth(font, text) : 0;
}
int Canvas::TextHeight(std::string_view) {
    return text_ ? text_->TextHeight(font) : 0;
}
void Canvas::DrawPicture(const Picture&, int, int, int) {}
void Canvas::StretchDrawPicture(const Picture&, int, Rect) {}
void Canvas::DrawPictureRotated(const Picture&, int, int, int, int, int, double, double, int) {}
void Canvas::DrawPictureAdd(const Picture&, int, Rect, int) {}
void Canvas::DrawPictureRotatedAdd(const Picture&, int, int, int, int, int, double, double, int, int) {}

} // namespace zt
