#include "game/shell/Resources.h"
#include "common/Text.h"

#include "common/ColorNames.h"
#include "common/Error.h"
#include "common/IniFile.h"
#include "game/shell/ztMain.h"
#include "platform/Bitmap.h"
#include "platform/ErrorReporter.h"
#include "platform/PictureList.h"
#include "platform/SoundList.h"

#include <algorithm>
#include <cctype>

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

namespace {

constexpr int32_t Black = 0x000000;
constexpr int32_t Red = 0x0000FF;

// The pictures of each list that the main form carries, with their key colours.
constexpr CarriedPicture Carried[] = {
    {"DXImageListMG", "Red_star", Black},
    {"DXImageListMG", "White_star", Black},
    {"DXImageListMG", "Blue_star", Black},
    {"DXImageListMG", "Yellow_star", Black},
    {"DXImageListMG", "Green_star", Black},
    {"DXImageListMG", "Orange_star", Black},
    {"DXImageListMG", "Yellow_big", Black},
    {"DXImageListMG", "Orange_big", Black},
    {"DXImageListMG", "Red_big", Black},
    {"DXImageListMG", "White_big", Black},
    {"DXImageListMG", "Blue_big", Black},
    {"DXImageListMG", "Green_big", Black},
    {"DXImageListMG", "speed0", Red},
    {"DXImageListMG", "speed1", Red},
    {"DXImageListMG", "speed2", Red},
    {"DXImageListMG", "speed3", Red},
    {"DXImageListMG", "but_small", Red},
    {"DXImageListMG", "scroll_up", Red},
    {"DXImageListMG", "scroll_down", Red},
    {"DXImageListMG", "scroll_left", Red},
    {"DXImageListMG", "scroll_right", Red},
    {"DXImageListMG", "plus", Red},
    {"DXImageListMG", "minus", Red},
    {"DXImageListMG", "launch", Red},
    {"DXImageListMG", "but_close", Black},
    {"DXImageListMG", "respond", Black},
    {"DXImageListMG", "but_small_res", Black},
    {"DXImageListMG", "sb_icon", Black},
    {"DXImageListMG", "der_icon", Black},
    {"DXImageListMG", "bhole_icon", Black},
    {"DXImageListMG", "whole_icon", Black},
    {"DXImageListMG", "phenom_icon", Black},
    {"DXImageListMG", "debree", Black},
    {"DXImageListMG", "bhole", Black},
    {"DXImageListMG", "whole", Black},
    {"DXImageListMG", "phenom", Black},
    {"DXImageListMG", "map_p1", Red},
    {"DXImageListMG", "map_p2", Red},
    {"DXImageListMG", "map_p3", Red},
    {"DXImageListMG", "map_p4", Red},
    {"DXImageListDF", "a_right", Red},
    {"DXImageListDF", "a_left", Red},
    {"DXImageListDF", "a_right_big", Red},
    {"DXImageListDF", "a_left_big", Red},
    {"DXImageListDF", "bback", Red},
    {"DXImageListDF", "bstart", Red},
    {"DXImageListDF", "plus", Red},
    {"DXImageListDF", "minus", Red},
    {"DXImageListDF", "plus1", Red},
    {"DXImageListDF", "minus1", Red},
    {"DXImageListDF", "AI", Red},
    {"DXImageListDF", "noAI", Red},
    {"DXImageListDF", "opa_l", Red},
    {"DXImageListDF", "opa_r", Red},
    {"DXImageListDF", "mod_selector", Red},
    {"DXImageListMain", "start", Red},
    {"DXImageListMain", "men_load", Red},
    {"DXImageListMain", "dog", Red},
    {"DXImageListMain", "credits", Red},
    {"DXImageListMain", "men_options", Red},
    {"DXImageListMain", "exit", Red},
    {"DXImageListMain", "back", Red},
    {"DXImageListMain", "cursor", Black},
    {"DXImageListMain", "op1", Red},
    {"DXImageListMain", "op2", Red},
    {"DXImageListMain", "op3", Red},
    {"DXImageListMain", "op4", Red},
    {"DXImageListMain", "op5", Red},
    {"DXImageListMain", "op6", Red},
    {"DXImageListMain", "op7", Red},
    {"DXImageListMain", "op8", Red},
    {"DXImageListMain", "op9", Red},
    {"DXImageListMain", "op10", Red},
    {"DXImageListMain", "op11", Red},
    {"DXImageListMain", "opa_l", Red},
    {"DXImageListMain", "opa_r", Red},
    {"DXImageListMain", "cont_but", Red},
    {"DXImageListMain", "canc_but", Red},
    {"DXImageListMain", "scroll_up", Red},
    {"DXImageListMain", "scroll_down", Red},
    {"DXImageListM", "star1", Black},
    {"DXImageListM", "star2", Black},
    {"DXImageListM", "star3", Black},
    {"DXImageListM", "star4", Black},
    {"DXImageListM", "asteroid1", Black},
    {"DXImageListM", "asteroid2", Black},
    {"DXImageListM", "asteroid3", Black},
    {"DXImageListM", "asteroid4", Black},
    {"DXImageListM", "asteroid5", Black},
    {"DXImageListM", "man_alive", Black},
    {"DXImageListM", "man_alive_not", Black},
    {"DXImageListM", "man_marine", Black},
    {"DXImageListM", "cybernetic", Black},
    {"DXImageListM", "organic", Black},
    {"DXImageListM", "resiliant", Black},
};

PictureList& CarriedList(TfmMain& form, std::string_view list) {
    if (list == "DXImageListMG") {
        return form.DXImageListMG;
    }
    if (list == "DXImageListDF") {
        return form.DXImageListDF;
    }
    if (list == "DXImageListMain") {
        return form.DXImageListMain;
    }
    return form.DXImageListM;
}

} // namespace

std::string CarriedPictureFile(std::string_view list, std::string_view pictureName) {
    return "graphics\\builtin\\" + LowerAscii(list) + "\\" + std::string(pictureName) + ".img";
}

std::span<const CarriedPicture> CarriedPictures() {
    return Carried;
}

void LoadCarriedResources(TfmMain& form) {
    for (const CarriedPicture& picture : Carried) {
        form.Guarded([&] {
            LoadImage(CarriedList(form, picture.list),
                      form.File(CarriedPictureFile(picture.list, picture.name)), picture.name, picture.key);
        });
    }
    form.Guarded([&] { LoadWave(form.DXWaveList, form.File(CarriedSoundFile), "snapshot", false); });
}

void LoadPlanetSheet(TfmMain& form) {
    form.Guarded([&] {
        LoadSpriteSheet(form.DXImageListMG, "planet", form.File(form.GraphicsDir + "planets.img"), 5, 5, 40,
                        40);
    });
}

void LoadAnimations(TfmMain& form) {
    const IniFile list(form.File(form.AnimationsDir + "animations.kvl"));
    for (const std::string& section : list.ReadSections()) {
        const int32_t columns = list.ReadInteger(section, "X_COUNT", 0);
        const int32_t rows = list.ReadInteger(section, "Y_COUNT", 0);
        const int32_t width = list.ReadInteger(section, "X", 0);
        const int32_t height = list.ReadInteger(section, "Y", 0);
        form.Guarded([&] {
            LoadSpriteSheet(form.DXImageListM, section, form.File(form.AnimationsDir + section + ".img"),
                            columns, rows, width, height);
        });
    }
}

void LoadProjectiles(TfmMain& form) {
    const IniFile list(form.File(form.ProjectilesDir + "projs.kvl"));
    for (const std::string& key : list.ReadSection("PROJECTILES")) {
        form.Guarded([&] {
            const int32_t color = StringToColor(list.ReadString("PROJECTILES", key, "clBlack"));
            LoadImage(form.DXImageListM, form.File(form.ProjectilesDir + key + ".img"), key, color);
        });
    }
}

void LoadBattleBackgrounds(TfmMain& form) {
    for (std::string_view name : {"bbattle", "abattle"}) {
        form.Guarded([&] {
            LoadImage(form.DXImageListM, form.File(form.GraphicsDir + std::string(name) + ".img"), name,
                      Black);
        });
    }
}

void LoadSoundEffects(TfmMain& form) {
    const IniFile list(form.File(form.SoundsDir + "sounds.kvl"));
    for (const std::string& key : list.ReadSection("SOUNDS")) {
        form.Guarded([&] {
            LoadWave(form.DXWaveList, form.File(form.SoundsDir + key + ".wav"), key, false);
            form.DXWaveList.SetVolume(key, form.SfxVolume);
        });
    }
}

} // namespace zt
