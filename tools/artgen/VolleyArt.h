// The pictures and sounds of the volleys, special shots, gravity mines and drone classes: their own
// files, registered from the ship, battle and sound modules.
#pragma once

#include "Art.h"

#include <string>
#include <vector>

namespace artgen {

void RegisterGunboatShips(Registry&);      // ships/: the gunships, spawn and barges and their "_fr"
void RegisterVolleyProjectiles(Registry&); // graphics/projectiles/ and graphics/animations/
void RegisterVolleySounds(Registry&);      // sounds/: fire and hit sounds of those weapons

// The picture names the battle makes of an animation sheet: Sheet_1 .. Sheet_Frames, row by row.
std::vector<std::string> SheetFrameNames(const std::string& sheet, int frames);
// A mine's frames: the base name followed by one digit, 1 .. Cycles (at most 9, the battle swaps only
// the last character). Throws for a count outside 1 to 9.
std::vector<std::string> MineFrameNames(const std::string& base, int cycles);

} // namespace artgen
