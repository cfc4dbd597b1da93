#pragma once

// Picture and sound loading: one picture, a grid of frames cut from one sheet, one sound.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zt {

class PictureList;
class SoundList;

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

} // namespace zt
