#include "game/core/basics.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using zt::Point;

TEST(Basics, DistanceAndBetween) {
    EXPECT_DOUBLE_EQ(zt::Distance(0, 0, 3, 4), 5);
    EXPECT_DOUBLE_EQ(zt::Distance(10, 10, 10, 10), 0);
    EXPECT_DOUBLE_EQ(zt::Distance(-5, 2, 7, -3), 13);
    // Far beyond what 32-bit squares hold: still the true length.
    EXPECT_DOUBLE_EQ(zt::Distance(-2000000000, 0, 2000000000, 0), 4e9);

    EXPECT_FALSE(zt::Between(5, 5, 10));
    EXPECT_FALSE(zt::Between(10, 5, 10));
    EXPECT_TRUE(zt::Between(7, 10, 5));
    EXPECT_TRUE(zt::Between(7, 5, 10));
    EXPECT_FALSE(zt::Between(3, 3, 3));
    EXPECT_FALSE(zt::Between(11, 5, 10));
}

TEST(Basics, HeadingToCompassBearings) {
    struct Case {
        Point to;
        double heading;
    };
    const Point from{100, 100};
    const Case cases[] = {
        {{100, 50}, 0},    {{150, 100}, 90}, {{100, 150}, 180}, {{50, 100}, 270}, {{150, 50}, 45},
        {{150, 150}, 135}, {{50, 150}, 225}, {{50, 50}, 315},   {{100, 100}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(zt::HeadingTo(from, c.to), c.heading, 1e-9) << c.to.x << "," << c.to.y;
    }
    // Each quadrant takes the arctangent of the right ratio: slightly clockwise of each axis.
    EXPECT_NEAR(zt::HeadingTo(from, {110, 0}), 5.710593137, 1e-8);    // up, a little right
    EXPECT_NEAR(zt::HeadingTo(from, {200, 110}), 95.710593137, 1e-8); // right, a little down
    EXPECT_NEAR(zt::HeadingTo(from, {90, 200}), 185.710593137, 1e-8); // down, a little left
    EXPECT_NEAR(zt::HeadingTo(from, {0, 90}), 275.710593137, 1e-8);   // left, a little up
}

TEST(Basics, PointTowardGoesAlongTheCourseAndToItsRight) {
    struct Case {
        Point from, to;
        int32_t distance, side;
        Point expected;
    };
    const Case cases[] = {
        {{100, 100}, {100, 0}, 10, 5, {105, 90}},
        {{100, 100}, {100, 0}, 10, -5, {95, 90}},
        {{100, 100}, {100, 0}, 10, 0, {100, 90}},
        {{100, 100}, {200, 100}, 20, 5, {120, 105}}, // heading right: its right is down
        {{100, 100}, {100, 200}, 7, 3, {97, 107}},
        {{100, 100}, {0, 0}, 10, 0, {93, 93}},      // 7.07 rounds to 7
        {{100, 100}, {100, 100}, 10, 0, {100, 90}}, // no course: heading 0, up
        {{0, 0}, {3, 4}, 5, 0, {3, 4}},
    };
    for (const auto& c : cases) {
        Point p{-1, -1};
        zt::PointToward(c.from, c.to, c.distance, c.side, p);
        EXPECT_EQ(p, c.expected) << c.to.x << "," << c.to.y << " d " << c.distance << " s " << c.side;
    }
}

TEST(Basics, FitSizeScalesBothByOneFactor) {
    struct Case {
        int32_t w, h, maxW, maxH, fitW, fitH;
    };
    const Case cases[] = {
        {200, 100, 100, 100, 100, 50},
        {50, 40, 100, 100, 50, 40},
        {100, 100, 100, 100, 100, 100},
        {100, 300, 100, 100, 33, 100},
        {250, 50, 100, 100, 100, 20},
        {5, 3, 2, 2, 2, 1}, // 1.2 rounds to 1
        {3, 5, 2, 2, 1, 2},
    };
    for (const auto& c : cases) {
        int32_t w = c.w;
        int32_t h = c.h;
        zt::FitSize(w, h, c.maxW, c.maxH);
        EXPECT_EQ(w, c.fitW) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.fitH) << c.w << "x" << c.h;
    }
}

TEST(Basics, AbsRatioRoundsHalvesToEven) {
    EXPECT_EQ(zt::AbsRatio(10, 4, 3, 3), 0);
    EXPECT_EQ(zt::AbsRatio(1, 7, 0, 2), 3);
    EXPECT_EQ(zt::AbsRatio(5, 0, 0, 2), 2);  // 2.5
    EXPECT_EQ(zt::AbsRatio(7, 0, 0, 2), 4);  // 3.5
    EXPECT_EQ(zt::AbsRatio(-5, 0, 0, 2), 2); // -2.5
    EXPECT_EQ(zt::AbsRatio(1e30, 0, 0, 1), INT64_MAX);
    EXPECT_EQ(zt::AbsRatio(-1e30, 0, 0, 1), INT64_MAX);
}

TEST(Basics, WrapPositionHasNoMarginOnTheFarSide) {
    struct Case {
        double x, y;
        int32_t marginX, marginY, screens;
        double wrappedX, wrappedY;
    };
    const Case cases[] = {
        {-21, 300, 20, 20, 1, 800, 300}, {-20, 300, 20, 20, 1, -20, 300}, {801, 300, 20, 20, 1, -20, 300},
        {800, 300, 20, 20, 1, 800, 300}, {400, -31, 20, 30, 1, 400, 600}, {400, 601, 20, 30, 1, 400, -30},
        {2401, 1801, 5, 5, 3, -5, -5},   {-6, -6, 5, 5, 3, 2400, 1800},
    };
    for (const auto& c : cases) {
        double x = c.x;
        double y = c.y;
        zt::WrapPosition(x, y, c.marginX, c.marginY, c.screens);
        EXPECT_EQ(x, c.wrappedX) << c.x << "," << c.y;
        EXPECT_EQ(y, c.wrappedY) << c.x << "," << c.y;
    }
}

TEST(Basics, RectHitsRectUsesOnlyTheSecondBoxSize) {
    const zt::Rect a{0, 0, 10, 10};
    const zt::Rect b{500, 500, 510, 510}; // its own position is ignored
    EXPECT_TRUE(zt::RectHitsRect(a, b, 100, 100, 105, 105));
    EXPECT_FALSE(zt::RectHitsRect(a, b, 100, 100, 110, 100)); // touching edges: no area
    EXPECT_TRUE(zt::RectHitsRect(a, b, 100, 100, 109, 91));
    EXPECT_FALSE(zt::RectHitsRect(a, b, 100, 100, 100, 90));
    EXPECT_TRUE(zt::RectHitsRect(a, b, 100, 100, 91, 91));
    EXPECT_FALSE(zt::RectHitsRect(a, b, 100, 100, 90, 100));
    EXPECT_FALSE(zt::RectHitsRect(a, b, INT32_MIN, 0, INT32_MAX, 0));
}

TEST(Basics, ExtractTokenCutsFieldAndDelimiter) {
    struct Case {
        std::string input, delimiter, token, rest;
    };
    const Case cases[] = {
        {"21;05;2309;", ";", "21", "05;2309;"},
        {"2309;", ";", "2309", ""},
        {"abc", ";", "ab", ""},
        {";x", ";", "", "x"},
        {"", ";", "", ""},
        {"a", ";", "", ""},
        {"ab::cd", "::", "ab", ":cd"}, // only the delimiter's first character goes with the field
        {"abc", "", "ab", ""},
    };
    for (const auto& c : cases) {
        std::string s = c.input;
        std::string token = "junk";
        zt::ExtractToken(s, c.delimiter, token);
        EXPECT_EQ(token, c.token) << c.input;
        EXPECT_EQ(s, c.rest) << c.input;
    }
}

TEST(Basics, FreeListWithObjectsFreesAndClears) {
    struct Counted {
        int* count;
        ~Counted() { ++*count; }
    };
    int freed = 0;
    auto list = std::make_unique<std::map<std::string, std::unique_ptr<Counted>>>();
    (*list)["a"] = std::make_unique<Counted>(&freed);
    (*list)["b"] = nullptr;
    (*list)["c"] = std::make_unique<Counted>(&freed);
    zt::FreeListWithObjects(list);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(freed, 2);
    zt::FreeListWithObjects(list); // nothing when already null
    EXPECT_EQ(list, nullptr);
}

} // namespace
