#pragma once

// The in-game options: gamma, volumes, game speed, ship pointers, and load, save, end battle, main
// menu, exit and back. What the buttons do is the main form's mouse handler.

#include "game/core/basicsButton.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zt {

class TfmMain;

class TOptions {
public:
    explicit TOptions(TfmMain& form);
    TOptions(const TOptions&) = delete;
    TOptions& operator=(const TOptions&) = delete;

    TButtonList Buttons;

    void Activate() {} // the palette of a 32-bit display: nothing to do
    // Which of load, save, end battle and main menu the screen opened from allows.
    void Prepare(uint8_t ReturnScreen);
    void Draw();

    TButton& Button(int Index) const { return Buttons.Button(Index); }
    TButton& ButtonByName(std::string_view Name) const { return Buttons.ButtonByName(Name); }
    void HitTest(int X, int Y, std::string& Name) const { Name = Buttons.HitTest(X, Y); }
    void CreateButtons();

    // The value texts as the screen shows them, top to bottom: gamma, effects, music, speed, pointers.
    static std::string GammaText(int32_t gamma);
    static std::string VolumeText(int32_t volume);

private:
    TfmMain& form_;
};

} // namespace zt
