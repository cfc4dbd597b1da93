#pragma once

// The resource lists the main form loads at start: the animations,
// projectiles and sounds lists, the planet sheet, the battle backgrounds, and the pictures and the
// sound the main form carries (files under graphics/builtin/, and sounds/snapshot.wav).

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace zt {

class ErrorReporter;
class PictureList;
class SoundList;
struct TGameParts;

// The start-up loads of the main form, in the order it makes them. Each entry of a list file that
// fails is reported and skipped; the others still load.
void LoadCarriedResources(const TGameParts& parts); // the pictures and the sound the main form carries
void LoadPlanetSheet(const TGameParts& parts);
void LoadAnimations(const TGameParts& parts);
void LoadProjectiles(const TGameParts& parts);
void LoadBattleBackgrounds(const TGameParts& parts);
void LoadSoundEffects(const TGameParts& parts);

// The pictures the main form carries: list ("DXImageListMain" ...), name and key colour.
struct CarriedPicture {
    std::string_view list;
    std::string_view name;
    int32_t key;
};
std::span<const CarriedPicture> CarriedPictures();

// The name of a carried picture's file relative to the game folder: graphics\builtin\<list>\<name>.img,
// the list's name in lower case ("dximagelistmain").
std::string CarriedPictureFile(std::string_view list, std::string_view pictureName);
// The carried sound "snapshot".
inline constexpr std::string_view CarriedSoundFile = "sounds\\snapshot.wav";

} // namespace zt
