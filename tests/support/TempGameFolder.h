#pragma once

// A temporary game folder for tests: text, bitmap and wave files written below it, the files start-up
// names, or a copy of the built game folder.

#include "tests/support/TempFolder.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace zt {
class Surface;
}

namespace zt::test {

// The map file of the smallest campaign that can be created: one location and the player's fleet at
// it, no classes and no races but the pseudo-race.
inline constexpr std::string_view SmallestCampaignMap =
    "[MISC]\nTOTAL_LOCATIONS=1\nTOTAL_FLEETS=1\n[LOCATION1]\nLOC_NAME=Home\n[FLEET1]\nNAME=Player\n"
    "SYSTEM=Home\n[RELATIONS]\nNONE=50\n";

class TempGameFolder {
public:
    TempGameFolder() : folder_("zt-game") {}

    // The folder (removed with the object).
    const std::filesystem::path& Dir() const { return folder_.Path(); }
    std::filesystem::path Path(std::string_view relative) const {
        return folder_.Path(relative);
    } // "/" separated

    void WriteText(std::string_view relative, std::string_view text) const;
    // A 24-bit bitmap of one colour value (red + 256 x green + 65536 x blue).
    void WriteBitmap(std::string_view relative, int width, int height, int32_t color) const;
    void WriteBitmap(std::string_view relative, const Surface& pixels) const;
    void WriteWave(std::string_view relative) const; // a short silent RIFF wave
    // What start-up names outside the list files: the carried pictures and sound, the planet sheet,
    // the battle backgrounds, the screens' pictures, the two music loops and the smallest tutorial
    // campaign. No list files.
    void WriteStartupFiles() const;
    // The smallest campaign in data/<folder>/, and the campaign screen's window pictures it needs.
    void WriteSmallestCampaign(std::string_view folder = "tutorial") const;
    // The 14 window pictures every campaign loads from graphics/, small and of one colour.
    void WriteWindowPictures() const;
    // The built game folder in Dir(): data, saves and screenshots copied; pictures, sounds and fonts
    // linked file by file (the game only reads them, and writes replace a file rather than write into it).
    void CopyBuiltGameFolder() const;

private:
    TempFolder folder_;
};

} // namespace zt::test
