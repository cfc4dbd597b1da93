// The parts of the battle's pictures kept in their own files; RegisterBattle calls them.
#pragma once

#include "Art.h"

namespace artgen {

void RegisterAnimations(Registry&);  // graphics/animations/: the sheets of animations.kvl
void RegisterProjectiles(Registry&); // graphics/projectiles/: the pictures of projs.kvl

// The field craft: their sprites under ships/ and their shots under graphics/projectiles/.
void RegisterFieldCraft(Registry&);
void RegisterFieldProjectiles(Registry&);

} // namespace artgen
