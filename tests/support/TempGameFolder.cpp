#include "tests/support/TempGameFolder.h"

#include "game/core/Resources.h"
#include "platform/Bitmap.h"
#include "platform/Color.h"
#include "platform/Surface.h"
#include "tests/support/WaveFile.h"

#include <algorithm>
#include <string>

namespace zt::test {

void TempGameFolder::WriteText(std::string_view relative, std::string_view text) const {
    folder_.Write(std::filesystem::path(relative), text);
}

void TempGameFolder::WriteBitmap(std::string_view relative, int width, int height, int32_t color) const {
    WriteBitmap(relative, Surface(width, height, ColorToPixel(color)));
}

void TempGameFolder::WriteBitmap(std::string_view relative, const Surface& pixels) const {
    const auto file = Path(relative);
    std::filesystem::create_directories(file.parent_path());
    Bitmap::Save(pixels, file);
}

void TempGameFolder::WriteWave(std::string_view relative) const {
    WriteText(relative, WaveBytes(64));
}

void TempGameFolder::WriteStartupFiles() const {
    for (const CarriedPicture& picture : CarriedPictures()) {
        std::string file = CarriedPictureFile(picture.list, picture.name);
        std::replace(file.begin(), file.end(), '\\', '/');
        WriteBitmap(file, 8, 8, 0x336699);
    }
    std::string sound(CarriedSoundFile);
    std::replace(sound.begin(), sound.end(), '\\', '/');
    WriteWave(sound);
    for (const char* file : {"brevadon", "lgamemenu_blank", "lgamemenu", "credits", "art1", "art2", "art3",
                             "art4", "options", "selector", "lgui", "lgui_mask"}) {
        WriteBitmap(std::string("graphics/") + file + ".img", 16, 16, 0x204080);
    }
    WriteBitmap("graphics/planets.img", 200, 200, 0x102030);
    WriteBitmap("graphics/bbattle.img", 16, 16, 0x010203);
    WriteBitmap("graphics/abattle.img", 16, 16, 0x010203);
    WriteWave("sounds/music/intro.wav");
    WriteWave("sounds/music/loop.wav");
    WriteSmallestCampaign();
}

void TempGameFolder::WriteSmallestCampaign(std::string_view folder) const {
    WriteText("data/" + std::string(folder) + "/map.kvl", SmallestCampaignMap);
    WriteWindowPictures();
}

void TempGameFolder::WriteWindowPictures() const {
    for (const char* file : {"map", "sidemenu1", "pmenu", "plmenu", "logs", "pbmenu", "flmenu", "commenu",
                             "dse_menu", "combatmenu", "logeng", "dbmenu", "findastar", "tradescreen"}) {
        WriteBitmap(std::string("graphics/") + file + ".img", 16, 16, 0x203040);
    }
}

void TempGameFolder::CopyBuiltGameFolder() const {
    const std::filesystem::path built = ZT_TEST_GAME_DIR;
    using Options = std::filesystem::copy_options;
    // Pictures, sounds and fonts are only read: linked file by file. What the game writes is copied.
    for (const char* folder : {"graphics", "sounds", "ships", "fonts"}) {
        if (!std::filesystem::exists(built / folder)) {
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(built / folder)) {
            const auto target = Dir() / std::filesystem::relative(entry.path(), built);
            if (entry.is_directory()) {
                std::filesystem::create_directories(target);
            } else {
                std::filesystem::create_directories(target.parent_path());
                std::filesystem::create_symlink(entry.path(), target);
            }
        }
    }
    for (const char* folder : {"data", "saves", "screenshots"}) {
        if (std::filesystem::exists(built / folder)) {
            std::filesystem::copy(built / folder, Dir() / folder, Options::recursive);
        }
    }
}

} // namespace zt::test
