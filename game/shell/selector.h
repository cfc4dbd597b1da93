#pragma once

// The selector lists of screen 7: the campaigns that can be started, the saved games for loading and
// saving, and the installed add-ons. The main form carries out the choice.

#include "game/core/basicsButton.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

class TfmMain;

// One entry of a list.
struct TListItem {
    std::string Title;
    std::string Folder;
    std::string Date;
    std::string Time;
    std::string CampaignName;
};

class TSelector {
public:
    enum : uint8_t { ModeNewCampaign = 0, ModeLoad = 1, ModeSave = 2, ModeAddOns = 3 };
    enum : uint8_t { MovePrevious = 2, MoveNext = 3 };

    explicit TSelector(TfmMain& form);
    TSelector(const TSelector&) = delete;
    TSelector& operator=(const TSelector&) = delete;

    TButtonList Buttons;
    uint8_t Mode = 0;
    // Section names of the mode's list file with their entries, in file order.
    struct Entry {
        std::string key;
        TListItem item;
    };
    std::vector<Entry> Items;
    int32_t ScrollOffset = 0; // added to an entry's index to give its row (0 or negative)
    int32_t Selected = 0;     // a save slot is Selected + 1

    void Activate() {} // the palette of a 32-bit display: nothing to do
    // Rebuilds the list for the mode and loads its heading; the first entry is selected.
    void Fill();
    void MoveSelection(uint8_t Direction);
    int Count() const { return static_cast<int>(Items.size()); }
    bool Empty() const { return Items.empty(); }
    // Raises "List index out of bounds (%d)" outside the list.
    const TListItem& Item(int Index) const;
    void Draw();

    TButton& Button(int Index) const { return Buttons.Button(Index); }
    TButton& ButtonByName(std::string_view Name) const { return Buttons.ButtonByName(Name); }
    // Dimmed buttons are never hit.
    void HitTest(int X, int Y, std::string& Name) const;
    void CreateButtons();

    // Rows the mode shows and their height.
    int32_t RowHeight() const;
    int32_t LastRow() const;

private:
    TfmMain& form_;

    std::string ListFile() const;
    void UpdateContinueButton();
};

} // namespace zt
