#pragma once

// The campaign of the trade, fleet, logistics and database tests: the player's fleet and a trader of
// the race VOR at Sol, the trader's terms, a class with full figures and weapons, and the controller's
// own operations (not the recording ones) drawing on the measuring canvas.

#include "tests/campaign/ScreenFixture.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zt::test {

class EconomyTest : public DrawTest {
protected:
    EconomyTest() {
        plan.ships = {{"SCOUT", "#NONE"}, {"CRUISER", "#NONE"}, {"HAULER", "#NONE"}};
        plan.shipsData = "[SCOUT]\nDISP_NAME=Scout\nSTRUCTURE=20\nCREW=8\nMAX_SPEED=250\nWEAPON1=GUN\n"
                         "WEAPON2=EMPTY\nBMP_IMAGE=scout\n"
                         "[CRUISER]\nDISP_NAME=Cruiser\nSTRUCTURE=90\nCREW=40\nMAX_SPEED=340\nWEAPON1=GUN\n"
                         "WEAPON2=TURRET\nBMP_IMAGE=cruiser\n"
                         "[HAULER]\nDISP_NAME=Hauler\nSTRUCTURE=100\nCREW=12\nENERGY=30\nTURN_RATE=4\n"
                         "MAX_SPEED=150\nENERGY_R=35\nTHRUSTERS=125\nWEAPON1=GUN\nWEAPON2=TURRET\n"
                         "BMP_IMAGE=hauler\n";
        plan.weapons = {{"GUN", "#NONE"}, {"TURRET", "#NONE"}};
        plan.weaponsData =
            "[GUN]\nDisplay=Rail Gun\nPrimalDamage=4\nReloadTime=6\nEnergyUsage=2\nLifeSpan=40\n"
            "[TURRET]\nDisplay=Point Turret\nTurret=1\nWeaponArc=90\nAIDriven=1\n";
        plan.fleets = {{"Player", "Sol", 0, 0, "SES", {"HAULER;1;150;12;", "SCOUT;1;20;8;"}, "RU=0\n"},
                       {"Hauler", "Sol", 0, 0, "VOR", {"SCOUT;2;20;8;"}, "CMDR=Nobody\n"}};
        plan.trade = "[VOR]\nBUY_FUEL=25\nSELL_FUEL=30\nSELL_CREW=10\nBUY_SHIP_VAL=20\nACTIVE=1\n"
                     "BLUEPRINTS=1\nBLUEPRINT1=HAULER;100;\nSHIPS=1\nSHIP1=HAULER;300;\n";
    }

    std::unique_ptr<TGameMain> Make() {
        WriteCampaign(parts, "camp", plan);
        auto campaign = std::make_unique<TGameMain>(screen, form, "camp\\", "", "Test");
        canvas.Clear();
        return campaign;
    }

    // The picture of that name as a shown entry holds it: loaded and not emptied.
    bool Shows(const std::string& name) const {
        const int i = parts.DXImageListMG.IndexOf(name);
        return i >= 0 && parts.DXImageListMG[static_cast<size_t>(i)].Width() > 0;
    }
    // The outlines drawn in the cursor's colour, as (left, top, right, bottom).
    std::vector<std::array<int, 4>> CursorBoxes() const {
        std::vector<std::array<int, 4>> boxes;
        for (const CanvasCall* call : Calls("Rectangle")) {
            if (call->pen.color == kGrey && call->brush.style == BrushStyle::Clear) {
                boxes.push_back({call->args[0], call->args[1], call->args[2], call->args[3]});
            }
        }
        return boxes;
    }
};

} // namespace zt::test
