// The campaign's lists, records and dates on their own: lookups by key and index, the fleet's derived
// values, and the calendar both ways.
#include "game/campaign/ztGameMainModel.h"
#include "common/Error.h"
#include "game/campaign/ztGameMainDates.h"
#include "game/campaign/ztGameMainLists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zt::test {
namespace {

std::string ErrorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const Error& e) {
        return e.what();
    }
    return {};
}

TEST(KeyedList, FindsTheFirstKeyWithoutRegardToCaseAndKeepsRepeatedKeys) {
    TKeyedList<TLocation> list;
    list.Add("Sol").X = 1;
    list.Add("Vega").X = 2;
    list.Add("SOL").X = 3; // a flight named like a location shares the list
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.IndexOf("sol"), 0);
    EXPECT_EQ(list.ByKey("VEGA").X, 2);
    EXPECT_EQ(list.Object(2).X, 3);
    EXPECT_EQ(list.Key(2), "SOL");
    EXPECT_EQ(list.IndexOf("Sirius"), -1);

    TLocation& vega = list.Object(1);
    for (int i = 0; i < 100; ++i) {
        list.Add("more");
    }
    EXPECT_EQ(&vega, &list.ByKey("Vega")); // entries stay where they are while the list grows
    list.Delete(0);
    EXPECT_EQ(list.ByKey("sol").X, 3);

    struct Case {
        std::function<void()> lookup;
        const char* text;
    };
    const std::vector<Case> cases = {
        {[&] { list.ByKey("Sirius"); }, "List index out of bounds (-1)"},
        {[&] { list.Object(-1); }, "List index out of bounds (-1)"},
        {[&] { list.Object(list.Count()); }, "List index out of bounds (102)"},
        {[&] { list.Key(500); }, "List index out of bounds (500)"},
        {[&] { list.Delete(102); }, "List index out of bounds (102)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf(c.lookup), c.text);
    }
}

TEST(StringList, NameValueLinesAnswerTheFirstNameWithoutRegardToCase) {
    TStringList list;
    list.Add("SES=080");
    list.Add("ses=10");
    list.Add("KTH=a=b");
    list.Add("plain");
    EXPECT_EQ(list.Name(0), "SES");
    EXPECT_EQ(list.ValueFromIndex(2), "a=b");
    EXPECT_EQ(list.Value("Ses"), "080");
    EXPECT_EQ(list.Value("VRK"), "");
    EXPECT_EQ(list.IndexOfName("kth"), 2);
    EXPECT_EQ(list.IndexOf("PLAIN"), 3);
    EXPECT_EQ(list.ValueFromIndex(3), "");
    EXPECT_EQ(ErrorOf([&] { (void)list[4]; }), "List index out of bounds (4)");
}

TEST(Fleet, FindShipIsExactAndTakesTheLastGroupOfTheClass) {
    TFleet fleet;
    for (const char* shipClass : {"Scout", "Cruiser", "Scout", "scout"}) {
        fleet.Ships.Add("SHIP" + std::to_string(fleet.Ships.Count() + 1)).ShipClass = shipClass;
        fleet.Ships.Object(fleet.Ships.Count() - 1).Count = 3;
    }
    EXPECT_EQ(fleet.FindShip("Scout"), 2);
    EXPECT_EQ(fleet.FindShip("scout"), 3);
    EXPECT_EQ(fleet.FindShip("SCOUT"), -1);
    EXPECT_EQ(fleet.FindShip("Cruiser"), 1);
    EXPECT_EQ(fleet.TotalShips(), 12);
}

TEST(Fleet, WarpSpeedIsTheSlowestGroupRoundedHalvesToEvenAtLeastOnePlusTheBonus) {
    TKeyedList<TShipInfo> classes;
    for (const auto& [key, speed] : std::vector<std::pair<std::string, double>>{
             {"A", 2.6}, {"B", 3.4}, {"C", 2.5}, {"D", 0.4}, {"E", 3.5}, {"F", 1000.4}}) {
        classes.Add(key).MaxSpeed = speed;
    }
    struct Case {
        std::vector<std::string> groups;
        int32_t warpMod;
        double speed;
    };
    const std::vector<Case> cases = {
        {{"A", "B"}, 0, 3}, {{"B", "A"}, 2, 5}, {{"C"}, 0, 2}, {{"E"}, 0, 4},   {{"D"}, 0, 1},
        {{"D"}, 3, 4},      {{}, 0, 999},       {{}, -9, 990}, {{"F"}, 0, 999}, {{"a"}, 0, 3},
    };
    for (const Case& c : cases) {
        TFleet fleet;
        fleet.WarpMod = c.warpMod;
        for (const std::string& g : c.groups) {
            fleet.Ships.Add("SHIP").ShipClass = g;
        }
        EXPECT_EQ(fleet.WarpSpeed(classes), c.speed)
            << ::testing::PrintToString(c.groups) << " " << c.warpMod;
    }
    TFleet unknown;
    unknown.Ships.Add("SHIP1").ShipClass = "Z";
    EXPECT_EQ(ErrorOf([&] { unknown.WarpSpeed(classes); }), "List index out of bounds (-1)");
}

TEST(Dates, ParseDateReadsDayMonthAndYearStrictly) {
    struct Case {
        const char* text;
        int32_t year, month, day; // 0: an error
        const char* error;
    };
    const std::vector<Case> cases = {
        {"21;05;2309;", 2309, 5, 21, ""},
        {"1;5;2309;", 2309, 5, 1, ""},
        {"27;05;1976;", 1976, 5, 27, ""},
        {"29;02;2308;", 2308, 2, 29, ""},
        {"30;12;1899;", 1899, 12, 30, ""},
        {"1;1;1;", 1, 1, 1, ""},
        {"31;12;9999;", 9999, 12, 31, ""},
        {"21;05;2309", 230, 5, 21, ""}, // without its last ";" the year loses its last digit
        {"29;02;2309;", 0, 0, 0, "'29;2;2309;' is not a valid date"},
        {"31;02;2309;", 0, 0, 0, "'31;2;2309;' is not a valid date"},
        {"1;13;2309;", 0, 0, 0, "'1;13;2309;' is not a valid date"},
        {"0;1;2309;", 0, 0, 0, "'0;1;2309;' is not a valid date"},
        {"1;1;0;", 0, 0, 0, "'1;1;0;' is not a valid date"},
        {"1;1;10000;", 0, 0, 0, "'1;1;10000;' is not a valid date"},
        {"x;5;2309;", 0, 0, 0, "'x' is not a valid integer value"},
        {"21;5.5;2309;", 0, 0, 0, "'5.5' is not a valid integer value"},
        {"", 0, 0, 0, "'' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.year == 0) {
            EXPECT_EQ(ErrorOf([&] { ParseDate(c.text); }), c.error);
            continue;
        }
        const TDateTime date = ParseDate(c.text);
        int32_t y = 0, m = 0, d = 0;
        DecodeDate(date, y, m, d);
        EXPECT_EQ(y, c.year);
        EXPECT_EQ(m, c.month);
        EXPECT_EQ(d, c.day);
        EXPECT_EQ(date, static_cast<double>(static_cast<int64_t>(date))) << "a day starts at 00:00";
    }
    EXPECT_EQ(ParseDate("30;12;1899;"), 0);
    EXPECT_EQ(ParseDate("31;12;1899;"), 1);
    EXPECT_EQ(ParseDate("1;1;1900;"), 2);
    EXPECT_EQ(ParseDate("29;12;1899;"), -1);
    EXPECT_EQ(ParseDate("1;1;2000;"), 36526); // a well-known serial day
}

TEST(Dates, TheDateIsWrittenBackWithoutLeadingZerosOrTimeOfDay) {
    EXPECT_EQ(DateText(ParseDate("21;05;2309;") + 0.75), "21;5;2309;");
    EXPECT_EQ(DateText(ParseDate("01;01;2000;")), "1;1;2000;");
    EXPECT_EQ(DateText(-0.25), "29;12;1899;");
    // Every day of a span of years, both ways.
    for (TDateTime day = ParseDate("1;1;2299;"); day < ParseDate("1;1;2312;"); day += 1) {
        ASSERT_EQ(ParseDate(DateText(day)), day);
    }
    EXPECT_EQ(DateText(ParseDate("1;1;1;")), "1;1;1;");
    EXPECT_EQ(DateText(ParseDate("31;12;9999;")), "31;12;9999;");
}

} // namespace
} // namespace zt::test
