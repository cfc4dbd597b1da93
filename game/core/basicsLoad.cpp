#include "game/core/basicsLoad.h"

#include "common/Error.h"
#include "common/Text.h"
#include "platform/Bitmap.h"
#include "platform/PictureList.h"
#include "platform/SoundList.h"

#include <algorithm>

namespace zt {

void LoadImage(PictureList& imageList, const std::filesystem::path& fileName, std::string_view name,
               int32_t transparentColor) {
    imageList.LoadFromFile(fileName, name, transparentColor);
}

void LoadSpriteSheet(PictureList& imageList, const std::string& baseName,
                     const std::filesystem::path& fileName, int32_t columns, int32_t rows, int32_t frameWidth,
                     int32_t frameHeight) {
    const Surface sheet = Bitmap::Load(fileName);
    if (columns <= 0 || rows <= 0) {
        return;
    }
    // Frames beyond the sheet or past the cap are left out rather than allocated.
    const int width = std::min(frameWidth, sheet.Width());
    const int height = std::min(frameHeight, sheet.Height());
    int fitColumns = 0;
    int fitRows = 0;
    if (width > 0 && height > 0) {
        fitColumns = std::min<int64_t>(columns, (sheet.Width() + int64_t{width} - 1) / width);
        fitRows = std::min<int64_t>(rows, (sheet.Height() + int64_t{height} - 1) / height);
    }
    int n = 1;
    for (int r = 0; r < fitRows; ++r) {
        for (int c = 0; c < fitColumns && n <= MaxSheetFrames; ++c) {
            const int left = c * width;
            const int top = r * height;
            // A block running past the sheet's edge keeps the frame's size, black (the key colour) there.
            const Surface block = sheet.Copy({left, top, left + width, top + height});
            Surface frame(width, height);
            for (int y = 0; y < block.Height(); ++y) {
                std::copy(block.Row(y), block.Row(y) + block.Width(), frame.Row(y));
            }
            Picture& picture = imageList.Add(baseName + "_" + std::to_string(n));
            picture.SetImage(std::move(frame));
            ++n;
        }
    }
    const bool complete = width == frameWidth && height == frameHeight && fitColumns == columns &&
                          fitRows == rows && int64_t{columns} * rows <= MaxSheetFrames &&
                          int64_t{columns} * width <= sheet.Width() &&
                          int64_t{rows} * height <= sheet.Height();
    if (!complete) {
        throw Error(FormatMessage("Sprite sheet '%s' is too small for its frames", fileName.string()));
    }
}

void LoadWave(SoundList& waveList, const std::filesystem::path& fileName, std::string_view name,
              bool looped) {
    waveList.LoadWave(fileName, name, looped);
}

} // namespace zt
