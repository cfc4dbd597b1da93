#pragma once

// The selector lists (screen 7): new campaign, load, save, add-ons.

#include "game/shell/ztButton.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zt {

class TfmMain;

class TSelector {
public:
    explicit TSelector(TfmMain& form);

    TButtonList Buttons;
    uint8_t Mode = 0;
    int32_t ScrollOffset = 0;
    int32_t Selected = 0;

    void Activate();
    void Draw();

    TButton& Button(int Index) { return Buttons.Button(Index); }
    TButton& ButtonByName(std::string_view Name) { return Buttons.ButtonByName(Name); }
    // Dimmed buttons are never hit here.
    void HitTest(int X, int Y, std::string& Name) const {
        Name = Buttons.HitTest(X, Y, [](const TButton& b) { return b.Alpha > 100; });
    }
    void CreateButtons();

private:
    TfmMain& form_;
};

} // namespace zt
