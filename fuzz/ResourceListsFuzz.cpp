// The list files the main form reads at start ("animations.kvl", "projs.kvl", "sounds.kvl"), each given
// the input, over a game folder with a sheet, a picture and a sound: every entry loads or is reported
// with one of the game's texts, only files inside the game folder are opened, and the frames stay within
// the cap of each sheet.

#include "common/Rng.h"
#include "fuzz/FuzzSupport.h"
#include "game/core/GameFolder.h"
#include "game/core/GameParts.h"
#include "game/core/Resources.h"
#include "game/core/basicsLoad.h"
#include "platform/AudioRecording.h"
#include "platform/Bitmap.h"
#include "platform/ErrorReporter.h"
#include "platform/InputStates.h"
#include "platform/PictureList.h"
#include "platform/RecordingCanvas.h"
#include "platform/SoundList.h"
#include "tests/support/WaveFile.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace {

using zt::fuzz::Require;

const std::filesystem::path& GameDir() {
    static const std::filesystem::path dir = [] {
        const auto& scratch = zt::fuzz::Scratch();
        zt::Bitmap::Save(zt::Surface(8, 4, 0x123456), scratch.Write("game/graphics/animations/boom.img", ""));
        zt::Bitmap::Save(zt::Surface(3, 3, 0x00FF00),
                         scratch.Write("game/graphics/projectiles/shot.img", ""));
        scratch.Write("game/sounds/laser.wav", zt::test::WaveBytes(64));
        return scratch.Path() / "game";
    }();
    return dir;
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A file an error names lies in the game folder, or is a refused name below /dev/null.
bool InsideOrRefused(std::string_view path) {
    const std::string base = GameDir().string() + "/";
    return StartsWith(path, base) || StartsWith(path, "/dev/null/");
}

bool GameText(std::string_view text) {
    if (text == "Bitmap image is not valid" || text == "Wave is invalid") {
        return true;
    }
    if (StartsWith(text, "Cannot open file ")) {
        return InsideOrRefused(text.substr(17));
    }
    if (StartsWith(text, "Sprite sheet '") && EndsWith(text, "' is too small for its frames")) {
        return InsideOrRefused(text.substr(14, text.size() - 14 - 29));
    }
    return StartsWith(text, "'") && EndsWith(text, "' is not a valid integer value"); // a key colour
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    (void)GameDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view list(reinterpret_cast<const char*>(data), size);
    const auto& scratch = zt::fuzz::Scratch();
    for (const char* file : {"game/graphics/animations/animations.kvl", "game/graphics/projectiles/projs.kvl",
                             "game/sounds/sounds.kvl"}) {
        scratch.Write(file, list);
    }

    zt::TGameFolder folder(GameDir());
    folder.SetFolders();
    zt::PictureList mg, df, menus, battle;
    auto backend = std::make_unique<zt::RecordingAudio>();
    const zt::RecordingAudio& audio = *backend;
    zt::SoundList sounds(std::move(backend));
    zt::InputStates input;
    zt::Rng random(1);
    zt::ErrorReporter errors(zt::ErrorReporter::Mode::RecordOnly);
    zt::RecordingCanvas canvas;
    const bool drawPointers = true, joystick1 = false, joystick2 = false;
    const int32_t sfxVolume = -500, musicVolume = 0;
    const zt::TGameParts parts{mg,           df,        menus,     battle,    sounds,
                               input,        random,    errors,    canvas,    folder,
                               drawPointers, joystick1, joystick2, sfxVolume, musicVolume};
    {
        const zt::fuzz::QuietStderr quiet; // the reporter logs every error
        zt::LoadAnimations(parts);
        zt::LoadProjectiles(parts);
        zt::LoadSoundEffects(parts);
    }

    for (const std::string& text : errors.Reports()) {
        Require(GameText(text), "a report that is not the game's text, or names a file outside the folder",
                text);
    }
    // A section gives at most the 32 frames of the 8 x 4 sheet, a key one picture, whatever the sizes say.
    Require(battle.Count() <= 33 * size, "more pictures than the lists can name");
    for (std::size_t i = 0; i < battle.Count(); ++i) {
        Require(battle[i].Width() <= 8 && battle[i].Height() <= 4, "a picture larger than any file");
    }
    for (const auto& file : audio.Files()) {
        Require(InsideOrRefused(file.string()), "a sound opened outside the game folder");
    }
    for (int i = 0; i < sounds.Count(); ++i) {
        Require(sounds.Volume(i) == sfxVolume, "a sound without the effects volume");
    }
    return 0;
}
