// Triggers, events and the removal of fleets. Not built yet: nothing fires, gains or removes anything.
#include "game/campaign/ztGameMain.h"

namespace zt {

void TGameMain::FireTrigger(int) {}

void TGameMain::GainDevice(std::string_view) {}

void TGameMain::LoseDevice(std::string_view) {}

void TGameMain::GainVip(std::string_view) {}

void TGameMain::LoseVip(std::string_view) {}

void TGameMain::RunEvent(std::string_view) {}

void TGameMain::RemoveFleet(int) {}

} // namespace zt
