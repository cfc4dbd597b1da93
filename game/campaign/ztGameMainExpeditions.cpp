// Landing and mining expeditions. Not built yet: no party is sent and no report is drawn.
#include "game/campaign/ztGameMain.h"

namespace zt {

void TGameMain::StartLanding() {}

void TGameMain::StartMining() {}

void TGameMain::DrawLanding() {}

void TGameMain::DrawMining() {}

} // namespace zt
