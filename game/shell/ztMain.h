#pragma once

// The main form: the display, frame timer, picture and sound lists and input it runs on, one object
// per screen, the campaign controller and the battle engine, the folder paths, the settings of
// "config.ini" and the white screen fade.

#include "common/Rng.h"
#include "game/core/GameFolder.h"
#include "game/core/GameParts.h"
#include "game/core/IMainForm.h"
#include "platform/Canvas.h"
#include "platform/DisplayGamma.h"
#include "platform/GameLoop.h"
#include "platform/PictureList.h"
#include "platform/SoundList.h"
#include "platform/Surface.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zt {

class AudioBackend;
class ErrorReporter;
class IDisplay;
class InputStates;
class TextEngine;
class Clock;

class TSplash;
class TDogfight;
class TOptions;
class TSelector;
class TGameMain;
class TMelee;

// The platform parts the form runs on. The program block hands it the real window and sound device;
// tests hand it a headless display and recording audio in a temporary game folder.
struct TShellParts {
    IDisplay& display;
    std::unique_ptr<AudioBackend> audio; // becomes the sound list's back end
    InputStates& input;
    ErrorReporter& errors;
    TextEngine* text = nullptr;    // null: text draws nothing and measures 0
    std::filesystem::path gameDir; // the folder of the executable: data, pictures, sounds, config.ini
    ICanvas* canvas = nullptr;     // null: the form's own canvas on its back surface (tests may record)
    Clock* clock = nullptr;        // the frame loop's clock (a fake one in tests)
};

// The frame timer. The program block's frame loop ticks at this interval while it is enabled.
class TFrameTimer {
public:
    int Interval() const { return interval_; }
    void SetInterval(int ms) { interval_ = ms < 0 ? 0 : ms; } // a negative interval is raised to 0
    bool Enabled = true;

private:
    int interval_ = 30;
};

class TfmMain final : public IMainForm, public TGameFolder {
public:
    explicit TfmMain(TShellParts parts);
    ~TfmMain();
    TfmMain(const TfmMain&) = delete;
    TfmMain& operator=(const TfmMain&) = delete;

    // Components.
    IDisplay& DXDraw;
    TFrameTimer DXTimer;
    PictureList DXImageListMG;
    PictureList DXImageListDF;
    PictureList DXImageListMain;
    PictureList DXImageListM;
    SoundList DXWaveList;
    InputStates& DXInput;

    // The folders (AppDir, GraphicsDir ...) and File() come from TGameFolder; ActiveScreen, CampaignView,
    // DatabaseCategory, the map toggles, GhostMode and Mouse from IMainForm.
    uint8_t MeleeReturnScreen = 0;
    uint8_t OptionsReturnScreen = 0;
    std::unique_ptr<TGameMain> Campaign;
    std::unique_ptr<TSplash> Splash;
    std::unique_ptr<TDogfight> Dogfight;
    std::unique_ptr<TMelee> Melee;
    std::unique_ptr<TOptions> OptionsScreen;
    std::unique_ptr<TSelector> Selector;
    int32_t Gamma = 0;
    int32_t SfxVolume = 0;
    int32_t MusicVolume = 0;
    bool DrawPointers = false;
    bool Player1Joystick = false;
    bool Player2Joystick = false;
    bool ShowCursor = false;
    int32_t FadeOutStep = 0;
    int32_t FadeInStep = 0;
    GammaRamp SavedGammaRamp;
    uint8_t PendingScreen = 0;
    bool LoadFromMainMenu = false;

    // The program's one random generator.
    Rng Random;

    // Start-up, frame, screens, settings.
    void FormCreate();
    void DXDrawInitializeSurface();
    void DXTimerTimer();
    void SetScreen(uint8_t Screen, bool Immediately) override;
    void HandOverBattle(std::unique_ptr<TMelee> Battle) override;
    void SetGammaOffset(int32_t Offset);
    void ApplySfxVolume();
    void ApplyMusicVolume();
    void LoadConfig();
    void FormDestroy();
    void FormDeactivate();
    void FormActivate() {}

    // Input (game/shell/ztMainInput.cpp).
    void FormKeyDown(uint16_t& Key, const ShiftState& Shift);
    void DXDrawMouseDown(MouseButton Button, const ShiftState& Shift, int X, int Y);
    // Runs FormKeyDown with a copy of Key, as the buttons that reuse keys need.
    void SimulateKey(uint16_t Key, const ShiftState& Shift);
    // The last frame as a new bitmap in screenshots/, then the sound "snapshot".
    void SaveScreenshot();

    // The application ends after the current event; FormDestroy then runs.
    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }

    // The canvas of the back surface, which every screen draws on, and the surface itself.
    ICanvas& Canvas() { return *canvas_; }
    Surface& BackSurface() { return backSurface_; }
    TextEngine* Text() const { return text_; }
    Clock* FrameClock() const { return clock_; }
    ErrorReporter& Errors() { return errors_; }

    // The parts a battle or a campaign runs on: references to the form's own lists and settings.
    const TGameParts& Parts() const { return parts_; }

    // Runs fn, reporting what it throws, and says whether it went through: for steps whose failure
    // must not stop the ones after them.
    bool Guarded(const std::function<void()>& fn);

private:
    ErrorReporter& errors_;
    TextEngine* text_;
    Clock* clock_;
    Surface backSurface_;
    zt::Canvas ownCanvas_;
    ICanvas* canvas_;
    TGameParts parts_;
    bool terminated_ = false;
    bool surfaceInitialised_ = false;

    void SwitchScreen(uint8_t screen);
    void FadeTick();
    void DrawActiveScreen();
    void PlayMusic(std::string_view name);
    void StopMusic(std::string_view name);
    void WriteConfig();
};

// The one global reference to the main form, set while it exists.
extern TfmMain* fmMain;

} // namespace zt
