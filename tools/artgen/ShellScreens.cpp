// Intro, menu, credits, options, selector and dogfight set-up pictures.
#include "Builtin.h"

namespace artgen {

void RegisterShellScreens(Registry& reg) {
    RegisterIntro(reg);
    RegisterMenuAndCredits(reg);
    RegisterOptionsScreen(reg);
    RegisterSelectorScreen(reg);
    RegisterDogfightScreen(reg);
}

} // namespace artgen
