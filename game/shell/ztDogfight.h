#pragma once

// The dogfight set-up screen (screen 4).

#include "game/shell/ztButton.h"

#include <string>
#include <string_view>

namespace zt {

class TfmMain;

class TDogfight {
public:
    explicit TDogfight(TfmMain& form);

    TButtonList Buttons;

    void Activate();
    void Draw();

    TButton& Button(int Index) { return Buttons.Button(Index); }
    TButton& ButtonByName(std::string_view Name) { return Buttons.ButtonByName(Name); }
    void HitTest(int X, int Y, std::string& Name) const { Name = Buttons.HitTest(X, Y); }

private:
    TfmMain& form_;
};

} // namespace zt
