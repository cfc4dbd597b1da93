#pragma once

#include "platform/Geometry.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zt {

class Picture;

// Colours here are colour values (red + 256 x green + 65536 x blue, common/ColorNames.h).
struct Pen {
    int32_t color = 0;
    int width = 1; // 1 or less: thin lines; wider: round caps and joins
    friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle { Solid, Clear };

struct Brush {
    int32_t color = 0xFFFFFF;
    BrushStyle style = BrushStyle::Solid;
    friend bool operator==(const Brush&, const Brush&) = default;
};

struct Font {
    std::string name = "Arial"; // every name is drawn with Liberation Sans
    int size = 8;               // points; pixel size = size x 96 / 72
    bool bold = false;
    int32_t color = 0;
    bool underline = false; // a one-pixel line under the text, in its colour
    friend bool operator==(const Font&, const Font&) = default;
};

// The drawing interface every screen, the battle and the campaign draw through. The pen, brush and
// font are plain state that stays as set across calls and frames. Coordinates are pixels of the target;
// everything is clipped to it. Rectangles exclude their right and bottom edges.
//
// Implementations: Canvas (draws into a Surface), NullCanvas (headless runs), RecordingCanvas (tests).
class ICanvas {
public:
    virtual ~ICanvas() = default;

    Pen pen;
    Brush brush;
    Font font;

    // Lines with the pen. A thin line draws its start pixel but not its end pixel; a wide pen draws
    // round caps at both ends. LineTo moves the pen position to its end point.
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    virtual Point PenPos() const = 0;
    virtual void Polyline(std::span<const Point> points) = 0; // joined lines; leaves the pen position

    // Shapes: filled with the brush (nothing when it is clear), outlined with the pen.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    virtual void Ellipse(int left, int top, int right, int bottom) = 0; // inscribed in the box
    virtual void Polygon(std::span<const Point> points) = 0;            // closed; even-odd fill
    virtual void FillRect(Rect rect) = 0;                               // brush only, no outline
    virtual void SetPixel(int x, int y, int32_t color) = 0;

    // Text in the font, the top of the text cell at y; with a solid brush the cell is filled first.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    virtual int TextWidth(std::string_view text) = 0;
    virtual int TextHeight(std::string_view text) = 0;

    // Pictures (platform/PictureList.h), one frame of them, the picture's key colour transparent.
    // A frame index outside the picture draws nothing.

    // At natural size, top-left corner at (x, y).
    virtual void DrawPicture(const Picture& picture, int frame, int x, int y) = 0;
    // Scaled into dest (nearest neighbour).
    virtual void StretchDrawPicture(const Picture& picture, int frame, Rect dest) = 0;
    // Scaled to width x height and turned clockwise by angle (256 steps per turn, any integer) about
    // the point (centerX, centerY) of the picture, given as fractions of its size (0.5, 0.5 = middle).
    // Unturned, the picture covers the box whose top-left corner is (x - Trunc(width x centerX),
    // y - Trunc(height x centerY)); the turn is about the matching point of that box, so angle 0 lands
    // on the same pixels as an unturned draw.
    virtual void DrawPictureRotated(const Picture& picture, int frame, int x, int y, int width, int height,
                                    double centerX, double centerY, int angle) = 0;
    // Added onto the target: dst + src x alpha / 255 per channel, saturating; alpha >= 255 adds the
    // picture unscaled, alpha <= 0 draws nothing.
    virtual void DrawPictureAdd(const Picture& picture, int frame, Rect dest, int alpha) = 0;
    virtual void DrawPictureRotatedAdd(const Picture& picture, int frame, int x, int y, int width, int height,
                                       double centerX, double centerY, int angle, int alpha) = 0;
};

} // namespace zt
