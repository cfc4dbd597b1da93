#pragma once

// The numbers of the screens (the main form's ActiveScreen) and of the campaign screen's views (its
// CampaignView). Saved games, "battle.kvl" hand-overs and the return screens store these numbers.

#include <cstdint>

namespace zt {

namespace Screen {
inline constexpr uint8_t Campaign = 0;
inline constexpr uint8_t Intro = 1;
inline constexpr uint8_t MainMenu = 2;
inline constexpr uint8_t Credits = 3;
inline constexpr uint8_t DogfightSetup = 4;
inline constexpr uint8_t Battle = 5;
inline constexpr uint8_t Options = 6;
inline constexpr uint8_t Selector = 7;
// No screen object: switching to it only hides the pointer.
inline constexpr uint8_t NoPointer = 8;
} // namespace Screen

namespace CampaignView {
inline constexpr uint8_t StarMap = 1;
inline constexpr uint8_t StarSystem = 2;
inline constexpr uint8_t PlanetList = 3;
inline constexpr uint8_t FleetList = 4;
inline constexpr uint8_t PlanetMenu = 5;
inline constexpr uint8_t FleetInfo = 6;
inline constexpr uint8_t CoursePick = 7;
inline constexpr uint8_t Communication = 8;
inline constexpr uint8_t EncounterMenu = 9;
inline constexpr uint8_t CombatSetup = 10;
inline constexpr uint8_t LogBook = 11;
inline constexpr uint8_t Logistics = 12;
inline constexpr uint8_t Event = 13;
inline constexpr uint8_t LandingReport = 14;
inline constexpr uint8_t MiningReport = 15;
inline constexpr uint8_t Database = 17;
inline constexpr uint8_t FindStar = 18;
inline constexpr uint8_t Trade = 19;
} // namespace CampaignView

} // namespace zt
