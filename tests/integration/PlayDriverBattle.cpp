// The combat set-up and its battles as the player fights them: ships committed by the set-up's buttons,
// the launch, the autopilot key, and the results closed with Escape.
#include "tests/integration/PlayDriver.h"

#include "common/VirtualKeys.h"
#include "game/campaign/ztGameMain.h"
#include "game/combat/ztMelee.h"
#include "game/core/Screens.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zt::test {

namespace {

// Player 1's autopilot input state.
constexpr int kAutopilot = 19;
constexpr int kBattleFrames = 60000;

} // namespace

int PlayDriver::MoveCursorTo(int group) {
    for (int step = 0; step < 40 && Game().ShipCursor != group; ++step) {
        ClickButton(Game().ShipCursor < group ? "combat_scroll_down" : "combat_scroll_up");
    }
    return Game().ShipCursor;
}

void PlayDriver::FightOut() {
    for (int round = 0; round < 30 && Screen() == Screen::Campaign && View() == CampaignView::CombatSetup;
         ++round) {
        Tick(); // the set-up draws: the ratio's buttons and the enemy's line-up
        TGameMain& g = Game();
        int32_t* slots[] = {&g.PlayerFlagship, &g.PlayerSupport1, &g.PlayerSupport2};
        const int allowed = std::min(Choose.ships, 3);
        for (int k = 0; k < allowed; ++k) {
            const std::string plus = "Plus" + std::to_string(k + 1);
            if (g.ButtonByName(plus).Alpha <= 100 || *slots[k] >= 0) {
                continue;
            }
            // The sturdiest class with a ship and a crew left goes first.
            const TFleet& player = g.Fleet(0);
            int best = -1;
            for (int i = 0; i < player.Ships.Count(); ++i) {
                const TShip& s = player.Ship(i);
                if (s.Count > 0 && s.Crew > 0 &&
                    (best < 0 || g.ShipInfoByName(s.ShipClass).Structure >
                                     g.ShipInfoByName(player.Ship(best).ShipClass).Structure)) {
                    best = i;
                }
            }
            if (best < 0) {
                break;
            }
            if (MoveCursorTo(best) != best) {
                ADD_FAILURE() << "the set-up's cursor does not reach group " << best;
                return;
            }
            ClickButton(plus);
            Tick();
        }
        ASSERT_GE(g.PlayerFlagship, 0) << "no ship can be committed";
        ClickButton("launch");
        ASSERT_EQ(Screen(), Screen::Battle) << "the launch starts the battle";
        FightBattle();
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

void PlayDriver::FightBattle() {
    ++Battles;
    ASSERT_TRUE(Form().Melee);
    Key(vk::Space); // leaves the intro
    TMelee& melee = *Form().Melee;
    ASSERT_EQ(melee.Phase, 1);
    if (Choose.pilots == Pilots::Computer) {
        // The player's autopilot key, held for a frame.
        InputStates& input = f_.Input;
        input.SetActive(true);
        const int key = input.Key(kAutopilot, 0);
        input.KeyDown(key);
        Tick();
        input.KeyUp(key);
        ASSERT_TRUE(melee.Objects[melee.Flagship(1)].ComputerPiloted) << "the autopilot flies the flagship";
    }
    int frames = 0;
    for (; frames < kBattleFrames && melee.Phase != 2; ++frames) {
        Tick();
    }
    ASSERT_EQ(melee.Phase, 2) << "the battle ends within " << kBattleFrames << " frames";
    Seen.push_back("battle " + std::to_string(Battles) + ": side " + std::to_string(melee.Winner) +
                   " wins after " + std::to_string(frames) + " frames");
    Key(vk::Escape);
    ASSERT_EQ(Screen(), Screen::Campaign);
}

} // namespace zt::test
