// The pictures and the sound the main form carries in its own lists.
#include "Art.h"
#include "Draw.h"

namespace artgen {

void RegisterBuiltinLists(Registry& reg) {
    reg.AddFolder("screenshots");
    reg.AddFolder("saves");
}

} // namespace artgen
