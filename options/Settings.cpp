#include "options/Settings.h"

#include "common/Error.h"
#include "common/IniFile.h"
#include "common/Numbers.h"

#include <limits>

namespace zt::options {
namespace {

constexpr std::string_view kMisc = "MISC";
constexpr std::string_view kConType = "CON_TYPE";
constexpr int32_t kJoystick = 1;

// One "MISC" key and the up-down it feeds.
struct MiscValue {
    std::string_view key;
    int32_t defaultValue;
    int32_t Settings::*position;
    int32_t (*toPosition)(int32_t value);
    int32_t (*toValue)(int32_t position);
};

int32_t PlainPosition(int32_t value) {
    return CheckedPosition(value);
}
int32_t PlainValue(int32_t position) {
    return position;
}

// In reading and writing order.
constexpr MiscValue kMiscValues[] = {
    {"SFX_VOLUME", 0, &Settings::sound, VolumeToPosition, PositionToVolume},
    {"MUSIC_VOLUME", 0, &Settings::music, VolumeToPosition, PositionToVolume},
    {"GAMMA", 0, &Settings::gamma, GammaToPosition, PositionToGamma},
    {"GAME_SPEED", 30, &Settings::speed, PlainPosition, PlainValue},
    {"DRAW_POINTERS", 0, &Settings::pointers, PlainPosition, PlainValue},
};

constexpr int32_t kVolumeFloor = -4000;
constexpr int32_t kVolumeStep = 400;
constexpr int32_t kGammaStep = 1000;

} // namespace

int32_t CheckedPosition(int64_t value) {
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()) {
        throw Error("Range check error");
    }
    return static_cast<int32_t>(value);
}

int32_t VolumeToPosition(int32_t value) {
    int32_t shifted = 0;
    if (__builtin_sub_overflow(value, kVolumeFloor, &shifted)) {
        throw Error("Integer overflow");
    }
    return CheckedPosition(shifted / kVolumeStep);
}

int32_t PositionToVolume(int32_t position) {
    return SaturateToInt32(int64_t{position} * kVolumeStep + kVolumeFloor);
}

int32_t GammaToPosition(int32_t value) {
    return CheckedPosition(value / kGammaStep);
}

int32_t PositionToGamma(int32_t position) {
    return SaturateToInt32(int64_t{position} * kGammaStep);
}

std::string PositionLabel(int32_t position) {
    return std::to_string(position);
}

std::string PointersLabel(int32_t value) {
    return value == 1 ? "Yes" : "No";
}

Settings LoadSettings(const IniFile& ini, std::vector<std::string>& errors) {
    Settings settings;
    for (std::size_t player = 0; player < kPlayers.size(); ++player) {
        for (std::size_t slot = 0; slot < kControlKeys.size(); ++slot) {
            settings.keys[player][slot] = ini.ReadInteger(kPlayers[player].name, kControlKeys[slot],
                                                          kPlayers[player].defaultKeys[slot]);
        }
    }
    for (std::size_t player = 0; player < kPlayers.size(); ++player) {
        settings.joystick[player] = ini.ReadInteger(kPlayers[player].name, kConType, 0) == kJoystick;
    }
    for (const auto& misc : kMiscValues) {
        try {
            settings.*misc.position = misc.toPosition(ini.ReadInteger(kMisc, misc.key, misc.defaultValue));
        } catch (const Error& error) {
            errors.emplace_back(error.what());
        }
    }
    return settings;
}

void WriteSettings(IniFile& ini, const Settings& settings) {
    for (std::size_t player = 0; player < kPlayers.size(); ++player) {
        for (std::size_t slot = 0; slot < kControlKeys.size(); ++slot) {
            ini.WriteInteger(kPlayers[player].name, kControlKeys[slot], settings.keys[player][slot]);
        }
    }
    for (std::size_t player = 0; player < kPlayers.size(); ++player) {
        ini.WriteInteger(kPlayers[player].name, kConType, settings.joystick[player] ? kJoystick : 0);
    }
    for (const auto& misc : kMiscValues) {
        const int32_t value = misc.toValue(settings.*misc.position);
        if (misc.position == &Settings::speed) {
            ini.WriteString(kMisc, misc.key, PositionLabel(value)); // the label's text
        } else {
            ini.WriteInteger(kMisc, misc.key, value);
        }
    }
}

} // namespace zt::options
