// Dialogs: the file, first section and portrait by partner and relation, triggers of the partner and
// race, responses (relation clamp, targets and events in order, joining), the buttons by the number of
// responses, and the static.
#include "game/core/Screens.h"
#include "platform/PictureList.h"
#include "tests/campaign/PlayFixture.h"

#include <gtest/gtest.h>

namespace zt::test {
namespace {

class DialogGame final : public TGameMain {
public:
    using TGameMain::TGameMain;
    std::vector<std::string> Calls;
    void StartCombatSetup() override { Calls.push_back("StartCombatSetup"); }
    bool OpenTrade(uint8_t Kind, uint8_t Mode) override {
        Calls.push_back("OpenTrade(" + std::to_string(Kind) + ", " + std::to_string(Mode) + ")");
        return true;
    }
};

class DialogTest : public PlayTest {
protected:
    DialogTest() {
        plan.locations[1].planets = {"Vega I;1;10;100;1;3;;;"};
        plan.fleets.push_back(Vor("Envoy", "Sol", "CMDR=Nobody\nRU=50\n", 0, 0, "CRUISER;2;0;0;"));
        plan.fleets.back().ships.push_back("SCOUT;1;0;0;");
        plan.fleets.push_back(Vor("Hero", "Sol", "CMDR=Ka\n"));
        plan.chars = "[Ka]\nIMAGE=ka\nDIALOG=KA\nCURRENT_SECTION=HELLO\n";
        plan.events = "[ASK_KA]\nENVOKE_DIALOG=Ka\n[SHOW]\nSHOW_EVENT_SCREEN=1\nTEXT1=shown\n"
                      "[MET]\nADD_STATE=met\n[RACE]\nGET_RU=1\n[KILL_ENVOY]\nDESTROY_FLEET@Envoy=1\n";
        plan.triggers = "[T1]\nTRIGGER_EVENT=MET\nTRIGGER_CHAR=NONE\n"
                        "[T2]\nTRIGGER_EVENT=RACE\nTRIGGER_RACE=VOR\nTRIGGER_EXEC_TIMES=9\n";
        Relation(50);
    }

    static std::string Section(const std::string& name, const std::string& reply,
                               const std::string& responds = "") {
        return "[" + name + "]\nREPLY_LINES=1\nREPLY1=" + reply + "\n" + responds;
    }
    void Relation(int vor) {
        plan.mapTail = "[RELATIONS]\nSES=80\nVOR=" + std::to_string(vor) + "\nNONE=50\n[RACE_SECT]\nVOR=vx\n";
    }
    // The responses of the section the fleet dialogs open at (relations 31 to 70).
    void Responds(const std::string& lines) { neutral_ = lines; }
    std::unique_ptr<DialogGame> Make() {
        plan.dialogs = {
            {"fleet_VOR", Section("HOSTILE_GENERIC_vx_000", "hostile") +
                              Section("NEUTRAL_GENERIC_vx_000", "neutral", neutral_) +
                              Section("FRIENDLY_GENERIC_vx_000", "friendly") + Section("NEXT", "next")},
            {"planet_VOR", Section("NEUTRAL_GENERIC_vx_000", "planet")},
            {"heroes_VOR", Section("KA_HELLO_000", "hero")},
            {"heroes_internal", Section("KA_HELLO_000", "inner") + Section("NEXT", "inner next")},
        };
        WriteCampaign(parts, "camp", plan);
        parts.WriteBitmap("graphics/campaigns/camp/coms/VOR0.img", 6, 4, 0x102030);
        parts.WriteBitmap("graphics/campaigns/camp/coms/ka.img", 8, 4, 0x102030);
        return std::make_unique<DialogGame>(parts.Parts, form, "camp\\", "", "Test");
    }
    int PortraitWidth() { return parts.DXImageListMG.Find("com_pic").Width(); }

private:
    std::string neutral_;
};

TEST_F(DialogTest, AFleetOpensByItsRacesAttitudeAndACharacterByItsSection) {
    struct Case {
        int relation;
        std::string fleet, file, reply;
        int portrait;
    };
    const Case cases[] = {{30, "Envoy", "fleet_VOR", "hostile", 6},
                          {31, "Envoy", "fleet_VOR", "neutral", 6},
                          {71, "Envoy", "fleet_VOR", "friendly", 6},
                          {30, "Hero", "heroes_VOR", "hero", 8}};
    for (const Case& c : cases) {
        Relation(c.relation);
        auto g = Make();
        g->SetSpeed(1);
        g->SelFleet = g->Fleets.IndexOf(c.fleet);
        g->StartDialog(0, "");
        EXPECT_EQ(g->DialogFile, c.file) << c.relation;
        ASSERT_EQ(g->ReplyLines.Count(), 1) << c.relation;
        EXPECT_EQ(g->ReplyLines[0], c.reply);
        EXPECT_EQ(PortraitWidth(), c.portrait);
        EXPECT_EQ(form.CampaignView, CampaignView::Communication);
        EXPECT_EQ(g->Speed, 0);
        EXPECT_EQ(g->Signal, 100);
        ASSERT_EQ(g->RaceLines.Count(), 6);
        EXPECT_EQ(g->RaceLines[0], "Vor");
        EXPECT_EQ(g->RaceLines[1], "Race homeworld : Vorhal");
        EXPECT_EQ(g->Fleet(0).RU, 1) << "the race's trigger fired";
        EXPECT_EQ(g->States.IndexOf("met"), -1);
    }
    EXPECT_EQ(Plays("static"), 4);
}

TEST_F(DialogTest, APlanetWithoutACharacterTalksAsNone) {
    auto g = Make();
    g->SelLocation = g->Locations.IndexOf("Vega");
    g->SelPlanet = 0;
    g->StartDialog(1, "");
    EXPECT_EQ(g->DialogFile, "planet_VOR");
    EXPECT_EQ(g->ReplyLines[0], "planet");
    EXPECT_GE(g->States.IndexOf("met"), 0);
}

TEST_F(DialogTest, AnInternalDialogIsWithTheCharacterAndOnlyACharacter) {
    auto g = Make();
    g->SelFleet = 2;
    g->StartDialog(2, "Ka");
    EXPECT_EQ(g->DialogFile, "heroes_internal");
    EXPECT_EQ(g->ReplyLines[0], "inner");
    EXPECT_EQ(g->SelFleet, 0);
    EXPECT_EQ(g->RaceLines.Count(), 0);
    form.CampaignView = CampaignView::StarMap;
    g->StartDialog(2, "Nobody");
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap);
    EXPECT_EQ(parts.Errors.Reports().size(), 1u);
}

TEST_F(DialogTest, ResponsesHoldTheRelationWithin0And100) {
    Responds("RESPONDS=2\nRESPOND1=Up;#STAY;10;#NONE;\nRESPOND2=Down;#STAY;-10;#NONE;\n");
    for (const auto& [from, index, to] : {std::tuple{95, 0, 100}, std::tuple{3, 1, 0}}) {
        Relation(from);
        auto g = Make();
        g->SelFleet = 1;
        g->StartDialog(0, "");
        // Relation 3 opens the hostile section: give it the same responses.
        g->LoadDialogSection("fleet_VOR", "NEUTRAL_GENERIC_vx_000");
        g->ChooseResponse(index);
        EXPECT_EQ(g->RelationOf("VOR"), to);
        EXPECT_EQ(form.CampaignView, CampaignView::Communication) << "a target of # alone stays";
    }
}

TEST_F(DialogTest, ATargetOfHashActsBeforeItsEventAndASectionAfter) {
    Responds(
        "RESPONDS=3\nRESPOND1=Bye;#END;0;SHOW;\nRESPOND2=On;NEXT;0;ASK_KA;\nRESPOND3=Quiet;#END;0;#NONE;\n");
    auto g = Make();
    g->SelFleet = 1;
    g->StartDialog(0, "");
    g->ChooseResponse(1);
    // The event's dialog came first and the section was then read from its file.
    EXPECT_EQ(g->DialogFile, "heroes_internal");
    EXPECT_EQ(g->ReplyLines[0], "inner next");
    g->SelFleet = 1;
    g->StartDialog(0, "");
    g->ChooseResponse(0);
    EXPECT_EQ(form.CampaignView, CampaignView::Event);
    EXPECT_EQ(g->EventLines[0], "shown");
    g->SelFleet = 1;
    g->StartDialog(0, "");
    g->EventLines.Add("earlier");
    g->ChooseResponse(2);
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap);
    EXPECT_EQ(g->Speed, 1);
    EXPECT_EQ(g->EventLines.Count(), 1) << "no event ran";
}

TEST_F(DialogTest, JoinMovesTheGroupsAndRemovesThePartner) {
    Responds("RESPONDS=3\nRESPOND1=Join;#JOIN;0;#NONE;\nRESPOND2=Trade;#TRADE;0;#NONE;\nRESPOND3=Fight;#"
             "BATTLE;0;#NONE;\n");
    auto g = Make();
    g->SelFleet = 1;
    g->StartDialog(0, "");
    g->ChooseResponse(1);
    g->ChooseResponse(2);
    EXPECT_EQ(g->Calls, (std::vector<std::string>{"OpenTrade(0, 0)", "StartCombatSetup"}));
    g->ChooseResponse(0);
    EXPECT_FALSE(g->Fleets.Contains("Envoy"));
    const TFleet& p = g->Fleet(0);
    ASSERT_EQ(p.Ships.Count(), 3);
    EXPECT_EQ(p.Ships.Key(1), "SHIP2");
    EXPECT_EQ(p.Ship(1).ShipClass, "CRUISER");
    EXPECT_EQ(p.Ship(1).Count, 2);
    EXPECT_EQ(p.Ships.Key(2), "SHIP3");
    EXPECT_EQ(p.RU, 1) << "the partner's RU is lost";
    EXPECT_EQ(g->LocationByName("Sol").FleetNames.IndexOf("Envoy"), -1);
    EXPECT_EQ(g->SelFleet, 0);
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap);
    EXPECT_EQ(g->Speed, 1);
}

TEST_F(DialogTest, APartnerRemovedByAResponsesEventClosesTheDialog) {
    Responds("RESPONDS=1\nRESPOND1=Vanish;#STAY;0;KILL_ENVOY;\n");
    auto g = Make();
    g->SelFleet = 1;
    g->StartDialog(0, "");
    g->ChooseResponse(0);
    EXPECT_FALSE(g->Fleets.Contains("Envoy"));
    EXPECT_EQ(g->SelFleet, 0);
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap);
}

TEST_F(DialogTest, JoinTradeAndBattleOutsideAFleetDialogEndIt) {
    Responds("RESPONDS=1\nRESPOND1=Join;#JOIN;0;#NONE;\n");
    auto g = Make();
    g->StartDialog(2, "Ka");
    g->LoadDialogSection("fleet_VOR", "NEUTRAL_GENERIC_vx_000");
    g->ChooseResponse(0);
    EXPECT_EQ(g->Fleets.Count(), 3);
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap);
}

TEST_F(DialogTest, TheResponseButtonsFollowTheNumberOfResponses) {
    auto g = Make();
    g->SelFleet = 1;
    g->StartDialog(0, "");
    for (int n = 0; n <= 4; ++n) {
        g->Responses.Clear();
        for (int k = 1; k <= n; ++k) {
            g->Responses.Add("RESPOND" + std::to_string(k));
        }
        g->DrawCommunication();
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(g->ButtonByName("respond_" + std::to_string(k + 1)).Alpha, k < n && n <= 3 ? 255 : 100)
                << n << " responses, button " << k + 1;
        }
    }
}

TEST_F(DialogTest, NoRowIsNoisyAtSignal100AndAboutSevenInAHundredAt93) {
    auto g = Make();
    const auto noisyRows = [&](int signal, int frames) {
        parts.Canvas.Clear();
        for (int i = 0; i < frames; ++i) {
            g->Signal = signal + 1;
            g->SignalTarget = signal;
            g->DrawSignalNoise(45, 45, 295, 236);
            EXPECT_EQ(g->Signal, signal);
        }
        int rows = 0;
        for (const CanvasCall& call : parts.Canvas.Calls()) {
            if (call.op == "FillRect") {
                EXPECT_EQ(call.args[0], 45);
                EXPECT_EQ(call.args[2], 296);
                EXPECT_EQ(call.args[3] - call.args[1], 1);
                ++rows;
            }
        }
        return rows;
    };
    EXPECT_EQ(noisyRows(100, 20), 0);
    const int rows = noisyRows(93, 100);
    EXPECT_GT(rows, 192 * 100 * 5 / 100);
    EXPECT_LT(rows, 192 * 100 * 9 / 100);
}

} // namespace
} // namespace zt::test
