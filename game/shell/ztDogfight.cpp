#include "game/shell/ztDogfight.h"

#include "common/IniFile.h"
#include "common/Text.h"
#include "game/core/Resources.h"
#include "game/core/basics.h"
#include "game/core/basicsLoad.h"
#include "game/shell/ztMain.h"

#include <algorithm>
#include <array>

namespace zt {

namespace {

constexpr int32_t kBlack = 0;
constexpr int32_t kRed = 0x0000FF;

// Creation order, which is also the hit-test order.
constexpr std::array<TButtonSpec, 25> kButtons = {{
    {"PlanetsRight", "a_right_big", 750, 85, 12, 104, 7},
    {"PlanetsLeft", "a_left_big", 322, 85, 12, 104, 7},
    {"RacesLeft", "a_left", 42, 87, 12, 54, 3},
    {"RacesRight", "a_right", 279, 87, 12, 54, 3},
    {"ShipsLeft", "a_left", 42, 191, 12, 54, 3},
    {"ShipsRight", "a_right", 279, 191, 12, 54, 3},
    {"AstLeft", "opa_l", 127, 488, 24, 23, 2},
    {"AstRight", "opa_r", 253, 488, 24, 23, 2},
    {"Plus1", "plus", 538, 300, 26, 11, 2},
    {"Minus1", "minus", 566, 300, 26, 11, 2},
    {"Plus2", "plus", 612, 337, 26, 11, 2},
    {"Minus2", "minus", 640, 337, 26, 11, 2},
    {"Plus3", "plus", 686, 373, 26, 11, 2},
    {"Minus3", "minus", 714, 373, 26, 11, 2},
    {"Plus4", "plus1", 538, 464, 26, 11, 2},
    {"Minus4", "minus1", 566, 464, 26, 11, 2},
    {"Plus5", "plus1", 612, 427, 26, 11, 2},
    {"Minus5", "minus1", 640, 427, 26, 11, 2},
    {"Plus6", "plus1", 686, 391, 26, 11, 2},
    {"Minus6", "minus1", 714, 391, 26, 11, 2},
    {"mod_sel", "mod_selector", 56, 518, 221, 23, 2},
    {"Side1AI", "noAI", 689, 257, 73, 34, 2},
    {"Side2AI", "AI", 689, 484, 73, 34, 2},
    {"Back", "bback", 35, 25, 59, 23, 2},
    {"Start", "bstart", 710, 25, 59, 23, 2},
}};

constexpr Rect kPlanetClip{315, 0, 800, 0};
constexpr Rect kCarouselClip{0, 0, 290, 0};

} // namespace

TScreenObject::TScreenObject(TfmMain& form, std::string imageName, std::string_view imageFile,
                             std::string race, int32_t position, int32_t x, int32_t y, int32_t boxWidth,
                             int32_t boxHeight, Rect clipRect, uint8_t kind, std::string prefix)
    : X(x), Y(y), TargetX(x), ClipRect(clipRect), ImageName(std::move(imageName)), Kind(kind),
      Position(position), Race(std::move(race)), Prefix(std::move(prefix)) {
    PictureList& images = form.DXImageListDF;
    // The first picture loaded under a name keeps it: a ship section that two data sets share shows
    // the first one's picture.
    if (images.IndexOf(ImageName) < 0) {
        form.Guarded([&] { LoadImage(images, form.File(imageFile), ImageName, kBlack); });
    }
    if (const int index = images.IndexOf(ImageName); index >= 0) {
        Width = images[static_cast<size_t>(index)].Width();
        Height = images[static_cast<size_t>(index)].Height();
        FitSize(Width, Height, boxWidth, boxHeight);
    }
}

void TScreenObjectList::Add(std::string key, std::unique_ptr<TScreenObject> object) {
    items_.push_back({std::move(key), std::move(object)});
}

int TScreenObjectList::IndexOf(std::string_view name) const {
    for (int i = 0; i < Count(); ++i) {
        if (SameText(items_[static_cast<size_t>(i)].key, name)) {
            return i;
        }
    }
    return -1;
}

TScreenObject* TScreenObjectList::Find(std::string_view name) const {
    const int index = IndexOf(name);
    return index < 0 ? nullptr : &Object(index);
}

TDogfight::TDogfight(TfmMain& form) : form_(form) {
    const IniFile addOns(form.File(form.DataDir + "add-ons\\add-ons.kvl"));
    LoadPlanets();
    std::vector<std::string> prefixes = {""};
    for (const std::string& section : addOns.ReadSections()) {
        prefixes.push_back("add-ons\\" + addOns.ReadString(section, "PREFIX", ""));
    }

    MaxRace = 0;
    MaxShip = 0;
    for (const std::string& prefix : prefixes) {
        LoadShips(prefix);
        LoadRaces(prefix);
    }
    --MaxRace;
    --MaxShip;

    form.Guarded(
        [&] { LoadImage(form.DXImageListDF, form.File(form.GraphicsDir + "lgui.img"), "backg", kRed); });
    form.Guarded([&] {
        LoadImage(form.DXImageListDF, form.File(form.GraphicsDir + "lgui_mask.img"), "back_mask", kRed);
    });

    CreateButtons();

    PickShip();
    PickRace();
    AlignShipsToRace();
    ShowShipInfo(SelShip);
    ShowRaceInfo(SelRace);

    AsteroidDensity = 0;

    SelectRace("TFG");
    ShowRaceInfo("TFG");
    SelectPlanet("NOPLANET");
    AlignShipsToRace();
    ShowShipInfo(SelShip);
}

void TDogfight::AddButton(std::string_view Key, std::string_view ImageName, int32_t X, int32_t Y,
                          int32_t Width, int32_t Height, int32_t FlashTime) {
    Buttons.Add(std::string(Key), form_.Canvas(), form_.DXImageListDF, std::string(ImageName), X, Y, Width,
                Height, FlashTime, 255);
}

void TDogfight::CreateButtons() {
    for (const TButtonSpec& b : kButtons) {
        AddButton(b.key, b.picture, b.x, b.y, b.width, b.height, b.flashTime);
    }
    SetAI(Side1AI, Side2AI);
}

void TDogfight::LoadPlanets() {
    const IniFile planets(form_.File(form_.DataDir + "planets.kvl"));
    const std::vector<std::string> sections = planets.ReadSections();
    MaxPlanet = static_cast<int32_t>(sections.size()) - 1;
    for (size_t n = 0; n < sections.size(); ++n) {
        const std::string& section = sections[n];
        const int32_t position = static_cast<int32_t>(n);
        auto planet = std::make_unique<TScreenObject>(
            form_, "planet" + std::to_string(n),
            form_.GraphicsDir + planets.ReadString(section, "PLANET_BMP", "") + ".img", "", position,
            236 + 103 * position, 137, 100, 100, kPlanetClip, TScreenObject::KindPlanet, "");
        planet->Gravity = planets.ReadInteger(section, "GRAVITY", 0);
        Objects.Add(section, std::move(planet));
    }
    PickPlanet();
}

void TDogfight::LoadShips(const std::string& Prefix) {
    const IniFile ships(form_.File(form_.DataDir + Prefix + "ships.kvl"));
    for (const std::string& section : ships.ReadSections()) {
        if (!ships.ReadBool(section, "DF_INCLUDE", true)) {
            continue;
        }
        const int32_t position = MaxShip;
        Objects.Add(section, std::make_unique<TScreenObject>(
                                 form_, "ship_" + section,
                                 form_.ShipsDir + ships.ReadString(section, "BMP_IMAGE", "") + ".img",
                                 ships.ReadString(section, "RACE", ""), position, 7 + 53 * position, 220, 43,
                                 43, kCarouselClip, TScreenObject::KindShip, Prefix));
        ++MaxShip;
    }
}

void TDogfight::LoadRaces(const std::string& Prefix) {
    const IniFile races(form_.File(form_.DataDir + Prefix + "races.kvl"));
    for (const std::string& section : races.ReadSections()) {
        const int32_t position = MaxRace;
        Objects.Add(section, std::make_unique<TScreenObject>(
                                 form_, "race" + std::to_string(position),
                                 form_.GraphicsDir + races.ReadString(section, "FULL_BMP", "") + "_small.img",
                                 "", position, 7 + 53 * position, 114, 50, 50, kCarouselClip,
                                 TScreenObject::KindRace, Prefix));
        ++MaxRace;
    }
}

void TDogfight::ChangeDensity(bool Up) {
    AsteroidDensity = std::clamp(AsteroidDensity + (Up ? 1 : -1), 0, 40);
}

std::string_view TDogfight::DensityWord(int32_t Density) {
    struct Band {
        int32_t upTo;
        std::string_view word;
    };
    constexpr std::array<Band, 5> kBands = {
        {{0, "None"}, {4, "Low"}, {10, "Medium"}, {20, "High"}, {40, "Extreme"}}};
    for (const Band& band : kBands) {
        if (Density <= band.upTo) {
            return band.word;
        }
    }
    return kBands.back().word;
}

void TDogfight::SetAI(bool Side1, bool Side2) {
    Side1AI = Side1;
    Side2AI = Side2;
    ButtonByName("Side1AI").ImageName = Side1AI ? "AI" : "noAI";
    ButtonByName("Side2AI").ImageName = Side2AI ? "AI" : "noAI";
}

void TDogfight::AssignSlot(int32_t& Slot, std::string& SlotName, int32_t Index) {
    if (Index < 0 || Index >= Objects.Count()) {
        Slot = -1;
        SlotName.clear();
        return;
    }
    const TScreenObject& ship = Objects.Object(Index);
    const IniFile ships(form_.File(form_.DataDir + ship.Prefix + "ships.kvl"));
    Slot = Index;
    SlotName = ships.ReadString(Objects.Key(Index), "DISP_NAME", "");
}

const TScreenObject* TDogfight::SlotShip(int32_t slot) const {
    return slot >= 0 && slot < Objects.Count() ? &Objects.Object(slot) : nullptr;
}

} // namespace zt
