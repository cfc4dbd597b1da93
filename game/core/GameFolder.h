#pragma once

// The game folder and the folders inside it, in the data files' own form ("graphics\"), as the main form
// keeps them. File() makes a real path of a name relative to the game folder.

#include <filesystem>
#include <string>
#include <string_view>

namespace zt {

class TGameFolder {
public:
    explicit TGameFolder(std::filesystem::path root) : gameDir_(std::move(root)) {}

    // The game folder itself is the empty AppDir.
    std::string AppDir;
    std::string GraphicsDir;
    std::string DataDir;
    std::string SoundsDir;
    std::string MusicDir;
    std::string AnimationsDir;
    std::string ProjectilesDir;
    std::string CampaignsDir;
    std::string SavesDir;
    std::string ShipsDir;

    // The folders below AppDir, as the start-up sets them.
    void SetFolders();

    // A real path for a name relative to the game folder ("data\ships.kvl"): backslashes, any letter
    // case, nothing outside the folder (a refused name gives a path that does not exist).
    std::filesystem::path File(std::string_view relative) const;
    const std::filesystem::path& GameDir() const { return gameDir_; }

private:
    std::filesystem::path gameDir_;
};

} // namespace zt
