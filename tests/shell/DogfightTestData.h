#pragma once

// A small data set for the dogfight set-up tests, with its pictures, and a fixture that starts the
// form on it.
//
// Objects, by index (position on its carousel in brackets, as loaded):
//   planets  0 P0 [0], 1 P1 [1], 2 P2 [2], 3 P3 [3], 4 P4 [4], 5 NOPLANET [5]
//   base     6 TFG_ONE [0], 7 TFG_TWO [1], 8 RB_ONE [2], 9 RC_ONE [3], 10 ORPHAN [4] (race XX, none),
//            11 RD_ONE [5]; HIDDEN is not offered
//            races 12 TFG [0], 13 RB [1], 14 RC [2], 15 RD [3], 16 LONELY [4] (no ship)
//   add-on   17 EXT_ONE [6], 18 TFG_ONE [7] (the base section's name again)
//            race 19 EXT [5]

#include "game/shell/ztDogfight.h"
#include "tests/shell/ScreenTestSetup.h"

#include <array>
#include <string>

namespace zt::test {

inline constexpr int32_t kPlanetColor = 0x0000A0; // red 160
inline constexpr int32_t kShipColor = 0x00C000;   // green 192
inline constexpr int32_t kRaceColor = 0xB00000;   // blue 176

inline void WriteDogfightData(ShellFixture& f) {
    WriteScreenFiles(f);
    std::string planets;
    const std::array<int, 6> gravity = {10, 8, 7, 12, 11, 0};
    for (int n = 0; n < 6; ++n) {
        const std::string key = n == 5 ? "NOPLANET" : "P" + std::to_string(n);
        planets += "[" + key + "]\nPLANET_BMP=pic_" + key + "\nGRAVITY=" + std::to_string(gravity[n]) + "\n";
        f.WriteBitmap("graphics/pic_" + key + ".img", 120, 60, kPlanetColor);
        f.WriteBitmap("graphics/" + key + ".img", 60, 60, kPlanetColor); // in battle
    }
    f.WriteText("data/planets.kvl", planets);

    f.WriteText("data/ships.kvl", "[TFG_ONE]\nDISP_NAME=Lancer One\nRACE=TFG\nBMP_IMAGE=tfg_one\n"
                                  "WEAPON1=CANNON\nWEAPON2=DART\n"
                                  "[TFG_TWO]\nDISP_NAME=Lancer Two\nRACE=TFG\nBMP_IMAGE=tfg_two\n"
                                  "[HIDDEN]\nDISP_NAME=Hidden\nRACE=TFG\nBMP_IMAGE=hidden\nDF_INCLUDE=0\n"
                                  "[RB_ONE]\nDISP_NAME=Bee One\nRACE=RB\nBMP_IMAGE=rb_one\n"
                                  "[RC_ONE]\nDISP_NAME=Cee One\nRACE=RC\nBMP_IMAGE=rc_one\n"
                                  "[ORPHAN]\nDISP_NAME=Orphan\nRACE=XX\nBMP_IMAGE=orphan\n"
                                  "[RD_ONE]\nDISP_NAME=Dee One\nRACE=RD\nBMP_IMAGE=rd_one\n");
    f.WriteText("data/weapons.kvl", "[CANNON]\nDisplay=Autocannon\n[DART]\nDisplay=Homing dart\n");
    for (const char* ship : {"tfg_two", "rb_one", "rc_one", "orphan", "rd_one", "ext_one"}) {
        f.WriteBitmap(std::string("ships/") + ship + ".img", 30, 20, kShipColor);
    }
    f.WriteBitmap("ships/tfg_one.img", 86, 40, kShipColor); // fitted into 43 x 43: 43 x 20
    f.WriteBitmap("ships/other_one.img", 10, 10, 0x0000FF);

    std::string races;
    for (const char* race : {"TFG", "RB", "RC", "RD", "LONELY"}) {
        const std::string key = race;
        races += "[" + key + "]\nDISPLAY_NAME=" + key + " people\nFULL_BMP=logo_" + key + "\nPROF=prof_" +
                 key + "\nR_HOMEWROLD=" + key + " Base\nSPECIES=" + key +
                 "ian\nCLASS=Traders\nS_HOMEWROLD=" + key + " Prime\nGOVERNMENT=Council\n";
        f.WriteBitmap("graphics/logo_" + key + "_small.img", 50, 46, kRaceColor);
        f.WriteBitmap("graphics/logo_" + key + ".img", 200, 200, kRaceColor);
        f.WriteBitmap("graphics/prof_" + key + ".img", 20, 30, 0x505050);
    }
    f.WriteText("data/races.kvl", races);

    f.WriteText("data/add-ons/add-ons.kvl", "[EXT]\nNAME=Extension\nPREFIX=ext_\n");
    f.WriteText("data/add-ons/ext_ships.kvl",
                "[EXT_ONE]\nDISP_NAME=Ext One\nRACE=EXT\nBMP_IMAGE=ext_one\n"
                "[TFG_ONE]\nDISP_NAME=Other One\nRACE=TFG\nBMP_IMAGE=other_one\n");
    f.WriteText("data/add-ons/ext_races.kvl", "[EXT]\nDISPLAY_NAME=Ext people\nFULL_BMP=logo_EXT\n");
    f.WriteBitmap("graphics/logo_EXT_small.img", 50, 46, kRaceColor);
    f.WriteBitmap("graphics/logo_EXT.img", 200, 200, kRaceColor);
    f.WriteBitmap("graphics/na.img", 20, 30, 0x606060); // EXT has no portrait of its own
}

// The indices above.
namespace df {
inline constexpr int P0 = 0, NOPLANET = 5;
inline constexpr int TFG_ONE = 6, TFG_TWO = 7, RB_ONE = 8, RC_ONE = 9, ORPHAN = 10, RD_ONE = 11;
inline constexpr int TFG = 12, RB = 13, RC = 14, RD = 15, LONELY = 16;
inline constexpr int EXT_ONE = 17, TFG_ONE_EXT = 18, EXT = 19;
} // namespace df

class DogfightFixture {
public:
    ShellFixture f;

    TDogfight& D() { return *f.Form().Dogfight; }
    TScreenObject& Object(int index) { return D().Objects.Object(index); }

    // Clicks the middle of a button, then lets its flash run out.
    void Press(std::string_view name) {
        const TButton& b = D().ButtonByName(name);
        f.Click(b.X + b.Width / 2, b.Y + b.Height / 2);
        D().ButtonByName(name).Flash = 0;
    }
};

} // namespace zt::test
