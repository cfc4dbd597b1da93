// The tutorial of the built game folder played on the whole main form as a player plays it: from the
// new-campaign list through its events, dialogs, landings and battles to the victory screen, with a
// save and a load on the way after which the loaded game goes on to the same victory; and a short
// road on which every ship is lost to the Brood Host and "DEATH" ends the campaign.

#include "tests/integration/PlayPath.h"

#include "game/campaign/ztGameMain.h"
#include "game/core/Screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>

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
};

bool Has(PlayDriver& d, std::string_view state) {
    return d.Game().States.IndexOf(state) >= 0;
}

const TFleet& Player(PlayDriver& d) {
    return d.Game().Fleet(0);
}

// Whether a screen of an event that ends the campaign was shown and closed.
bool Ended(const PlayDriver& d) {
    return std::any_of(d.Seen.begin(), d.Seen.end(),
                       [](const std::string& s) { return s.starts_with("last event: "); });
}

// Answers these responses wherever they are offered, the first of the list that a section offers.
void Say(PlayDriver& d, std::vector<std::string> responses) {
    d.Choose.respond = PlayDriver::Prefer(std::move(responses));
}

// To a fleet: to its location, or after it when it is in open space (the chase ends in the encounter
// menu, whose hail the choices give); then its dialog from the side panel when it is here.
void MeetFleet(PlayDriver& d, const std::string& fleet) {
    const auto here = [&] {
        const int at = d.Game().FindFleetLocation(0);
        return at >= 0 && d.Game().Location(at).FleetNames.IndexOf(fleet) >= 0;
    };
    auto hailed = std::make_shared<bool>(false);
    d.Choose.meet = [hailed, fleet](const std::string& met) {
        *hailed = *hailed || met == fleet;
        return met == fleet ? PlayDriver::Meet::Hail : PlayDriver::Meet::Attack;
    };
    for (int leg = 0; leg < 5 && !*hailed && !here(); ++leg) {
        const TFleet& target = d.Game().FleetByName(fleet);
        const std::string to = target.System.empty() ? fleet : target.System;
        if (!d.TryPickCourse(to)) {
            continue;
        }
        EXPECT_TRUE(d.PlayUntil([&] { return *hailed || here() || d.Game().Fleet(0).System == to; }));
    }
    if (!*hailed) {
        d.Hail(fleet);
    }
    d.Choose.meet = [](const std::string&) { return PlayDriver::Meet::Attack; };
}

// A course to the location, played until the fleet is there (what comes on the way answered).
void Fly(PlayDriver& d, const std::string& location) {
    EXPECT_TRUE(d.FlyTo(location)) << "the fleet reaches " << location;
}

// The winning road, up to where it is saved.
std::vector<PlayStage> BeforeTheSave() {
    return {
        {"new campaign: the orders, then Lt Vell at Gatehold",
         [](PlayDriver& d) {
             d.LeaveIntro();
             d.StartNewCampaign();
             Say(d, {"Open the landing bays."});
             Fly(d, "Gatehold");
         },
         PlayExpect()
             .Logs({"Fly to Gatehold and hear Lt Vell=1", "Hail Director Maelis on Haven=0",
                    "Learn landing and mining from Lt Vell=1"})
             .States({"ORDERS"})
             .Relations({{"SES", 90}, {"DRN", 60}, {"KTH", 60}, {"VRK", 20}})
             .At("Gatehold")
             .And([](PlayDriver& d) { EXPECT_TRUE(d.Game().CanLand && d.Game().CanMine); })},
        {"Director Maelis hailed on Haven: crew lent, the shipyard charter",
         [](PlayDriver& d) {
             Say(d, {"Can we help the colony first?", "Take two of ours.", "We will find them."});
             d.OpenPlanet("Haven");
             d.HailPlanet();
         },
         PlayExpect()
             .Logs({"Hail Director Maelis on Haven=1", "Lend two crew to the colony=1",
                    "Search Ossuary at Merrow for the survey team=0",
                    "Take the shipyard charter from Maelis=1"})
             .States({"ORDERS", "MET_MAELIS"})
             .Relations({{"SES", 98}})
             .At("Gatehold")
             .And([](PlayDriver& d) {
                 EXPECT_EQ(Player(d).Crew, 38); // two lent, ten with the charter
                 EXPECT_TRUE(d.Game().CanBuild && d.Game().CanRecycle);
             })},
        {"Ashfall mined for its 123 RU",
         [](PlayDriver& d) {
             d.OpenPlanet("Ashfall");
             d.Mine();
         },
         PlayExpect().At("Gatehold").And([](PlayDriver& d) { EXPECT_EQ(Player(d).RU, 723); })},
        {"the shipyard charter used: a Pathfinder built and scrapped",
         [](PlayDriver& d) {
             const int before = Player(d).TotalShips();
             d.OpenLogistics();
             // A new Pathfinder is a group of its own, the last of its class, which the scrap takes (a
             // scrap takes a whole group).
             d.Build("SES_PATHFINDER");
             d.Scrap("SES_PATHFINDER");
             d.CloseWindow();
             EXPECT_EQ(Player(d).TotalShips(), before);
         },
         PlayExpect().Logs({"A Pathfinder was lost=1"}).At("Gatehold")},
        {"the raid on Gatehold Station beaten off",
         [](PlayDriver& d) {
             Fly(d, "Gatehold Station");
             EXPECT_TRUE(d.PlayUntil([&] { return d.Game().Fleets.IndexOf("Brood Scout") < 0; }));
         },
         PlayExpect()
             .Logs({"Drive the raider from Gatehold Station=1", "Hunt the Brood Outrider in open space=0"})
             .States({"ORDERS", "MET_MAELIS"})
             .Gone({"Brood Scout"})
             .Relations({{"VRK", 15}})
             .At("Gatehold Station")},
    };
}

std::vector<PlayStage> AfterTheSave() {
    return {
        {"the Brood Outrider hunted down in open space",
         [](PlayDriver& d) {
             // It flies to its point first and waits there.
             EXPECT_TRUE(d.PlayUntil([&] {
                 const TFleet& outrider = d.Game().FleetByName("Brood Outrider");
                 return outrider.System.empty() && outrider.DX == -1;
             }));
             d.PickCourse("Brood Outrider");
             EXPECT_TRUE(d.PlayUntil([&] { return d.Game().Fleets.IndexOf("Brood Outrider") < 0; }));
         },
         PlayExpect()
             .Logs({"Hunt the Brood Outrider in open space=1", "Leave the Gatehold beacon behind=1"})
             .Gone({"Brood Outrider"})},
        {"the Wayfarer found and joined",
         [](PlayDriver& d) {
             Say(d, {"Join the flotilla, Wayfarer."});
             const int before = Player(d).TotalShips();
             MeetFleet(d, "Wayfarer");
             EXPECT_EQ(Player(d).TotalShips(), before + 2) << "the Wayfarer's two ships join";
         },
         PlayExpect()
             .Logs({"Find the courier Wayfarer west of Merrow=1"})
             .Gone({"Wayfarer"})
             .Relations({{"SES", 100}})},
        {"Ossuary searched at Merrow: the Lattice Key and Dr Orlen Vey",
         [](PlayDriver& d) {
             Fly(d, "Merrow");
             d.OpenPlanet("Ossuary");
             d.Land();
         },
         PlayExpect()
             .Logs({"Search Ossuary at Merrow for the survey team=1", "Dr Orlen Vey rescued=1",
                    "Find Broker Orrun at Tarn=0"})
             .At("Merrow")
             .And([](PlayDriver& d) {
                 EXPECT_TRUE(Has(d, "HAS_KEY"));
                 EXPECT_GE(Player(d).Vips.IndexOf("Dr Orlen Vey"), 0);
                 EXPECT_GE(Player(d).Devices.IndexOf("Lattice Key"), 0);
             })},
        {"Broker Orrun at Tarn: the rift's charts and a Ram at a friend's price",
         [](PlayDriver& d) {
             Fly(d, "Tarn");
             Say(d, {"What do you know of the rift?", "Sell me the charts for 200 RU.",
                     "A friend's price, then."});
             // The friend's price puts the Ram second on the list, after the Shard.
             d.Choose.trade = [](PlayDriver& d) {
                 d.Tick();
                 d.ClickButton("trade_ship_scroll_down1");
                 d.Tick();
                 d.ClickButton("trade_ship_buy");
                 d.Tick();
                 // Fuel for the far side of the rift, where nobody sells it on the way.
                 for (int i = 0; i < 4; ++i) {
                     d.ClickButton("trade_buy_fuel");
                     d.Tick();
                 }
                 d.CloseWindow();
             };
             MeetFleet(d, "Orrun Caravan");
             d.Choose.trade = nullptr;
         },
         PlayExpect()
             .Logs({"Enter Drennic space=1", "Meet the Drennic Combine=1", "Find Broker Orrun at Tarn=1",
                    "Ask Orrun about the Cassel Rift=1", "Buy the Kethari charts=1",
                    "Win a friends price from Orrun=1"})
             .Relations({{"DRN", 75}})
             .And([](PlayDriver& d) {
                 const TFleet& player = Player(d);
                 EXPECT_EQ(player.Ship(player.Ships.Count() - 1).ShipClass, "DRN_RAM");
             })},
        {"a free world hailed",
         [](PlayDriver& d) {
             Say(d, {"Farewell."});
             if (Player(d).System != "Tarn") {
                 Fly(d, "Tarn");
             }
             d.OpenPlanet("Tarn Market");
             d.HailPlanet();
         },
         PlayExpect().Logs({"Hail a world that no one rules=1"})},
        {"the Cassel Rift found at its point and jumped to the far side",
         [](PlayDriver& d) {
             d.PickPoint(800, 700);
             EXPECT_TRUE(d.PlayUntil([&] { return Player(d).X == 800 && Player(d).Y == 700; }));
             EXPECT_TRUE(d.Game().LocationByName("Cassel Rift").Known);
             EXPECT_TRUE(d.Game().LocationByName("Farside Rift").Known);
             d.PickCourse("Cassel Rift");
             EXPECT_TRUE(d.PlayUntil([&] { return Player(d).System == "Farside Rift"; })) << "the jump";
         },
         PlayExpect()
             .Logs({"Fly to the Cassel Rift near X 800 Y 700=1",
                    "Find Envoy Sahrimel on Choir Spire at Lumen=0"})
             .At("Farside Rift")},
        {"Envoy Sahrimel on Choir Spire takes the key and comes aboard",
         [](PlayDriver& d) {
             Fly(d, "Lumen");
             Say(d, {"We carry the Lattice Key.", "Come aboard, Envoy."});
             d.OpenPlanet("Choir Spire");
             d.HailPlanet();
         },
         PlayExpect()
             .Logs({"Find Envoy Sahrimel on Choir Spire at Lumen=1", "Give the Lattice Key to the envoy=1",
                    "Carry the envoy to Concord=0", "Destroy the Skaa War Band=0"})
             .And([](PlayDriver& d) {
                 EXPECT_TRUE(Has(d, "ENVOY_MET"));
                 EXPECT_TRUE(Has(d, "ENVOY_ABOARD"));
                 EXPECT_LT(Player(d).Devices.IndexOf("Lattice Key"), 0);
                 EXPECT_GE(Player(d).Vips.IndexOf("Envoy Sahrimel"), 0);
                 EXPECT_EQ(d.Game().FleetByName("Skaa War Band").DSystem, "Concord");
                 EXPECT_EQ(d.Game().RelationOf("KTH"), 85);
             })},
        {"the envoy carried to Concord, the war band destroyed: the victory screen closes to the main menu",
         [](PlayDriver& d) {
             Fly(d, "Concord");
             EXPECT_TRUE(d.PlayUntil([&] { return d.Game().GameOver; }));
             EXPECT_EQ(d.Screen(), Screen::MainMenu);
         },
         PlayExpect()
             .Logs({"Carry the envoy to Concord=1", "Destroy the Skaa War Band=1",
                    "Hold the summit at Concord=1"})
             .States({"ORDERS", "MET_MAELIS", "HAS_KEY", "ENVOY_MET", "AT_SUMMIT", "ENVOY_DELIVERED",
                      "WARBAND_DEAD"})
             .Gone({"Skaa War Band", "Brood Host"})
             .Relations({{"SES", 100}, {"KTH", 95}, {"VRK", 10}})
             .And([](PlayDriver& d) {
                 EXPECT_TRUE(Has(d, "ENVOY_DELIVERED"));
                 EXPECT_TRUE(Ended(d)) << "the last event's screen";
                 int open = 0;
                 for (int i = 0; i < d.Game().Logs.Count(); ++i) {
                     open += d.Game().Logs.ValueFromIndex(i) == "0" ? 1 : 0;
                 }
                 EXPECT_EQ(open, 0) << "every step done";
                 EXPECT_GE(d.Game().Logs.Count(), 15);
             })},
    };
}

TEST_F(TutorialPlayTest, FromTheNewCampaignListThroughASaveAndALoadToTheVictory) {
    std::vector<PlayStage> path = BeforeTheSave();
    path.push_back(
        {"saved into the second slot and loaded again",
         [](PlayDriver& d) {
             d.SaveIntoRow(1);
             d.LoadFromRow(1);
         },
         PlayExpect()
             .Logs({"Drive the raider from Gatehold Station=1", "Hunt the Brood Outrider in open space=0"})
             .States({"ORDERS", "MET_MAELIS"})
             .Gone({"Brood Scout"})
             .At("Gatehold Station")});
    const std::vector<PlayStage> after = AfterTheSave();
    path.insert(path.end(), after.begin(), after.end());
    PlayPath(d, f, path);
    std::cout << Story(d) << d.Frames << " frames, " << d.Battles << " battles\n";
}

TEST_F(TutorialPlayTest, LosingEveryShipToTheBroodHostEndsTheCampaignInDeath) {
    const std::vector<PlayStage> path = {
        {"new campaign",
         [](PlayDriver& d) {
             d.LeaveIntro();
             d.StartNewCampaign();
         },
         PlayExpect()
             .Logs({"Fly to Gatehold and hear Lt Vell=0"})
             .States({"ORDERS"})
             .Fleets({"Lodestar", "Wayfarer", "Orrun Caravan", "Brood Host"})
             .Relations({{"SES", 90}, {"DRN", 60}, {"KTH", 60}, {"VRK", 20}})
             .At("Gatehold Station")},
        {"every ship lost at Fallen Watch, one battle after another",
         [](PlayDriver& d) {
             d.Choose.pilots = PlayDriver::Pilots::Idle;
             d.PickCourse("Fallen Watch");
             EXPECT_TRUE(d.PlayUntil([&] { return d.Game().GameOver; }, 400000));
             EXPECT_EQ(d.Screen(), Screen::MainMenu);
         },
         PlayExpect()
             .Logs({"The flotilla is lost=1"})
             .Fleets({"Brood Host"})
             .Relations({{"VRK", 30}})
             .And([](PlayDriver& d) {
                 EXPECT_EQ(Player(d).TotalShips(), 0);
                 EXPECT_EQ(Player(d).RU, 0);
                 EXPECT_GE(d.Battles, 2) << "the set-up stays open between the battles";
                 EXPECT_TRUE(Ended(d)) << "the last event's screen";
             })},
    };
    PlayPath(d, f, path);
    std::cout << Story(d) << d.Frames << " frames, " << d.Battles << " battles\n";
}

} // namespace
} // namespace zt::test
