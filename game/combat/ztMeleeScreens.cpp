// The battle's two still screens: the intro before the fight, with both sides' logos and names, and the
// results after it, with the winner, a card for every ship and the salvage. Both blink their prompt.
// The canvas keeps its font between drawings: each screen sets only what it needs, so the results'
// texts keep the bold style of the cards and the intro takes whatever style it finds.

#include "game/combat/ztMelee.h"

#include "common/ColorNames.h"
#include "common/Numbers.h"
#include "game/core/GameParts.h"
#include "game/core/basics.h"
#include "platform/PictureList.h"

#include <string>
#include <string_view>

namespace zt {

namespace {

constexpr int32_t White = RGB(255, 255, 255);
constexpr int32_t StructureColor = RGB(9, 0, 108);
constexpr int32_t CrewColor = RGB(0, 70, 9);

constexpr int32_t NameArea = 300;
constexpr int32_t CardStep = 60;
constexpr int32_t CardBox = 40;

struct CardGrid {
    int32_t x, y;
    int32_t lastX;  // past this the row ends
    int32_t startX; // where later rows start
};

// A picture by its top-left corner; one that is not loaded is left out.
void DrawAt(TMelee& melee, std::string_view name, int32_t x, int32_t y) {
    if (const Picture* picture = melee.ViewPicture(name)) {
        picture->Draw(melee.Parts().Canvas, x, y, 0);
    }
}

// A name centred in its area of the screen when it fits.
int32_t CentredIn(ICanvas& canvas, const std::string& text, int32_t areaLeft, int32_t wideX) {
    const int32_t width = canvas.TextWidth(text);
    return width < NameArea ? (NameArea - width) / 2 + areaLeft : wideX;
}

std::string NotBelowZero(double value) {
    return value >= 0 ? std::to_string(Round(value)) : "0";
}

} // namespace

// Palettes mean nothing on a true-colour display.
void TMelee::Activate() {}

void TMelee::BlinkPrompt() {
    PromptCounter = PromptCounter > 0 ? PromptCounter - 1 : 50;
    if (PromptCounter == 50) {
        PromptColor = White;
    }
    PromptColor = ShiftLightness(PromptColor, PromptCounter >= 25 ? -9 : 9);
}

void TMelee::DrawIntro() {
    ICanvas& canvas = parts_.Canvas;
    DrawAt(*this, "bbattle", 0, 0);
    DrawAt(*this, "race1logo", 75, 160);
    DrawAt(*this, "race2logo", 525, 160);

    canvas.font.name = "Arial";
    canvas.font.color = White;
    canvas.font.size = 12;
    canvas.brush.style = BrushStyle::Clear;
    // A name too wide for its area starts a little way into it, side 2's as side 1's.
    canvas.TextOut(CentredIn(canvas, Side1Name, 25, 50), 420, Side1Name);
    canvas.TextOut(CentredIn(canvas, Side2Name, 475, 500), 420, Side2Name);

    canvas.font.color = PromptColor;
    canvas.font.size = 10;
    canvas.TextOut(350, 580, "PRESS ANY KEY");
    BlinkPrompt();
}

void TMelee::DrawResults() {
    ICanvas& canvas = parts_.Canvas;
    DrawAt(*this, "abattle", 0, 0);
    DrawAt(*this, Winner == 1 ? "race1logo" : "race2logo", 300, 190);
    DrawAt(*this, "race1logo_small", 101, 33);
    DrawAt(*this, "race2logo_small", 649, 33);

    // Side 1's later rows start ten pixels left of its first.
    CardGrid left{60, 150, 180, 50};
    CardGrid right{610, 150, 730, 610};
    for (int32_t i = 0; i < Objects.Count(); ++i) {
        TGameObject& o = Objects[i];
        if (o.Kind != Kind::Ship) {
            continue;
        }
        CardGrid& grid = o.Side == 1 ? left : right;
        DrawShipCard(o, grid.x, grid.y);
        grid.x = SaturateToInt32(int64_t{grid.x} + CardStep);
        if (grid.x > grid.lastX) {
            grid.x = grid.startX;
            grid.y = SaturateToInt32(int64_t{grid.y} + CardStep);
        }
    }

    canvas.brush.style = BrushStyle::Clear;
    canvas.font.color = PromptColor;
    canvas.font.size = 10;
    canvas.TextOut(350, 580, "PRESS ESCAPE");
    BlinkPrompt();

    canvas.font.color = White;
    canvas.font.size = 12;
    const std::string& winner = Winner == 1 ? Side1Name : Side2Name;
    canvas.TextOut(CentredIn(canvas, winner, 250, 275), 390, winner);
    canvas.font.size = 8;
    canvas.TextOut(355, 415, "Salvaged RUs : " + std::to_string(Salvage));
}

void TMelee::DrawShipCard(TGameObject& Ship, int32_t X, int32_t Y) {
    ICanvas& canvas = parts_.Canvas;
    if (const Picture* picture = ViewPicture(Ship.BaseImage)) {
        int32_t width = picture->Width();
        int32_t height = picture->Height();
        FitSize(width, height, CardBox, CardBox);
        DrawImage(canvas, *picture, X, Y, width, height, 0, 255);
    }
    canvas.brush.style = BrushStyle::Clear;
    canvas.font.size = 7;
    canvas.font.bold = true;
    canvas.font.color = StructureColor;
    canvas.TextOut(SaturateToInt32(int64_t{X} + 25), SaturateToInt32(int64_t{Y} - 10),
                   NotBelowZero(Ship.Structure));
    canvas.font.color = CrewColor;
    canvas.TextOut(SaturateToInt32(int64_t{X} + 25), Y, NotBelowZero(Ship.Crew));

    const Point p{X, Y};
    if (Ship.Destroyed) {
        DrawMarkerCross(canvas, p, CardBox, 1, Ship.Side, false);
    } else if (Ship.Derelict) {
        DrawMarkerEllipse(canvas, p, CardBox, 1, Ship.Side, false);
    } else {
        DrawMarkerTriangle(canvas, p, CardBox, 1, Ship.Side, false);
    }
}

} // namespace zt
