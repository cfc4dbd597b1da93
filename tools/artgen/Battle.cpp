// Owned by the data set's developer; register pictures here (or split into Battle*.cpp files).
#include "Art.h"

namespace artgen {

void RegisterBattle(Registry&) {}

} // namespace artgen
