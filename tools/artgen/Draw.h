// Drawing helpers for the shared look: deep space, steel panels with bright edges, bevelled buttons.
#pragma once

#include "Art.h"

#include <string>

namespace artgen::draw {

inline constexpr double Pi = 3.14159265358979323846;

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB
Colour Hex(uint32_t rgb, double alpha = 1.0);
Colour Mix(Colour a, Colour b, double t);
Colour Scale(Colour c, double brightness);
void SetColour(cairo_t* cr, Colour c);

// The shared palette.
namespace palette {
inline constexpr uint32_t SpaceTop = 0x02040a;
inline constexpr uint32_t SpaceBottom = 0x080d1c;
inline constexpr uint32_t SteelDark = 0x121821;
inline constexpr uint32_t Steel = 0x273140;
inline constexpr uint32_t SteelLight = 0x3c4a5e;
inline constexpr uint32_t Edge = 0x7fa6c9;
inline constexpr uint32_t EdgeBright = 0xc6ecff;
inline constexpr uint32_t Accent = 0x4fc3ff;
inline constexpr uint32_t Warm = 0xffb24a;
inline constexpr uint32_t Label = 0xb9c9da;
inline constexpr uint32_t LabelLit = 0xffffff;
} // namespace palette

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// A rectangle with its corners cut at 45 degrees: the panels' outline.
void ChamferRect(cairo_t* cr, double x, double y, double w, double h, double cut);

struct SpaceStyle {
    int nebulae = 3;
    int stars = 600;
    Colour nebulaA = Hex(0x2a3f8f);
    Colour nebulaB = Hex(0x6a2a7a);
    double nebulaStrength = 1.0;
};

// Fills the whole picture: gradient, faint nebulae, star field.
void SpaceBackground(cairo_t* cr, PictureContext& ctx, const SpaceStyle& style = {});
void Nebula(cairo_t* cr, Rng& rng, double cx, double cy, double radius, Colour colour, double strength);
void StarField(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int count);
// A soft round light, added onto what is below.
void Glow(cairo_t* cr, double cx, double cy, double radius, Colour colour);
// A bright star with a halo and a faint cross.
void Star(cairo_t* cr, double cx, double cy, double radius, Colour colour);

struct PanelStyle {
    double cut = 8;       // corner chamfer
    double opacity = 0.9; // body opacity over the background
    Colour edge = Hex(palette::Edge);
    bool rivets = true;
};

// A dark steel panel with a thin bright edge.
void SteelPanel(cairo_t* cr, double x, double y, double w, double h, const PanelStyle& style = {});
// A sunken frame, e.g. where a list or a picture sits.
void Inset(cairo_t* cr, double x, double y, double w, double h);

enum class Look { Plain, Lit };

struct ButtonStyle {
    double fontSize = 0; // 0: fits the box
    double radius = 4;
    Colour accent = Hex(palette::Accent);
};

// A bevelled button filling the box, the label drawn into it.
void Button(cairo_t* cr, double x, double y, double w, double h, const std::string& label, Look look,
            const ButtonStyle& style = {});

enum class Direction { Left, Right, Up, Down };
void ArrowButton(cairo_t* cr, double x, double y, double w, double h, Direction dir, Look look);

// A button with chevrons pointing its way: list scrolling.
void ScrollButton(cairo_t* cr, double x, double y, double w, double h, Direction dir,
                  Look look = Look::Plain);

enum class Align { Left, Centre, Right };

void SelectFont(cairo_t* cr, double size, bool bold = true);
double TextWidth(cairo_t* cr, const std::string& text, double size, bool bold = true);
// Draws text with the middle of its capitals at y; x is its left end, centre or right end.
void Text(cairo_t* cr, const std::string& text, double x, double y, double size, Colour colour, Align align,
          bool bold = true);
// Text with a dark shadow and a soft glow of the given colour: captions and headings.
void Caption(cairo_t* cr, const std::string& text, double x, double y, double size, Colour colour,
             Colour glow, Align align = Align::Centre);

// A lit sphere: base colour, lit from the upper left, with an atmosphere rim.
void Sphere(cairo_t* cr, double cx, double cy, double r, Colour base, Colour rim);

} // namespace artgen::draw
