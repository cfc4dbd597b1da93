// Every view of the campaign screen drawn on the whole main form with the tutorial of the built game
// folder, for every location, planet, fleet, database entry and event screen it has: nothing is
// reported, so no picture the tutorial names is missing and no text it draws fails.

#include "tests/integration/PlayDriver.h"

#include "common/IniFile.h"
#include "common/VirtualKeys.h"
#include "game/campaign/ztGameMain.h"
#include "game/core/Screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace zt::test {
namespace {

class TutorialRenderSmokeTest : public ::testing::Test {
protected:
    ShellFixture f;
    PlayDriver d{f};

    void SetUp() override {
        f.CopyBuiltGameFolder();
        f.UseText();
        f.Start();
        f.Form().Random.ForceSeed(26);
        d.LeaveIntro();
        d.StartNewCampaign();
    }

    TGameMain& G() { return d.Game(); }

    // A fresh tutorial on the campaign screen, its clock stopped, so that one view's state does not
    // leak into the next.
    void Fresh() {
        TfmMain& form = f.Form();
        form.Campaign =
            std::make_unique<TGameMain>(form.Parts(), form, "tutorial\\", "", "Zentaris : Tutorial");
        form.CampaignView = CampaignView::StarMap;
        G().SetSpeed(0);
        // What the first frames show (the orders of the start day) is read and closed.
        for (int frame = 0; frame < 10; ++frame) {
            d.Tick();
            d.AnswerAll();
        }
        f.Form().CampaignView = CampaignView::StarMap;
    }

    // A few frames of a view, which must stay open and report nothing.
    void Draw(uint8_t view, const std::string& what) {
        SCOPED_TRACE(what);
        d.Tick(3);
        EXPECT_EQ(d.Screen(), Screen::Campaign);
        EXPECT_EQ(d.View(), view);
        EXPECT_TRUE(f.Errors.Reports().empty()) << ::testing::PrintToString(f.Errors.Reports());
        f.Errors.Clear();
    }
};

TEST_F(TutorialRenderSmokeTest, EveryViewDrawsWithoutAnError) {
    Fresh();
    Draw(CampaignView::StarMap, "the star map");
    for (uint16_t overlay : {uint16_t{vk::F(2)}, uint16_t{vk::F(3)}, uint16_t{vk::F(4)}}) {
        d.Key(overlay);
    }
    Draw(CampaignView::StarMap, "the star map with its three overlays");
    d.Key('M');
    Draw(CampaignView::CoursePick, "the course pick");
    d.Key('L');
    Draw(CampaignView::LogBook, "the log book");
    d.Key('F');
    for (char c : std::string("MERROW")) {
        d.Key(static_cast<uint16_t>(c));
    }
    Draw(CampaignView::FindStar, "find a star");
    d.Key(vk::Return);
    Draw(CampaignView::StarMap, "the star found");
    d.Key('I');
    Draw(CampaignView::FleetInfo, "the player's fleet");
    d.ClickButton("logeng_fleet");
    Draw(CampaignView::Logistics, "logistics and engineering");
    for (int k = 1; k < G().Designs.Count(); ++k) {
        d.ClickButton("prod_scroll_down1");
        Draw(CampaignView::Logistics, "design " + std::to_string(k + 1));
    }

    for (int l = 0; l < G().Locations.Count(); ++l) {
        const std::string name = G().Locations.Key(l);
        G().SelectLocation(name);
        for (const auto& [key, view] :
             {std::pair{'S', CampaignView::StarSystem}, std::pair{'P', CampaignView::PlanetList},
              std::pair{'A', CampaignView::FleetList}}) {
            d.Key(static_cast<uint16_t>(key));
            Draw(view, name + " " + key);
        }
        for (int p = 0; p < G().Location(l).Planets.Count(); ++p) {
            G().SelPlanet = p;
            f.Form().CampaignView = CampaignView::PlanetMenu;
            Draw(CampaignView::PlanetMenu, name + " planet " + std::to_string(p + 1));
        }
    }

    // Every fleet's information, the set-up against it, its encounter menu and its dialog; trade with
    // those who trade.
    for (int i = 0; i < G().Fleets.Count(); ++i) {
        Fresh();
        if (i >= G().Fleets.Count()) {
            break;
        }
        const std::string name = G().Fleets.Key(i);
        G().SelLocation = G().FindFleetLocation(i);
        G().SelFleet = i;
        f.Form().CampaignView = CampaignView::FleetInfo;
        for (int group = 0; group < G().Fleet(i).Ships.Count(); ++group) {
            G().ShowFleetShipEntry(group, 0);
            Draw(CampaignView::FleetInfo, name + ": fleet information, group " + std::to_string(group + 1));
        }
        if (i == 0) {
            continue;
        }
        f.Form().CampaignView = CampaignView::EncounterMenu;
        Draw(CampaignView::EncounterMenu, name + ": encounter");
        G().StartCombatSetup();
        Draw(CampaignView::CombatSetup, name + ": combat set-up");
        d.Key('I');
        G().SelFleet = i;
        G().StartDialog(0, "");
        if (d.View() == CampaignView::Communication) {
            Draw(CampaignView::Communication, name + ": dialog");
        }
        f.Form().CampaignView = CampaignView::StarMap;
        if (G().OpenTrade(0, 0)) {
            Draw(CampaignView::Trade, name + ": trade");
            // Each ship and blueprint on offer under the cursor, with its picture.
            const int partner = G().TradeInfos.IndexOf(G().TradeKey);
            if (partner >= 0) {
                const TTradeInfo& terms = G().TradeInfo(partner);
                for (int k = 1; k < terms.ShipOffers.Count(); ++k) {
                    d.ClickButton("trade_ship_scroll_down1");
                    Draw(CampaignView::Trade, name + ": ship offer " + std::to_string(k + 1));
                }
                for (int k = 1; k < terms.Blueprints.Count(); ++k) {
                    d.ClickButton("trade_blue_scroll_down1");
                    Draw(CampaignView::Trade, name + ": blueprint " + std::to_string(k + 1));
                }
            }
        }
    }

    // Every planet a player can hail (its character's portrait, or its race's), and every character's
    // internal dialog, each in a fresh campaign: hails fire triggers.
    const int locations = G().Locations.Count();
    for (int l = 0; l < locations; ++l) {
        for (int p = 0; p < G().Location(l).Planets.Count(); ++p) {
            // The planet menu offers a hail only where someone lives and can be reached.
            const TPlanet& planet = G().Location(l).Planet(p);
            if (planet.Population <= 0 || planet.Access == 0) {
                continue;
            }
            Fresh();
            const std::string what = G().Locations.Key(l) + " planet " + std::to_string(p + 1) + ": hail";
            G().SelLocation = l;
            G().SelPlanet = p;
            G().StartDialog(1, "");
            if (d.View() == CampaignView::Communication) {
                Draw(CampaignView::Communication, what);
            }
            EXPECT_TRUE(f.Errors.Reports().empty())
                << what << ": " << ::testing::PrintToString(f.Errors.Reports());
            f.Errors.Clear();
        }
    }
    for (int c = 0; c < G().Characters.Count(); ++c) {
        Fresh();
        const std::string name = G().Characters.Key(c);
        G().StartDialog(2, name);
        if (d.View() == CampaignView::Communication) {
            Draw(CampaignView::Communication, name + ": internal dialog");
        }
        EXPECT_TRUE(f.Errors.Reports().empty())
            << name << ": " << ::testing::PrintToString(f.Errors.Reports());
        f.Errors.Clear();
    }

    // Every entry of every database category, those that events make known later included.
    Fresh();
    const IniFile desc(f.Path("data/tutorial/desc.kvl"));
    for (const std::string& entry : desc.ReadSections()) {
        if (entry.find('@') != std::string::npos && G().KnownEntries.IndexOf(entry) < 0) {
            G().KnownEntries.Add(entry);
        }
    }
    d.Key('D');
    for (uint8_t category = 0; category < 6; ++category) {
        G().OpenDatabaseCategory(category, 0);
        const int entries = G().CategoryEntries.Count();
        for (int e = 0; e < entries; ++e) {
            G().OpenDatabaseCategory(category, e);
            Draw(CampaignView::Database,
                 "database " + std::to_string(category) + " entry " + std::to_string(e));
        }
    }

    // Every event that shows a screen, each in a fresh campaign.
    const IniFile events(f.Path("data/tutorial/events.kvl"));
    for (const std::string& section : events.ReadSections()) {
        if (events.ReadInteger(section, "SHOW_EVENT_SCREEN", 0) == 0) {
            continue;
        }
        Fresh();
        G().RunEvent(section);
        if (d.Screen() == Screen::Campaign && d.View() == CampaignView::Event) {
            Draw(CampaignView::Event, "event " + section);
        }
        EXPECT_TRUE(f.Errors.Reports().empty())
            << section << ": " << ::testing::PrintToString(f.Errors.Reports());
        f.Errors.Clear();
    }

    // A landing and a mining run on every planet that allows them, drawn to their ends.
    Fresh();
    for (int l = 0; l < G().Locations.Count(); ++l) {
        for (int p = 0; p < G().Location(l).Planets.Count(); ++p) {
            if (G().Location(l).Planet(p).Access == 0) {
                continue;
            }
            for (bool mining : {false, true}) {
                Fresh();
                G().SelLocation = l;
                G().SelPlanet = p;
                G().Fleet(0).Crew = std::max(G().Fleet(0).Crew, 10);
                G().SetSpeed(10); // an expedition's report runs on the clock's speed
                mining ? G().StartMining() : G().StartLanding();
                const uint8_t report = mining ? CampaignView::MiningReport : CampaignView::LandingReport;
                const std::string what = G().Locations.Key(l) + " planet " + std::to_string(p + 1) +
                                         (mining ? ": mining" : ": landing");
                for (int frame = 0; frame < 3000 && d.View() == report; ++frame) {
                    d.Tick();
                }
                EXPECT_NE(d.View(), report) << what << " ends";
                EXPECT_TRUE(f.Errors.Reports().empty())
                    << what << ": " << ::testing::PrintToString(f.Errors.Reports());
                f.Errors.Clear();
            }
        }
    }
}

} // namespace
} // namespace zt::test
