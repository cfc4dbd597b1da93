// The pictures and the sound the main form carries in its own lists, and the folders the game writes.
#include "Builtin.h"

namespace artgen {

void RegisterBuiltinLists(Registry& reg) {
    RegisterBuiltinMain(reg);
    RegisterBuiltinDogfight(reg);
    RegisterBuiltinCampaign(reg);
    reg.AddFolder("screenshots");
    reg.AddFolder("saves");
}

} // namespace artgen
