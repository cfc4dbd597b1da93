// The pictures of the placeholder tutorial campaign (graphics/campaigns/tutorial/): the schematics of
// its classes, the trade and database portraits, and its miscellaneous database picture. They reuse the
// ship and race modules' drawings.
#pragma once

#include "Art.h"

#include <string_view>

namespace artgen {

// A ship class's battle sprite drawing (the file name under ships/, without extension) in design units
// on a picture of ctx's size; false for a name no class has.
bool DrawShipDesign(std::string_view file, cairo_t* cr, PictureContext& ctx);
// A race's portrait (its lower-case key) in 200 design units about the origin; false for an unknown key.
bool DrawRacePortrait(std::string_view key, cairo_t* cr, Rng& rng);

// The tutorial's pictures; Main.cpp calls it with the other modules.
void RegisterTutorialEconomy(Registry& reg);

} // namespace artgen
