#include "platform/Raster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace zt::raster {

namespace {

// Pixels x0..x1 (inclusive) of row y, clipped.
void FillRun(Surface& target, int64_t y, int64_t x0, int64_t x1, uint32_t pixel) {
    if (y < 0 || y >= target.Height()) {
        return;
    }
    x0 = std::max<int64_t>(x0, 0);
    x1 = std::min<int64_t>(x1, int64_t{target.Width()} - 1);
    if (x0 > x1) {
        return;
    }
    uint32_t* row = target.Row(static_cast<int>(y));
    std::fill(row + x0, row + x1 + 1, pixel);
}

// The box [left, right) x [top, bottom) in 64 bits, clipped.
void FillBox(Surface& target, int64_t left, int64_t top, int64_t right, int64_t bottom, uint32_t pixel) {
    top = std::max<int64_t>(top, 0);
    bottom = std::min<int64_t>(bottom, target.Height());
    for (int64_t y = top; y < bottom; ++y) {
        FillRun(target, y, left, right - 1, pixel);
    }
}

// The pixel columns whose centres lie in [from, to].
bool CentresIn(double from, double to, int64_t& x0, int64_t& x1) {
    if (!(from <= to)) {
        return false;
    }
    constexpr double kFar = 4.0e15; // beyond any surface, within int64
    x0 = static_cast<int64_t>(std::ceil(std::clamp(from - 0.5, -kFar, kFar)));
    x1 = static_cast<int64_t>(std::floor(std::clamp(to - 0.5, -kFar, kFar)));
    return x0 <= x1;
}

Rect Normalised(Rect box) {
    if (box.right < box.left) {
        std::swap(box.left, box.right);
    }
    if (box.bottom < box.top) {
        std::swap(box.top, box.bottom);
    }
    return box;
}

struct Interval {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    void Include(double x) {
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
};

struct Vec {
    double x;
    double y;
};

void IncludeCircle(Interval& span, Vec centre, double radius, double rowY) {
    const double dy = rowY - centre.y;
    const double rest = radius * radius - dy * dy;
    if (rest >= 0) {
        const double half = std::sqrt(rest);
        span.Include(centre.x - half);
        span.Include(centre.x + half);
    }
}

// Where the row line crosses the convex quadrilateral's edges.
void IncludeQuad(Interval& span, const Vec (&corners)[4], double rowY) {
    for (int i = 0; i < 4; ++i) {
        const Vec& p = corners[i];
        const Vec& q = corners[(i + 1) % 4];
        if ((p.y <= rowY && rowY <= q.y) || (q.y <= rowY && rowY <= p.y)) {
            if (p.y == q.y) {
                span.Include(p.x);
                span.Include(q.x);
            } else {
                span.Include(p.x + (rowY - p.y) * (q.x - p.x) / (q.y - p.y));
            }
        }
    }
}

} // namespace

void FillSpan(Surface& target, int64_t y, double from, double to, uint32_t pixel) {
    int64_t x0 = 0;
    int64_t x1 = 0;
    if (CentresIn(from, to, x0, x1)) {
        FillRun(target, y, x0, x1, pixel);
    }
}

void ThinLine(Surface& target, Point a, Point b, uint32_t pixel) {
    const int64_t dx = int64_t{b.x} - a.x;
    const int64_t dy = int64_t{b.y} - a.y;
    const int64_t n = std::max(std::abs(dx), std::abs(dy));
    if (n == 0) {
        return;
    }
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const int64_t major0 = xMajor ? a.x : a.y;
    const int64_t minor0 = xMajor ? a.y : a.x;
    const int64_t majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int64_t minorDelta = xMajor ? dy : dx;
    const int64_t minorStep = minorDelta < 0 ? -1 : 1;
    const int64_t m = std::abs(minorDelta);
    const int64_t majorLimit = xMajor ? target.Width() : target.Height();
    const int64_t minorLimit = xMajor ? target.Height() : target.Width();

    // Only the steps whose major coordinate is on the surface are walked.
    int64_t first = 0;
    int64_t last = n; // exclusive: the end pixel is left out
    if (majorStep > 0) {
        first = std::max<int64_t>(first, -major0);
        last = std::min<int64_t>(last, majorLimit - major0);
    } else {
        first = std::max<int64_t>(first, major0 - majorLimit + 1);
        last = std::min<int64_t>(last, major0 + 1);
    }
    if (first >= last) {
        return;
    }
    // Minor offset at step i: i x m / n rounded, halves away from the start.
    const __int128 numerator = static_cast<__int128>(2) * first * m + n;
    int64_t offset = static_cast<int64_t>(numerator / (2 * n));
    int64_t remainder = static_cast<int64_t>(numerator % (2 * n));
    for (int64_t i = first; i < last; ++i) {
        const int64_t major = major0 + i * majorStep;
        const int64_t minor = minor0 + offset * minorStep;
        if (minor >= 0 && minor < minorLimit) {
            if (xMajor) {
                target.At(static_cast<int>(major), static_cast<int>(minor)) = pixel;
            } else {
                target.At(static_cast<int>(minor), static_cast<int>(major)) = pixel;
            }
        }
        remainder += 2 * m;
        if (remainder >= 2 * n) {
            remainder -= 2 * n;
            ++offset;
        }
    }
}

void WideLine(Surface& target, Point a, Point b, int width, uint32_t pixel) {
    const double radius = width / 2.0;
    const double shift = (width % 2 != 0) ? 0.5 : 0.0;
    const Vec pa{a.x + shift, a.y + shift};
    const Vec pb{b.x + shift, b.y + shift};
    const Vec d{pb.x - pa.x, pb.y - pa.y};
    const double length = std::hypot(d.x, d.y);
    Vec band[4] = {};
    if (length > 0) {
        const Vec normal{-d.y / length * radius, d.x / length * radius};
        band[0] = {pa.x + normal.x, pa.y + normal.y};
        band[1] = {pb.x + normal.x, pb.y + normal.y};
        band[2] = {pb.x - normal.x, pb.y - normal.y};
        band[3] = {pa.x - normal.x, pa.y - normal.y};
    }
    const double top = std::min(pa.y, pb.y) - radius;
    const double bottom = std::max(pa.y, pb.y) + radius;
    const int64_t y0 = std::max<int64_t>(0, static_cast<int64_t>(std::floor(std::max(top, -1.0))));
    const int64_t y1 =
        std::min<int64_t>(target.Height(), static_cast<int64_t>(std::ceil(std::min(bottom, 1.0e9))) + 1);
    for (int64_t y = y0; y < y1; ++y) {
        const double rowY = static_cast<double>(y) + 0.5;
        Interval span;
        IncludeCircle(span, pa, radius, rowY);
        IncludeCircle(span, pb, radius, rowY);
        if (length > 0) {
            IncludeQuad(span, band, rowY);
        }
        FillSpan(target, y, span.lo, span.hi, pixel);
    }
}

void Ellipse(Surface& target, Rect box, int penWidth, uint32_t outline, bool fill, uint32_t fillPixel) {
    box = Normalised(box);
    const double w = static_cast<double>(box.Width());
    const double h = static_cast<double>(box.Height());
    if (w <= 0 || h <= 0) {
        return;
    }
    const double cx = box.left + w / 2;
    const double cy = box.top + h / 2;
    const double a = w / 2;
    const double b = h / 2;
    const double pen = std::max(penWidth, 1);
    const double innerA = a - pen;
    const double innerB = b - pen;
    const int64_t y0 = std::max<int64_t>(box.top, 0);
    const int64_t y1 = std::min<int64_t>(box.bottom, target.Height());
    for (int64_t y = y0; y < y1; ++y) {
        const double dy = static_cast<double>(y) + 0.5 - cy;
        const double outerRest = 1 - (dy / b) * (dy / b);
        if (outerRest < 0) {
            continue;
        }
        const double outerHalf = a * std::sqrt(outerRest);
        int64_t o0 = 0;
        int64_t o1 = 0;
        if (!CentresIn(cx - outerHalf, cx + outerHalf, o0, o1)) {
            continue;
        }
        int64_t i0 = 0;
        int64_t i1 = -1;
        if (innerA > 0 && innerB > 0) {
            const double innerRest = 1 - (dy / innerB) * (dy / innerB);
            if (innerRest >= 0) {
                const double innerHalf = innerA * std::sqrt(innerRest);
                if (!CentresIn(cx - innerHalf, cx + innerHalf, i0, i1)) {
                    i0 = 0;
                    i1 = -1;
                }
            }
        }
        if (i0 > i1) {
            FillRun(target, y, o0, o1, outline);
            continue;
        }
        FillRun(target, y, o0, i0 - 1, outline);
        FillRun(target, y, i1 + 1, o1, outline);
        if (fill) {
            FillRun(target, y, i0, i1, fillPixel);
        }
    }
}

void Rectangle(Surface& target, Rect box, int penWidth, uint32_t outline, bool fill, uint32_t fillPixel) {
    box = Normalised(box);
    if (box.Width() <= 0 || box.Height() <= 0) {
        return;
    }
    const int64_t pen = std::max(penWidth, 1);
    const int64_t l = box.left;
    const int64_t t = box.top;
    const int64_t r = box.right;
    const int64_t b = box.bottom;
    if (2 * pen >= r - l || 2 * pen >= b - t) {
        FillBox(target, l, t, r, b, outline);
        return;
    }
    FillBox(target, l, t, r, t + pen, outline);
    FillBox(target, l, b - pen, r, b, outline);
    FillBox(target, l, t + pen, l + pen, b - pen, outline);
    FillBox(target, r - pen, t + pen, r, b - pen, outline);
    if (fill) {
        FillBox(target, l + pen, t + pen, r - pen, b - pen, fillPixel);
    }
}

void FillPolygon(Surface& target, std::span<const Point> points, uint32_t pixel) {
    if (points.size() < 3) {
        return;
    }
    int64_t top = points[0].y;
    int64_t bottom = points[0].y;
    for (const Point& p : points) {
        top = std::min<int64_t>(top, p.y);
        bottom = std::max<int64_t>(bottom, p.y);
    }
    top = std::max<int64_t>(top, 0);
    bottom = std::min<int64_t>(bottom, target.Height());

    // The game's polygons are small; a large one spills into a vector.
    constexpr size_t kInline = 64;
    double inlineCrossings[kInline];
    std::vector<double> spilled;
    double* crossings = inlineCrossings;
    if (points.size() > kInline) {
        spilled.resize(points.size());
        crossings = spilled.data();
    }
    for (int64_t y = top; y < bottom; ++y) {
        size_t count = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            const Point& p = points[i];
            const Point& q = points[(i + 1) % points.size()];
            if ((p.y <= y && y < q.y) || (q.y <= y && y < p.y)) {
                crossings[count++] = p.x + static_cast<double>(y - p.y) * (static_cast<double>(q.x) - p.x) /
                                               (static_cast<double>(q.y) - p.y);
            }
        }
        std::sort(crossings, crossings + count);
        for (size_t i = 0; i + 1 < count; i += 2) {
            const double from =
                std::clamp(std::ceil(crossings[i]), -1.0, static_cast<double>(target.Width()));
            const double to =
                std::clamp(std::ceil(crossings[i + 1]), -1.0, static_cast<double>(target.Width()));
            FillRun(target, y, static_cast<int64_t>(from), static_cast<int64_t>(to) - 1, pixel);
        }
    }
}

} // namespace zt::raster
