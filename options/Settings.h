#pragma once

#include "common/ConfigLayout.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zt {
class IniFile;
}

namespace zt::options {

inline constexpr int kKeysPerPlayer = config::kControlsPerPlayer;
using PlayerKeys = config::PlayerKeys;

struct PositionRange {
    int32_t min;
    int32_t max;
};
inline constexpr PositionRange kVolumeRange{0, 10};
inline constexpr PositionRange kGammaRange{-100, 100};
inline constexpr PositionRange kSpeedRange{0, 999};
inline constexpr PositionRange kPointersRange{0, 1};

// Everything the settings program shows: the key codes and joystick ticks of both players and the
// positions of the five up-downs, as computed from the file (possibly outside the up-downs' ranges).
struct Settings {
    std::array<PlayerKeys, 2> keys = {config::kPlayers[0].defaultKeys, config::kPlayers[1].defaultKeys};
    std::array<bool, 2> joystick = {false, false};
    int32_t sound = 10;   // ud1
    int32_t music = 10;   // ud2
    int32_t gamma = 0;    // ud3
    int32_t speed = 30;   // ud4; saved as the text of its label
    int32_t pointers = 0; // ud5
};

// Conversions between stored values and up-down positions. The *ToPosition ones raise
// zt::Error("Integer overflow") or zt::Error("Range check error") as the up-downs' 16-bit positions demand.
int32_t VolumeToPosition(int32_t value);
int32_t PositionToVolume(int32_t position);
int32_t GammaToPosition(int32_t value);
int32_t PositionToGamma(int32_t position);
int32_t CheckedPosition(int64_t value); // a plain value as a position

std::string PositionLabel(int32_t position); // the decimal text
std::string PointersLabel(int32_t value);    // "Yes" for 1, else "No"

// Reads every setting. A value whose conversion fails leaves that setting at its default and adds the
// error's text to `errors`; the others still load.
Settings LoadSettings(const IniFile& ini, std::vector<std::string>& errors);

// Writes every key in the settings program's order: both players' keys, both "CON_TYPE" values, then
// "MISC" as config::kOptionsMisc lists it.
void WriteSettings(IniFile& ini, const Settings& settings);

} // namespace zt::options
