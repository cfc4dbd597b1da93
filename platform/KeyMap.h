#pragma once

namespace zt {

// The Windows virtual-key code (common/VirtualKeys.h) for an SDL key: letters by keycode, so they follow
// the keyboard layout; every other key by scancode, so its place on the keyboard decides. 0 for a key
// without a code. Arguments are SDL_Keycode and SDL_Scancode values.
int VirtualKeyFor(int sdlKeycode, int sdlScancode);

// The scancode table alone (0 when the scancode has no code).
int VirtualKeyForScancode(int sdlScancode);

} // namespace zt
