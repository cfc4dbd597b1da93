#pragma once

// The parts a battle or a campaign runs on, handed to them by reference. Every member refers to the
// main form's own field (or, in tests, a fixture's): the options screen and the F-keys change the
// settings while a battle or a campaign exists, so a copy would go stale.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace zt {

class ErrorReporter;
class ICanvas;
class InputStates;
class PictureList;
class Rng;
class SoundList;
class TGameFolder;

struct TGameParts {
    PictureList& DXImageListMG;   // campaign map
    PictureList& DXImageListDF;   // dogfight set-up
    PictureList& DXImageListMain; // menus
    PictureList& DXImageListM;    // battle
    SoundList& DXWaveList;
    InputStates& DXInput;
    Rng& Random;
    ErrorReporter& Errors;
    ICanvas& Canvas;
    const TGameFolder& Folder;

    // Settings the battle and the campaign read.
    const bool& DrawPointers;
    const bool& Player1Joystick;
    const bool& Player2Joystick;
    const int32_t& SfxVolume;
    const int32_t& MusicVolume;

    // Folder.File(relative).
    std::filesystem::path File(std::string_view relative) const;
    // Runs fn, reporting what it throws, and says whether it went through: for steps whose failure
    // must not stop the ones after them.
    bool Guarded(const std::function<void()>& fn) const;
};

} // namespace zt
