#include "platform/RecordingCanvas.h"

#include "platform/PictureList.h"
#include "platform/TextEngine.h"

#include <algorithm>

namespace zt {

std::string CanvasCall::ToString() const {
    std::string out = op;
    out += '(';
    bool first = true;
    const auto separate = [&] {
        if (!first) {
            out += ", ";
        }
        first = false;
    };
    if (!text.empty()) {
        separate();
        out += text;
    }
    for (int arg : args) {
        separate();
        out += std::to_string(arg);
    }
    for (const Point& p : points) {
        separate();
        out += '(';
        out += std::to_string(p.x);
        out += ", ";
        out += std::to_string(p.y);
        out += ')';
    }
    out += ')';
    return out;
}

size_t RecordingCanvas::Count(std::string_view op) const {
    return static_cast<size_t>(
        std::count_if(calls_.begin(), calls_.end(), [&](const CanvasCall& call) { return call.op == op; }));
}

CanvasCall& RecordingCanvas::Record(std::string op, std::vector<int> args) {
    CanvasCall& call = calls_.emplace_back();
    call.op = std::move(op);
    call.args = std::move(args);
    call.pen = pen;
    call.brush = brush;
    call.font = font;
    return call;
}

void RecordingCanvas::MoveTo(int x, int y) {
    Record("MoveTo", {x, y});
    penPos_ = {x, y};
}

void RecordingCanvas::LineTo(int x, int y) {
    Record("LineTo", {x, y});
    penPos_ = {x, y};
}

void RecordingCanvas::Polyline(std::span<const Point> points) {
    Record("Polyline", {}).points.assign(points.begin(), points.end());
}

void RecordingCanvas::Rectangle(int left, int top, int right, int bottom) {
    Record("Rectangle", {left, top, right, bottom});
}

void RecordingCanvas::Ellipse(int left, int top, int right, int bottom) {
    Record("Ellipse", {left, top, right, bottom});
}

void RecordingCanvas::Polygon(std::span<const Point> points) {
    Record("Polygon", {}).points.assign(points.begin(), points.end());
}

void RecordingCanvas::FillRect(Rect rect) {
    Record("FillRect", {rect.left, rect.top, rect.right, rect.bottom});
}

void RecordingCanvas::SetPixel(int x, int y, int32_t color) {
    Record("SetPixel", {x, y, color});
}

void RecordingCanvas::TextOut(int x, int y, std::string_view text) {
    Record("TextOut", {x, y}).text = text;
}

int RecordingCanvas::TextWidth(std::string_view text) {
    return text_ ? text_->TextWidth(font, text) : 0;
}

int RecordingCanvas::TextHeight(std::string_view) {
    return text_ ? text_->TextHeight(font) : 0;
}

void RecordingCanvas::DrawPicture(const Picture& picture, int frame, int x, int y) {
    Record("DrawPicture", {frame, x, y}).text = picture.Name();
}

void RecordingCanvas::StretchDrawPicture(const Picture& picture, int frame, Rect dest) {
    Record("StretchDrawPicture", {frame, dest.left, dest.top, dest.right, dest.bottom}).text = picture.Name();
}

void RecordingCanvas::DrawPictureRotated(const Picture& picture, int frame, int x, int y, int width,
                                         int height, double centerX, double centerY, int angle) {
    CanvasCall& call = Record("DrawPictureRotated", {frame, x, y, width, height, angle});
    call.text = picture.Name();
    call.centerX = centerX;
    call.centerY = centerY;
}

void RecordingCanvas::DrawPictureAdd(const Picture& picture, int frame, Rect dest, int alpha) {
    Record("DrawPictureAdd", {frame, dest.left, dest.top, dest.right, dest.bottom, alpha}).text =
        picture.Name();
}

void RecordingCanvas::DrawPictureRotatedAdd(const Picture& picture, int frame, int x, int y, int width,
                                            int height, double centerX, double centerY, int angle,
                                            int alpha) {
    CanvasCall& call = Record("DrawPictureRotatedAdd", {frame, x, y, width, height, angle, alpha});
    call.text = picture.Name();
    call.centerX = centerX;
    call.centerY = centerY;
}

} // namespace zt
