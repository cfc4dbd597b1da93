// The tutorial of the built game folder played on the whole main form as a player plays it: from the
// new-campaign list through its events, encounters and battles to its end, with a save and a load on
// the way; and a short road on which every ship is lost and "DEATH" ends the campaign.

#include "tests/integration/PlayPath.h"

#include "game/campaign/ztGameMain.h"
#include "game/core/Screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace zt::test {
namespace {

// Every battle draws from this seed (the campaign's own draws run on from it too).
constexpr uint64_t kSeed = 2292;

class TutorialPlayTest : public ::testing::Test {
protected:
    ShellFixture f;
    PlayDriver d{f};

    void SetUp() override {
        f.CopyBuiltGameFolder();
        f.UseText();
        f.Start();
        f.Form().Random.ForceSeed(kSeed);
        ASSERT_TRUE(f.Errors.Reports().empty()) << f.Errors.Reports().front();
    }

    bool Logged(std::string_view name) { return d.Game().Logs.IndexOfName(name) >= 0; }
};

const std::vector<std::pair<std::string, int>> kStartRelations = {{"SES", 90}, {"VRK", 20}, {"DRN", 60}};

// The road to the Brood at Merrow: the fleet's fuel runs short on the way, and the second day's supply
// drop fills it.
std::vector<PlayStage> ToMerrow() {
    return {
        {"new campaign",
         [](PlayDriver& d) {
             d.LeaveIntro();
             d.StartNewCampaign();
         },
         PlayExpect()
             .Fleets({"Vanguard", "Wayfarer", "Brood Raiders", "Drennic Hauler"})
             .Relations(kStartRelations)
             .At("Gatehold")
             .And([](PlayDriver& d) { EXPECT_EQ(d.Game().Fleet(0).Fuel, 100); })},
        {"the supply drop of the second day, in flight",
         [](PlayDriver& d) {
             d.PickCourse("Merrow");
             EXPECT_TRUE(d.PlayUntil([&] { return d.Game().Logs.IndexOfName("Supply drop") >= 0; }));
         },
         PlayExpect()
             .Logs({"Supply drop=done"})
             .Fleets({"Brood Raiders"})
             .Relations(kStartRelations)
             .At("-")
             .And([](PlayDriver& d) {
                 EXPECT_GE(d.Game().Fleet(0).Fuel, 300);
                 EXPECT_EQ(d.Game().Fleet(0).DSystem, "Merrow");
             })},
    };
}

TEST_F(TutorialPlayTest, FromTheNewCampaignListThroughASaveAndALoadToTheEnd) {
    std::vector<PlayStage> path = ToMerrow();
    path.push_back({"saved into the second slot and loaded again, still in flight",
                    [](PlayDriver& d) {
                        d.SaveIntoRow(1);
                        d.LoadFromRow(1);
                    },
                    PlayExpect()
                        .Logs({"Supply drop=done"})
                        .Fleets({"Brood Raiders"})
                        .Relations(kStartRelations)
                        .At("-")
                        .And([](PlayDriver& d) { EXPECT_EQ(d.Game().Fleet(0).DSystem, "Merrow"); })});
    path.push_back({"the Brood Raiders at Merrow hailed, and the fleet turns back to Gatehold",
                    [](PlayDriver& d) {
                        int met = 0;
                        d.Choose.meet = [&met](const std::string&) {
                            return ++met == 1 ? PlayDriver::Meet::Hail : PlayDriver::Meet::Leave;
                        };
                        d.Choose.leaveFor = "Gatehold";
                        d.Choose.respond = PlayDriver::Prefer({"We are leaving."});
                        EXPECT_TRUE(
                            d.PlayUntil([&] { return met >= 2 && d.Game().Fleet(0).System == "Gatehold"; }));
                    },
                    PlayExpect()
                        .Logs({"Supply drop=done"})
                        .Fleets({"Brood Raiders"})
                        .Relations({{"SES", 90}, {"VRK", 25}, {"DRN", 60}})
                        .At("Gatehold")
                        .And([](PlayDriver& d) { EXPECT_EQ(d.Battles, 0); })});
    path.push_back(
        {"the Wayfarer asked for a safe route",
         [](PlayDriver& d) {
             d.Choose.respond = PlayDriver::Prefer({"Do you know a safe route?", "Understood."});
             d.Hail("Wayfarer");
         },
         PlayExpect()
             .Logs({"Supply drop=done"})
             .Relations({{"SES", 91}, {"VRK", 25}, {"DRN", 60}})
             .At("Gatehold")
             .And([](PlayDriver& d) { EXPECT_TRUE(d.Game().LocationByName("Cold Reach").Known); })});
    path.push_back({"fuel bought from the Drennic hauler",
                    [](PlayDriver& d) { d.Trade("Drennic Hauler", {"trade_buy_fuel"}); },
                    PlayExpect()
                        .Logs({"Supply drop=done"})
                        .Relations({{"SES", 91}, {"VRK", 25}, {"DRN", 60}})
                        .At("Gatehold")
                        .And([](PlayDriver& d) { EXPECT_LT(d.Game().Fleet(0).RU, 500); })});
    path.push_back({"a landing party and a mining run on Ashfall",
                    [](PlayDriver& d) {
                        d.OpenPlanet("Ashfall");
                        d.Land();
                        d.OpenPlanet("Ashfall");
                        d.Mine();
                    },
                    PlayExpect()
                        .Logs({"Supply drop=done"})
                        .Relations({{"SES", 91}, {"VRK", 25}, {"DRN", 60}})
                        .At("Gatehold")
                        .And([](PlayDriver& d) {
                            const TFleet& player = d.Game().Fleet(0);
                            EXPECT_GE(player.Devices.IndexOf("Survey Beacon"), 0);
                            EXPECT_GE(player.Vips.IndexOf("Dr Orlen Vey"), 0);
                        })});
    path.push_back(
        {"back to the main menu", [](PlayDriver& d) { d.BackToMainMenu(); },
         PlayExpect().Logs({"Supply drop=done"}).Relations({{"SES", 91}, {"VRK", 25}, {"DRN", 60}})});
    PlayPath(d, f, path);
    std::cout << Story(d) << d.Frames << " frames\n";
}

TEST_F(TutorialPlayTest, LosingEveryShipEndsTheCampaignInDeath) {
    std::vector<PlayStage> path = ToMerrow();
    d.Choose.pilots = PlayDriver::Pilots::Idle;
    d.Choose.ships = 1;
    path.push_back({"every ship lost to the Brood at Merrow",
                    [](PlayDriver& d) {
                        EXPECT_TRUE(d.PlayUntil([&] { return d.Game().GameOver; }));
                        EXPECT_EQ(d.Screen(), Screen::MainMenu);
                    },
                    PlayExpect()
                        .Logs({"Supply drop=done"})
                        .Fleets({"Brood Raiders"})
                        .Relations(kStartRelations)
                        .And([](PlayDriver& d) {
                            EXPECT_EQ(d.Game().Fleet(0).TotalShips(), 0);
                            EXPECT_GE(d.Battles, 2) << "one ship at a time";
                            EXPECT_TRUE(std::any_of(d.Seen.begin(), d.Seen.end(), [](const std::string& s) {
                                return s.starts_with("last event: The last ship");
                            }));
                        })});
    PlayPath(d, f, path);
    std::cout << Story(d) << d.Frames << " frames\n";
}

} // namespace
} // namespace zt::test
