// The tutorial's schematics (the pictures of the fleet screen and the vessel database), and the ship
// module's drawing they and the tutorial's scenes reuse.
#pragma once

#include "Art.h"

#include <string_view>

namespace artgen {

// A ship class's battle sprite drawing (the file name under ships/, without extension) in design units
// on a picture of ctx's size; false for a name no class has.
bool DrawShipDesign(std::string_view file, cairo_t* cr, PictureContext& ctx);

// Main.cpp calls it with the other modules.
void RegisterTutorialEconomy(Registry& reg);

} // namespace artgen
