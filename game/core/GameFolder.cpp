#include "game/core/GameFolder.h"

#include "common/Paths.h"

namespace zt {

void TGameFolder::SetFolders() {
    AppDir = "";
    GraphicsDir = AppDir + "graphics\\";
    ShipsDir = AppDir + "ships\\";
    DataDir = AppDir + "data\\";
    SoundsDir = AppDir + "sounds\\";
    MusicDir = SoundsDir + "music\\";
    AnimationsDir = GraphicsDir + "animations\\";
    ProjectilesDir = GraphicsDir + "projectiles\\";
    CampaignsDir = GraphicsDir + "campaigns\\";
    SavesDir = AppDir + "saves\\";
}

std::filesystem::path TGameFolder::File(std::string_view relative) const {
    return Paths::ResolveOrMissing(gameDir_, relative);
}

} // namespace zt
