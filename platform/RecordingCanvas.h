#pragma once

#include "platform/ICanvas.h"

#include <string>
#include <vector>

namespace zt {

class TextEngine;

// One drawing call as a RecordingCanvas saw it, with the pen, brush and font in force at the time.
struct CanvasCall {
    std::string op;            // the operation's name: "LineTo", "Ellipse", "TextOut", "DrawPicture" ...
    std::vector<int> args;     // its integer arguments in order (frame first for pictures)
    std::vector<Point> points; // Polyline and Polygon
    std::string text;          // TextOut's text, or the picture's name
    double centerX = 0;        // the rotated picture draws' centre
    double centerY = 0;
    Pen pen;
    Brush brush;
    Font font;

    // "LineTo(10, 20)", "DrawPicture(ship, 0, 5, 6)": short enough to compare in tests.
    std::string ToString() const;
};

// A canvas that draws nothing and records every drawing call, for tests. Queries (TextWidth,
// TextHeight, PenPos) are not recorded; text is measured by the text engine when one is given, else 0.
class RecordingCanvas final : public ICanvas {
public:
    explicit RecordingCanvas(TextEngine* text = nullptr) : text_(text) {}

    const std::vector<CanvasCall>& Calls() const { return calls_; }
    size_t Count(std::string_view op) const;
    void Clear() { calls_.clear(); }

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    Point PenPos() const override { return penPos_; }
    void Polyline(std::span<const Point> points) override;

    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Polygon(std::span<const Point> points) override;
    void FillRect(Rect rect) override;
    void SetPixel(int x, int y, int32_t color) override;

    void TextOut(int x, int y, std::string_view text) override;
    int TextWidth(std::string_view text) override;
    int TextHeight(std::string_view text) override;

    void DrawPicture(const Picture& picture, int frame, int x, int y) override;
    void StretchDrawPicture(const Picture& picture, int frame, Rect dest) override;
    void DrawPictureRotated(const Picture& picture, int frame, int x, int y, int width, int height,
                            double centerX, double centerY, int angle) override;
    void DrawPictureAdd(const Picture& picture, int frame, Rect dest, int alpha) override;
    void DrawPictureRotatedAdd(const Picture& picture, int frame, int x, int y, int width, int height,
                               double centerX, double centerY, int angle, int alpha) override;

private:
    TextEngine* text_;
    Point penPos_;
    std::vector<CanvasCall> calls_;

    CanvasCall& Record(std::string op, std::vector<int> args);
};

} // namespace zt
