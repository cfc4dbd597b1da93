// Procedural planet spheres rendered pixel by pixel: a surface from 3-D fractal noise, lit from the
// upper left, with an atmosphere tint at the limb.
#pragma once

#include "Art.h"

#include <cstdint>

namespace artgen::planets {

enum class Surface { Rock, Desert, Ice, Gas, Lava, Ocean, Jungle, Toxic };

struct PlanetLook {
    Surface surface = Surface::Rock;
    uint32_t seed = 1;
    double hue = 0; // -1 .. 1: shifts the palette a little, for variety between planets of one kind
    bool clouds = false;
};

// Draws the sphere of radius r centred at (cx, cy) in picture pixels onto cr (device space).
void DrawPlanet(cairo_t* cr, int width, int height, double cx, double cy, double r, const PlanetLook& look);

} // namespace artgen::planets
