// "outcome.kvl" as the campaign reads it after a battle: the input is the file, applied to a campaign
// whose set-up at a star with an enemy starbase has ships of both sides committed. Every group left in
// any fleet is of a class the campaign knows and holds no negative count, every slot is empty afterwards,
// and an outcome the campaign cannot use gives the committed ships back.

#include "common/IniFile.h"
#include "fuzz/FuzzSupport.h"
#include "game/campaign/ztGameMain.h"
#include "game/core/Screens.h"
#include "tests/support/CampaignFiles.h"
#include "tests/support/FakeMainForm.h"
#include "tests/support/GamePartsFixture.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

using zt::fuzz::Require;

zt::test::GamePartsFixture& Parts() {
    static zt::test::GamePartsFixture parts;
    static const bool written = [] {
        zt::test::CampaignPlan plan;
        plan.ships = {{"SCOUT", "#NONE"}, {"CRUISER", "#NONE"}, {"KEEP", "#NONE"}};
        plan.races = {{"SES", "#NONE"}, {"RB", "#NONE"}};
        plan.shipsData += "[KEEP]\nDISP_NAME=Keep\nSTRUCTURE=300\nCREW=40\nSTARBASE=1\n";
        plan.racesData += "[RB]\nDISPLAY_NAME=Beta\nSHORT_NAME=Beta\nFULL_BMP=logo_rb\n";
        plan.locations = {{"Sol", 100, 100, 0, 0, 0, "RB", {}, "STARBASE=KEEP\n"}};
        plan.fleets = {{"Player", "Sol", 0, 0, "SES", {"SCOUT;2;0;0;", "CRUISER;1;0;0;"}, "RU=100\n"},
                       {"Raiders", "Sol", 0, 0, "RB", {"CRUISER;2;0;0;"}, ""}};
        plan.mapTail = "[RELATIONS]\nSES=80\nRB=10\nNONE=50\n";
        zt::test::WriteCampaign(parts, "camp", plan);
        return true;
    }();
    (void)written;
    return parts;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    (void)Parts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    zt::test::GamePartsFixture& parts = Parts();
    const zt::fuzz::QuietStderr quiet; // the reporter logs every error
    zt::test::FakeMainForm form;
    zt::TGameMain g(parts.Parts, form, "camp\\", "", "Fuzz");
    g.SelectLocation("Sol");
    g.SelFleet = 1;
    g.StartCombatSetup();
    Require(g.AssignBattleSlot(g.PlayerFlagship, 0, true), "the flagship cannot be committed");
    Require(g.AssignBattleSlot(g.PlayerSupport1, 1, true), "a support cannot be committed");
    Require(g.AssignBattleSlot(g.EnemyFlagship, 1, false), "the enemy starbase cannot be committed");
    Require(g.AssignBattleSlot(g.EnemySupport1, 0, false), "an enemy support cannot be committed");
    parts.WriteText("outcome.kvl", std::string_view(reinterpret_cast<const char*>(data), size));

    g.ApplyBattleOutcome(false);

    for (int f = 0; f < g.Fleets.Count(); ++f) {
        const zt::TFleet& fleet = g.Fleet(f);
        for (int i = 0; i < fleet.Ships.Count(); ++i) {
            Require(g.ShipInfos.Contains(fleet.Ship(i).ShipClass), "a group of a class the campaign lacks",
                    fleet.Ship(i).ShipClass);
            Require(fleet.Ship(i).Count >= 0, "a group with a negative count");
        }
    }
    for (int32_t slot : {g.PlayerFlagship, g.PlayerSupport1, g.PlayerSupport2, g.EnemyFlagship,
                         g.EnemySupport1, g.EnemySupport2}) {
        Require(slot == -1, "a slot still holds a ship");
    }
    const zt::IniFile outcome =
        zt::IniFile::FromText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!outcome.SectionExists("OUTCOME")) {
        Require(g.Fleet(0).TotalShips() == 3, "a missing outcome lost the player's ships");
        Require(form.CampaignView == zt::CampaignView::CombatSetup, "a missing outcome closed the set-up");
    }
    return 0;
}
