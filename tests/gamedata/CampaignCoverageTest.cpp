// The coverage list on the small campaign: an item it lacks is reported with the file and key that
// would hold it, and once the files hold it the report no longer names it.
#include "CampaignCheckFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace zt::gamedata::check {
namespace {

// An event and a trigger that runs it on a day.
void AddEvent(const SmallCampaign& c, const std::string& name, const std::string& keys) {
    c.Append("events.kvl", "[" + name + "]\n" + keys);
    c.Append("triggers.kvl", "[RUN_" + name + "]\nTRIGGER_EVENT=" + name + "\nTRIGGER_TIME=9;3;2300;\n");
}

struct Item {
    const char* what;
    std::vector<std::string_view> fault; // fragments of the fault while the item is missing
    std::function<void(const SmallCampaign&)> add;
};

const Item kItems[] = {
    {"an event row",
     {"events.kvl LOOSE_SHIPS@: no event with row 31 of the events table"},
     [](const SmallCampaign& c) {
         AddEvent(c, "HIT", "LOOSE_SHIPS@Raiders=1\nLOOSE_SHIP1@Raiders=RAIDER\n");
     }},
    {"a check's row, which also takes the amount",
     {"events.kvl GIVE_RU (the amount): no event with row 8"},
     [](const SmallCampaign& c) { AddEvent(c, "PAY", "GIVE_RU=5\nFAIL_EVENT=DEATH\n"); }},
    {"a race's relation set by an event",
     {"events.kvl a race of the relations: no event with row 22"},
     [](const SmallCampaign& c) { AddEvent(c, "PEACE", "VRK=40\n"); }},
    {"a location of each type",
     {"map.kvl LOC_TYPE: no location of type 3"},
     [](const SmallCampaign& c) { c.Replace("map.kvl", "LOC_NAME=Lair\n", "LOC_NAME=Lair\nLOC_TYPE=3\n"); }},
    {"a trigger on a date running three times",
     {"triggers.kvl TRIGGER_EXEC_TIMES: no trigger on a date running three times"},
     [](const SmallCampaign& c) {
         c.Append("triggers.kvl",
                  "[AGAIN]\nTRIGGER_EVENT=WELCOME\nTRIGGER_TIME=3;3;2300;\nTRIGGER_EXEC_TIMES=3\n");
     }},
    {"a trigger on hailing a planet without a character",
     {"triggers.kvl TRIGGER_CHAR: no trigger on hailing a planet without a character (NONE)"},
     [](const SmallCampaign& c) {
         c.Append("triggers.kvl", "[HAIL]\nTRIGGER_EVENT=WELCOME\nTRIGGER_CHAR=NONE\n");
     }},
    {"the two forms of a teleport in separate events",
     {"events.kvl TELEPORT@: no pair of events using TELEPORT@"},
     [](const SmallCampaign& c) {
         AddEvent(c, "JUMP", "TELEPORT@Raiders=#Lair\n");
         AddEvent(c, "DRIFT", "TELEPORT@Raiders=50x60x\n");
     }},
    {"a failure event shared by two checks",
     {"events.kvl FAIL_EVENT: no failure event shared by two checks"},
     [](const SmallCampaign& c) {
         AddEvent(c, "PAY", "GIVE_RU=5\nFAIL_EVENT=DEATH\n");
         AddEvent(c, "FUEL", "GIVE_FUEL=5\nFAIL_EVENT=DEATH\n");
     }},
    {"a final event",
     {"events.kvl GAME_OVER: no final event"},
     [](const SmallCampaign& c) {
         AddEvent(c, "VICTORY", "SHOW_EVENT_SCREEN=1\nTEXT1=Won.\nIMAGE=welcome\nGAME_OVER=1\n");
     }},
    {"a section with three responses",
     {"dialogs\\ RESPOND: no section with three responses"},
     [](const SmallCampaign& c) {
         c.Replace("dialogs/fleet_VRK.kvl", "RESPONDS=1\nRESPOND1=Goodbye.;#END;0;#NONE;",
                   "RESPONDS=3\nRESPOND1=Goodbye.;#END;0;#NONE;\nRESPOND2=Fight.;#BATTLE;-5;#NONE;\n"
                   "RESPOND3=Trade.;#TRADE;0;#NONE;");
     }},
    {"a response with #JOIN in a fleet's dialog",
     {"dialogs\\ RESPOND: no response with the target #JOIN in a fleet's dialog"},
     [](const SmallCampaign& c) { c.Replace("dialogs/fleet_VRK.kvl", "Goodbye.;#END;", "Join us.;#JOIN;"); }},
    {"a barren planet of 123 resources",
     {"map.kvl PLANET: no barren planet of 123 resources"},
     [](const SmallCampaign& c) {
         c.Replace("map.kvl", "PLANETS=1\nPLANET1=Haven;1;100;50;1;3;;;",
                   "PLANETS=2\nPLANET1=Haven;1;100;50;1;3;;;\nPLANET2=Dust;0;123;0;1;4;;;");
     }},
    {"entries of every category known at the start",
     {"map.kvl DB: no WEAPON@ entry known at the start"},
     [](const SmallCampaign& c) {
         c.Replace("map.kvl", "[DB]\n", "[DB]\nWEAPON@GUN=\n");
         c.Append("desc.kvl", "[WEAPON@GUN]\nLINES=1\nLINE1=A gun.\n");
     }},
};

TEST(CampaignCoverage, AMissingItemIsNamedAndAnAddedOneIsNot) {
    for (const Item& item : kItems) {
        const SmallCampaign camp;
        const auto has = [&](const Report& report) {
            return std::any_of(report.Faults().begin(), report.Faults().end(), [&](const Fault& f) {
                const std::string line = Describe(f);
                return std::all_of(item.fault.begin(), item.fault.end(), [&](std::string_view part) {
                    return line.find(part) != std::string::npos;
                });
            });
        };
        const Report before = camp.Coverage();
        EXPECT_TRUE(has(before)) << item.what << ": expected '" << item.fault.front() << "' in:\n"
                                 << before.Text();
        item.add(camp);
        const Report after = camp.Coverage();
        EXPECT_FALSE(has(after)) << item.what << ": still reported once added:\n" << after.Text();
        const Report rules = camp.Rules();
        EXPECT_TRUE(rules.Faults().empty()) << item.what << ": the addition breaks a rule:\n" << rules.Text();
    }
}

// Rows that strip the player belong to the endings, unless the story gives the thing back.
TEST(CampaignCoverage, StrippingThePlayerOutsideTheEndingsIsNamed) {
    const SmallCampaign camp;
    AddEvent(camp, "CUSTOMS", "GIVE_ALL_DEVICES=1\n");
    EXPECT_TRUE(
        camp.Coverage().Has({"events.kvl [CUSTOMS] GIVE_ALL_DEVICES: takes the player's devices outside "
                             "DEATH and the final event, and no event gives them back"}));
    AddEvent(camp, "RETURN", "GET_DEVICE=Key\n");
    EXPECT_FALSE(camp.Coverage().Has({"[CUSTOMS] GIVE_ALL_DEVICES"}));
    camp.Replace("events.kvl", "TEXT1=The survey ends here.",
                 "TEXT1=The survey ends here.\nREMOVE_ALL_SHIPS=1");
    EXPECT_FALSE(camp.Coverage().Has({"REMOVE_ALL_SHIPS: takes"})) << "DEATH may strip the player";
}

} // namespace
} // namespace zt::gamedata::check
