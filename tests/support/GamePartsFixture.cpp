#include "tests/support/GamePartsFixture.h"

#include "game/core/Resources.h"

namespace zt::test {

GamePartsFixture::GamePartsFixture() : GamePartsFixture(std::make_unique<RecordingAudio>()) {}

GamePartsFixture::GamePartsFixture(std::unique_ptr<RecordingAudio> audio)
    : Folder(Dir()), Audio(audio.get()),
      DXWaveList(std::move(audio)), Parts{DXImageListMG,   DXImageListDF, DXImageListMain, DXImageListM,
                                          DXWaveList,      DXInput,       Random,          Errors,
                                          Canvas,          Folder,        DrawPointers,    Player1Joystick,
                                          Player2Joystick, SfxVolume,     MusicVolume} {
    Folder.SetFolders();
    Errors.SetMessageBox([](const std::string&, const std::string&) {});
}

void GamePartsFixture::LoadStartupLists() {
    LoadCarriedResources(Parts);
    LoadPlanetSheet(Parts);
    LoadAnimations(Parts);
    LoadProjectiles(Parts);
    LoadBattleBackgrounds(Parts);
    LoadSoundEffects(Parts);
}

} // namespace zt::test
