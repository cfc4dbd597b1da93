// Triggers frame by frame: the coordinate and system latches, required states, dates and executions,
// and the gains and losses that fire triggers.
#include "game/core/Screens.h"
#include "tests/campaign/PlayFixture.h"

#include <gtest/gtest.h>

namespace zt::test {
namespace {

class TriggerTest : public PlayTest {
protected:
    TriggerTest() { plan.events = "[COUNT]\nGET_RU=1\n"; }
    // A trigger running COUNT up to ten times, with these lines.
    static std::string Trigger(const std::string& name, const std::string& lines) {
        return "[" + name + "]\nTRIGGER_EVENT=COUNT\nTRIGGER_EXEC_TIMES=10\n" + lines;
    }
};

TEST_F(TriggerTest, TheCircleFiresOnEachEntryAndItsEdgeCountsAsInside) {
    plan.triggers = Trigger("T", "TRIGGER_X=100\nTRIGGER_Y=160\nTRIGGER_RADIUS=60\n");
    auto g = Create();
    TFleet& p = g->Fleet(0);
    // (player's y, RU after the frame): on the edge, staying, outside, back in.
    const std::pair<int, int> frames[] = {{100, 1}, {100, 1}, {110, 1}, {99, 1}, {100, 2}, {160, 2}};
    for (const auto& [y, ru] : frames) {
        p.Y = y;
        g->CheckTriggers();
        EXPECT_EQ(p.RU, ru) << "y " << y;
    }
    EXPECT_TRUE(g->Triggers.Object(0).CoordLatch);
}

TEST_F(TriggerTest, AwayFromASystemFiresAtOnceWhenTheLatchIsClear) {
    plan.triggers = Trigger("T", "TRIGGER_SYSTEM=Vega\nTRIGGER_CTYPE=1\n");
    auto g = Create();
    g->CheckTriggers();
    g->CheckTriggers();
    EXPECT_EQ(g->Fleet(0).RU, 1);
    EXPECT_TRUE(g->Triggers.Object(0).SysLatch);
}

TEST_F(TriggerTest, ArrivingAtASystemFiresOnceExactlyByName) {
    plan.triggers = Trigger("T", "TRIGGER_SYSTEM=Sol\n") + Trigger("U", "TRIGGER_SYSTEM=sol\n");
    auto g = Create();
    g->CheckTriggers();
    g->CheckTriggers();
    EXPECT_EQ(g->Fleet(0).RU, 1);
}

TEST_F(TriggerTest, StatesTurnedOnInsideTheCircleWaitForTheNextEntry) {
    plan.triggers = Trigger("T", "TRIGGER_X=100\nTRIGGER_Y=100\nTRIGGER_RADIUS=10\n"
                                 "TRIGGER_ON_STATE=1\nTRIGGER_ON_STATE1=armed\n");
    auto g = Create();
    g->CheckTriggers();
    g->States.Add("ARMED");
    g->CheckTriggers();
    EXPECT_EQ(g->Fleet(0).RU, 0);
    EXPECT_EQ(g->Triggers.Object(0).ExecTimes, 10);
    g->Fleet(0).X = 300;
    g->CheckTriggers();
    g->Fleet(0).X = 100;
    g->CheckTriggers();
    EXPECT_EQ(g->Fleet(0).RU, 1);
}

TEST_F(TriggerTest, ADateWithThreeExecutionsRunsOnThreeFrames) {
    plan.triggers = "[T]\nTRIGGER_EVENT=COUNT\nTRIGGER_TIME=21;05;2309;\nTRIGGER_EXEC_TIMES=3\n";
    auto g = Create();
    for (int frame = 1; frame <= 5; ++frame) {
        g->CheckTriggers();
        EXPECT_EQ(g->Fleet(0).RU, std::min(frame, 3));
    }
    EXPECT_EQ(g->Triggers.Object(0).ExecTimes, 0);
}

TEST_F(TriggerTest, AnOtherCTypeLeavesBothLatches) {
    plan.triggers = Trigger("T", "TRIGGER_X=100\nTRIGGER_Y=100\nTRIGGER_RADIUS=10\nTRIGGER_CTYPE=2\n"
                                 "TRIGGER_SYSTEM=Sol\nCOORD_TRIG=0\nSYS_TRIG=1\n");
    auto g = Create();
    g->CheckTriggers();
    EXPECT_EQ(g->Fleet(0).RU, 0);
    EXPECT_FALSE(g->Triggers.Object(0).CoordLatch);
    EXPECT_TRUE(g->Triggers.Object(0).SysLatch);
}

TEST_F(TriggerTest, GainsAndLossesFireTheirTriggersAndLoseTheFirstMatch) {
    plan.triggers = Trigger("G", "TRIGGER_GAIN_DEV=Lens\n") + Trigger("L", "TRIGGER_LOOSE_DEV=Lens\n") +
                    Trigger("V", "TRIGGER_GAIN_VIP=Envoy\n") + Trigger("W", "TRIGGER_LOOSE_VIP=Envoy\n") +
                    Trigger("X", "TRIGGER_GAIN_DEV=lens\n");
    auto g = Create();
    g->GainDevice("Lens");
    g->GainDevice("Lens");
    EXPECT_EQ(g->Fleet(0).Devices.Count(), 2);
    g->LoseDevice("LENS");
    EXPECT_EQ(g->Fleet(0).Devices.Count(), 1);
    g->GainVip("Envoy");
    g->LoseVip("Envoy");
    EXPECT_EQ(g->Fleet(0).Vips.Count(), 0);
    EXPECT_EQ(g->Fleet(0).RU, 2 + 0 + 1 + 1); // "LENS" fires no trigger of "Lens"
}

TEST_F(TriggerTest, AnEmptyNameFiresNoTrigger) {
    plan.triggers = Trigger("T", "");
    auto g = Create();
    g->FireTriggers(&TTrigger::Char, "");
    EXPECT_EQ(g->Fleet(0).RU, 0);
}

} // namespace
} // namespace zt::test
