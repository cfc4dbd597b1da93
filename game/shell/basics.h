#pragma once

// Shared routines of the shell, the battle and the campaign: screen geometry, small text helpers and
// the drawing helpers (basics_draw.h). They keep no state.

#include "platform/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zt {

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

// The list's entries own their objects, so freeing the list frees them; the reference becomes null.
template <typename List> void FreeListWithObjects(std::unique_ptr<List>& list) {
    list.reset();
}

} // namespace zt
