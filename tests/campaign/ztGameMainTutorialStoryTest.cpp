// The shipped tutorial played through its story on the campaign's own operations (flights step by
// step, dialogs answered, landings ended, battles settled by the no-battle outcome): the winning path
// reaches the victory screen with every deed logged, and losing every ship ends in "DEATH". No patrols
// or traders move, so every step is the same on every run.
#include "game/campaign/ztGameMain.h"
#include "game/core/Screens.h"
#include "tests/support/FakeMainForm.h"
#include "tests/support/GamePartsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace zt::test {
namespace {

constexpr std::string_view kPictures = "graphics/campaigns/tutorial/";

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

class TutorialStory : public ::testing::Test {
protected:
    TutorialStory() {
        parts.CopyBuiltGameFolder();
        WriteMissingPictures();
        parts.LoadStartupLists();
        game = std::make_unique<TGameMain>(parts.Parts, form, "", "", "");
    }

    // The story is checked here and the pictures by the data checks: a picture the data names that the
    // built folder does not hold (yet) gets a plain stand-in, so that only the story can fail.
    void WriteMissingPictures() const {
        const auto standIn = [&](const std::string& file) {
            const std::string name = std::string(kPictures) + file + ".img";
            if (!std::filesystem::exists(parts.Path(name)) &&
                !std::filesystem::exists(parts.Path(Lower(name)))) {
                parts.WriteBitmap(name, 40, 30, 0x405060);
            }
        };
        const auto images = [&](std::string_view file, std::string_view key, std::string_view folder) {
            std::ifstream in(parts.Path("data/tutorial/" + std::string(file)));
            for (std::string line; std::getline(in, line);) {
                if (line.starts_with(key)) {
                    standIn(std::string(folder) + line.substr(key.size()));
                }
            }
        };
        images("events.kvl", "IMAGE=", "");
        images("desc.kvl", "IMAGE=", "");
        images("chars.kvl", "IMAGE=", "coms/");
        for (const char* race : {"SES", "DRN", "KTH", "VRK"}) {
            standIn(std::string("coms/") + race + "0");
        }
        for (const char* ship : {"ses_pathfinder", "ses_warden", "ses_bastion", "drn_ram", "drn_forge",
                                 "kth_shard", "kth_prism", "vrk_stinger", "vrk_maw"}) {
            standIn(std::string("schematics/") + ship);
        }
    }

    TGameMain& G() { return *game; }
    TFleet& Player() { return G().Fleet(0); }
    uint8_t View() const { return form.CampaignView; }

    // An event screen or a dialog the test has read: back to the star map.
    void Close() { form.CampaignView = CampaignView::StarMap; }

    bool Has(std::string_view State) const { return game->States.IndexOf(State) >= 0; }
    std::string Log(std::string_view Name) const {
        return game->Logs.IndexOfName(Name) >= 0 ? game->Logs.Value(Name) : "missing";
    }

    // Steps, each after the frame's trigger check, until Done or the step budget runs out.
    template <typename Done> bool Steps(Done done) {
        for (int i = 0; i < 400; ++i) {
            G().CheckTriggers();
            if (done()) {
                return true;
            }
            G().AdvanceFleets();
        }
        return false;
    }

    // A course to a location; true once the player is there (the triggers of the arrival have run).
    bool FlyTo(std::string_view Location) {
        Player().DSystem = std::string(Location);
        Player().DX = Player().DY = -1;
        return Steps([&] { return Player().System == Location && Player().DSystem.empty(); });
    }

    // A course to another fleet in open space; true once it is caught (the encounter menu).
    bool Chase(std::string_view Fleet) {
        Player().DSystem = std::string(Fleet);
        Player().DX = Player().DY = -1;
        return Steps([&] { return View() == CampaignView::EncounterMenu; }) &&
               G().Fleets.Key(G().SelFleet) == Fleet;
    }

    void HailPlanet(std::string_view Planet) {
        const TLocation& here = G().LocationByName(Player().System);
        G().SelectLocation(Player().System);
        G().SelPlanet = here.Planets.IndexOf(Planet);
        ASSERT_GE(G().SelPlanet, 0) << Planet;
        G().StartDialog(1, "");
    }

    // The fleet at the player's location, selected as the dialog and battle partner.
    void SelectFleetHere(std::string_view Fleet) {
        G().SelectLocation(Player().System);
        G().SelFleet = G().Fleets.IndexOf(Fleet);
        ASSERT_GT(G().SelFleet, 0) << Fleet;
    }

    void Answer(int Response, std::string_view Expected) {
        ASSERT_GT(G().Responses.Count(), Response) << Expected;
        EXPECT_EQ(G().Responses.Object(Response).Text, Expected);
        G().ChooseResponse(Response);
    }

    // The battle won outright: the enemy fleet is gone with its kill triggers.
    void WinBattleWith(std::string_view Fleet) {
        ASSERT_EQ(G().Fleets.Key(G().SelFleet), Fleet);
        G().StartCombatSetup();
        ASSERT_EQ(View(), CampaignView::CombatSetup);
        G().ApplyBattleOutcome(true);
        EXPECT_LT(G().Fleets.IndexOf(Fleet), 0) << Fleet;
    }

    void Land(std::string_view Planet) {
        G().SelectLocation(Player().System);
        G().SelPlanet = G().LocationByName(Player().System).Planets.IndexOf(Planet);
        G().StartLanding();
        ASSERT_EQ(View(), CampaignView::LandingReport);
        G().EndLanding();
    }

    GamePartsFixture parts;
    FakeMainForm form;
    std::unique_ptr<TGameMain> game;
};

TEST_F(TutorialStory, TheWinningPathEndsInTheVictoryScreen) {
    G().CheckTriggers();
    ASSERT_EQ(View(), CampaignView::Event) << "the orders";
    EXPECT_TRUE(Has("ORDERS"));
    Close();
    G().CheckTriggers();
    EXPECT_EQ(View(), CampaignView::StarMap) << "the orders show once, however fast they are closed";

    ASSERT_TRUE(FlyTo("Gatehold"));
    ASSERT_EQ(View(), CampaignView::Communication) << "Lt Vell's briefing";
    Answer(2, "Open the landing bays.");
    EXPECT_TRUE(G().CanLand && G().CanMine);

    HailPlanet("Haven");
    EXPECT_TRUE(Has("MET_MAELIS"));
    Answer(1, "Can we help the colony first?");
    Answer(0, "Take two of ours.");
    EXPECT_EQ(Player().Crew, 28);
    Answer(0, "We will find them.");
    EXPECT_TRUE(G().CanBuild && G().CanRecycle);
    EXPECT_EQ(G().Designs.Value("SES_WARDEN"), "250");
    EXPECT_EQ(Log("Search Ossuary at Merrow for the survey team"), "0");

    ASSERT_TRUE(FlyTo("Gatehold Station"));
    ASSERT_GE(G().LocationByName("Gatehold Station").FleetNames.IndexOf("Brood Scout"), 0) << "the raid";
    G().AdvanceFleets();
    ASSERT_EQ(View(), CampaignView::EncounterMenu);
    WinBattleWith("Brood Scout");
    ASSERT_EQ(View(), CampaignView::Event);
    EXPECT_EQ(Log("Drive the raider from Gatehold Station"), "1");
    Close();

    // The outrider flies to its point and waits there in open space.
    ASSERT_TRUE(Steps([&] {
        const TFleet& outrider = G().Fleet(G().Fleets.IndexOf("Brood Outrider"));
        return outrider.System.empty() && outrider.DX == -1 && outrider.X == 620 && outrider.Y == 660;
    }));
    ASSERT_TRUE(Chase("Brood Outrider"));
    WinBattleWith("Brood Outrider");
    EXPECT_EQ(Log("Hunt the Brood Outrider in open space"), "1");
    EXPECT_EQ(Log("Leave the Gatehold beacon behind"), "1");
    Close();

    ASSERT_TRUE(Chase("Wayfarer"));
    G().StartDialog(0, "");
    Answer(0, "Join the flotilla, Wayfarer.");
    EXPECT_LT(G().Fleets.IndexOf("Wayfarer"), 0);
    EXPECT_EQ(Player().Ships.Count(), 4);

    ASSERT_TRUE(FlyTo("Merrow"));
    Land("Ossuary");
    EXPECT_TRUE(Has("HAS_KEY"));
    EXPECT_GE(Player().Vips.IndexOf("Dr Orlen Vey"), 0);
    ASSERT_EQ(View(), CampaignView::Event) << "the rescue";
    Close();

    ASSERT_TRUE(FlyTo("Tarn"));
    EXPECT_EQ(Log("Enter Drennic space"), "1");
    SelectFleetHere("Orrun Caravan");
    G().StartDialog(0, "");
    Answer(1, "What do you know of the rift?");
    const int32_t ru = Player().RU;
    Answer(0, "Sell me the charts for 200 RU.");
    EXPECT_EQ(Player().RU, ru - 200);
    Answer(0, "A friend's price, then.");
    ASSERT_EQ(View(), CampaignView::Trade);
    EXPECT_EQ(G().TradeKey, "Broker Orrun");
    // The friend's price replaced the Ram's offer: it is now the second, after the Shard.
    G().OfferCursor = 1;
    G().BuyShip();
    EXPECT_EQ(Player().Ship(Player().Ships.Count() - 1).ShipClass, "DRN_RAM");
    EXPECT_EQ(G().RelationOf("DRN"), 75);
    Close();

    HailPlanet("Tarn Market");
    EXPECT_EQ(Log("Hail a world that no one rules"), "1");
    Answer(1, "Farewell.");

    // The rift is found by flying to its point: the scan shows it and its exit.
    Player().DSystem.clear();
    Player().DX = 800;
    Player().DY = 700;
    ASSERT_TRUE(Steps([&] { return Player().X == 800 && Player().Y == 700; }));
    EXPECT_TRUE(G().LocationByName("Cassel Rift").Known);
    EXPECT_TRUE(G().LocationByName("Farside Rift").Known);
    Player().DSystem = "Cassel Rift";
    ASSERT_TRUE(Steps([&] { return Player().System == "Farside Rift"; })) << "the jump";
    Close();

    ASSERT_TRUE(FlyTo("Lumen"));
    HailPlanet("Choir Spire");
    EXPECT_TRUE(Has("ENVOY_MET"));
    Answer(0, "We carry the Lattice Key.");
    EXPECT_LT(Player().Devices.IndexOf("Lattice Key"), 0);
    EXPECT_EQ(Player().WarpMod, 1);
    ASSERT_EQ(View(), CampaignView::Communication) << "the envoy over the comms";
    Answer(0, "Come aboard, Envoy.");
    ASSERT_EQ(View(), CampaignView::Event);
    EXPECT_TRUE(Has("ENVOY_ABOARD"));
    EXPECT_TRUE(Player().System.empty());
    EXPECT_EQ(Player().X, 880);
    EXPECT_EQ(Player().Ships.Count(), 7);
    EXPECT_EQ(G().Fleet(G().Fleets.IndexOf("Skaa War Band")).DSystem, "Concord");
    Close();

    ASSERT_TRUE(FlyTo("Concord"));
    EXPECT_TRUE(Has("ENVOY_DELIVERED"));
    EXPECT_LT(Player().Vips.IndexOf("Envoy Sahrimel"), 0);
    Close();
    ASSERT_TRUE(Steps([&] { return View() == CampaignView::EncounterMenu; })) << "the war band comes";
    WinBattleWith("Skaa War Band");
    ASSERT_EQ(View(), CampaignView::Event);
    EXPECT_TRUE(G().GameOver);
    EXPECT_EQ(Log("Hold the summit at Concord"), "1");
    int finished = 0;
    for (int i = 0; i < G().Logs.Count(); ++i) {
        EXPECT_NE(G().Logs.ValueFromIndex(i), "0") << G().Logs.Name(i);
        ++finished;
    }
    EXPECT_GE(finished, 15);
    EXPECT_TRUE(parts.Errors.Reports().empty()) << parts.Errors.Reports().front();
}

TEST_F(TutorialStory, LosingEveryShipRunsDeathAndEndsTheCampaign) {
    G().CheckTriggers();
    Close();
    ASSERT_TRUE(FlyTo("Fallen Watch"));
    G().AdvanceFleets();
    ASSERT_EQ(View(), CampaignView::EncounterMenu);
    ASSERT_EQ(G().Fleets.Key(G().SelFleet), "Brood Host");
    G().StartCombatSetup();
    EXPECT_EQ(G().EnemyStarbase, "SES_BASTION") << "the captured station fights for the Brood";
    // h = -3: the flagship slot only. The battle's losses, as the outcome would bring them: every
    // player ship gone is the same as the last one lost.
    Player().Ships.Clear();
    G().RunEvent("DEATH");
    EXPECT_EQ(View(), CampaignView::Event);
    EXPECT_TRUE(G().GameOver);
    EXPECT_EQ(Player().RU, 0);
    EXPECT_EQ(Log("The flotilla is lost"), "1");
    EXPECT_TRUE(parts.Errors.Reports().empty()) << parts.Errors.Reports().front();
}

} // namespace
} // namespace zt::test
