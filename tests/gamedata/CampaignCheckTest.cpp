// The campaign checker on a small campaign that keeps every rule: broken one rule at a time, the data
// fails with a message that names the file, section and key, and says what is wrong.
#include "CampaignCheckFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace zt::gamedata::check {
namespace {

TEST(CampaignCheck, TheSmallCampaignKeepsEveryRule) {
    const SmallCampaign camp;
    const Report report = camp.Rules();
    EXPECT_TRUE(report.Faults().empty()) << report.Text();
}

struct Breakage {
    const char* what;
    std::function<void(const SmallCampaign&)> breakIt;
    std::vector<std::string_view> message; // fragments of one fault's description
};

const Breakage kBreakages[] = {
    {"a trigger on a day before the start",
     [](const SmallCampaign& c) {
         c.Append("triggers.kvl", "[EARLY]\nTRIGGER_EVENT=WELCOME\nTRIGGER_TIME=1;1;2300;\n");
     },
     {"triggers.kvl [EARLY] TRIGGER_TIME: the day is before the campaign's start (1;3;2300;)"}},
    {"an artifact on a planet without access",
     [](const SmallCampaign& c) {
         c.Replace("map.kvl", "Haven;1;100;50;1;3;;;", "Haven;1;100;50;0;3;Key;;");
     },
     {"map.kvl [LOCATION1] PLANET1: an artifact or VIP lies on a planet without access"}},
    {"a VIP put on a planet without access",
     [](const SmallCampaign& c) {
         c.Replace("map.kvl", "Haven;1;100;50;1;3;;;", "Haven;1;100;50;0;3;;;");
         c.Append("events.kvl", "[HIDE]\nADD_VIP_TO_PLANETS=1\nADD_VIP_TO_PLANET1=Vey;Home;Haven;\n");
     },
     {"events.kvl [HIDE] ADD_VIP_TO_PLANET1: 'Haven' has no access"}},
    {"an event nothing runs",
     [](const SmallCampaign& c) { c.Append("events.kvl", "[LOST]\nGET_RU=5\n"); },
     {"events.kvl [LOST]: no trigger, response or check runs the event"}},
    {"a dialog section nothing reaches",
     [](const SmallCampaign& c) {
         c.Append("dialogs/fleet_VRK.kvl", "[ORPHAN_000]\nRESPONDS=1\nRESPOND1=Bye.;#END;0;#NONE;\n");
     },
     {"fleet_VRK.kvl [ORPHAN_000]: no partner's dialog reaches this section"}},
    {"a trigger's event that is not there",
     [](const SmallCampaign& c) {
         c.Replace("triggers.kvl", "TRIGGER_EVENT=WELCOME", "TRIGGER_EVENT=WELCOM");
     },
     {"data\\camp\\triggers.kvl [START] TRIGGER_EVENT: 'WELCOM' is no event"}},
    {"a response's event that is not there",
     [](const SmallCampaign& c) { c.Replace("dialogs/fleet_VRK.kvl", "#END;0;#NONE;", "#END;0;AMBUSH;"); },
     {"fleet_VRK.kvl [HOSTILE_GENERIC_raider_000] RESPOND1: the event 'AMBUSH' is neither #NONE nor an "
      "event"}},
    {"a failure event that is not there",
     [](const SmallCampaign& c) { c.Append("events.kvl", "[PAY]\nGIVE_RU=5\nFAIL_EVENT=BROKE\n"); },
     {"events.kvl [PAY] FAIL_EVENT: 'BROKE' is no other event"}},
    {"a missing portrait",
     [](const SmallCampaign& c) { c.Remove("graphics/campaigns/camp/coms/vell.img"); },
     {"data\\camp\\chars.kvl [Vell] IMAGE: the portrait graphics\\campaigns\\camp\\coms\\vell.img is "
      "missing"}},
    {"a race's missing portrait",
     [](const SmallCampaign& c) { c.Remove("graphics/campaigns/camp/coms/VRK0.img"); },
     {"map.kvl [FLEET2] RACE: the portrait graphics\\campaigns\\camp\\coms\\VRK0.img is missing"}},
    {"a portrait of the wrong size",
     [](const SmallCampaign& c) { c.Picture("graphics/campaigns/camp/coms/vell.img", 250, 192, 0x404040); },
     {"chars.kvl [Vell] IMAGE", "coms\\vell.img is 250 x 192, not 251 x 192"}},
    {"a portrait with pure black in it",
     [](const SmallCampaign& c) { c.Picture("graphics/campaigns/camp/coms/vell.img", 251, 192, 0); },
     {"chars.kvl [Vell] IMAGE", "holds pure black or pure cyan"}},
    {"an event picture too large",
     [](const SmallCampaign& c) { c.Picture("graphics/campaigns/camp/welcome.img", 320, 240, 0x404040); },
     {"events.kvl [WELCOME] IMAGE: the event picture", "welcome.img is 320 x 240, not at most 300 x 240"}},
    {"an event picture cut out on red",
     [](const SmallCampaign& c) { c.Picture("graphics/campaigns/camp/welcome.img", 300, 240, 0x0000ff); },
     {"events.kvl [WELCOME] IMAGE", "cut out on red or cyan; the game keys it black"}},
    {"a database picture cut out on red",
     [](const SmallCampaign& c) { c.Picture("graphics/campaigns/camp/beacon.img", 200, 200, 0x0000ff); },
     {"desc.kvl [MISC@BEACON] IMAGE", "cut out on red or black"}},
    {"a missing schematic",
     [](const SmallCampaign& c) { c.Remove("graphics/campaigns/camp/schematics/raider.img"); },
     {"map.kvl [FLEET2] SHIP1: the schematic of RAIDER", "is missing"}},
    {"an event screen without its picture",
     [](const SmallCampaign& c) { c.Replace("events.kvl", "IMAGE=welcome\n\n", "\n"); },
     {"events.kvl [WELCOME] SHOW_EVENT_SCREEN: the event screen needs its picture"}},
    {"a response to a section that is not there",
     [](const SmallCampaign& c) {
         c.Replace("dialogs/fleet_VRK.kvl", "Goodbye.;#END;", "Goodbye.;NOWHERE;");
     },
     {"fleet_VRK.kvl [HOSTILE_GENERIC_raider_000] RESPOND1: the target 'NOWHERE' is no section"}},
    {"a race file without one attitude",
     [](const SmallCampaign& c) {
         c.Replace("dialogs/fleet_VRK.kvl", "[HOSTILE_GENERIC_raider_000]", "[HOSTILE_GENERIC_raiders_000]");
     },
     {"fleet_VRK.kvl [HOSTILE_GENERIC_raider_000]: missing: [FLEET2] RACE of data\\camp\\map.kvl opens it"}},
    {"an internal dialog that changes a relation",
     [](const SmallCampaign& c) {
         c.Write("dialogs/heroes_internal.kvl",
                 "[vell_start_000]\nRESPONDS=1\nRESPOND1=Yes.;#END;5;#NONE;\n");
     },
     {"heroes_internal.kvl [vell_start_000] RESPOND1: an internal dialog changes no relation"}},
    {"an event key the game does not read",
     [](const SmallCampaign& c) { c.Replace("events.kvl", "GAME_OVER=1", "GAME_OVER=1\nGET_FUELS=5"); },
     {"events.kvl [DEATH] GET_FUELS: no key of an event"}},
    {"a numbered key beyond its count",
     [](const SmallCampaign& c) {
         c.Replace("events.kvl", "IMAGE=welcome\n\n", "IMAGE=welcome\nTEXT3=Lost.\n\n");
     },
     {"events.kvl [WELCOME] TEXT3: is not read: TEXT_LINES is 0"}},
    {"two checks in one event",
     [](const SmallCampaign& c) {
         c.Append("events.kvl", "[PAY]\nGIVE_RU=5\nGIVE_FUEL=5\nFAIL_EVENT=DEATH\n");
     },
     {"events.kvl [PAY] GIVE_RU: 2 checks"}},
    {"a teleport to a fleet",
     [](const SmallCampaign& c) { c.Append("events.kvl", "[JUMP]\nTELEPORT@Raiders=#Player\n"); },
     {"events.kvl [JUMP] TELEPORT@Raiders: 'Player' is a fleet"}},
    {"a computer fleet sent to a fleet",
     [](const SmallCampaign& c) { c.Append("events.kvl", "[HUNT]\nSEND@Raiders=#Player\n"); },
     {"events.kvl [HUNT] SEND@Raiders: 'Player' is a fleet: a computer fleet is never sent to a fleet"}},
    {"a key of a fleet that is not there",
     [](const SmallCampaign& c) { c.Append("events.kvl", "[HUNT]\nSEND@Ghosts=#Nest\n"); },
     {"events.kvl [HUNT] SEND@Ghosts: 'Ghosts' is no fleet of the map"}},
    {"a relation set out of range",
     [](const SmallCampaign& c) { c.Append("events.kvl", "[ANGER]\nVRK=120\n"); },
     {"events.kvl [ANGER] VRK: 120 is outside 0..100"}},
    {"no DEATH event",
     [](const SmallCampaign& c) { c.Replace("events.kvl", "[DEATH]", "[DEAD]"); },
     {"events.kvl [DEATH]: missing"}},
    {"a location type out of range",
     [](const SmallCampaign& c) { c.Replace("map.kvl", "LOC_TYPE=1", "LOC_TYPE=7"); },
     {"map.kvl [LOCATION1] LOC_TYPE: 7 is outside 0..5"}},
    {"a planet picture out of range",
     [](const SmallCampaign& c) { c.Replace("map.kvl", "Haven;1;100;50;1;3;", "Haven;1;100;50;1;26;"); },
     {"map.kvl [LOCATION1] PLANET1 picture: 26 is outside 1..25"}},
    {"a count its keys do not match",
     [](const SmallCampaign& c) { c.Replace("map.kvl", "PLANETS=1", "PLANETS=2"); },
     {"map.kvl [LOCATION1] PLANET2: missing, but PLANETS counts it"}},
    {"a race without a relation",
     [](const SmallCampaign& c) { c.Replace("map.kvl", "VRK=20\n", ""); },
     {"map.kvl [FLEET2] RACE: the race 'VRK' has no line in [RELATIONS]"}},
    {"a fleet named like a location",
     [](const SmallCampaign& c) { c.Replace("map.kvl", "NAME=Raiders", "NAME=lair"); },
     {"map.kvl [FLEET2] NAME: 'lair' is a location's name too"}},
    {"a name with a semicolon",
     [](const SmallCampaign& c) { c.Replace("map.kvl", "LOC_NAME=Nest", "LOC_NAME=Nest;2"); },
     {"map.kvl [LOCATION2] LOC_NAME: 'Nest;2' is no plain name"}},
    {"a group of a class the prefix map lacks",
     [](const SmallCampaign& c) { c.Replace("map.kvl", "SHIP1=RAIDER;2;0;0;", "SHIP1=RAIDR;2;0;0;"); },
     {"map.kvl [FLEET2] SHIP1: 'RAIDR' is no ship class of the prefix map"}},
    {"a patrol's name that is a location's",
     [](const SmallCampaign& c) { c.Replace("map.kvl", "LOC_NAME=Far", "LOC_NAME=Raider 100"); },
     {"camp_race.kvl [VRK] PAT_NAME: a patrol's name 'Raider 100' is a location's or fleet's"}},
    {"a patrol race with one home",
     [](const SmallCampaign& c) {
         c.Replace("map.kvl", "LOC_NAME=Lair\nLOC_X=300\nLOC_Y=300\nRACE=VRK",
                   "LOC_NAME=Lair\nLOC_X=300\nLOC_Y=300");
     },
     {"camp_race.kvl [VRK] MIN_PATROLERS: a patrol race owns two locations or more"}},
    {"a fleet at the last location",
     [](const SmallCampaign& c) { c.Replace("map.kvl", "SYSTEM=Nest", "SYSTEM=Far"); },
     {"map.kvl [FLEET2] SYSTEM: the last location ('Far') is never a fleet's home or destination"}},
    {"a hailable planet at a location of race NONE",
     [](const SmallCampaign& c) {
         c.Replace("map.kvl", "PLANETS=0\n\n[FLEET1]", "PLANETS=1\nPLANET1=Rock;0;5;9;1;2;;;\n\n[FLEET1]");
     },
     {"map.kvl [LOCATION4] PLANET1: a planet that can be hailed lies at a location of race NONE"}},
    {"a database entry naming nothing",
     [](const SmallCampaign& c) { c.Replace("map.kvl", "SHIP@SCOUT=", "SHIP@SCOOT="); },
     {"map.kvl [DB] SHIP@SCOOT: 'SCOOT' is no SHIP of the campaign"}},
    {"a trigger on a location spelled in another case",
     [](const SmallCampaign& c) {
         c.Append("triggers.kvl", "[ARRIVE]\nTRIGGER_EVENT=WELCOME\nTRIGGER_SYSTEM=nest\n");
     },
     {"triggers.kvl [ARRIVE] TRIGGER_SYSTEM: 'nest' is no location (the name must match exactly)"}},
    {"two triggers that teleport the player back and forth",
     [](const SmallCampaign& c) {
         c.Append("events.kvl", "[TO_NEST]\nTELEPORT@Player=#Nest\n[TO_LAIR]\nTELEPORT@Player=#Lair\n");
         c.Append("triggers.kvl",
                  "[AT_LAIR]\nTRIGGER_EVENT=TO_NEST\nTRIGGER_SYSTEM=Lair\nTRIGGER_EXEC_TIMES=9\n"
                  "[AT_NEST]\nTRIGGER_EVENT=TO_LAIR\nTRIGGER_SYSTEM=Nest\nTRIGGER_EXEC_TIMES=9\n");
     },
     {"triggers.kvl [AT_NEST] TRIGGER_EVENT: teleports the player back into [AT_LAIR]"}},
    {"a hostile trade partner's terms below 0",
     [](const SmallCampaign& c) { c.Replace("trade.kvl", "SELL_FUEL=2", "SELL_FUEL=-2"); },
     {"trade.kvl [VRK] SELL_FUEL: a trade term is a whole number of 0 or more"}},
    {"an offer without a price",
     [](const SmallCampaign& c) { c.Replace("trade.kvl", "RAIDER;300;", "RAIDER;0;"); },
     {"trade.kvl [VRK] SHIP1: the price '0' must be a whole number above 0"}},
    {"a friendly fleet without trade terms",
     [](const SmallCampaign& c) {
         c.Replace("map.kvl", "VRK=20", "VRK=60");
         c.Replace("trade.kvl", "[VRK]", "[SES]");
     },
     {"map.kvl [FLEET2] RACE: the trade partner 'VRK' has no section"}},
};

TEST(CampaignCheck, EachBrokenRuleIsNamedWithItsFileSectionAndKey) {
    for (const Breakage& b : kBreakages) {
        const SmallCampaign camp;
        b.breakIt(camp);
        const Report report = camp.Rules();
        bool found = false;
        for (const Fault& fault : report.Faults()) {
            const std::string line = Describe(fault);
            found = found || std::all_of(b.message.begin(), b.message.end(), [&](std::string_view f) {
                        return line.find(f) != std::string::npos;
                    });
        }
        EXPECT_TRUE(found) << b.what << ": expected a fault with '" << b.message.front() << "', got:\n"
                           << report.Text();
    }
}

} // namespace
} // namespace zt::gamedata::check
