#include "tests/integration/PlayPath.h"

#include "game/campaign/ztGameMain.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zt::test {

namespace {

std::vector<std::string> Lines(const TStringList& list) {
    return {list.begin(), list.end()};
}

void Check(PlayDriver& d, ShellFixture& f, const PlayExpect& e) {
    EXPECT_TRUE(f.Errors.Reports().empty()) << ::testing::PrintToString(f.Errors.Reports());
    ASSERT_TRUE(d.Form().Campaign);
    TGameMain& g = d.Game();
    for (const std::string& log : e.logs) {
        EXPECT_GE(g.Logs.IndexOf(log), 0)
            << "the log book holds " << log << ": " << ::testing::PrintToString(Lines(g.Logs));
    }
    for (const std::string& state : e.states) {
        EXPECT_GE(g.States.IndexOf(state), 0)
            << "the state " << state << " is set: " << ::testing::PrintToString(Lines(g.States));
    }
    for (const std::string& fleet : e.fleets) {
        EXPECT_GE(g.Fleets.IndexOf(fleet), 0) << fleet << " is there";
    }
    for (const std::string& fleet : e.gone) {
        EXPECT_LT(g.Fleets.IndexOf(fleet), 0) << fleet << " is gone";
    }
    for (const auto& [race, relation] : e.relations) {
        EXPECT_EQ(g.RelationOf(race), relation) << "the relation of " << race;
    }
    if (!e.playerAt.empty()) {
        const std::string& at = g.Fleet(0).System;
        EXPECT_EQ(at.empty() ? "-" : at, e.playerAt) << "where the player's fleet is";
    }
    if (e.more) {
        e.more(d);
    }
}

} // namespace

std::string Story(const PlayDriver& d) {
    std::string text;
    for (const std::string& line : d.Seen) {
        text += "  " + line + "\n";
    }
    return text;
}

void PlayPath(PlayDriver& d, ShellFixture& f, const std::vector<PlayStage>& stages) {
    for (const PlayStage& stage : stages) {
        SCOPED_TRACE("stage: " + stage.name);
        d.Seen.push_back("-- " + stage.name);
        stage.play(d);
        if (::testing::Test::HasFatalFailure()) {
            ADD_FAILURE() << "played so far:\n" << Story(d);
            return;
        }
        if (d.Form().Campaign) {
            const TFleet& player = d.Game().Fleet(0);
            d.Seen.push_back("(fuel " + std::to_string(player.Fuel) + ", RU " + std::to_string(player.RU) +
                             ", " + std::to_string(player.TotalShips()) + " ships, at " +
                             (player.System.empty()
                                  ? "(" + std::to_string(player.X) + ", " + std::to_string(player.Y) + ")"
                                  : player.System) +
                             ")");
        }
        Check(d, f, stage.expect);
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "played so far:\n" << Story(d);
            return;
        }
    }
}

} // namespace zt::test
