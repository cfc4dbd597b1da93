#include "game/shell/ztMainSplash.h"

#include "game/shell/Resources.h"
#include "game/shell/ztMain.h"

#include <algorithm>

namespace zt {

namespace {

constexpr int32_t Black = 0x000000;
constexpr int32_t Red = 0x0000FF;

struct SplashPicture {
    std::string_view file;
    std::string_view name;
    int32_t key;
};

constexpr SplashPicture SplashPictures[] = {
    {"brevadon.img", "brevadon", Black}, {"lgamemenu_blank.img", "splash", Black},
    {"lgamemenu.img", "menu", Black},    {"credits.img", "credits_sc", Black},
    {"art1.img", "art1", Red},           {"art2.img", "art2", Red},
    {"art3.img", "art3", Red},           {"art4.img", "art4", Red},
};

struct SplashButton {
    std::string_view key;
    int32_t x, y, width, height;
};

constexpr SplashButton SplashButtons[] = {
    {"start", 375, 320, 113, 23},   {"men_load", 375, 347, 113, 23},    {"dog", 375, 374, 113, 23},
    {"credits", 375, 401, 113, 23}, {"men_options", 375, 428, 113, 23}, {"exit", 375, 455, 113, 23},
    {"back", 50, 30, 59, 23},
};

} // namespace

TSplash::TSplash(TfmMain& form) : form_(form) {
    for (const SplashPicture& picture : SplashPictures) {
        form_.Guarded([&] {
            LoadImage(form_.DXImageListMain, form_.File(form_.GraphicsDir + std::string(picture.file)),
                      picture.name, picture.key);
        });
    }
    Counter = 0;
    Intro = IniFile(form_.File(form_.DataDir + "intro.kvl"));
    CreateButtons();
    form_.Guarded([&] {
        LoadWave(form_.DXWaveList, form_.File(form_.MusicDir + "intro.wav"), "MenuMusic", true);
        form_.DXWaveList.SetVolume("MenuMusic", form_.MusicVolume);
    });
}

void TSplash::CreateButtons() {
    for (const SplashButton& b : SplashButtons) {
        Buttons.Add(std::string(b.key), form_.Canvas(), form_.DXImageListMain, std::string(b.key), b.x, b.y,
                    b.width, b.height, 2, 255);
    }
}

// Palettes mean nothing on a true-colour display.
void TSplash::Activate() {}

// So far the intro shows its background scrolling up; its panels, captions and end come later.
void TSplash::DrawIntro() {
    const int32_t c = Counter;
    form_.Canvas().DrawPicture(form_.DXImageListMain.Find("splash"), 0, 0, -std::min(c, 400));
    Counter = c + 1;
}

void TSplash::DrawMenu() {}

void TSplash::DrawCredits() {}

} // namespace zt
