#include "game/campaign/ztGameMain.h"

#include "game/campaign/ztGameMainFiles.h"
#include "game/core/GameFolder.h"
#include "game/core/GameParts.h"
#include "game/core/IMainForm.h"
#include "game/core/Screens.h"
#include "game/core/basicsLoad.h"
#include "platform/SoundList.h"

namespace zt {

namespace {

constexpr int32_t kRedKey = 255;

constexpr TWindowPicture kWindowPictures[] = {
    {"map", "map"},
    {"sidemenu1", "sidemenu"},
    {"pmenu", "pmenu"},
    {"plmenu", "plmenu"},
    {"logs", "logs"},
    {"pbmenu", "pbmenu"},
    {"flmenu", "flmenu"},
    {"commenu", "commenu"},
    {"dse_menu", "dse_menu"},
    {"combatmenu", "combat_menu"},
    {"logeng", "logeng"},
    {"dbmenu", "dbmenu"},
    {"findastar", "findastar"},
    {"tradescreen", "trade"},
};

} // namespace

std::span<const TWindowPicture> WindowPictures() {
    return kWindowPictures;
}

TGameMain::TGameMain(const TGameParts& parts, IMainForm& form, std::string CampaignFolder,
                     std::string SaveFolder, std::string Title)
    : CampaignFolder(std::move(CampaignFolder)), SaveFolder(std::move(SaveFolder)), Title(std::move(Title)),
      parts_(parts), form_(form) {
    if (this->CampaignFolder.empty()) {
        this->CampaignFolder = "tutorial\\";
    }
    if (this->Title.empty()) {
        this->Title = "Zentaris : Tutorial";
    }
    GameOver = false;
    MapX = -400;
    MapY = -600;

    // The lists exist with the controller; the loaders fill them in this order.
    CheckCampaignFolder();
    LoadWindowPictures();
    LoadShipInfos();
    LoadWeapInfos();
    const TCampaignFile mapFile(parts_, StateFile("map"));
    LoadRaces(mapFile);
    LoadMap(mapFile);
    LoadFleets(mapFile);
    CheckPlayerFleet(mapFile);
    LoadKnownEntries(mapFile);
    LoadRelations(mapFile);
    LoadDesigns(mapFile);
    LoadLogs(mapFile);
    CreateButtons();
    LoadTriggers(TCampaignFile(parts_, StateFile("triggers")));
    LoadTrade(TCampaignFile(parts_, StateFile("trade")));
    LoadCharacters(TCampaignFile(parts_, StateFile("chars")));
    const TCampaignFile desc(parts_, CampaignFile("desc.kvl"));
    LoadMiscEntries(desc);
    LoadArtEntries(desc);

    SetSpeed(1);
    form_.CampaignView = CampaignView::StarMap;
    CenterMapOnPlayer();
    CaretCounter = 0;

    // The campaign plays on without its music.
    parts_.Guarded([&] {
        LoadWave(parts_.DXWaveList, parts_.File(parts_.Folder.MusicDir + "loop.wav"), "LoopMusic", true);
        parts_.DXWaveList.SetVolume("LoopMusic", parts_.MusicVolume);
    });
}

TGameMain::~TGameMain() = default;

void TGameMain::LoadWindowPictures() {
    for (const TWindowPicture& picture : kWindowPictures) {
        LoadImage(parts_.DXImageListMG,
                  parts_.File(parts_.Folder.GraphicsDir + std::string(picture.file) + ".img"), picture.name,
                  kRedKey);
    }
}

// Palettes mean nothing on a true-colour display.
void TGameMain::Activate() {}

} // namespace zt
