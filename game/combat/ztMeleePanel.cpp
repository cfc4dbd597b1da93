// The status panels at the top of the battle screen: side 1's subject on the left, its partner on the
// right, the right panel a mirror of the left one against the screen's right edge.

#include "game/combat/ztMelee.h"

#include "common/ColorNames.h"
#include "common/Numbers.h"
#include "game/core/GameParts.h"
#include "game/core/basics.h"
#include "platform/PictureList.h"

#include <array>
#include <string_view>

namespace zt {

namespace {

constexpr int32_t White = RGB(255, 255, 255);
constexpr int32_t Black = RGB(0, 0, 0);

struct Bar {
    int32_t top, bottom; // the bottom row excluded
    int32_t maximumColor, currentColor;
};
constexpr Bar StructureBar{3, 15, RGB(9, 0, 108), RGB(15, 0, 193)};
constexpr Bar EnergyBar{18, 30, RGB(91, 0, 2), RGB(168, 0, 4)};

struct Switch {
    int32_t on, off;
};
constexpr Switch LockColors{RGB(0, 70, 9), RGB(0, 17, 2)};
constexpr Switch AutoColors{RGB(91, 0, 2), RGB(34, 0, 1)};

struct Trait {
    std::string_view picture;
    bool TGameObject::*has;
};
constexpr std::array<Trait, 3> Traits{{
    {"cybernetic", &TGameObject::Cybernetic},
    {"organic", &TGameObject::Organic},
    {"resiliant", &TGameObject::Resiliant},
}};

// What differs between the two panels; the right one's texts end at their right edges.
struct PanelPlaces {
    int32_t logoX;
    std::array<int32_t, 3> traitX; // centres
    uint8_t crewSide;
    bool right;
    int32_t labelX;  // left edge, or right edge on the right
    int32_t nameX;   // likewise
    int32_t lockX;   // likewise
    int32_t barEdge; // where the bars start, growing right on the left, left on the right
};
constexpr PanelPlaces LeftPanel{2, {8, 23, 38}, 1, false, 54, 2, 47, 100};
constexpr PanelPlaces RightPanel{748, {792, 777, 762}, 0, true, 746, 798, 753, 700};

constexpr int32_t TraitY = 72;
constexpr int32_t TraitSize = 15;
constexpr std::array<std::string_view, 3> Labels{"Damage", "Energy", "Crew"};
constexpr std::array<int32_t, 3> LabelY{2, 17, 32};
constexpr int32_t NameY = 50;
constexpr int32_t SwitchY = 65;
constexpr int32_t LeftAutoX = 82;
constexpr int32_t RightAutoEdge = 751; // less the width of both switches

void Fill(ICanvas& canvas, int32_t color, int64_t left, int64_t right, int32_t top, int32_t bottom) {
    canvas.brush.color = color;
    canvas.brush.style = BrushStyle::Solid;
    canvas.FillRect({SaturateToInt32(left), top, SaturateToInt32(right), bottom});
}

// A bar as long as the value, from the panel's edge outward.
void DrawBar(ICanvas& canvas, const PanelPlaces& panel, const Bar& bar, double maximum, double current) {
    for (auto [value, color] : {std::pair{maximum, bar.maximumColor}, std::pair{current, bar.currentColor}}) {
        const int64_t length = Round(value);
        const int64_t edge = panel.barEdge;
        if (panel.right) {
            Fill(canvas, color, edge - length, edge, bar.top, bar.bottom);
        } else {
            Fill(canvas, color, edge, edge + length, bar.top, bar.bottom);
        }
    }
}

} // namespace

void TMelee::DrawStatusPanel(TGameObject* Ship, bool LeftSide) {
    if (Ship == nullptr || Ship->Side == 0) {
        return;
    }
    TGameObject& ship = *Ship;
    // The bars show nothing below 0, and the ship keeps the clamp.
    for (double* value : {&ship.Structure, &ship.Crew, &ship.Energy}) {
        if (*value < 0) {
            *value = 0;
        }
    }
    const PanelPlaces& panel = LeftSide ? LeftPanel : RightPanel;
    ICanvas& canvas = parts_.Canvas;

    // The ship's side picks the logo.
    if (const Picture* logo = ViewPicture(ship.Side == 1 ? "race1logo_small" : "race2logo_small")) {
        logo->Draw(canvas, panel.logoX, 2, 0);
    }
    for (size_t t = 0; t < Traits.size(); ++t) {
        if (const Picture* icon = ViewPicture(Traits[t].picture)) {
            DrawImage(canvas, *icon, panel.traitX[t], TraitY, TraitSize, TraitSize, 0,
                      ship.*Traits[t].has ? 255 : 60);
        }
    }
    const int32_t capacity = Round(ship.MaxCrew);
    const int32_t crew = Round(ship.Crew);
    // The bar needs each icon it shows; without one it is left out.
    const bool iconsLoaded = (crew <= 0 || ViewPicture("man_alive") != nullptr) &&
                             (capacity <= crew || ViewPicture("man_alive_not") != nullptr) &&
                             (ship.Boarders <= 0 || ViewPicture("man_marine") != nullptr);
    if (iconsLoaded) {
        DrawCrewBar(canvas, parts_.DXImageListM, capacity, crew, ship.Boarders, panel.crewSide);
    }

    canvas.font.name = "Arial";
    canvas.font.color = White;
    canvas.font.size = 8;
    canvas.font.bold = false;
    canvas.brush.style = BrushStyle::Clear;
    auto placed = [&](int32_t x, std::string_view text) {
        return panel.right ? SaturateToInt32(int64_t{x} - canvas.TextWidth(text)) : x;
    };
    for (size_t k = 0; k < Labels.size(); ++k) {
        canvas.TextOut(placed(panel.labelX, Labels[k]), LabelY[k], Labels[k]);
    }
    canvas.TextOut(placed(panel.nameX, ship.DisplayName), NameY, ship.DisplayName);

    canvas.font.color = Black;
    canvas.font.bold = true;
    canvas.brush.style = BrushStyle::Solid;
    const bool lock = LeftSide ? Lock1 : Lock2;
    const int32_t lockWidth = canvas.TextWidth(" Lock ");
    canvas.brush.color = lock ? LockColors.on : LockColors.off;
    canvas.TextOut(panel.right ? panel.lockX - lockWidth : panel.lockX, SwitchY, " Lock ");
    canvas.brush.color = ship.ComputerPiloted ? AutoColors.on : AutoColors.off;
    canvas.TextOut(panel.right ? RightAutoEdge - lockWidth - canvas.TextWidth(" Auto ") : LeftAutoX, SwitchY,
                   " Auto ");

    DrawBar(canvas, panel, StructureBar, ship.MaxStructure, ship.Structure);
    DrawBar(canvas, panel, EnergyBar, ship.MaxEnergy, ship.Energy);
}

} // namespace zt
