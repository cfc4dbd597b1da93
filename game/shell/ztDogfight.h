#pragma once

// The dogfight set-up screen (screen 4).

#include "game/shell/ztButton.h"

#include <cstdint>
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

    // What the buttons do (the mouse handler calls them by key).
    std::string SelShip;
    int32_t Slot1 = -1, Slot2 = -1, Slot3 = -1, Slot4 = -1, Slot5 = -1, Slot6 = -1;
    std::string SlotName1, SlotName2, SlotName3, SlotName4, SlotName5, SlotName6;
    bool Side1AI = false;
    bool Side2AI = true;
    void RotatePlanets(bool Direction);
    void RotateRaces(bool Direction);
    void RotateShips(bool Direction);
    void ChangeDensity(bool Up);
    void SetAI(bool Side1, bool Side2);
    void AssignSlot(int32_t& Slot, std::string& SlotName, int32_t Index);
    void StartBattle();
    // The position of a key in the carousel objects, -1 when absent.
    int32_t ObjectIndex(std::string_view Key) const;

private:
    TfmMain& form_;
};

} // namespace zt
