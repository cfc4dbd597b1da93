#pragma once

// The main form on headless platform parts in a temporary game folder, driven by ticks, keys and
// clicks. Tests write the files they need (or copy the built game folder), then Start() runs the
// form's start-up as the program does.

#include "game/core/Screens.h"
#include "game/shell/ztMain.h"
#include "platform/AudioRecording.h"
#include "platform/Clock.h"
#include "platform/ErrorReporter.h"
#include "platform/InputStates.h"
#include "platform/TextEngine.h"
#include "tests/support/RecordingDisplay.h"
#include "tests/support/TempGameFolder.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zt::test {

class ShellFixture : public TempGameFolder {
public:
    ShellFixture();
    ~ShellFixture();
    ShellFixture(const ShellFixture&) = delete;
    ShellFixture& operator=(const ShellFixture&) = delete;

    // Before Start(): draw through this canvas instead of the form's own (recording tests), and/or
    // measure text with the game folder's fonts.
    void UseCanvas(ICanvas* canvas) { canvas_ = canvas; }
    void UseText();

    // Creates the form and runs FormCreate and DXDrawInitializeSurface.
    TfmMain& Start();
    TfmMain& Form() { return *form_; }
    bool Started() const { return form_ != nullptr; }

    // Frames, keys and clicks as the frame loop hands them over, each under the error reporter; each
    // frame first moves the clock on by the timer's interval.
    void Tick(int count = 1);
    void Key(uint16_t key, ShiftState shift = {});
    void Click(int x, int y, MouseButton button = MouseButton::Left, ShiftState shift = {});
    // Closes the program: FormDestroy.
    void Close();

    RecordingDisplay Display;
    FakeClock Time;
    InputStates Input;
    // Interactive, with the message box replaced: Shown() lists what a player would have seen.
    ErrorReporter Errors{ErrorReporter::Mode::Interactive};
    RecordingAudio* Audio = nullptr; // the form's sound back end once started

    // Whether a sound is playing now (any copy).
    bool Playing(std::string_view sound) const;

private:
    ICanvas* canvas_ = nullptr;
    std::unique_ptr<TextEngine> text_;
    std::unique_ptr<TfmMain> form_;
};

} // namespace zt::test
