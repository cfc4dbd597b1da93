#pragma once

// A path through a campaign as data: stages, each played by the driver and followed by the campaign
// state it must leave (logs, states, fleets, relations, where the player is) and no error reported.

#include "tests/integration/PlayDriver.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zt::test {

struct PlayExpect {
    // Lines the log book holds, each as "name=value".
    std::vector<std::string> logs;
    std::vector<std::string> states; // states that must be set
    std::vector<std::string> fleets; // fleets that must be there
    std::vector<std::string> gone;   // fleets that must not
    std::vector<std::pair<std::string, int>> relations;
    // The location the player's fleet is at; "-" in open space; empty: not checked.
    std::string playerAt;
    // Anything else the stage leaves.
    std::function<void(PlayDriver&)> more;

    PlayExpect& Logs(std::vector<std::string> v) { return logs = std::move(v), *this; }
    PlayExpect& States(std::vector<std::string> v) { return states = std::move(v), *this; }
    PlayExpect& Fleets(std::vector<std::string> v) { return fleets = std::move(v), *this; }
    PlayExpect& Gone(std::vector<std::string> v) { return gone = std::move(v), *this; }
    PlayExpect& Relations(std::vector<std::pair<std::string, int>> v) {
        return relations = std::move(v), *this;
    }
    PlayExpect& At(std::string v) { return playerAt = std::move(v), *this; }
    PlayExpect& And(std::function<void(PlayDriver&)> v) { return more = std::move(v), *this; }
};

struct PlayStage {
    std::string name;
    std::function<void(PlayDriver&)> play;
    PlayExpect expect;
};

// Plays the stages in order, checking after each; stops at the first stage that fails fatally.
void PlayPath(PlayDriver& d, ShellFixture& f, const std::vector<PlayStage>& stages);

// The driver's record, one line each, for failure messages.
std::string Story(const PlayDriver& d);

} // namespace zt::test
