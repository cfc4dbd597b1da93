#pragma once

// Helpers shared by the screen tests: the files the screens need on top of start-up, and a few
// questions about what the form did.

#include "game/combat/ztMelee.h"
#include "game/core/Resources.h"
#include "game/core/basicsLoad.h"
#include "platform/RecordingCanvas.h"
#include "tests/support/BattleFolder.h"
#include "tests/support/ShellFixture.h"

#include <string>
#include <string_view>
#include <vector>

namespace zt::test {

// Start-up files, the click sound and the selector's four headings.
inline void WriteScreenFiles(ShellFixture& f) {
    f.WriteStartupFiles();
    f.WriteBitmap("graphics/planets.img", 200, 200, 0x102030);
    f.WriteBitmap("graphics/bbattle.img", 16, 16, 0x102030);
    f.WriteBitmap("graphics/abattle.img", 16, 16, 0x102030);
    f.WriteText("sounds/sounds.kvl", "[SOUNDS]\nclick=\n");
    f.WriteWave("sounds/click.wav");
    f.WriteWave("sounds/music/melee.wav");
    for (const char* heading : {"tit_new_camp", "tit_load", "tit_save", "tit_new_mod"}) {
        f.WriteBitmap(std::string("graphics/") + heading + ".img", 8, 8, 0x406080);
    }
}

// The copies of a one-shot sound started so far (the recording device never ends them by itself).
inline int Plays(ShellFixture& f, std::string_view sound) {
    const int index = f.Form().DXWaveList.IndexOf(sound);
    return index < 0 ? 0 : f.Form().DXWaveList.PlayingCopies(index);
}

// A battle engine as a battle start makes it, on a small battle file with one track of battle music,
// which the engine loads.
inline void StartBattle(ShellFixture& f, uint8_t returnScreen) {
    WriteSmallBattle(f);
    TfmMain& form = f.Form();
    form.Melee = std::make_unique<TMelee>(form.Parts());
    form.MeleeReturnScreen = returnScreen;
}

// Runs a whole fade (a switch asked for now has happened by the end).
inline void Settle(ShellFixture& f) {
    f.Tick(9);
}

// The form on a given screen at once, as if it had been switched there.
inline void Enter(ShellFixture& f, uint8_t screen) {
    f.Form().SetScreen(screen, true);
}

inline std::vector<const CanvasCall*> CallsOf(const RecordingCanvas& canvas, std::string_view op) {
    std::vector<const CanvasCall*> out;
    for (const CanvasCall& call : canvas.Calls()) {
        if (call.op == op) {
            out.push_back(&call);
        }
    }
    return out;
}

// The texts drawn with TextOut at a given y.
inline std::vector<std::string> TextsAt(const RecordingCanvas& canvas, int y) {
    std::vector<std::string> out;
    for (const CanvasCall* call : CallsOf(canvas, "TextOut")) {
        if (call->args.size() >= 2 && call->args[1] == y) {
            out.push_back(call->text);
        }
    }
    return out;
}

inline bool DrewPicture(const RecordingCanvas& canvas, std::string_view name) {
    for (const CanvasCall& call : canvas.Calls()) {
        if (call.op.find("Picture") != std::string::npos && call.text == name) {
            return true;
        }
    }
    return false;
}

} // namespace zt::test
