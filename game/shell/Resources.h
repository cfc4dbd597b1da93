#pragma once

// Picture and sound loading, and the resource lists the main form loads at start: the animations,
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
class TfmMain;

// One picture under name (an existing picture of that name is reused), colour-keyed.
void LoadImage(PictureList& imageList, const std::filesystem::path& fileName, std::string_view name,
               int32_t transparentColor);

// A grid of frames cut from one sheet, added as baseName_1 .. baseName_n row by row, key colour black.
// The sheet is read even for no frames. Sizes come from data files, so they are bounded: frames start
// inside the sheet, are no larger than it, and number at most MaxSheetFrames; a frame that runs past
// the sheet's edge is black there. A sheet that cannot hold the frames asked for gets those that start
// inside it and raises "Sprite sheet '%s' is too small for its frames" afterwards.
constexpr int MaxSheetFrames = 4096;
void LoadSpriteSheet(PictureList& imageList, const std::string& baseName,
                     const std::filesystem::path& fileName, int32_t columns, int32_t rows, int32_t frameWidth,
                     int32_t frameHeight);

// One sound under name (an existing sound of that name is reused).
void LoadWave(SoundList& waveList, const std::filesystem::path& fileName, std::string_view name, bool looped);

// The start-up loads of the main form, in the order it makes them. Each entry of a list file that
// fails is reported and skipped; the others still load.
void LoadCarriedResources(TfmMain& form); // the pictures and the sound the main form carries
void LoadPlanetSheet(TfmMain& form);
void LoadAnimations(TfmMain& form);
void LoadProjectiles(TfmMain& form);
void LoadBattleBackgrounds(TfmMain& form);
void LoadSoundEffects(TfmMain& form);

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
