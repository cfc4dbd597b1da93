#pragma once

// The campaign controller (screen 0).

#include "game/core/basicsButton.h"
#include "platform/GameLoop.h"

#include <cstdint>

#include <string>
#include <string_view>

namespace zt {

class IMainForm;
struct TGameParts;

class TGameMain {
public:
    // An empty campaign folder and title mean the built-in tutorial.
    TGameMain(const TGameParts& parts, IMainForm& form, std::string CampaignFolder, std::string SaveFolder,
              std::string Title);

    std::string CampaignFolder;
    std::string SaveFolder;
    std::string Title;
    TButtonList Buttons;

    void Activate();
    // The frame handler's campaign work: before the fade step (triggers, clock, simulation step), and
    // after the back surface is cleared (scrolling, map, overlays, side panel, the view's window).
    void FrameBeforeDraw();
    void FrameDraw();

    // Input on screen 0, before the shell's own handling. KeyDown says whether the key's handling
    // ends here (the three Ctrl+Alt debug keys); CoursePickMouseDown takes every click of view 7;
    // MouseDown takes the other left clicks.
    bool KeyDown(uint16_t& Key, const ShiftState& Shift);
    void CoursePickMouseDown(MouseButton Button, int X, int Y);
    void MouseDown(int X, int Y);

    // The outcome of the battle just closed (NoBattle: none was fought), and saving into a slot.
    void ApplyBattleOutcome(bool NoBattle);
    void SaveGame(int Slot);

    TButton& Button(int Index) { return Buttons.Button(Index); }
    TButton& ButtonByName(std::string_view Name) { return Buttons.ButtonByName(Name); }
    // Dimmed buttons are never hit, and a button of another view than the current one neither.
    void HitTest(int X, int Y, std::string& Name) const;

private:
    const TGameParts& parts_;
    IMainForm& form_;
};

} // namespace zt
