// Owned by the data set's developer; register pictures here (or split into Ships*.cpp files).
#include "Art.h"

namespace artgen {

void RegisterShips(Registry&) {}

} // namespace artgen
