#include "game/shell/Resources.h"

#include "common/ColorNames.h"
#include "common/Error.h"
#include "common/IniFile.h"
#include "game/shell/ztMain.h"
#include "platform/Bitmap.h"
#include "platform/ErrorReporter.h"
#include "platform/PictureList.h"
#include "platform/SoundList.h"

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
            Picture& picture = imageList.Add(baseName + "_" + std::to_string(n));
            picture.SetImage(sheet.Copy({left, top, left + width, top + height}));
            ++n;
        }
    }
    const bool complete = width == frameWidth && height == frameHeight && fitColumns == columns &&
                          fitRows == rows && int64_t{columns} * rows <= MaxSheetFrames;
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
    {"mg", "Red_star", Black},     {"mg", "White_star", Black},  {"mg", "Blue_star", Black},
    {"mg", "Yellow_star", Black},  {"mg", "Green_star", Black},  {"mg", "Orange_star", Black},
    {"mg", "Yellow_big", Black},   {"mg", "Orange_big", Black},  {"mg", "Red_big", Black},
    {"mg", "White_big", Black},    {"mg", "Blue_big", Black},    {"mg", "Green_big", Black},
    {"mg", "speed0", Red},         {"mg", "speed1", Red},        {"mg", "speed2", Red},
    {"mg", "speed3", Red},         {"mg", "but_small", Red},     {"mg", "scroll_up", Red},
    {"mg", "scroll_down", Red},    {"mg", "scroll_left", Red},   {"mg", "scroll_right", Red},
    {"mg", "plus", Red},           {"mg", "minus", Red},         {"mg", "launch", Red},
    {"mg", "but_close", Black},    {"mg", "respond", Black},     {"mg", "but_small_res", Black},
    {"mg", "sb_icon", Black},      {"mg", "der_icon", Black},    {"mg", "bhole_icon", Black},
    {"mg", "whole_icon", Black},   {"mg", "phenom_icon", Black}, {"mg", "debree", Black},
    {"mg", "bhole", Black},        {"mg", "whole", Black},       {"mg", "phenom", Black},
    {"mg", "map_p1", Red},         {"mg", "map_p2", Red},        {"mg", "map_p3", Red},
    {"mg", "map_p4", Red},         {"df", "a_right", Red},       {"df", "a_left", Red},
    {"df", "a_right_big", Red},    {"df", "a_left_big", Red},    {"df", "bback", Red},
    {"df", "bstart", Red},         {"df", "plus", Red},          {"df", "minus", Red},
    {"df", "plus1", Red},          {"df", "minus1", Red},        {"df", "AI", Red},
    {"df", "noAI", Red},           {"df", "opa_l", Red},         {"df", "opa_r", Red},
    {"df", "mod_selector", Red},   {"main", "start", Red},       {"main", "men_load", Red},
    {"main", "dog", Red},          {"main", "credits", Red},     {"main", "men_options", Red},
    {"main", "exit", Red},         {"main", "back", Red},        {"main", "cursor", Black},
    {"main", "op1", Red},          {"main", "op2", Red},         {"main", "op3", Red},
    {"main", "op4", Red},          {"main", "op5", Red},         {"main", "op6", Red},
    {"main", "op7", Red},          {"main", "op8", Red},         {"main", "op9", Red},
    {"main", "op10", Red},         {"main", "op11", Red},        {"main", "opa_l", Red},
    {"main", "opa_r", Red},        {"main", "cont_but", Red},    {"main", "canc_but", Red},
    {"main", "scroll_up", Red},    {"main", "scroll_down", Red}, {"m", "star1", Black},
    {"m", "star2", Black},         {"m", "star3", Black},        {"m", "star4", Black},
    {"m", "asteroid1", Black},     {"m", "asteroid2", Black},    {"m", "asteroid3", Black},
    {"m", "asteroid4", Black},     {"m", "asteroid5", Black},    {"m", "man_alive", Black},
    {"m", "man_alive_not", Black}, {"m", "man_marine", Black},   {"m", "cybernetic", Black},
    {"m", "organic", Black},       {"m", "resiliant", Black},
};

PictureList& CarriedList(TfmMain& form, std::string_view list) {
    if (list == "mg") {
        return form.DXImageListMG;
    }
    if (list == "df") {
        return form.DXImageListDF;
    }
    if (list == "main") {
        return form.DXImageListMain;
    }
    return form.DXImageListM; // "m"
}

} // namespace

std::string CarriedPictureFile(std::string_view list, std::string_view pictureName) {
    return "graphics\\builtin\\" + std::string(list) + "\\" + std::string(pictureName) + ".img";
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
