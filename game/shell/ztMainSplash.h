#pragma once

// Intro, main menu and credits: one screen object for screens 1, 2 and 3.

#include "common/IniFile.h"
#include "game/core/basicsButton.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zt {

class TfmMain;

class TSplash {
public:
    explicit TSplash(TfmMain& form);
    TSplash(const TSplash&) = delete;
    TSplash& operator=(const TSplash&) = delete;

    // Intro frames drawn so far; only grows.
    int32_t Counter = 0;
    TButtonList Buttons;
    IniFile Intro;

    // The intro's last frame; the menu follows without a fade.
    static constexpr int32_t IntroFrames = 4501;
    // A panel shows at most the lines that fit on the screen, whatever its "LINES" says.
    static constexpr int32_t MaxIntroLines = 30;

    void Activate() {} // the palette of a 32-bit display: nothing to do
    void DrawIntro();
    void DrawMenu();
    void DrawCredits();

    TButton& Button(int Index) const { return Buttons.Button(Index); }
    TButton& ButtonByName(std::string_view Name) const { return Buttons.ButtonByName(Name); }
    void HitTest(int X, int Y, std::string& Name) const { Name = Buttons.HitTest(X, Y); }
    void CreateButtons();

private:
    TfmMain& form_;

    void DrawCaption(int32_t counter);
    void DrawPanel(int panel);
};

} // namespace zt
