#pragma once

// A campaign with a battle to fight: the player's fleet "Player" (race SES) and the hostile "Raiders"
// (race RB) at the star "Sol", a starbase location "Fort" of race RB with the starbase class KEEP, and
// the pictures, logos and planets file a launched battle loads.

#include "game/core/Screens.h"
#include "tests/campaign/CampaignFixture.h"

#include <string>

namespace zt::test {

class CombatTest : public CampaignTest {
protected:
    CombatTest() {
        parts.WriteStartupFiles();
        parts.LoadStartupLists();
        plan.ships = {{"ALPHA", "#NONE"}, {"BETA", "#NONE"}, {"KEEP", "#NONE"}};
        plan.races = {{"SES", "#NONE"}, {"RB", "#NONE"}};
        plan.shipsData = "[ALPHA]\nDISP_NAME=Alpha Cutter\nBMP_IMAGE=alpha\nSTRUCTURE=100\nCREW=20\n"
                         "MAX_SPEED=300\nWEAPON1=EMPTY\nWEAPON2=EMPTY\n"
                         "[BETA]\nDISP_NAME=Beta Lancer\nBMP_IMAGE=beta\nSTRUCTURE=80\nCREW=10\n"
                         "MAX_SPEED=400\nWEAPON1=EMPTY\nWEAPON2=EMPTY\n"
                         "[KEEP]\nDISP_NAME=Keep\nBMP_IMAGE=keep\nSTRUCTURE=900\nCREW=40\nSTARBASE=1\n"
                         "WEAPON1=EMPTY\nWEAPON2=EMPTY\n";
        plan.racesData = "[SES]\nDISPLAY_NAME=Service\nSHORT_NAME=Service\nFULL_BMP=logo_ses\n"
                         "[RB]\nDISPLAY_NAME=Beta Swarm\nSHORT_NAME=Swarm\nFULL_BMP=logo_rb\n";
        plan.locations = {{"Sol", 100, 100, 0, 0, 0, "SES", {"Rock;0;10;0;1;1;;;"}, "ASTEROIDS=2\n"},
                          {"Fort", 300, 200, 1, 0, 0, "RB", {}, "STARBASE=KEEP\n"}};
        plan.fleets = {{"Player", "Sol", 0, 0, "SES", {"ALPHA;3;0;0;"}, "RU=100\nCREW=10\n"},
                       {"Raiders", "Sol", 0, 0, "RB", {"BETA;2;0;0;"}, ""}};
        plan.mapTail = "[RELATIONS]\nSES=80\nRB=10\nNONE=50\n";
        parts.WriteBitmap("ships/alpha.img", 30, 30, 0x00C000);
        parts.WriteBitmap("ships/beta.img", 30, 24, 0xC00000);
        parts.WriteBitmap("ships/keep.img", 60, 60, 0x406080);
        for (const char* logo : {"logo_ses", "logo_rb"}) {
            parts.WriteBitmap(std::string("graphics/") + logo + ".img", 20, 20, 0x808080);
        }
        parts.WriteText("data/planets.kvl", "[Rocky]\nPLANET_BMP=rocky\nGRAVITY=9\n"
                                            "[Icy]\nPLANET_BMP=icy\nGRAVITY=4\n"
                                            "[NOPLANET]\nPLANET_BMP=NOPLANET\nGRAVITY=0\n");
        parts.WriteBitmap("graphics/rocky.img", 40, 40, 0x604020);
        parts.WriteBitmap("graphics/icy.img", 40, 40, 0xC0C0FF);
    }

    // The campaign made from the plan with the set-up opened against the fleet at Sol of that name.
    std::unique_ptr<TGameMain> Open(const std::string& location = "Sol",
                                    const std::string& enemy = "Raiders") {
        auto g = Create();
        g->SelectLocation(location);
        g->SelFleet = g->Fleets.IndexOf(enemy);
        g->StartCombatSetup();
        return g;
    }

    void WriteOutcome(const std::string& text) const { parts.WriteText("outcome.kvl", text); }
};

} // namespace zt::test
