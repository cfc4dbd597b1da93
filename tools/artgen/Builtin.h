// Where the main form's own pictures live: graphics/builtin/<list>/<name>.img, <list> the picture
// list's name in lower case: "dximagelistmain" (shell screens), "dximagelistdf" (dogfight set-up),
// "dximagelistm" (battle), "dximagelistmg" (campaign); <name> as the game looks it up (case kept, the
// game folder matches without regard to case). The battle list's pictures and the campaign's star
// pictures are drawn by the battle and planet modules.
#pragma once

#include "Art.h"

#include <string>

namespace artgen {

inline std::string BuiltinPath(const std::string& list, const std::string& name) {
    return "graphics/builtin/" + list + "/" + name + ".img";
}

void RegisterBuiltinMain(Registry& reg);
void RegisterBuiltinDogfight(Registry& reg);
void RegisterBuiltinCampaign(Registry& reg);

void RegisterIntro(Registry& reg);
void RegisterMenuAndCredits(Registry& reg);
void RegisterOptionsScreen(Registry& reg);
void RegisterSelectorScreen(Registry& reg);
void RegisterDogfightScreen(Registry& reg);

void RegisterEffects(Registry& reg);
void RegisterMusic(Registry& reg);
void RegisterDeviceSounds(Registry& reg);
void RegisterFieldCraftSounds(Registry& reg);

} // namespace artgen
