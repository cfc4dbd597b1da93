// Intro, menu, credits, options, selector and dogfight set-up pictures.
#include "Art.h"
#include "Draw.h"

namespace artgen {

void RegisterShellScreens(Registry&) {}

} // namespace artgen
