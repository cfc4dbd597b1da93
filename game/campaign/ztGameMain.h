#pragma once

// The campaign controller (screen 0).

#include "game/shell/ztButton.h"

#include <string>
#include <string_view>

namespace zt {

class TfmMain;

class TGameMain {
public:
    // An empty campaign folder and title mean the built-in tutorial.
    TGameMain(TfmMain& form, std::string CampaignFolder, std::string SaveFolder, std::string Title);

    std::string CampaignFolder;
    std::string SaveFolder;
    std::string Title;
    TButtonList Buttons;

    void Activate();
    // The frame handler's campaign work: before the fade step (triggers, clock, simulation step), and
    // after the back surface is cleared (scrolling, map, overlays, side panel, the view's window).
    void FrameBeforeDraw();
    void FrameDraw();

    TButton& Button(int Index) { return Buttons.Button(Index); }
    TButton& ButtonByName(std::string_view Name) { return Buttons.ButtonByName(Name); }
    // Dimmed buttons are never hit, and a button of another view than the current one neither.
    void HitTest(int X, int Y, std::string& Name) const;

private:
    TfmMain& form_;
};

} // namespace zt
