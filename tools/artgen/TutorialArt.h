// The tutorial campaign's pictures (graphics/campaigns/tutorial/): the comm portraits of its races and
// characters, its event pictures and its database pictures (the schematics: TutorialEconomyArt.h).
#pragma once

#include "Art.h"

#include <string>

namespace artgen::tutorial {

inline const std::string kFolder = "graphics/campaigns/tutorial/";

void RegisterPortraits(Registry& reg);
void RegisterEvents(Registry& reg);
void RegisterDatabase(Registry& reg);

// Makes every pixel of the drawing opaque and moves any pure black or pure cyan one step off: a portrait
// is shown keyed black in dialogs and trade and keyed cyan in the database.
void KeepOffKeys(cairo_t* cr);

} // namespace artgen::tutorial
