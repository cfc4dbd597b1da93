#pragma once

// The rules the weapons, the collision response and the pilots share about what a hit does.

namespace zt {

class TGameObject;
class TMelee;

// The crew a ship loses to a hit of size Damage, once the hit is off its structure: none until more
// than half of the structure is gone. A ship without a maximum structure or crew loses none.
void CrewCasualties(TMelee& melee, TGameObject& Ship, double Damage);

} // namespace zt
