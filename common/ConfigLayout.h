#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zt {
class IniFile;
}

// "config.ini", shared by the game and the settings program: the sections, keys and default key codes
// both use, and for each program the "MISC" values it reads and writes, in its order.
namespace zt::config {

inline constexpr std::string_view kFileName = "config.ini";
inline constexpr std::string_view kMiscSection = "MISC";
inline constexpr std::string_view kConType = "CON_TYPE";
inline constexpr int32_t kJoystick = 1; // the one "CON_TYPE" that means a joystick

inline constexpr int kControlsPerPlayer = 8;
using PlayerKeys = std::array<int32_t, kControlsPerPlayer>;

// The eight ship controls in the order of the key slots and of consecutive input states.
inline constexpr std::array<std::string_view, kControlsPerPlayer> kControlKeys = {
    "TURN_LEFT", "TURN_RIGHT", "THRUST", "WEAPON1", "WEAPON2", "AUTOPILOT", "FINE", "LOCK"};

struct PlayerSection {
    std::string_view name;
    int firstState; // the game's input state of the first control
    PlayerKeys defaultKeys;
};
inline constexpr std::array<PlayerSection, 2> kPlayers = {{
    {"PLAYER1", 14, {37, 39, 38, 49, 50, 65, 51, 52}}, // arrows, 1, 2, A, 3, 4
    {"PLAYER2", 24, {73, 80, 79, 57, 48, 56, 55, 54}}, // I, P, O, 9, 0, 8, 7, 6
}};

// The "MISC" values.
enum class Misc : std::size_t { GameSpeed, SfxVolume, MusicVolume, Gamma, DrawPointers };
inline constexpr std::size_t kMiscCount = 5;

inline constexpr std::array<std::string_view, kMiscCount> kMiscKeys = {
    "GAME_SPEED", "SFX_VOLUME", "MUSIC_VOLUME", "GAMMA", "DRAW_POINTERS"};

constexpr std::string_view MiscKey(Misc value) {
    return kMiscKeys[static_cast<std::size_t>(value)];
}

// One number per "MISC" value.
struct MiscValues {
    std::array<int32_t, kMiscCount> numbers{};
    constexpr int32_t& operator[](Misc value) { return numbers[static_cast<std::size_t>(value)]; }
    constexpr int32_t operator[](Misc value) const { return numbers[static_cast<std::size_t>(value)]; }
};

enum class Stored {
    Integer,
    Boolean, // any integer but 0 reads as 1; written "1" or "0"
    Text,    // read as an integer, written as its decimal text
};

struct MiscEntry {
    Misc value;
    Stored stored;
    int32_t defaultValue;
};
using MiscLayout = std::array<MiscEntry, kMiscCount>;

// The game reads these and writes exactly these at exit, in this order; a missing "DRAW_POINTERS" draws.
inline constexpr MiscLayout kGameMisc = {{
    {Misc::GameSpeed, Stored::Integer, 30},
    {Misc::SfxVolume, Stored::Integer, 0},
    {Misc::MusicVolume, Stored::Integer, 0},
    {Misc::Gamma, Stored::Integer, 0},
    {Misc::DrawPointers, Stored::Boolean, 1},
}};

// The settings program writes these after both players' sections; "GAME_SPEED" is its label's text.
inline constexpr MiscLayout kOptionsMisc = {{
    {Misc::SfxVolume, Stored::Integer, 0},
    {Misc::MusicVolume, Stored::Integer, 0},
    {Misc::Gamma, Stored::Integer, 0},
    {Misc::GameSpeed, Stored::Text, 30},
    {Misc::DrawPointers, Stored::Integer, 0},
}};

PlayerKeys ReadKeys(const IniFile& ini, const PlayerSection& player);
void WriteKeys(IniFile& ini, const PlayerSection& player, const PlayerKeys& keys);
bool ReadJoystick(const IniFile& ini, const PlayerSection& player);
void WriteJoystick(IniFile& ini, const PlayerSection& player, bool joystick);

MiscValues ReadMisc(const IniFile& ini, const MiscLayout& layout);
// Writes every entry of the layout in its order.
void WriteMisc(IniFile& ini, const MiscLayout& layout, const MiscValues& values);
void WriteMisc(IniFile& ini, const MiscEntry& entry, int32_t value);

} // namespace zt::config
