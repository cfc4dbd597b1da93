#pragma once

// The parts a battle or a campaign runs on, owned by a test: a temporary game folder, the four picture
// lists, a sound list on recording audio, input states, the random generator, an error reporter, a
// recording canvas and the settings, and the TGameParts that refers to them. No main form.

#include "common/Rng.h"
#include "game/core/GameFolder.h"
#include "game/core/GameParts.h"
#include "platform/AudioRecording.h"
#include "platform/ErrorReporter.h"
#include "platform/InputStates.h"
#include "platform/PictureList.h"
#include "platform/RecordingCanvas.h"
#include "platform/SoundList.h"
#include "tests/support/TempGameFolder.h"

#include <cstdint>

namespace zt::test {

class GamePartsFixture : public TempGameFolder {
public:
    GamePartsFixture();

    // The start-up loads of the lists, in the main form's order, over what the folder holds now.
    void LoadStartupLists();

    TGameFolder Folder;
    PictureList DXImageListMG;
    PictureList DXImageListDF;
    PictureList DXImageListMain;
    PictureList DXImageListM;
    RecordingAudio* Audio; // the sound list's back end
    SoundList DXWaveList;
    InputStates DXInput;
    Rng Random;
    // Interactive, with the message box replaced: Shown() lists what a player would have seen.
    ErrorReporter Errors{ErrorReporter::Mode::Interactive};
    RecordingCanvas Canvas;
    bool DrawPointers = true;
    bool Player1Joystick = false;
    bool Player2Joystick = false;
    int32_t SfxVolume = 0;
    int32_t MusicVolume = 0;

    TGameParts Parts;

private:
    GamePartsFixture(std::unique_ptr<RecordingAudio> audio);
};

} // namespace zt::test
