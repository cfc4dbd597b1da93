#include "options/Settings.h"

#include "common/Error.h"
#include "common/IniFile.h"
#include "common/Numbers.h"

#include <array>
#include <limits>

namespace zt::options {
namespace {

// The up-down each "MISC" value feeds.
struct MiscPosition {
    config::Misc value;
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

// In the order of config::kOptionsMisc.
constexpr std::array<MiscPosition, config::kMiscCount> kPositions = {{
    {config::Misc::SfxVolume, &Settings::sound, VolumeToPosition, PositionToVolume},
    {config::Misc::MusicVolume, &Settings::music, VolumeToPosition, PositionToVolume},
    {config::Misc::Gamma, &Settings::gamma, GammaToPosition, PositionToGamma},
    {config::Misc::GameSpeed, &Settings::speed, PlainPosition, PlainValue},
    {config::Misc::DrawPointers, &Settings::pointers, PlainPosition, PlainValue},
}};

constexpr bool FollowsTheLayout() {
    for (std::size_t i = 0; i < kPositions.size(); ++i) {
        if (kPositions[i].value != config::kOptionsMisc[i].value) {
            return false;
        }
    }
    return true;
}
static_assert(FollowsTheLayout());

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
    for (std::size_t player = 0; player < config::kPlayers.size(); ++player) {
        settings.keys[player] = config::ReadKeys(ini, config::kPlayers[player]);
        settings.joystick[player] = config::ReadJoystick(ini, config::kPlayers[player]);
    }
    const config::MiscValues misc = config::ReadMisc(ini, config::kOptionsMisc);
    for (const MiscPosition& up : kPositions) {
        try {
            settings.*up.position = up.toPosition(misc[up.value]);
        } catch (const Error& error) {
            errors.emplace_back(error.what());
        }
    }
    return settings;
}

void WriteSettings(IniFile& ini, const Settings& settings) {
    for (std::size_t player = 0; player < config::kPlayers.size(); ++player) {
        config::WriteKeys(ini, config::kPlayers[player], settings.keys[player]);
    }
    for (std::size_t player = 0; player < config::kPlayers.size(); ++player) {
        config::WriteJoystick(ini, config::kPlayers[player], settings.joystick[player]);
    }
    for (std::size_t i = 0; i < kPositions.size(); ++i) {
        const MiscPosition& up = kPositions[i];
        config::WriteMisc(ini, config::kOptionsMisc[i], up.toValue(settings.*up.position));
    }
}

} // namespace zt::options
