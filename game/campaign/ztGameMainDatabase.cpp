// The database of races, vessels, weapons, artifacts, characters and the rest. Not built yet: no
// category or entry is opened and the window shows nothing.
#include "game/campaign/ztGameMain.h"

namespace zt {

void TGameMain::OpenDatabaseCategory(uint8_t, int32_t) {}

void TGameMain::ScrollDatabase(uint8_t) {}

void TGameMain::ShowFleetShipEntry(int32_t, uint8_t) {}

void TGameMain::DrawDatabase() {}

} // namespace zt
