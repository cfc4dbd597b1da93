// The prices and transfers of trade, logistics and the fleet screen on a campaign's state: one table of
// operations with what the player's fleet holds before and after, halves rounding to even.
#include "tests/campaign/EconomyFixture.h"

#include <functional>
#include <utility>

namespace zt::test {
namespace {

struct Holdings {
    int ru = 0, fuel = 0, maxFuel = 0, crew = 0;
    friend bool operator==(const Holdings&, const Holdings&) = default;
};

struct Group {
    std::string shipClass;
    int count = 1, hull = 0, crew = 0;
    friend bool operator==(const Group&, const Group&) = default;
};

struct Terms {
    int buyFuel = 0, sellFuel = 0, sellCrew = 0, buyShipVal = 0;
};

using Operation = std::function<void(TGameMain&)>;

struct TradeCase {
    std::string name;
    Terms terms;
    Holdings before;
    std::vector<Group> groups;
    Operation op;
    Holdings after;
    std::vector<Group> groupsAfter;
};

// The operation on the partner's terms and the fleet before, and what the fleet holds after.
TradeCase Case(std::string name, Terms terms, Holdings before, std::vector<Group> groups, Operation op,
               Holdings after, std::vector<Group> groupsAfter) {
    return {std::move(name), terms, before, std::move(groups), std::move(op), after, std::move(groupsAfter)};
}

// A case whose operation must leave the fleet as it found it.
TradeCase Unchanged(std::string name, Terms terms, Holdings before, std::vector<Group> groups, Operation op) {
    return {std::move(name), terms, before, groups, std::move(op), before, groups};
}

Holdings HoldingsOf(const TFleet& fleet) {
    return {fleet.RU, fleet.Fuel, fleet.MaxFuel, fleet.Crew};
}

std::vector<Group> Groups(const TFleet& fleet) {
    std::vector<Group> groups;
    for (int i = 0; i < fleet.Ships.Count(); ++i) {
        const TShip& s = fleet.Ship(i);
        groups.push_back({s.ShipClass, s.Count, s.Hull, s.Crew});
    }
    return groups;
}

std::ostream& operator<<(std::ostream& os, const Holdings& h) {
    return os << "RU " << h.ru << " fuel " << h.fuel << "/" << h.maxFuel << " crew " << h.crew;
}
std::ostream& operator<<(std::ostream& os, const Group& g) {
    return os << g.shipClass << ";" << g.count << ";" << g.hull << ";" << g.crew;
}

const auto kBuyFuel = [](TGameMain& g) { g.BuyFuel(); };
const auto kSellFuel = [](TGameMain& g) { g.SellFuel(); };
const auto kSellShip = [](TGameMain& g) { g.SellShip(); };
const auto kScrapShip = [](TGameMain& g) { g.ScrapShip(); };
const auto kHireCrew = [](TGameMain& g) { g.HireCrew(); };
const auto kBuyShip = [](TGameMain& g) { g.BuyShip(); };
const auto kBuildShip = [](TGameMain& g) { g.BuildShip(); };

// The four ways a transfer moves hull points or crew between the cursor's group and the fleet's pool.
enum Transfer : uint8_t { kOneIn = 0, kOneBack = 1, kFill = 2, kAllButOne = 3 };
Operation Hull(Transfer op) {
    return [op](TGameMain& g) { g.TransferHull(op); };
}
Operation Crew(Transfer op) {
    return [op](TGameMain& g) { g.TransferCrew(op); };
}

const Group kHauler{"HAULER", 1, 40, 6}; // of 100 hull and 12 crew
const Group kScout{"SCOUT", 1, 20, 8};

Group With(Group g, int hull, int crew) {
    g.hull = hull;
    g.crew = crew;
    return g;
}

const std::vector<TradeCase> kCases = {
    // Fuel: 30 units at 30 per 100 cost 9; with 5 RU, rounded 5 / 0.3 = 17 units.
    Case("buy fuel", {0, 30, 0, 0}, {100, 20, 50, 0}, {kScout}, kBuyFuel, {91, 50, 50, 0}, {kScout}),
    Case("buy fuel short of RU", {0, 30, 0, 0}, {5, 20, 50, 0}, {kScout}, kBuyFuel, {0, 37, 50, 0}, {kScout}),
    Unchanged("buy fuel into a full tank", {0, 30, 0, 0}, {5, 50, 50, 0}, {kScout}, kBuyFuel),
    Unchanged("buy fuel priced 0", {0, 0, 0, 0}, {100, 20, 50, 0}, {kScout}, kBuyFuel),
    Unchanged("buy fuel without RU", {0, 30, 0, 0}, {0, 20, 50, 0}, {kScout}, kBuyFuel),
    Unchanged("buy fuel in debt", {0, 30, 0, 0}, {-10, 20, 50, 0}, {kScout}, kBuyFuel),
    Case("sell fuel", {25, 0, 0, 0}, {0, 250, 300, 0}, {kScout}, kSellFuel, {25, 150, 300, 0}, {kScout}),
    Unchanged("sell fuel with none", {25, 0, 0, 0}, {0, 0, 300, 0}, {kScout}, kSellFuel),
    // Sales: one ship's value whatever the count; 1.5 -> 2, 27.5 -> 28, 10.5 -> 10.
    Case("sell hull 150 at 20 %", {0, 0, 0, 20}, {0, 0, 0, 1}, {With(kHauler, 150, 12), kScout}, kSellShip,
         {180, 0, 0, 13}, {kScout}),
    Case("sell three ships of hull 150", {0, 0, 0, 20}, {0, 0, 0, 1}, {{"HAULER", 3, 150, 12}, kScout},
         kSellShip, {180, 0, 0, 13}, {kScout}),
    Case("sell hull 1 at 50 %", {0, 0, 0, 50}, {0, 0, 0, 0}, {With(kHauler, 1, 0), kScout}, kSellShip,
         {2, 0, 0, 0}, {kScout}),
    Case("sell hull 25 at 10 %", {0, 0, 0, 10}, {0, 0, 0, 0}, {With(kHauler, 25, 0), kScout}, kSellShip,
         {28, 0, 0, 0}, {kScout}),
    Case("sell hull 7 at 50 %", {0, 0, 0, 50}, {0, 0, 0, 0}, {With(kHauler, 7, 0), kScout}, kSellShip,
         {10, 0, 0, 0}, {kScout}),
    Unchanged("sell the only group", {0, 0, 0, 20}, {0, 0, 0, 0}, {kHauler}, kSellShip),
    Case("scrap", {}, {5, 0, 0, 1}, {With(kHauler, 150, 12), kScout}, kScrapShip, {155, 0, 0, 13}, {kScout}),
    Unchanged("scrap the only group", {}, {5, 0, 0, 1}, {kHauler}, kScrapShip),
    Case("hire crew", {0, 0, 10, 0}, {15, 0, 0, 2}, {kScout}, kHireCrew, {5, 0, 0, 3}, {kScout}),
    Unchanged("hire crew short of RU", {0, 0, 10, 0}, {9, 0, 0, 2}, {kScout}, kHireCrew),
    // A new group: count 1, full hull, crew from the pool, all of it when short.
    Case("buy a ship of crew 12 from a pool of 5", {}, {300, 0, 0, 5}, {kScout}, kBuyShip, {0, 0, 0, 0},
         {kScout, {"HAULER", 1, 100, 5}}),
    Unchanged("buy a ship short of RU", {}, {299, 0, 0, 5}, {kScout}, kBuyShip),
    Case("build a ship", {}, {250, 0, 0, 20}, {kScout}, kBuildShip, {0, 0, 0, 8},
         {kScout, {"HAULER", 1, 100, 12}}),
    Unchanged("build a ship short of RU", {}, {249, 0, 0, 20}, {kScout}, kBuildShip),
    // Hull points against RU, one for one.
    Case("repair hull 40 of 100 with 25 RU", {}, {25, 0, 0, 0}, {kHauler}, Hull(kFill), {0, 0, 0, 0},
         {With(kHauler, 65, 6)}),
    Case("repair in full", {}, {100, 0, 0, 0}, {kHauler}, Hull(kFill), {40, 0, 0, 0},
         {With(kHauler, 100, 6)}),
    Unchanged("repair a whole hull", {}, {7, 0, 0, 0}, {With(kHauler, 100, 6)}, Hull(kFill)),
    Case("one RU into hull", {}, {5, 0, 0, 0}, {kHauler}, Hull(kOneIn), {4, 0, 0, 0}, {With(kHauler, 41, 6)}),
    Unchanged("one RU into a whole hull", {}, {5, 0, 0, 0}, {With(kHauler, 100, 6)}, Hull(kOneIn)),
    Unchanged("one RU into hull without RU", {}, {0, 0, 0, 0}, {kHauler}, Hull(kOneIn)),
    Case("one hull point back", {}, {5, 0, 0, 0}, {kHauler}, Hull(kOneBack), {6, 0, 0, 0},
         {With(kHauler, 39, 6)}),
    Unchanged("the last hull point stays", {}, {5, 0, 0, 0}, {With(kHauler, 1, 6)}, Hull(kOneBack)),
    Case("hull back but 1", {}, {5, 0, 0, 0}, {kHauler}, Hull(kAllButOne), {44, 0, 0, 0},
         {With(kHauler, 1, 6)}),
    Unchanged("hull back from hull 1", {}, {5, 0, 0, 0}, {With(kHauler, 1, 6)}, Hull(kAllButOne)),
    Unchanged("hull back from hull 0", {}, {5, 0, 0, 0}, {With(kHauler, 0, 6)}, Hull(kAllButOne)),
    // Crew against the free crew, the same four ways.
    Case("fill the crew", {}, {0, 0, 0, 20}, {kHauler}, Crew(kFill), {0, 0, 0, 14}, {With(kHauler, 40, 12)}),
    Case("fill the crew from a short pool", {}, {0, 0, 0, 4}, {kHauler}, Crew(kFill), {0, 0, 0, 0},
         {With(kHauler, 40, 10)}),
    Case("one crew member aboard", {}, {0, 0, 0, 4}, {kHauler}, Crew(kOneIn), {0, 0, 0, 3},
         {With(kHauler, 40, 7)}),
    Unchanged("one crew member aboard a full ship", {}, {0, 0, 0, 4}, {With(kHauler, 40, 12)}, Crew(kOneIn)),
    Unchanged("one crew member aboard from an empty pool", {}, {0, 0, 0, 0}, {kHauler}, Crew(kOneIn)),
    Case("one crew member ashore", {}, {0, 0, 0, 4}, {kHauler}, Crew(kOneBack), {0, 0, 0, 5},
         {With(kHauler, 40, 5)}),
    Unchanged("the last crew member stays", {}, {0, 0, 0, 4}, {With(kHauler, 40, 1)}, Crew(kOneBack)),
    Case("crew ashore but 1", {}, {0, 0, 0, 4}, {kHauler}, Crew(kAllButOne), {0, 0, 0, 9},
         {With(kHauler, 40, 1)}),
    Unchanged("crew ashore from a crew of 0", {}, {0, 0, 0, 4}, {With(kHauler, 40, 0)}, Crew(kAllButOne)),
};

// The partner VOR with the case's terms, the player's fleet as the case has it, the cursors on the first
// group.
void Arrange(TGameMain& campaign, const TradeCase& c) {
    campaign.TradeKey = "VOR";
    campaign.SelFleet = 0;
    campaign.ShipCursor = campaign.OfferCursor = campaign.EntryCursor = 0;
    TTradeInfo& vor = campaign.TradeInfoByName("VOR");
    vor.BuyFuel = c.terms.buyFuel;
    vor.SellFuel = c.terms.sellFuel;
    vor.SellCrew = c.terms.sellCrew;
    vor.BuyShipVal = c.terms.buyShipVal;
    TFleet& player = campaign.Fleet(0);
    player.RU = c.before.ru;
    player.Fuel = c.before.fuel;
    player.MaxFuel = c.before.maxFuel;
    player.Crew = c.before.crew;
    player.Ships.Clear();
    for (const Group& g : c.groups) {
        TShip& s = player.Ships.Add("SHIP" + std::to_string(player.Ships.Count() + 1));
        s = {g.shipClass, g.count, g.hull, g.crew};
    }
}

// Every transfer of crew and hull, a sale and a scrap: all that works on the cursor's group.
void WorkTheCursorGroup(TGameMain& campaign) {
    for (uint8_t op = kOneIn; op <= kAllButOne; ++op) {
        campaign.TransferCrew(op);
        campaign.TransferHull(op);
    }
    campaign.SellShip();
    campaign.ScrapShip();
}

class TradeTest : public EconomyTest {};

TEST_F(TradeTest, OperationsChargeAndPayAsTheirTermsSay) {
    auto campaign = Make();
    const TFleet& player = campaign->Fleet(0);
    campaign->Designs.Add("HAULER=250");
    for (const TradeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Arrange(*campaign, c);
        c.op(*campaign);
        EXPECT_EQ(HoldingsOf(player), c.after);
        EXPECT_EQ(Groups(player), c.groupsAfter);
    }
    EXPECT_TRUE(parts.Errors.Reports().empty()) << parts.Errors.Reports().front();
}

TEST_F(TradeTest, ABlueprintReplacesADesignOnlyWhenCheaper) {
    auto campaign = Make();
    TFleet& player = campaign->Fleet(0);
    campaign->TradeKey = "VOR";
    player.RU = 1000;
    campaign->BuyBlueprint();
    EXPECT_EQ(player.RU, 500);
    ASSERT_EQ(campaign->Designs.Count(), 1);
    EXPECT_EQ(campaign->Designs[0], "HAULER=100");

    campaign->BuyBlueprint();
    EXPECT_EQ(player.RU, 500) << "the same price again is not charged";
    EXPECT_EQ(campaign->Designs.Count(), 1);

    campaign->Designs.Add("SCOUT=50");
    campaign->TradeInfoByName("VOR").Blueprints[0] = "HAULER=80";
    campaign->BuyBlueprint();
    EXPECT_EQ(player.RU, 100);
    ASSERT_EQ(campaign->Designs.Count(), 2);
    EXPECT_EQ(campaign->Designs[0], "SCOUT=50");
    EXPECT_EQ(campaign->Designs[1], "HAULER=80") << "the cheaper line comes at the end";

    player.RU = 299;
    campaign->TradeInfoByName("VOR").Blueprints[0] = "HAULER=60";
    campaign->BuyBlueprint();
    EXPECT_EQ(player.RU, 299) << "a cost above the RU buys nothing";
    EXPECT_EQ(campaign->Designs[1], "HAULER=80");
}

// A partner without terms trades nothing; a fleet without groups, or a cursor past its end, has no
// group to move crew, hull or a sale with.
TEST_F(TradeTest, NoTermsNoGroupAndStaleCursorsDoNothing) {
    auto campaign = Make();
    TFleet& player = campaign->Fleet(0);
    player.RU = 1000;
    player.Fuel = 50;
    player.MaxFuel = 200;
    player.Crew = 5;
    const Holdings untouched{1000, 50, 200, 5};
    campaign->TradeKey = "NOBODY";
    const std::vector<Group> groups = Groups(player);
    for (const Operation& op : std::vector<Operation>{kBuyFuel, kSellFuel, kSellShip, kHireCrew, kBuyShip}) {
        op(*campaign);
    }
    campaign->BuyBlueprint();
    campaign->ScrollTradeShips(3);
    campaign->ScrollTradeBlueprints(3);
    EXPECT_EQ(HoldingsOf(player), untouched);
    EXPECT_EQ(Groups(player), groups);
    EXPECT_TRUE(campaign->Designs.Empty());

    campaign->TradeKey = "VOR";
    campaign->SelFleet = 0;
    campaign->ShipCursor = 2; // two groups
    WorkTheCursorGroup(*campaign);
    EXPECT_EQ(HoldingsOf(player), untouched);
    EXPECT_EQ(Groups(player), groups);

    player.Ships.Clear();
    campaign->ShipCursor = 0;
    WorkTheCursorGroup(*campaign);
    EXPECT_EQ(HoldingsOf(player), untouched);
    EXPECT_TRUE(parts.Errors.Reports().empty()) << parts.Errors.Reports().front();
}

TEST_F(TradeTest, ASaleOrScrapPullsTheCursorBackOntoTheLastGroup) {
    auto campaign = Make();
    TFleet& player = campaign->Fleet(0);
    campaign->TradeKey = "VOR";
    campaign->ShipCursor = 1;
    campaign->SellShip();
    EXPECT_EQ(player.Ships.Count(), 1);
    EXPECT_EQ(campaign->ShipCursor, 0);
    EXPECT_EQ(player.Ship(0).ShipClass, "HAULER");
    campaign->BuyShip();
    EXPECT_EQ(player.Ships.Count(), 1) << "300 RU short";
    player.RU = 300;
    campaign->BuyShip();
    ASSERT_EQ(player.Ships.Count(), 2);
    EXPECT_EQ(player.Ships.Key(1), "SHIP2");
    EXPECT_EQ(campaign->TradeInfoByName("VOR").ShipOffers.Count(), 1) << "the offer stays";
    campaign->ShipCursor = 1;
    campaign->ScrapShip();
    EXPECT_EQ(campaign->ShipCursor, 0);
    EXPECT_EQ(player.Ships.Count(), 1);
}

TEST_F(TradeTest, ScrollsMoveTheirCursorWithinTheirList) {
    auto campaign = Make();
    campaign->TradeKey = "VOR";
    campaign->Designs.Add("HAULER=250");
    campaign->Designs.Add("SCOUT=90");
    campaign->ScrollDesigns(3);
    campaign->ScrollDesigns(3);
    EXPECT_EQ(campaign->OfferCursor, 1);
    campaign->ScrollDesigns(7);
    EXPECT_EQ(campaign->OfferCursor, 1) << "no direction";
    campaign->ScrollDesigns(2);
    campaign->ScrollDesigns(2);
    EXPECT_EQ(campaign->OfferCursor, 0);
    campaign->ScrollTradeShips(3);
    EXPECT_EQ(campaign->OfferCursor, 0) << "one offer";
    campaign->ScrollFleetShips(3, 1);
    campaign->ScrollFleetShips(3, 1);
    EXPECT_EQ(campaign->ShipCursor, 1);
    EXPECT_EQ(campaign->DescLines.Count(), 0);
    campaign->SelFleet = 1; // the trader's one group
    campaign->ShipCursor = 0;
    campaign->ScrollFleetShips(3, 0);
    EXPECT_EQ(campaign->ShipCursor, 0);
}

// The triggers of a lost class fire before the partner pays: an event they run takes the RU first.
TEST_F(TradeTest, TheLostShipTriggersFireBeforeTheRUArrive) {
    plan.triggers = "[LOST]\nTRIGGER_EVENT=TAX\nTRIGGER_LOOSE_SHIP=HAULER\nTRIGGER_EXEC_TIMES=5\n";
    plan.events = "[TAX]\nGIVE_ALL_RU=1\n";
    plan.fleets[0].ships = {"HAULER;1;150;12;", "HAULER;1;40;6;", "SCOUT;1;20;8;"};
    auto campaign = Make();
    TFleet& player = campaign->Fleet(0);
    campaign->TradeKey = "VOR";
    player.RU = 50;
    campaign->SellShip();
    EXPECT_EQ(player.RU, 180);
    player.RU = 50;
    campaign->ScrapShip();
    EXPECT_EQ(player.RU, 40);
    player.RU = 50;
    campaign->ScrapShip(); // a scout: no trigger of its class
    EXPECT_EQ(player.RU, 50) << "the last group stays";
    EXPECT_EQ(campaign->Triggers[0].ExecTimes, 3);
    EXPECT_TRUE(parts.Errors.Reports().empty()) << parts.Errors.Reports().front();
}

// The group is followed across the events of its triggers: one that took it is not paid for, and the
// group now at its place is neither sold nor scrapped.
TEST_F(TradeTest, AGroupTheTriggersEventsTookIsNotPaidFor) {
    plan.triggers = "[LOST]\nTRIGGER_EVENT=GONE\nTRIGGER_LOOSE_SHIP=HAULER\nTRIGGER_EXEC_TIMES=5\n";
    plan.events = "[GONE]\nLOOSE_SHIPS@Player=1\nLOOSE_SHIP1@Player=HAULER\n";
    plan.fleets[0].ships = {"HAULER;1;150;12;", "SCOUT;1;20;8;", "SCOUT;1;30;8;", "HAULER;1;60;12;"};
    auto campaign = Make();
    TFleet& player = campaign->Fleet(0);
    campaign->TradeKey = "VOR";
    player.RU = 50;
    player.Crew = 0;
    campaign->ShipCursor = 3; // the last hauler, the one the event takes
    campaign->SellShip();
    EXPECT_EQ(player.RU, 50);
    EXPECT_EQ(player.Crew, 0);
    ASSERT_EQ(player.Ships.Count(), 3);
    campaign->ShipCursor = 2;
    campaign->ScrapShip(); // a scout: no trigger, scrapped as usual
    EXPECT_EQ(player.RU, 80);
    EXPECT_EQ(player.Ships.Count(), 2);
    EXPECT_TRUE(parts.Errors.Reports().empty()) << parts.Errors.Reports().front();
}

} // namespace
} // namespace zt::test
