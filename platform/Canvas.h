#pragma once

#include "platform/ICanvas.h"
#include "platform/Surface.h"

namespace zt {

class TextEngine;

// The canvas of a Surface: our own rasteriser (keyed, scaled, rotated and additive picture blits, thin
// and wide lines, shapes, pixels) and text through a TextEngine. Every operation visits only the part
// of its box that lies on the surface and allocates nothing. Without a text engine, text draws nothing
// and measures 0.
class Canvas final : public ICanvas {
public:
    explicit Canvas(Surface& target, TextEngine* text = nullptr) : target_(&target), text_(text) {}

    Surface& Target() { return *target_; }
    void SetTarget(Surface& target) { target_ = &target; }
    TextEngine* Text() const { return text_; }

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
    Surface* target_;
    TextEngine* text_;
    Point penPos_;

    void DrawSegment(Point from, Point to);
};

} // namespace zt
