// Landing and mining: the casualty table, the roll, the reports' schedules on their own clock, the lost
// party, the finds, and the crew that never goes below none.
#include "common/Rng.h"
#include "game/core/Screens.h"
#include "tests/campaign/CampaignFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zt::test {
namespace {

class ExpeditionTest : public CampaignTest {
protected:
    ExpeditionTest() {
        parts.WriteStartupFiles();
        parts.LoadStartupLists();
        plan.fleets[0].extra = "CREW=12\nRU=10\n";
        plan.mapTail = "[RELATIONS]\nSES=80\nNONE=50\n";
    }

    // The campaign with the planet menu of Sol's first planet open.
    std::unique_ptr<TGameMain> AtPlanet(const std::string& planet) {
        plan.locations[0].planets = {planet};
        auto g = Create();
        g->SelectLocation("Sol");
        g->SelPlanet = 0;
        form.CampaignView = CampaignView::PlanetMenu;
        return g;
    }

    bool Wrote(const std::string& text) const {
        const auto& calls = parts.Canvas.Calls();
        return std::any_of(calls.begin(), calls.end(),
                           [&](const CanvasCall& c) { return c.op == "TextOut" && c.text == text; });
    }
    bool Placed(const std::string& picture) const {
        const auto& calls = parts.Canvas.Calls();
        return std::any_of(calls.begin(), calls.end(),
                           [&](const CanvasCall& c) { return c.op == "DrawPicture" && c.text == picture; });
    }

    // Draws report frames until the clock has passed T (each frame draws the clock's value, then adds
    // the speed).
    void RunTo(TGameMain& g, void (TGameMain::*draw)(), int32_t t) {
        while (g.ExpeditionTime <= t && form.CampaignView != CampaignView::PlanetMenu) {
            parts.Canvas.Clear();
            (g.*draw)();
        }
    }
};

TEST(ExpeditionCasualties, TheTableOfTheDraw) {
    const std::pair<int32_t, int32_t> cases[] = {{0, 0},  {10, 0}, {11, 1}, {29, 1}, {30, 2}, {50, 2},
                                                 {51, 3}, {69, 3}, {70, 4}, {90, 4}, {91, 5}, {109, 5}};
    for (const auto& [c, casualties] : cases) {
        EXPECT_EQ(ExpeditionCasualties(c), casualties) << c;
    }
}

TEST_F(ExpeditionTest, TheRollMeetsResistanceByPopulationAndCostsLivesBelowThirty) {
    // A seed whose first draw of 300 is 0: a population of 0 then meets resistance.
    uint64_t seed = 1;
    for (Rng twin;; ++seed) {
        twin.Seed(seed);
        if (twin.Random(300) == 0) {
            break;
        }
    }
    struct Case {
        std::string relation;
        std::string text;
        bool casualties;
    };
    const Case cases[] = {{"30", "Hostile resistance", false},
                          {"29", "Hostile resistance", true},
                          {"31", "Neutral population", false},
                          {"71", "Friendly population", false}};
    for (const Case& c : cases) {
        plan.mapTail = "[RELATIONS]\nSES=80\nNONE=" + c.relation + "\n";
        plan.locations[0].race = "NONE";
        auto g = AtPlanet("Rock;0;10;0;1;1;;;");
        parts.Random.Seed(seed);
        g->StartLanding();
        Rng twin;
        twin.Seed(seed);
        twin.Random(300);
        const int32_t expected = c.casualties ? std::min(ExpeditionCasualties(twin.Random(110)), 5) : 0;
        EXPECT_EQ(g->ResistanceText, c.text) << c.relation;
        EXPECT_EQ(g->Casualties, expected) << c.relation;
        EXPECT_EQ(g->PendingCasualties, expected) << c.relation;
        EXPECT_EQ(g->PartySize, 5);
        EXPECT_EQ(g->ExpeditionTime, 1);
        EXPECT_EQ(form.CampaignView, CampaignView::LandingReport);
    }
    // Any other first draw passes a planet of population 0 by.
    auto g = AtPlanet("Rock;0;10;0;1;1;;;");
    parts.Random.Seed(seed + 1);
    Rng twin;
    twin.Seed(seed + 1);
    if (twin.Random(300) > 0) {
        g->StartMining();
        EXPECT_EQ(g->ResistanceText, "No resistance");
        EXPECT_EQ(g->Casualties, 0);
    }
}

TEST_F(ExpeditionTest, MiningOneHundredAndTwentyThreeResources) {
    auto g = AtPlanet("Rock;0;123;0;1;1;;;");
    g->SetSpeed(1);
    g->StartMining();
    EXPECT_EQ(g->MiningChunk, 12);
    EXPECT_EQ(g->MiningRest, 3);
    EXPECT_EQ(g->MiningStep, 60);
    EXPECT_EQ(g->MiningChunks[0], 15);
    EXPECT_EQ(g->MiningChunks[9], 12);
    TFleet& player = g->Fleet(0);
    const TPlanet& rock = g->LocationByName("Sol").Planet(0);
    RunTo(*g, &TGameMain::DrawMining, 100);
    EXPECT_EQ(player.RU, 10);
    RunTo(*g, &TGameMain::DrawMining, 101);
    EXPECT_EQ(player.RU, 10 + 15) << "chunk 1 once the clock passes 100";
    EXPECT_TRUE(Wrote("15 RUs mined"));
    RunTo(*g, &TGameMain::DrawMining, 640);
    EXPECT_EQ(player.RU, 10 + 15 + 12 * 8);
    EXPECT_FALSE(Wrote("Returning to ship"));
    RunTo(*g, &TGameMain::DrawMining, 641);
    EXPECT_EQ(player.RU, 10 + 123);
    EXPECT_EQ(rock.Resources, 0);
    EXPECT_TRUE(Wrote("12 RUs mined"));
    RunTo(*g, &TGameMain::DrawMining, 680);
    EXPECT_FALSE(Wrote("Returning to ship"));
    RunTo(*g, &TGameMain::DrawMining, 681);
    EXPECT_TRUE(Wrote("Returning to ship"));
    EXPECT_TRUE(Placed("map_p4"));
    RunTo(*g, &TGameMain::DrawMining, 780);
    EXPECT_EQ(form.CampaignView, CampaignView::MiningReport);
    RunTo(*g, &TGameMain::DrawMining, 781);
    EXPECT_EQ(form.CampaignView, CampaignView::PlanetMenu);
    EXPECT_EQ(player.RU, 10 + 123) << "each chunk once";
}

TEST_F(ExpeditionTest, ALostPartyOfTwoEndsWithoutTheFinds) {
    plan.fleets[0].extra = "CREW=2\n";
    auto g = AtPlanet("Rock;0;10;0;1;1;Relic;Envoy;");
    g->SetSpeed(1);
    g->StartLanding();
    g->Casualties = g->PendingCasualties = 2;
    ASSERT_EQ(g->PartySize, 2);
    RunTo(*g, &TGameMain::DrawLanding, 81);
    EXPECT_EQ(g->Fleet(0).Crew, 0);
    EXPECT_TRUE(Wrote("2 casualties"));
    RunTo(*g, &TGameMain::DrawLanding, 180);
    EXPECT_FALSE(Placed("map_p4"));
    EXPECT_EQ(form.CampaignView, CampaignView::LandingReport);
    RunTo(*g, &TGameMain::DrawLanding, 181);
    EXPECT_EQ(form.CampaignView, CampaignView::PlanetMenu);
    const TPlanet& rock = g->LocationByName("Sol").Planet(0);
    EXPECT_EQ(rock.Artifact, "Relic");
    EXPECT_EQ(rock.Vip, "Envoy");
}

TEST_F(ExpeditionTest, ALandingNamesTheArtifactAndBringsBothAboard) {
    auto g = AtPlanet("Rock;0;10;0;1;1;Relic;Envoy;");
    g->SetSpeed(10);
    g->StartLanding();
    g->Casualties = g->PendingCasualties = 1;
    RunTo(*g, &TGameMain::DrawLanding, 130);
    EXPECT_TRUE(Wrote("Artifact found : "));
    EXPECT_TRUE(Wrote("Relic"));
    EXPECT_FALSE(Wrote("Envoy"));
    EXPECT_EQ(g->Fleet(0).Crew, 11);
    RunTo(*g, &TGameMain::DrawLanding, 230);
    EXPECT_EQ(form.CampaignView, CampaignView::PlanetMenu);
    const TPlanet& rock = g->LocationByName("Sol").Planet(0);
    EXPECT_TRUE(rock.Artifact.empty());
    EXPECT_TRUE(rock.Vip.empty());
    EXPECT_EQ(g->Fleet(0).Devices.IndexOf("Relic"), 0);
    EXPECT_EQ(g->Fleet(0).Vips.IndexOf("Envoy"), 0);
}

TEST_F(ExpeditionTest, SpeedZeroFreezesTheReport) {
    auto g = AtPlanet("Rock;0;10;0;1;1;;;");
    g->StartLanding();
    g->SetSpeed(0);
    for (int i = 0; i < 50; ++i) {
        g->DrawLanding();
    }
    EXPECT_EQ(g->ExpeditionTime, 1);
    EXPECT_EQ(form.CampaignView, CampaignView::LandingReport);
    g->SetSpeed(5);
    g->DrawLanding();
    EXPECT_EQ(g->ExpeditionTime, 6);
}

TEST_F(ExpeditionTest, TheCrewNeverGoesBelowNone) {
    auto g = AtPlanet("Rock;0;10;0;1;1;;;");
    g->SetSpeed(1);
    g->StartMining();
    g->Casualties = g->PendingCasualties = 4;
    g->Fleet(0).Crew = 1; // an event took crew meanwhile
    RunTo(*g, &TGameMain::DrawMining, 41);
    EXPECT_EQ(g->Fleet(0).Crew, 0);
    EXPECT_EQ(g->PendingCasualties, 0);
}

} // namespace
} // namespace zt::test
