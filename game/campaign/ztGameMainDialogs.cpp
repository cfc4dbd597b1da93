// Dialogs with fleets, planets and characters. Not built yet: opening or answering one does nothing.
#include "game/campaign/ztGameMain.h"

namespace zt {

void TGameMain::StartDialog(uint8_t, std::string_view) {}

void TGameMain::ChooseResponse(int) {}

void TGameMain::DrawCommunication() {}

void TGameMain::DrawSignalNoise(int32_t, int32_t, int32_t, int32_t) {}

} // namespace zt
