// Larger pieces shared by the shell's backgrounds.
#pragma once

#include "Draw.h"
#include "ShellLayout.h"

#include <string>

namespace artgen::scenery {

// A planet much larger than the picture, its lit limb across the scene.
void PlanetLimb(cairo_t* cr, Rng& rng, double cx, double cy, double r, draw::Colour land, draw::Colour air);
// The game's title lettering centred at (x, y).
void TitleLogo(cairo_t* cr, double x, double y, double size);
// A heading plate: a thin bar with the caption between two rules.
void HeadingBar(cairo_t* cr, double x, double y, double w, const std::string& caption, double size);
// A pale glass readout where the game writes black text.
void Readout(cairo_t* cr, double x, double y, double w, double h);
// Every socket of the shell layout that belongs on this background, around its buttons' boxes (moved
// by the background's place on the screen).
void Sockets(cairo_t* cr, shell::Backdrop backdrop);
// A box in screen pixels, in the pixels of that background (the selector frame is not drawn at 0, 0).
shell::Box OnBackdrop(shell::Box box, shell::Backdrop backdrop);

} // namespace artgen::scenery
