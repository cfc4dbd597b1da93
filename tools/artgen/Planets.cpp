// Owned by the data set's developer; register pictures here (or split into Planets*.cpp files).
#include "Art.h"

namespace artgen {

void RegisterPlanets(Registry&) {}

} // namespace artgen
