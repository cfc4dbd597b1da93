// Owned by the data set's developer; register pictures here (or split into Races*.cpp files).
#include "Art.h"

namespace artgen {

void RegisterRaces(Registry&) {}

} // namespace artgen
