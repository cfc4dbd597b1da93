#include "game/campaign/ztGameMain.h"

#include "game/campaign/ztGameMainFiles.h"
#include "game/core/GameFolder.h"
#include "game/core/GameParts.h"
#include "game/core/IMainForm.h"
#include "game/core/Screens.h"
#include "game/core/basicsLoad.h"
#include "platform/SoundList.h"

namespace zt {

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

void TGameMain::HitTest(int X, int Y, std::string& Name) const {
    const uint8_t view = form_.CampaignView;
    Name = Buttons.HitTest(
        X, Y, [view](const TButton& b) { return b.Alpha > 100 && (b.Page == 0 || b.Page == view); });
}

// Palettes mean nothing on a true-colour display.
void TGameMain::Activate() {}

void TGameMain::FrameBeforeDraw() {}

void TGameMain::FrameDraw() {}

bool TGameMain::KeyDown(uint16_t&, const ShiftState&) {
    return false;
}

void TGameMain::CoursePickMouseDown(MouseButton, int, int) {}

void TGameMain::MouseDown(int, int) {}

void TGameMain::ApplyBattleOutcome(bool) {}

} // namespace zt
