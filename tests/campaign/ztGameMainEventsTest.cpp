// Events key by key, state before and after: one section of the fixture's events file per case.
#include "game/core/Screens.h"
#include "platform/PictureList.h"
#include "tests/campaign/PlayFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace zt::test {
namespace {

class EventTest : public PlayTest {
protected:
    EventTest() {
        plan.fleets = {{"Player", "Sol", 100, 100, "SES", {"SCOUT;1;0;0;"}, "FUEL=80\nMAXFUEL=100\nRU=30\n"},
                       Vor("A", "Sol"),
                       Vor("B", "", "DSYSTEM=Vega\n", 300, 250),
                       Vor("C", "Rigel")};
        plan.events = R"([PAY]
GIVE_RU=50
FAIL_EVENT=BROKE
ADD_STATE=paid
[BROKE]
ADD_STATE=broke
[FUEL_UP]
GET_FUEL=50
[FUEL_DOWN]
GIVE_FUEL=120
[TWO_LINES]
SHOW_EVENT_SCREEN=1
TEXT_LINES=2
TEXT1=first
TEXT2=second
IMAGE=nothing_here
GAME_OVER=1
[ONE_LINE]
SHOW_EVENT_SCREEN=1
TEXT1=only
TEXT2=never
[FAILING_SCREEN]
SHOW_EVENT_SCREEN=1
TEXT1=gone
GIVE_CREW=5
[ENTRIES]
DB_ENTRIES=1
DB_ENTRY0=SHIP@SCOUT
DB_ENTRY1=RACE@VOR
[NOTHING]
[LOOSE_ABSENT]
LOOSE_SHIPS@Player=1
LOOSE_SHIP1@Player=CRUISER
[LOOSE_SCOUT]
LOOSE_SHIPS@Player=1
LOOSE_SHIP1@Player=SCOUT
[DESTROY]
DESTROY_FLEET@A=1
DESTROY_FLEET@C=1
DESTROY_FLEET@Player=1
[SEND]
SEND@A=#Vega
SEND@C=300x250
[TELEPORT]
TELEPORT@A=#Rigel
TELEPORT@B=20x30x
[TELEPORT_IN_FLIGHT]
TELEPORT@B=#Rigel
TELEPORT@C=40x50x
[TELEPORT_TO_FLIGHT]
TELEPORT@A=#B
[MALFORMED]
GET_RU=5
SEND@A=12y7
ADD_STATE=after
[LOOP]
GIVE_CREW=1000
FAIL_EVENT=LOOP
GET_RU=1
[MANY]
ADD_LOGS=2
ADD_LOG1=Arrival;0;
ADD_LOG2=Arrival;done;
MAKE_KNOWNS=1
MAKE_KNOWN1=Last
CAPTURE_SYSTEMS=1
CAPTURE_SYSTEM1=Vega;SES;
GET_SHIPS@A=2
GET_SHIP1@A=SCOUT
GET_SHIP2@A=SCOUT
VOR=12
WARP_SPEED_MOD=2
FUEL_CAP_MOD=-10
VAR_SCAN_RANGE=77
VAR_CAN_TRADE=1
ADD_STATE=seen
REMOVE_STATE=old
[BAD_CLASS]
ADD_BLUES=1
ADD_BLUE1=GHOST;100;
ADD_STATE=after
)";
        plan.triggers = "[KILL_C]\nTRIGGER_EVENT=KILLED\nTRIGGER_KILL_FLEET=C\n";
        plan.events += "[KILLED]\nGET_RU=7\n";
    }

    bool HasState(const TGameMain& g, const std::string& s) const { return g.States.IndexOf(s) >= 0; }
};

TEST_F(EventTest, GiveRuFailsAt30AndTakesAllOf50) {
    for (const int ru : {30, 50}) {
        plan.fleets[0].extra = "RU=" + std::to_string(ru) + "\n";
        auto g = Create();
        g->RunEvent("PAY");
        EXPECT_EQ(HasState(*g, "broke"), ru == 30) << ru;
        EXPECT_TRUE(HasState(*g, "paid")) << "the failure does not stop the event";
        EXPECT_EQ(g->Fleet(0).RU, ru == 30 ? 30 : 0);
    }
}

TEST_F(EventTest, FuelStopsAtItsCapAndAMissingAmountIsNotTaken) {
    auto g = Create();
    g->RunEvent("FUEL_UP");
    EXPECT_EQ(g->Fleet(0).Fuel, 100);
    g->RunEvent("FUEL_DOWN");
    EXPECT_EQ(g->Fleet(0).Fuel, 100);
}

TEST_F(EventTest, TextLinesNShowsNPlusOneLinesAndAMissingPictureShowsNone) {
    parts.DXImageListMG.Add("event_pic").SetImage(Surface(10, 10, 0x00FFFFFF));
    auto g = Create();
    g->SetSpeed(5);
    g->RunEvent("TWO_LINES");
    ASSERT_EQ(g->EventLines.Count(), 3);
    EXPECT_EQ(g->EventLines[0], "first");
    EXPECT_EQ(g->EventLines[2], "");
    EXPECT_EQ(form.CampaignView, CampaignView::Event);
    EXPECT_EQ(g->Speed, 0);
    EXPECT_TRUE(g->GameOver) << "the keys after the picture still run";
    EXPECT_EQ(parts.DXImageListMG.Find("event_pic").Width(), 0);
    ASSERT_EQ(parts.Errors.Reports().size(), 1u);
    EXPECT_NE(parts.Errors.Reports()[0].find("nothing_here"), std::string::npos);
    g->RunEvent("ONE_LINE");
    ASSERT_EQ(g->EventLines.Count(), 1);
    EXPECT_EQ(g->EventLines[0], "only");
}

TEST_F(EventTest, AFailureWithoutFailEventClearsTheTextAndAddsAnEmptyEntry) {
    auto g = Create();
    const int entries = g->KnownEntries.Count();
    g->RunEvent("FAILING_SCREEN");
    EXPECT_EQ(g->EventLines.Count(), 0);
    ASSERT_EQ(g->KnownEntries.Count(), entries + 2);
    EXPECT_EQ(g->KnownEntries[entries], "");
}

TEST_F(EventTest, DatabaseEntriesZeroToNAndTheEmptyEntry) {
    auto g = Create();
    const int entries = g->KnownEntries.Count();
    g->RunEvent("ENTRIES");
    g->RunEvent("NOTHING");
    ASSERT_EQ(g->KnownEntries.Count(), entries + 3);
    EXPECT_EQ(g->KnownEntries[entries], "SHIP@SCOUT");
    EXPECT_EQ(g->KnownEntries[entries + 1], "RACE@VOR");
    EXPECT_EQ(g->KnownEntries[entries + 2], "");
}

TEST_F(EventTest, LosingAnAbsentClassChangesNothingAndTheLastShipTakesItsGroup) {
    auto g = Create();
    g->RunEvent("LOOSE_ABSENT");
    EXPECT_EQ(g->Fleet(0).Ships.Count(), 1);
    g->RunEvent("LOOSE_SCOUT");
    EXPECT_EQ(g->Fleet(0).Ships.Count(), 0);
}

TEST_F(EventTest, DestroyFleetRemovesSeveralTheLastIncludedButNeverThePlayer) {
    auto g = Create();
    g->SelFleet = 2; // B
    g->SelLocation = g->Locations.IndexOf("B");
    g->RunEvent("DESTROY");
    ASSERT_EQ(g->Fleets.Count(), 2);
    EXPECT_EQ(g->Fleets.Key(0), "Player");
    EXPECT_EQ(g->Fleets.Key(1), "B");
    EXPECT_EQ(g->LocationByName("Sol").FleetNames.Count(), 1);
    EXPECT_EQ(g->LocationByName("Rigel").FleetNames.Count(), 0);
    EXPECT_EQ(g->Fleet(0).RU, 37) << "C's kill trigger fired";
    EXPECT_EQ(g->SelFleet, 1) << "still B";
    EXPECT_EQ(g->Locations.Key(g->SelLocation), "B");
    ASSERT_EQ(parts.Errors.Reports().size(), 1u);
    EXPECT_NE(parts.Errors.Reports()[0].find("DESTROY_FLEET@Player"), std::string::npos);
}

TEST_F(EventTest, RemovingTheSelectedFlightSelectsThePlayersPlaceAndClosesItsWindow) {
    plan.fleets.push_back(Vor("D", "", "DSYSTEM=B\n", 500, 500));
    auto g = Create();
    g->SelFleet = 2;
    g->SelLocation = g->Locations.IndexOf("B");
    form.CampaignView = CampaignView::FleetInfo;
    g->RemoveFleet(2);
    EXPECT_EQ(g->SelFleet, 0);
    EXPECT_EQ(g->SelLocation, 0);
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap);
    EXPECT_LT(g->Locations.IndexOf("B"), 0);
    EXPECT_EQ(g->FleetByName("D").DSystem, "") << "its chaser's destination is gone";
}

TEST_F(EventTest, SendInBothForms) {
    auto g = Create();
    g->RunEvent("SEND");
    EXPECT_EQ(g->FleetByName("A").DSystem, "Vega");
    const TFleet& c = g->FleetByName("C");
    EXPECT_EQ(c.DSystem, "");
    EXPECT_EQ(c.DX, 300);
    EXPECT_EQ(c.DY, 250);
}

TEST_F(EventTest, TeleportInBothFormsFixesThePlacementAtOnce) {
    auto g = Create();
    g->RunEvent("TELEPORT");
    const TFleet& a = g->FleetByName("A");
    EXPECT_EQ(a.System, "Rigel");
    EXPECT_EQ(a.X, 100);
    EXPECT_EQ(a.Y, 190);
    EXPECT_EQ(g->LocationByName("Sol").FleetNames.IndexOf("A"), -1);
    EXPECT_GE(g->LocationByName("Rigel").FleetNames.IndexOf("A"), 0);
    const TFleet& b = g->FleetByName("B");
    EXPECT_EQ(b.DSystem, "") << "the destination is cleared";
    EXPECT_EQ(b.X, 20);
    EXPECT_EQ(b.Y, 30);
    const int flight = FlightIndex(*g, "B");
    ASSERT_GE(flight, 0);
    EXPECT_EQ(g->Location(flight).X, 20);
    EXPECT_EQ(g->Location(flight).Y, 30);
}

TEST_F(EventTest, TeleportFromFlightToALocationAndFromALocationToAPoint) {
    plan.fleets.push_back(Vor("D", "", "DSYSTEM=B\n", 500, 500));
    auto g = Create();
    g->SelLocation = g->Locations.IndexOf("B");
    g->RunEvent("TELEPORT_IN_FLIGHT");
    EXPECT_LT(FlightIndex(*g, "B"), 0);
    EXPECT_EQ(g->FleetByName("B").System, "Rigel");
    EXPECT_EQ(g->Locations.Key(g->SelLocation), "Rigel");
    EXPECT_EQ(g->FleetByName("D").DSystem, "Rigel") << "its chaser follows";
    const TFleet& c = g->FleetByName("C");
    EXPECT_EQ(c.System, "");
    EXPECT_EQ(g->LocationByName("Rigel").FleetNames.IndexOf("C"), -1);
    ASSERT_GE(FlightIndex(*g, "C"), 0);
    EXPECT_EQ(g->Location(FlightIndex(*g, "C")).X, 40);
    EXPECT_EQ(g->FindFleetLocation(g->Fleets.IndexOf("C")), FlightIndex(*g, "C"));
}

TEST_F(EventTest, ATeleportOntoAFleetEndsTheEvent) {
    auto g = Create();
    g->RunEvent("TELEPORT_TO_FLIGHT");
    EXPECT_EQ(g->FleetByName("A").System, "Sol");
    ASSERT_EQ(parts.Errors.Reports().size(), 1u);
    EXPECT_NE(parts.Errors.Reports()[0].find("TELEPORT@A"), std::string::npos);
}

TEST_F(EventTest, AMalformedPointEndsTheEventWithTheEarlierKeysApplied) {
    auto g = Create();
    g->RunEvent("MALFORMED");
    EXPECT_EQ(g->Fleet(0).RU, 35);
    EXPECT_FALSE(HasState(*g, "after"));
    ASSERT_EQ(parts.Errors.Reports().size(), 1u);
    EXPECT_NE(parts.Errors.Reports()[0].find("'MALFORMED', key 'SEND@A'"), std::string::npos)
        << parts.Errors.Reports()[0];
}

TEST_F(EventTest, AnEventCallingItselfStopsAtTheLimit) {
    auto g = Create();
    g->RunEvent("LOOP");
    EXPECT_EQ(g->Fleet(0).RU, 30 + TGameMain::MaxEventDepth);
    ASSERT_EQ(parts.Errors.Reports().size(), 1u);
    EXPECT_NE(parts.Errors.Reports()[0].find("nested"), std::string::npos);
}

TEST_F(EventTest, LogsMapShipsRelationsRangesAndStates) {
    auto g = Create();
    g->States.Add("old");
    g->LocationByName("Last").Known = false;
    g->RunEvent("MANY");
    ASSERT_EQ(g->Logs.IndexOfName("Arrival") >= 0, true);
    EXPECT_EQ(g->Logs.Value("Arrival"), "done");
    EXPECT_TRUE(g->LocationByName("Last").Known);
    EXPECT_EQ(g->LocationByName("Vega").Race, "SES");
    const TFleet& a = g->FleetByName("A");
    ASSERT_EQ(a.Ships.Count(), 3);
    EXPECT_EQ(a.Ships.Key(2), "SHIP3");
    EXPECT_EQ(a.Ship(2).Hull, 20);
    EXPECT_EQ(a.Ship(2).Crew, 8);
    EXPECT_EQ(g->RelationOf("VOR"), 12);
    EXPECT_EQ(g->Fleet(0).WarpMod, 2);
    EXPECT_EQ(g->Fleet(0).MaxFuel, 90);
    EXPECT_EQ(g->Fleet(0).Fuel, 80);
    EXPECT_EQ(g->ScanRange, 77);
    EXPECT_TRUE(g->CanTrade);
    EXPECT_TRUE(HasState(*g, "seen"));
    EXPECT_FALSE(HasState(*g, "old"));
}

TEST_F(EventTest, ADesignOfNoClassEndsTheEvent) {
    auto g = Create();
    const int designs = g->Designs.Count();
    g->RunEvent("BAD_CLASS");
    EXPECT_EQ(g->Designs.Count(), designs);
    EXPECT_FALSE(HasState(*g, "after"));
    EXPECT_EQ(parts.Errors.Reports().size(), 1u);
}

} // namespace
} // namespace zt::test
