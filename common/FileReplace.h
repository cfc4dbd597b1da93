#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

namespace zt {

// Files written whole ("config.ini", save slots, "outcome.kvl"): the text goes to a temporary file beside
// the target, named "<name>.tmp<digits>", which is then renamed over the target, so the target is always
// either the old file or the new one. Returns false when any step fails; the target is then as it was.
// After a successful write, the temporaries an interrupted earlier write of the same file left behind
// are removed once they are older than StaleTemporaryAge: younger ones may belong to another program
// writing the same file at this moment (the game and the settings program share "config.ini").
bool ReplaceFileWhole(const std::filesystem::path& target, std::string_view text);

inline constexpr std::chrono::seconds StaleTemporaryAge{60};

// Whether fileName is the name of one of target's temporaries.
bool IsTemporaryOf(const std::filesystem::path& target, std::string_view fileName);

} // namespace zt
