#pragma once

// The dogfight set-up screen (screen 4): carousels of planets, races and ships, six fleet slots, the
// asteroid density and the computer pilots of the two flagships; its start button writes "battle.kvl"
// and opens the battle.

#include "game/core/basicsButton.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

class TfmMain;

// One carousel picture.
class TScreenObject {
public:
    enum : uint8_t { KindPlanet = 0, KindRace = 1, KindShip = 2 };

    // Loads ImageFile (a name relative to the game folder) into the set-up's picture list under
    // ImageName unless a picture of that name is there already, and fits its size into the box. A
    // picture that cannot be read is reported; the entry stays, with no size.
    TScreenObject(TfmMain& form, std::string ImageName, std::string_view ImageFile, std::string Race,
                  int32_t Position, int32_t X, int32_t Y, int32_t BoxWidth, int32_t BoxHeight, Rect ClipRect,
                  uint8_t Kind, std::string Prefix);

    int32_t X;
    int32_t Y;
    int32_t TargetX;
    int32_t Width = 0;
    int32_t Height = 0;
    Rect ClipRect; // only Left and Right count
    std::string ImageName;
    uint8_t Kind;
    int32_t Position;
    std::string Race;
    int32_t Gravity = 0;
    std::string Prefix;
};

// Carousel pictures keyed by their section name, in the order added; keys are found without regard
// to case, the first match winning.
class TScreenObjectList {
public:
    void Add(std::string key, std::unique_ptr<TScreenObject> object);
    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& Key(int index) const { return items_[static_cast<size_t>(index)].key; }
    TScreenObject& Object(int index) const { return *items_[static_cast<size_t>(index)].object; }
    // The position of the first entry whose key is name, or -1.
    int IndexOf(std::string_view name) const;
    // The first entry whose key is name, or null.
    TScreenObject* Find(std::string_view name) const;

private:
    struct Item {
        std::string key;
        std::unique_ptr<TScreenObject> object;
    };
    std::vector<Item> items_;
};

class TDogfight {
public:
    explicit TDogfight(TfmMain& form);
    TDogfight(const TDogfight&) = delete;
    TDogfight& operator=(const TDogfight&) = delete;

    TButtonList Buttons;
    // The planets, then per data set (base data first, then the add-ons) its offered ships and races.
    TScreenObjectList Objects;
    int32_t MaxPlanet = 0;
    int32_t MaxRace = 0;
    int32_t MaxShip = 0;
    std::vector<std::string> RaceLines;
    std::vector<std::string> ShipLines;
    std::string SelRace;
    std::string SelShip;
    std::string SelPlanet;
    // Indices into Objects, -1 when empty: side 1's flagship and supports, then side 2's.
    int32_t Slot1 = -1, Slot2 = -1, Slot3 = -1, Slot4 = -1, Slot5 = -1, Slot6 = -1;
    std::string SlotName1, SlotName2, SlotName3, SlotName4, SlotName5, SlotName6;
    bool Side1AI = false;
    bool Side2AI = true;
    int32_t AsteroidDensity = 0; // 0..40

    void Activate() {} // the palette of a 32-bit display: nothing to do
    void Draw();

    TButton& Button(int Index) const { return Buttons.Button(Index); }
    TButton& ButtonByName(std::string_view Name) const { return Buttons.ButtonByName(Name); }
    void HitTest(int X, int Y, std::string& Name) const { Name = Buttons.HitTest(X, Y); }

    // What the buttons do. Direction true turns a carousel one place right.
    void RotatePlanets(bool Direction);
    void RotateRaces(bool Direction);
    void RotateShips(bool Direction);
    void ChangeDensity(bool Up);
    void SetAI(bool Side1, bool Side2);
    // Index -1 (or one outside Objects) empties the slot.
    void AssignSlot(int32_t& Slot, std::string& SlotName, int32_t Index);
    void StartBattle();

    // The steps the above are made of.
    void AddButton(std::string_view Key, std::string_view ImageName, int32_t X, int32_t Y, int32_t Width,
                   int32_t Height, int32_t FlashTime);
    void CreateButtons();
    void LoadPlanets();
    void LoadShips(const std::string& Prefix);
    void LoadRaces(const std::string& Prefix);
    void PickPlanet();
    void PickRace();
    void PickShip();
    void SelectPlanet(std::string Key);
    void SelectRace(std::string Key);
    void AlignShipsToRace();
    void ShowRaceInfo(std::string RaceKey);
    void ShowShipInfo(std::string ShipKey);
    void DrawRaceInfo();
    void DrawShipInfo();
    // The selection position of a carousel kind (3 for all three), -1 for any other kind.
    int32_t CentrePosition(int Kind) const;

    // "None", "Low", "Medium", "High" or "Extreme" for a density.
    static std::string_view DensityWord(int32_t Density);

private:
    TfmMain& form_;

    int32_t& MaxOf(uint8_t kind);
    void Rotate(uint8_t kind, bool direction);
    // The carousel of kind turned at once so that picture comes to the selection.
    void Jump(uint8_t kind, const TScreenObject& picture);
    void Pick(uint8_t kind, std::string& selection) const;
    // The slot's ship, or null when the slot is empty.
    const TScreenObject* SlotShip(int32_t slot) const;
    void DrawCarousels();
    void DrawSlots();
};

} // namespace zt
