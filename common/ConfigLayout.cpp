#include "common/ConfigLayout.h"

#include "common/IniFile.h"

#include <string>

namespace zt::config {
namespace {

// A program that skipped or repeated a value would silently lose it from the file.
constexpr bool NamesEveryValueOnce(const MiscLayout& layout) {
    MiscValues seen;
    for (const MiscEntry& entry : layout) {
        ++seen[entry.value];
    }
    for (int32_t count : seen.numbers) {
        if (count != 1) {
            return false;
        }
    }
    return true;
}
static_assert(NamesEveryValueOnce(kGameMisc));
static_assert(NamesEveryValueOnce(kOptionsMisc));

} // namespace

PlayerKeys ReadKeys(const IniFile& ini, const PlayerSection& player) {
    PlayerKeys keys{};
    for (std::size_t slot = 0; slot < kControlKeys.size(); ++slot) {
        keys[slot] = ini.ReadInteger(player.name, kControlKeys[slot], player.defaultKeys[slot]);
    }
    return keys;
}

void WriteKeys(IniFile& ini, const PlayerSection& player, const PlayerKeys& keys) {
    for (std::size_t slot = 0; slot < kControlKeys.size(); ++slot) {
        ini.WriteInteger(player.name, kControlKeys[slot], keys[slot]);
    }
}

bool ReadJoystick(const IniFile& ini, const PlayerSection& player) {
    return ini.ReadInteger(player.name, kConType, 0) == kJoystick;
}

void WriteJoystick(IniFile& ini, const PlayerSection& player, bool joystick) {
    ini.WriteInteger(player.name, kConType, joystick ? kJoystick : 0);
}

MiscValues ReadMisc(const IniFile& ini, const MiscLayout& layout) {
    MiscValues values{};
    for (const MiscEntry& entry : layout) {
        const std::string_view key = MiscKey(entry.value);
        values[entry.value] = entry.stored == Stored::Boolean
                                  ? ini.ReadBool(kMiscSection, key, entry.defaultValue != 0)
                                  : ini.ReadInteger(kMiscSection, key, entry.defaultValue);
    }
    return values;
}

void WriteMisc(IniFile& ini, const MiscEntry& entry, int32_t value) {
    const std::string_view key = MiscKey(entry.value);
    switch (entry.stored) {
    case Stored::Integer:
        ini.WriteInteger(kMiscSection, key, value);
        break;
    case Stored::Boolean:
        ini.WriteBool(kMiscSection, key, value != 0);
        break;
    case Stored::Text:
        ini.WriteString(kMiscSection, key, std::to_string(value));
        break;
    }
}

void WriteMisc(IniFile& ini, const MiscLayout& layout, const MiscValues& values) {
    for (const MiscEntry& entry : layout) {
        WriteMisc(ini, entry, values[entry.value]);
    }
}

} // namespace zt::config
