#pragma once

// The in-game options screen (screen 6).

#include "game/shell/ztButton.h"

#include <string>
#include <string_view>

namespace zt {

class TfmMain;

class TOptions {
public:
    explicit TOptions(TfmMain& form);

    TButtonList Buttons;

    void Activate();
    void Draw();

    TButton& Button(int Index) { return Buttons.Button(Index); }
    TButton& ButtonByName(std::string_view Name) { return Buttons.ButtonByName(Name); }
    void HitTest(int X, int Y, std::string& Name) const { Name = Buttons.HitTest(X, Y); }
    void CreateButtons();

private:
    TfmMain& form_;
};

} // namespace zt
