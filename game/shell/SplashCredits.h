#pragma once

// The lines of the credits screen: white Arial 8 point, centred on the screen width unless they give
// their own left edge.

#include <array>
#include <cstdint>
#include <string_view>

namespace zt {

struct CreditLine {
    int32_t x; // left edge; -1 centres the line
    int32_t y;
    bool bold;
    std::string_view text;
};

inline constexpr std::array<CreditLine, 15> kCreditLines = {{
    {-1, 230, true, "Programing, graphics and original story"},
    {-1, 245, true, "Halderin"},
    {-1, 280, false, "Special thanks for play testing to"},
    {-1, 290, false, "Mira Okonkwo"},
    {-1, 300, false, "Tomas Vell"},
    {-1, 310, false, "Anja Reuter"},
    {-1, 320, false, "Devan Kapoor"},
    {-1, 330, false, "Lin Sato"},
    {-1, 380, false, "This release runs on Linux, full screen at 800 x 600."},
    {-1, 390, false, "F9 saves a screenshot into the screenshots folder."},
    {-1, 400, false, "F10 and F11 with Ctrl or Alt set the effects and music volume."},
    {-1, 410, false, "F12 with Ctrl or Alt makes the screen brighter or darker."},
    {-1, 420, false, "Keys and joysticks are set with the Options program."},
    {60, 561, true, "Zentaris - the Vaskaran release"},
    {470, 561, true, "Thank you for playing!"},
}};

} // namespace zt
