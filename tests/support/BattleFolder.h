#pragma once

// The files a small battle needs in a temporary game folder: two ship classes of two races with their
// pictures and logos, and a "battle.kvl" that puts one of each on the field as the flagships.

#include "tests/support/TempGameFolder.h"

#include <string>

namespace zt::test {

// Ship classes "ALPHA" (race "RA", picture ships/alpha.img, 30 x 30) and "BETA" (race "RB",
// ships/beta.img, 30 x 24, with a firing picture), both with both weapons "EMPTY"; their races with
// logos; no weapon file. More classes can follow in extraShips (a ships.kvl text).
void WriteBattleData(const TempGameFolder& folder, const std::string& extraShips = "");

// "battle.kvl": player1ship an ALPHA of side 1 at (100, 300) heading 90, player2ship a BETA of side 2
// at (700, 300) heading 270, neither computer-flown; more MISC keys and ship sections can follow
// (miscKeys lines are added to [MISC], extraShips counted in TOTAL_SHIPS).
void WriteBattleFile(const TempGameFolder& folder, const std::string& miscKeys = "", int extraShipCount = 0,
                     const std::string& extraShips = "");

// Both of the above and a battle music list with one track.
void WriteSmallBattle(const TempGameFolder& folder);

} // namespace zt::test
