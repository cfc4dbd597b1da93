#include "game/core/Resources.h"
#include "common/Text.h"

#include "common/ColorNames.h"
#include "common/Error.h"
#include "common/IniFile.h"
#include "game/core/GameFolder.h"
#include "game/core/GameParts.h"
#include "game/core/basicsLoad.h"
#include "platform/ErrorReporter.h"
#include "platform/PictureList.h"
#include "platform/SoundList.h"

#include <algorithm>
#include <cctype>

namespace zt {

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

PictureList& CarriedList(const TGameParts& parts, std::string_view list) {
    if (list == "DXImageListMG") {
        return parts.DXImageListMG;
    }
    if (list == "DXImageListDF") {
        return parts.DXImageListDF;
    }
    if (list == "DXImageListMain") {
        return parts.DXImageListMain;
    }
    return parts.DXImageListM;
}

} // namespace

std::string CarriedPictureFile(std::string_view list, std::string_view pictureName) {
    return "graphics\\builtin\\" + LowerAscii(list) + "\\" + std::string(pictureName) + ".img";
}

std::span<const CarriedPicture> CarriedPictures() {
    return Carried;
}

void LoadCarriedResources(const TGameParts& parts) {
    for (const CarriedPicture& picture : Carried) {
        parts.Guarded([&] {
            LoadImage(CarriedList(parts, picture.list),
                      parts.File(CarriedPictureFile(picture.list, picture.name)), picture.name, picture.key);
        });
    }
    parts.Guarded([&] { LoadWave(parts.DXWaveList, parts.File(CarriedSoundFile), "snapshot", false); });
}

void LoadPlanetSheet(const TGameParts& parts) {
    parts.Guarded([&] {
        LoadSpriteSheet(parts.DXImageListMG, "planet", parts.File(parts.Folder.GraphicsDir + "planets.img"),
                        5, 5, 40, 40);
    });
}

void LoadAnimations(const TGameParts& parts) {
    const IniFile list(parts.File(parts.Folder.AnimationsDir + "animations.kvl"));
    for (const std::string& section : list.ReadSections()) {
        const int32_t columns = list.ReadInteger(section, "X_COUNT", 0);
        const int32_t rows = list.ReadInteger(section, "Y_COUNT", 0);
        const int32_t width = list.ReadInteger(section, "X", 0);
        const int32_t height = list.ReadInteger(section, "Y", 0);
        parts.Guarded([&] {
            LoadSpriteSheet(parts.DXImageListM, section,
                            parts.File(parts.Folder.AnimationsDir + section + ".img"), columns, rows, width,
                            height);
        });
    }
}

void LoadProjectiles(const TGameParts& parts) {
    const IniFile list(parts.File(parts.Folder.ProjectilesDir + "projs.kvl"));
    for (const std::string& key : list.ReadSection("PROJECTILES")) {
        parts.Guarded([&] {
            const int32_t color = StringToColor(list.ReadString("PROJECTILES", key, "clBlack"));
            LoadImage(parts.DXImageListM, parts.File(parts.Folder.ProjectilesDir + key + ".img"), key, color);
        });
    }
}

void LoadBattleBackgrounds(const TGameParts& parts) {
    for (std::string_view name : {"bbattle", "abattle"}) {
        parts.Guarded([&] {
            LoadImage(parts.DXImageListM, parts.File(parts.Folder.GraphicsDir + std::string(name) + ".img"),
                      name, Black);
        });
    }
}

void LoadSoundEffects(const TGameParts& parts) {
    const IniFile list(parts.File(parts.Folder.SoundsDir + "sounds.kvl"));
    for (const std::string& key : list.ReadSection("SOUNDS")) {
        parts.Guarded([&] {
            LoadWave(parts.DXWaveList, parts.File(parts.Folder.SoundsDir + key + ".wav"), key, false);
            parts.DXWaveList.SetVolume(key, parts.SfxVolume);
        });
    }
}

} // namespace zt
