// The frame of the dogfight set-up, and the race and ship panels it shows.

#include "game/shell/ztDogfight.h"

#include "common/IniFile.h"
#include "game/core/Resources.h"
#include "game/core/basics.h"
#include "game/core/basicsLoad.h"
#include "game/shell/ztMain.h"

#include <array>

namespace zt {

namespace {

constexpr int32_t kBlack = 0;
constexpr int32_t kSlideStep = 15;

struct TextSpot {
    int32_t x, y;
    std::string_view text;
};

constexpr std::array<TextSpot, 6> kSlotLabels = {{
    {546, 285, "Flagship"},
    {546, 475, "Flagship"},
    {620, 322, "Support"},
    {695, 358, "Support"},
    {620, 438, "Support"},
    {695, 402, "Support"},
}};

// By slot 1 to 6: the ship picture's centre and the name's top left.
constexpr std::array<Point, 6> kSlotShips = {
    {{564, 258}, {638, 295}, {712, 331}, {564, 517}, {638, 480}, {712, 444}}};
constexpr std::array<Point, 6> kSlotNames = {
    {{330, 272}, {330, 309}, {330, 345}, {330, 488}, {330, 451}, {330, 415}}};

constexpr std::array<std::string_view, 25> kButtonDrawOrder = {
    "PlanetsRight", "PlanetsLeft", "RacesRight", "RacesLeft", "ShipsRight", "ShipsLeft", "AstRight",
    "AstLeft",      "Plus1",       "Minus1",     "Plus2",     "Minus2",     "Plus3",     "Minus3",
    "Plus4",        "Minus4",      "Plus5",      "Minus5",    "Plus6",      "Minus6",    "Side1AI",
    "Side2AI",      "Start",       "Back",       "mod_sel"};

void PanelFont(ICanvas& canvas) {
    canvas.brush.style = BrushStyle::Clear;
    canvas.font.name = "Arial";
    canvas.font.size = 8;
    canvas.font.bold = false;
    canvas.font.color = kBlack;
}

// A background that could not be read was reported when it was loaded; failing again every frame
// would lock the screen.
void DrawIfLoaded(ICanvas& canvas, const PictureList& images, std::string_view name) {
    if (const int index = images.IndexOf(name); index >= 0) {
        images[static_cast<size_t>(index)].Draw(canvas, 0, 0, 0);
    }
}

void Slide(TScreenObject& p) {
    if (p.X < p.TargetX) {
        p.X += kSlideStep;
        if (p.X > p.TargetX) {
            p.X = p.TargetX;
        }
    } else if (p.X > p.TargetX) {
        p.X -= kSlideStep;
        if (p.X < p.TargetX) {
            p.X = p.TargetX;
        }
    }
}

} // namespace

void TDogfight::ShowRaceInfo(std::string RaceKey) {
    const TScreenObject* race = Objects.Find(RaceKey);
    if (race == nullptr) {
        return;
    }
    const IniFile races(form_.File(form_.DataDir + race->Prefix + "races.kvl"));
    auto read = [&](std::string_view key) { return races.ReadString(RaceKey, key, ""); };
    RaceLines = {read("DISPLAY_NAME"),
                 "Race homeworld : " + read("R_HOMEWROLD"),
                 "Species : " + read("SPECIES"),
                 "Class : " + read("CLASS"),
                 "Species homeworld : " + read("S_HOMEWROLD"),
                 "Government : " + read("GOVERNMENT")};
    const std::string portrait = form_.GraphicsDir + races.ReadString(RaceKey, "PROF", "na") + ".img";
    // A portrait that cannot be read leaves none rather than the last race's.
    form_.DXImageListDF.FindOrAdd("race_face").SetImage(Surface());
    form_.Guarded([&] { LoadImage(form_.DXImageListDF, form_.File(portrait), "race_face", kBlack); });
}

void TDogfight::ShowShipInfo(std::string ShipKey) {
    const TScreenObject* ship = Objects.Find(ShipKey);
    if (ship == nullptr) {
        return;
    }
    const IniFile ships(form_.File(form_.DataDir + ship->Prefix + "ships.kvl"));
    const IniFile weapons(form_.File(form_.DataDir + ship->Prefix + "weapons.kvl"));
    auto weapon = [&](std::string_view key) {
        return weapons.ReadString(ships.ReadString(ShipKey, key, ""), "Display", "");
    };
    ShipLines = {ships.ReadString(ShipKey, "DISP_NAME", ""), "Weapon 1 : " + weapon("WEAPON1"),
                 "Weapon 2 : " + weapon("WEAPON2")};
}

void TDogfight::DrawRaceInfo() {
    ICanvas& canvas = form_.Canvas();
    if (const int face = form_.DXImageListDF.IndexOf("race_face"); face >= 0) {
        form_.DXImageListDF[static_cast<size_t>(face)].Draw(canvas, 122, 267, 0);
    }
    PanelFont(canvas);
    for (size_t k = 0; k < RaceLines.size(); ++k) {
        if (k == 0) {
            canvas.TextOut(49, 249, RaceLines[k]);
        } else {
            canvas.TextOut(58, 347 + 12 * static_cast<int>(k), RaceLines[k]);
        }
    }
}

void TDogfight::DrawShipInfo() {
    ICanvas& canvas = form_.Canvas();
    PanelFont(canvas);
    for (size_t k = 0; k < ShipLines.size(); ++k) {
        if (k == 0) {
            canvas.TextOut(49, 434, ShipLines[k]);
        } else {
            canvas.TextOut(58, 437 + 12 * static_cast<int>(k), ShipLines[k]);
        }
    }
}

void TDogfight::DrawCarousels() {
    ICanvas& canvas = form_.Canvas();
    for (int i = 0; i < Objects.Count(); ++i) {
        Slide(Objects.Object(i));
    }
    for (int i = 0; i < Objects.Count(); ++i) {
        const TScreenObject& p = Objects.Object(i);
        // A picture that could not be read was reported when it was loaded.
        if (!Between(p.X, p.ClipRect.left, p.ClipRect.right) ||
            form_.DXImageListDF.IndexOf(p.ImageName) < 0) {
            continue;
        }
        const int32_t alpha = p.Position == CentrePosition(p.Kind) ? 255 : 60;
        DrawImage(canvas, form_.DXImageListDF, p.ImageName, p.X, p.Y, p.Width, p.Height, 0, alpha);
    }
}

void TDogfight::DrawSlots() {
    ICanvas& canvas = form_.Canvas();
    const std::array<int32_t, 6> slots = {Slot1, Slot2, Slot3, Slot4, Slot5, Slot6};
    for (size_t n = 0; n < slots.size(); ++n) {
        const TScreenObject* ship = SlotShip(slots[n]);
        if (ship == nullptr || form_.DXImageListDF.IndexOf(ship->ImageName) < 0) {
            continue;
        }
        DrawImage(canvas, form_.DXImageListDF, ship->ImageName, kSlotShips[n].x, kSlotShips[n].y, ship->Width,
                  ship->Height, 0, 255);
    }
}

void TDogfight::Draw() {
    ICanvas& canvas = form_.Canvas();
    DrawIfLoaded(canvas, form_.DXImageListDF, "backg");
    PickRace();
    PickShip();
    DrawCarousels();
    DrawIfLoaded(canvas, form_.DXImageListDF, "back_mask");
    DrawSlots();
    DrawRaceInfo();
    DrawShipInfo();

    PanelFont(canvas);
    for (const TextSpot& label : kSlotLabels) {
        canvas.TextOut(label.x, label.y, label.text);
    }
    const std::array<int32_t, 6> slots = {Slot1, Slot2, Slot3, Slot4, Slot5, Slot6};
    const std::array<const std::string*, 6> names = {&SlotName1, &SlotName2, &SlotName3,
                                                     &SlotName4, &SlotName5, &SlotName6};
    for (size_t n = 0; n < slots.size(); ++n) {
        if (SlotShip(slots[n]) != nullptr) {
            canvas.TextOut(kSlotNames[n].x, kSlotNames[n].y, *names[n]);
        }
    }
    canvas.TextOut(165, 487, "Field density");
    canvas.TextOut(165, 497,
                   std::string(DensityWord(AsteroidDensity)) + " (" + std::to_string(AsteroidDensity) + ")");

    for (std::string_view name : kButtonDrawOrder) {
        ButtonByName(name).Draw();
    }
}

} // namespace zt
