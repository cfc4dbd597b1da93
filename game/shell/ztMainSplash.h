#pragma once

// The intro, main menu and credits screens (screens 1, 2 and 3).

#include "common/IniFile.h"
#include "game/shell/ztButton.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zt {

class TfmMain;

class TSplash {
public:
    explicit TSplash(TfmMain& form);

    int32_t Counter = 0;
    TButtonList Buttons;
    IniFile Intro;

    void Activate();
    void DrawIntro();
    void DrawMenu();
    void DrawCredits();

    TButton& Button(int Index) { return Buttons.Button(Index); }
    TButton& ButtonByName(std::string_view Name) { return Buttons.ButtonByName(Name); }
    void HitTest(int X, int Y, std::string& Name) const { Name = Buttons.HitTest(X, Y); }
    void CreateButtons();

private:
    TfmMain& form_;
};

} // namespace zt
