// Effects and music. The effects are the keys of sounds/sounds.kvl (sounds/<key>.wav) plus the main
// form's own "snapshot" (sounds/snapshot.wav); music lives in sounds/music/.
#include "Builtin.h"
#include "VolleyArt.h"

namespace artgen {

void RegisterSounds(Registry& reg) {
    RegisterEffects(reg);
    RegisterMusic(reg);
    RegisterDeviceSounds(reg);
    RegisterFieldCraftSounds(reg);
    RegisterVolleySounds(reg);
}

} // namespace artgen
