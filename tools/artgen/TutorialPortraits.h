// The comm-screen portraits of the tutorial: one person of a race, head and shoulders before the room
// they call from. A picture is 251 x 192; the drawings use its pixels, the origin on the centre line at
// the top edge.
#pragma once

#include "Art.h"
#include "Draw.h"

#include <cstdint>

namespace artgen::tutorial {

enum class Species { Human, Drenn, Kethari, Vorrakai };

// What tells two people of one race apart. Colours are 0xRRGGBB; a style or accessory of 0 is the
// race's plainest.
struct Look {
    Species species = Species::Human;
    uint32_t skin = 0xd8a888;
    uint32_t hair = 0x4a3020;
    uint32_t eyes = 0x4a7a50;
    uint32_t garb = 0x1f6f78; // uniform, coat, robe or carapace plates
    uint32_t trim = 0xe8b440; // collar, rank marks, glowing parts
    int style = 0;            // hair, headgear, crown or crest
    int accessory = 0;        // headset, cap, goggles up ...
    double age = 0.3;         // 0 young .. 1 old: lines, grey
    double mood = 0;          // -1 stern .. 1 friendly
    double face = 0;          // -1 narrow .. 1 broad: a human face
};

inline constexpr double kWidth = 251;
inline constexpr double kHeight = 192;

void DrawHuman(cairo_t* cr, Rng& rng, const Look& look);
void DrawDrenn(cairo_t* cr, Rng& rng, const Look& look);
void DrawKethari(cairo_t* cr, Rng& rng, const Look& look);
void DrawVorrakai(cairo_t* cr, Rng& rng, const Look& look);

// Small shapes the four races share.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// Fills the current path with a radial light from the upper left, keeping the path.
void Shade(cairo_t* cr, draw::Colour base, double cx, double cy, double radius, double light = 1.25,
           double dark = 0.45);
void Stroke(cairo_t* cr, draw::Colour c, double width);
// Fills the current path in one colour.
void Fill(cairo_t* cr, draw::Colour c);

} // namespace artgen::tutorial
