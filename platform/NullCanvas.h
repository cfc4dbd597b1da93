#pragma once

#include "platform/ICanvas.h"

namespace zt {

class TextEngine;

// A canvas that draws nothing, for headless runs. It keeps the pen, brush, font and pen position as any
// canvas does; text is measured by the text engine when one is given, else as 0.
class NullCanvas final : public ICanvas {
public:
    explicit NullCanvas(TextEngine* text = nullptr) : text_(text) {}

    void MoveTo(int x, int y) override { penPos_ = {x, y}; }
    void LineTo(int x, int y) override { penPos_ = {x, y}; }
    Point PenPos() const override { return penPos_; }
    void Polyline(std::span<const Point>) override {}

    void Rectangle(int, int, int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void Polygon(std::span<const Point>) override {}
    void FillRect(Rect) override {}
    void SetPixel(int, int, int32_t) override {}

    void TextOut(int, int, std::string_view) override {}
    int TextWidth(std::string_view text) override;
    int TextHeight(std::string_view text) override;

    void DrawPicture(const Picture&, int, int, int) override {}
    void StretchDrawPicture(const Picture&, int, Rect) override {}
    void DrawPictureRotated(const Picture&, int, int, int, int, int, double, double, int) override {}
    void DrawPictureAdd(const Picture&, int, Rect, int) override {}
    void DrawPictureRotatedAdd(const Picture&, int, int, int, int, int, double, double, int, int) override {}

private:
    TextEngine* text_;
    Point penPos_;
};

} // namespace zt
