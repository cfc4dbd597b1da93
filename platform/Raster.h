#pragma once

#include "platform/Geometry.h"
#include "platform/Surface.h"

#include <cstdint>
#include <span>

// The rasteriser behind Canvas: plain routines over a Surface, pixels already converted. Every routine
// clips to the surface, visits only the clipped part of its shape and allocates nothing.
namespace zt::raster {

// Pixels whose centre x + 0.5 lies in [from, to] on row y (any real bounds, clipped).
void FillSpan(Surface& target, int64_t y, double from, double to, uint32_t pixel);

// A one-pixel line from a to b: a is drawn, b is not; a = b draws nothing.
void ThinLine(Surface& target, Point a, Point b, uint32_t pixel);

// A line of the given width (2 or more) with round caps: every pixel whose centre lies within width / 2
// of the segment. Odd widths centre on the pixel centres of a and b, even ones on their top-left corners,
// so the line is exactly width pixels thick.
void WideLine(Surface& target, Point a, Point b, int width, uint32_t pixel);

// The ellipse inscribed in box (right and bottom excluded): a ring penWidth thick inside the box in
// outline, the rest in fill. fillPixel is skipped when fill is false.
void Ellipse(Surface& target, Rect box, int penWidth, uint32_t outline, bool fill, uint32_t fillPixel);

// The rectangle's frame penWidth thick inside box in outline, the inside in fill when fill is true.
void Rectangle(Surface& target, Rect box, int penWidth, uint32_t outline, bool fill, uint32_t fillPixel);

// The even-odd inside of the closed polygon (a pixel is inside when its top-left corner is).
void FillPolygon(Surface& target, std::span<const Point> points, uint32_t pixel);

// One frame of a picture: its image, the frame's rectangle in it and the key pixel drawn as nothing.
struct Source {
    const Surface* image = nullptr;
    Rect frame;
    uint32_t key = 0;
};

// How source pixels meet the target: copied, or added with alpha (1..255) and saturated.
struct BlendMode {
    bool additive = false;
    int alpha = 255;
};

void Blit(Surface& target, const Source& source, int64_t x, int64_t y, BlendMode mode);
void StretchBlit(Surface& target, const Source& source, Rect dest, BlendMode mode);

// Scaled to width x height and turned clockwise by angle (256 steps per turn) about the point
// (centerX, centerY) of the picture; see ICanvas::DrawPictureRotated for the placement.
void RotateBlit(Surface& target, const Source& source, int x, int y, int width, int height, double centerX,
                double centerY, int angle, BlendMode mode);

} // namespace zt::raster
