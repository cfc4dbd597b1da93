#pragma once

// The main form on headless platform parts in a temporary game folder, driven by ticks, keys and
// clicks. Tests write the files they need (or copy the built game folder), then Start() runs the
// form's start-up as the program does.

#include "game/shell/ztMain.h"
#include "platform/AudioRecording.h"
#include "platform/Clock.h"
#include "platform/ErrorReporter.h"
#include "platform/HeadlessDisplay.h"
#include "platform/InputStates.h"
#include "platform/TextEngine.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zt::test {

// A headless display that also logs the ramps it is given, and tells OnEvent ("gamma", "present") of
// each ramp and frame as it comes, so a test can place them among its other records.
class RecordingDisplay : public HeadlessDisplay {
public:
    using HeadlessDisplay::Present;
    void Present(const uint32_t* pixels, int width, int height, int pitchInPixels) override;
    void SetGammaRamp(const GammaRamp& ramp) override;
    std::vector<GammaRamp> Ramps;
    std::function<void(std::string_view)> OnEvent;
};

class ShellFixture {
public:
    ShellFixture();
    ~ShellFixture();
    ShellFixture(const ShellFixture&) = delete;
    ShellFixture& operator=(const ShellFixture&) = delete;

    // The temporary game folder (removed with the fixture).
    const std::filesystem::path& Dir() const { return dir_; }
    std::filesystem::path Path(std::string_view relative) const; // "/" separated, below Dir()

    // Files for the game folder.
    void WriteText(std::string_view relative, std::string_view text) const;
    // A 24-bit bitmap of one colour value (red + 256 x green + 65536 x blue).
    void WriteBitmap(std::string_view relative, int width, int height, int32_t color) const;
    void WriteBitmap(std::string_view relative, const Surface& pixels) const;
    void WriteWave(std::string_view relative) const; // a short silent RIFF wave
    // What start-up names outside the list files: the carried pictures and sound, the planet sheet,
    // the battle backgrounds, the screens' pictures and the two music loops. No list files.
    void WriteStartupFiles() const;
    // The built game folder in Dir(): data, saves and screenshots copied; pictures, sounds and fonts
    // linked file by file (the game only reads them, and writes replace a file rather than write into it).
    void CopyBuiltGameFolder() const;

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
    std::filesystem::path dir_;
    ICanvas* canvas_ = nullptr;
    std::unique_ptr<TextEngine> text_;
    std::unique_ptr<TfmMain> form_;
};

} // namespace zt::test
