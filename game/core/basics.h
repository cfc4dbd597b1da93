#pragma once

// Shared routines of the shell, the battle and the campaign: screen geometry, small text helpers,
// drawing helpers and the lightness shift. They keep no state. Every drawing routine draws at once
// through the canvas and leaves its pen, brush and font as it set them.

#include "platform/Geometry.h"
#include "platform/ICanvas.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zt {

class Picture;
class PictureList;
class Rng;

// Screen geometry. Bearings are compass degrees: 0 up, 90 right, growing clockwise, in [0, 360).

double Distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// Value strictly between A and B, in either order.
bool Between(double value, double a, double b);
double HeadingTo(Point from, Point to);
// The point distance along the course from From toward To, moved sideOffset pixels to the right of
// the course (left when negative).
void PointToward(Point from, Point to, int32_t distance, int32_t sideOffset, Point& p);
// Scales both down by one factor until both fit.
void FitSize(int32_t& width, int32_t& height, int32_t maxWidth, int32_t maxHeight);
// |Round((A - B) / (D - C))|, 0 when D = C.
int64_t AbsRatio(double a, double b, double c, double d);
// Wraps around an area of screens x 800 by screens x 600; the far borders carry no margin.
void WrapPosition(double& x, double& y, int32_t marginX, int32_t marginY, int32_t screens);
// B's box is RectB's size with its top-left at (BX - AX, BY - AY); true when it overlaps RectA.
bool RectHitsRect(const Rect& rectA, const Rect& rectB, int32_t ax, int32_t ay, int32_t bx, int32_t by);

// Cuts the first field, and the delimiter after it, off S. Without a delimiter the last character is
// dropped as if it were one and S becomes empty.
void ExtractToken(std::string& s, const std::string& delimiter, std::string& token);

// Colour value with its lightness (RGBToHLS) moved by delta. Nothing is clamped: channels pushed past
// 0..255 are packed as they are.
int32_t ShiftLightness(int32_t color, int32_t delta);

// Text: measured and drawn with the canvas's current font.

// Text shortened with "..." until it fits maxWidth pixels; at the least "..." is left.
void EllipsizeText(ICanvas& canvas, const std::string& text, int32_t maxWidth, std::string& result);
// Text centred on the 800-pixel screen width, the top of its cell at y.
void TextOutCentered(ICanvas& canvas, int32_t y, const std::string& text);

// Drawing.

// The named picture's first frame centred on (centerX, centerY) at width x height, turned by angle
// (256 steps per turn, clockwise). Alpha below 255 adds it onto the surface at that intensity instead
// of drawing it colour-keyed. Skipped when its box lies wholly off the screen; an unknown name raises
// "Image '%s' not found".
void DrawImage(ICanvas& canvas, const PictureList& imageList, std::string_view name, int32_t centerX,
               int32_t centerY, int32_t width, int32_t height, int32_t angle, int32_t alpha);
// The same with the picture already found.
void DrawImage(ICanvas& canvas, const Picture& picture, int32_t centerX, int32_t centerY, int32_t width,
               int32_t height, int32_t angle, int32_t alpha);

// Style 3 glows: three wider, darker passes under the one-pixel line.
void DrawGlowLine(ICanvas& canvas, Point from, Point to, int32_t color, int32_t style);
void DrawGlowLines(ICanvas& canvas, Point a1, Point a2, Point b1, Point b2, int32_t color, int32_t style);

// Bolts jagged bolts, the darkest (FadeStep lightness per level) first; with scatter each bolt ends up
// to size x 16 pixels off the target. Draws from the program's one generator.
void DrawLightning(ICanvas& canvas, Point from, Point to, int32_t color, int32_t size, int32_t bolts,
                   int32_t fadeStep, bool scatter, Rng& rng);

// Concentric circles every 5 x step pixels of diameter, black outside and darkening inward.
void DrawRings(ICanvas& canvas, Point centre, int32_t color, int32_t diameter, int32_t step, bool skipBlack);

// Markers above an object whose centre is p and whose height is height, in the side's colour.
void DrawMarkerTriangle(ICanvas& canvas, Point p, int32_t height, int32_t size, uint8_t side, bool bright);
void DrawMarkerCross(ICanvas& canvas, Point p, int32_t height, int32_t size, uint8_t side, bool bright);
void DrawMarkerEllipse(ICanvas& canvas, Point p, int32_t height, int32_t size, uint8_t side, bool bright);

// A small solid triangle with its tip at (p.x + 4, p.y), pointing down.
void DrawArrowhead(ICanvas& canvas, Point p, int32_t color);
// Four corner brackets around a box of boxSize.x x boxSize.y centred on p.
void DrawCornerBrackets(ICanvas& canvas, Point p, Point boxSize);
// The crew icons of a side at the top of the battle screen: crew, empty places, then marines.
void DrawCrewBar(ICanvas& canvas, const PictureList& imageList, int32_t capacity, int32_t crew,
                 int32_t marines, uint8_t side);

// The list's entries own their objects, so freeing the list frees them; the reference becomes null.
template <typename List> void FreeListWithObjects(std::unique_ptr<List>& list) {
    list.reset();
}

} // namespace zt
