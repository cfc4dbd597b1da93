#include "game/shell/ztMainSplash.h"

#include "game/core/Resources.h"
#include "game/core/Screens.h"
#include "game/core/basics.h"
#include "game/core/basicsLoad.h"
#include "game/shell/SplashCredits.h"
#include "game/shell/ztMain.h"

#include <algorithm>
#include <array>

namespace zt {

namespace {

constexpr int32_t kBlack = 0;
constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kGrey = 0x808080;

struct PictureFile {
    std::string_view file;
    std::string_view name;
    int32_t key;
};

constexpr std::array<PictureFile, 8> kPictures = {{
    {"brevadon.img", "brevadon", kBlack},
    {"lgamemenu_blank.img", "splash", kBlack},
    {"lgamemenu.img", "menu", kBlack},
    {"credits.img", "credits_sc", kBlack},
    {"art1.img", "art1", kRed},
    {"art2.img", "art2", kRed},
    {"art3.img", "art3", kRed},
    {"art4.img", "art4", kRed},
}};

constexpr std::array<TButtonSpec, 7> kButtons = {{
    {"start", "", 375, 320, 113, 23, 2},
    {"men_load", "", 375, 347, 113, 23, 2},
    {"dog", "", 375, 374, 113, 23, 2},
    {"credits", "", 375, 401, 113, 23, 2},
    {"men_options", "", 375, 428, 113, 23, 2},
    {"exit", "", 375, 455, 113, 23, 2},
    {"back", "", 50, 30, 59, 23, 2},
}};

constexpr std::array<std::string_view, 6> kMenuDrawOrder = {"start",       "men_load", "dog",
                                                            "men_options", "credits",  "exit"};

// A caption shows while the counter lies strictly inside its window.
struct Caption {
    int32_t after, before;
    std::string_view text;
};

constexpr std::array<Caption, 3> kCaptions = {{
    {170, 220, "PRESENTS"},
    {240, 290, "A GAME BY"},
    {310, 360, "HALDERIN"},
}};

// Panel k shows while 400 + 1000 (k - 1) < C < 400 + 1000 k.
int PanelAt(int32_t c) {
    for (int k = 1; k <= 4; ++k) {
        if (c > 400 + 1000 * (k - 1) && c < 400 + 1000 * k) {
            return k;
        }
    }
    return 0;
}

void SetFont(ICanvas& canvas, int size, bool bold, int32_t color) {
    canvas.font.name = "Arial";
    canvas.font.size = size;
    canvas.font.bold = bold;
    canvas.font.color = color;
}

} // namespace

TSplash::TSplash(TfmMain& form) : form_(form) {
    // A picture or the music that cannot be read is reported; the screens still come up.
    for (const PictureFile& p : kPictures) {
        form.Guarded([&] {
            LoadImage(form.DXImageListMain, form.File(form.GraphicsDir + std::string(p.file)), p.name, p.key);
        });
    }
    Counter = 0;
    Intro = IniFile(form.File(form.DataDir + "intro.kvl"));
    CreateButtons();
    form.Guarded([&] {
        LoadWave(form.DXWaveList, form.File(form.MusicDir + "intro.wav"), "MenuMusic", true);
        form.DXWaveList.SetVolume("MenuMusic", form.MusicVolume);
    });
}

void TSplash::CreateButtons() {
    Buttons.AddAll(kButtons, form_.Canvas(), form_.DXImageListMain, 255);
}

void TSplash::DrawIntro() {
    const int32_t c = Counter;
    ICanvas& canvas = form_.Canvas();

    form_.DXImageListMain.Find("splash").Draw(canvas, 0, c < 400 ? -c : -400, 0);

    canvas.brush = {kBlack, BrushStyle::Solid};
    if (c < 4400) {
        canvas.FillRect({0, 0, 800, 100});
        canvas.FillRect({0, 500, 800, 600});
    } else if (c > 4400) {
        canvas.FillRect({0, 0, 800, 4500 - c});
        canvas.FillRect({0, c - 3900, 800, 600});
    }

    if (c < 150) {
        form_.DXImageListMain.Find("brevadon").Draw(canvas, 100, 150, 0);
    }

    DrawCaption(c);

    if (c > 400) {
        if (const int panel = PanelAt(c); panel > 0) {
            DrawPanel(panel);
        }
    }

    if (c > 4500) {
        form_.SetScreen(Screen::MainMenu, true);
    }
    Counter = c + 1;
}

void TSplash::DrawCaption(int32_t c) {
    const auto caption = std::find_if(kCaptions.begin(), kCaptions.end(),
                                      [c](const Caption& k) { return c > k.after && c < k.before; });
    if (caption == kCaptions.end()) {
        return;
    }
    ICanvas& canvas = form_.Canvas();
    SetFont(canvas, 18, true, kGrey);
    canvas.brush.style = BrushStyle::Clear;
    const int x = (800 - canvas.TextWidth(caption->text)) / 2;
    canvas.TextOut(x + 1, 281, caption->text);
    canvas.font.color = kWhite;
    canvas.TextOut(x, 280, caption->text);
}

void TSplash::DrawPanel(int panel) {
    ICanvas& canvas = form_.Canvas();
    const std::string art = "art" + std::to_string(panel);
    form_.DXImageListMain.Find(art).Draw(canvas, 20, 150, 0);

    SetFont(canvas, 10, false, kWhite);
    canvas.brush.style = BrushStyle::Clear;
    const std::string section = "INTRO" + std::to_string(panel);
    const int32_t lines = std::clamp(Intro.ReadInteger(section, "LINES", 0), 0, MaxIntroLines);
    for (int32_t i = 1; i <= lines; ++i) {
        canvas.TextOut(340, 150 + 15 * (i - 1), Intro.ReadString(section, "L" + std::to_string(i), ""));
    }
}

void TSplash::DrawMenu() {
    form_.DXImageListMain.Find("menu").Draw(form_.Canvas(), 0, 0, 0);
    for (std::string_view name : kMenuDrawOrder) {
        ButtonByName(name).Draw();
    }
}

void TSplash::DrawCredits() {
    ICanvas& canvas = form_.Canvas();
    form_.DXImageListMain.Find("credits_sc").Draw(canvas, 0, 0, 0);
    canvas.brush.style = BrushStyle::Clear;
    for (const CreditLine& line : kCreditLines) {
        SetFont(canvas, 8, line.bold, kWhite);
        if (line.x < 0) {
            TextOutCentered(canvas, line.y, std::string(line.text));
        } else {
            canvas.TextOut(line.x, line.y, line.text);
        }
    }
    ButtonByName("back").Draw();
}

} // namespace zt
