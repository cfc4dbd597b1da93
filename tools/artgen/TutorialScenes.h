// Pieces the tutorial's event and database pictures are composed of: ships of the battle art placed at
// any size and heading, blasts, beams, wormholes, asteroids, planets and a framed caption band.
#pragma once

#include "Art.h"
#include "Draw.h"
#include "PlanetsSurface.h"

#include <string_view>

namespace artgen::tutorial {

// A class's battle sprite (its BMP_IMAGE) centred at (x, y), `length` pixels nose to tail, the nose
// turned `heading` radians clockwise from up.
void Ship(cairo_t* cr, Rng& rng, std::string_view file, double x, double y, double length, double heading);
// An engine trail behind a ship drawn with Ship.
void Trail(cairo_t* cr, double x, double y, double length, double heading, draw::Colour colour);
void Blast(cairo_t* cr, Rng& rng, double x, double y, double r);
void Beam(cairo_t* cr, double x0, double y0, double x1, double y1, draw::Colour colour, double width);
void Wormhole(cairo_t* cr, Rng& rng, double x, double y, double r, draw::Colour colour);
void Rock(cairo_t* cr, Rng& rng, double x, double y, double r);
void World(cairo_t* cr, PictureContext& ctx, double x, double y, double r, planets::Surface surface,
           uint32_t seed, bool clouds = true);
// The scenes indoors and on the ground (300 x 240).
void RescueScene(cairo_t* cr, PictureContext& ctx);
void EnvoyScene(cairo_t* cr, PictureContext& ctx);
void SummitScene(cairo_t* cr, PictureContext& ctx);
void ShortfallScene(cairo_t* cr, PictureContext& ctx);

// Deep space with stars and a nebula in the two colours.
void Space(cairo_t* cr, PictureContext& ctx, uint32_t a, uint32_t b, int stars = 300);

} // namespace artgen::tutorial
