#include "game/shell/ztMain.h"

#include "game/campaign/ztGameMain.h"
#include "game/combat/ztMelee.h"
#include "game/core/Resources.h"
#include "game/core/Screens.h"
#include "game/shell/selector.h"
#include "game/shell/ztDogfight.h"
#include "game/shell/ztMainSplash.h"
#include "game/shell/ztOptions.h"
#include "platform/AudioBackend.h"
#include "platform/Display.h"
#include "platform/ErrorReporter.h"
#include "platform/InputStates.h"

#include <algorithm>

namespace zt {

TfmMain* fmMain = nullptr;

namespace {

// The three music sounds, which keep the music volume when the effects volume changes.
constexpr std::array<std::string_view, 3> MusicNames = {"MeleeMusic", "MenuMusic", "LoopMusic"};

constexpr int32_t FadeStepOffset = 13200;

int32_t ClampVolume(int32_t volume) {
    return std::clamp(volume, -4000, 0);
}

} // namespace

TfmMain::TfmMain(TShellParts parts)
    : TGameFolder(std::move(parts.gameDir)), DXDraw(parts.display), DXWaveList(std::move(parts.audio)),
      DXInput(parts.input), errors_(parts.errors), text_(parts.text), clock_(parts.clock),
      backSurface_(kBackSurfaceWidth, kBackSurfaceHeight), ownCanvas_(backSurface_, parts.text),
      canvas_(parts.canvas != nullptr ? parts.canvas : &ownCanvas_),
      parts_{DXImageListMG, DXImageListDF,   DXImageListMain, DXImageListM, DXWaveList,
             DXInput,       Random,          errors_,         *canvas_,     *this,
             DrawPointers,  Player1Joystick, Player2Joystick, SfxVolume,    MusicVolume} {
    fmMain = this;
}

TfmMain::~TfmMain() {
    // The screens refer to the form's lists; they go first.
    Melee.reset();
    Campaign.reset();
    Selector.reset();
    OptionsScreen.reset();
    Dogfight.reset();
    Splash.reset();
    if (fmMain == this) {
        fmMain = nullptr;
    }
}

bool TfmMain::Guarded(const std::function<void()>& fn) {
    return errors_.Run(fn);
}

void TfmMain::FormCreate() {
    Gamma = 0;
    // The system pointer is hidden by the display itself; the game draws its own.
    SetFolders();

    LoadCarriedResources(parts_);
    LoadPlanetSheet(parts_);
    LoadAnimations(parts_);
    LoadProjectiles(parts_);
    LoadBattleBackgrounds(parts_);

    FadeOutStep = 5;
    FadeInStep = 0;

    LoadSoundEffects(parts_);

    ShowPatrols = false;
    ShowRanges = true;
    ShowFuelRange = true;
}

void TfmMain::DXDrawInitializeSurface() {
    // The display comes up once per run; the screens exist once.
    if (surfaceInitialised_) {
        return;
    }
    surfaceInitialised_ = true;
    Guarded([&] { Splash = std::make_unique<TSplash>(*this); });
    Guarded([&] { Dogfight = std::make_unique<TDogfight>(*this); });
    Guarded([&] { OptionsScreen = std::make_unique<TOptions>(*this); });
    Guarded([&] { Selector = std::make_unique<TSelector>(*this); });
    GhostMode = false;
    Guarded([&] { Campaign = std::make_unique<TGameMain>(parts_, *this, "", "", ""); });
    SavedGammaRamp = DXDraw.GetGammaRamp();
    Guarded([&] { SetScreen(Screen::Intro, true); });
    Guarded([&] { LoadConfig(); });
    if (MusicVolume > -4000) {
        Guarded([&] { DXWaveList.Play("MenuMusic"); });
    }
}

void TfmMain::DXTimerTimer() {
    if (ActiveScreen == Screen::Campaign && Campaign) {
        Campaign->FrameBeforeDraw();
    }
    FadeTick();
    if (!DXDraw.CanDraw()) {
        return;
    }
    backSurface_.Fill(0);
    DrawActiveScreen();
    if (ActiveScreen == Screen::Campaign && Campaign) {
        Campaign->FrameDraw();
    }
    if (ShowCursor) {
        Canvas().DrawPicture(DXImageListMain.Find("cursor"), 0, Mouse.x, Mouse.y);
    }
    DXDraw.Present(backSurface_.Pixels(), backSurface_.Width(), backSurface_.Height(), backSurface_.Width());
}

void TfmMain::DrawActiveScreen() {
    // Each test reads the screen afresh: the intro's last frame switches to the menu, drawn at once.
    if (ActiveScreen == Screen::Selector && Selector) {
        Selector->Draw();
    }
    if (ActiveScreen == Screen::Intro && Splash) {
        Splash->DrawIntro();
    }
    if (ActiveScreen == Screen::MainMenu && Splash) {
        Splash->DrawMenu();
    }
    if (ActiveScreen == Screen::Credits && Splash) {
        Splash->DrawCredits();
    }
    if (ActiveScreen == Screen::DogfightSetup && Dogfight) {
        Dogfight->Draw();
    }
    if (ActiveScreen == Screen::Options && OptionsScreen) {
        OptionsScreen->Draw();
    }
    if (ActiveScreen == Screen::Battle && Melee) {
        if (Melee->Phase == 0) {
            Melee->DrawIntro();
        }
        if (Melee->Phase == 2) {
            Melee->DrawResults();
        }
        if (Melee->Phase == 1) {
            Melee->Update();
            Melee->Draw();
        }
    }
}

void TfmMain::FadeTick() {
    if (FadeOutStep < 5) {
        if (FadeOutStep == 4) {
            FadeInStep = 5;
            SwitchScreen(PendingScreen);
        }
        ++FadeOutStep;
        SetGammaOffset(FadeOutStep * FadeStepOffset);
    }
    if (FadeInStep > 0) {
        --FadeInStep;
        SetGammaOffset(FadeInStep * FadeStepOffset);
        if (FadeInStep == 0) {
            SetGammaOffset(Gamma);
        }
    }
}

void TfmMain::SetScreen(uint8_t Screen, bool Immediately) {
    if (!Immediately) {
        FadeOutStep = 0;
        PendingScreen = Screen;
        return;
    }
    // A pending fade would later switch to a screen chosen before this one (perhaps one whose object
    // is gone by then); it is dropped, and the brightness it reached fades back.
    if (FadeOutStep < 5) {
        FadeInStep = std::max(FadeInStep, FadeOutStep);
        FadeOutStep = 5;
    }
    SwitchScreen(Screen);
}

void TfmMain::HandOverBattle(std::unique_ptr<TMelee> Battle) {
    MeleeReturnScreen = Screen::Campaign;
    Melee = std::move(Battle);
}

void TfmMain::SwitchScreen(uint8_t screen) {
    if (screen != Screen::Campaign) {
        StopMusic("LoopMusic");
    } else {
        PlayMusic("LoopMusic");
    }
    if (screen == Screen::Campaign || screen == Screen::Battle) {
        StopMusic("MenuMusic");
    }
    ShowCursor = !(screen == Screen::Intro || screen == Screen::Battle || screen == Screen::NoPointer);
    // A screen whose object could not be made (or a battle screen without a battle) has nothing to
    // activate.
    auto activate = [](auto& screenObject) {
        if (screenObject) {
            screenObject->Activate();
        }
    };
    switch (screen) {
    case Screen::Intro:
    case Screen::MainMenu:
    case Screen::Credits:
        activate(Splash);
        break;
    case Screen::Campaign:
        activate(Campaign);
        break;
    case Screen::DogfightSetup:
        activate(Dogfight);
        break;
    case Screen::Battle:
        activate(Melee);
        break;
    case Screen::Options:
        activate(OptionsScreen);
        break;
    case Screen::Selector:
        activate(Selector);
        break;
    default:
        break;
    }
    ActiveScreen = screen;
}

// A missing music sound is reported, and the screen switch that asked for it still happens.
void TfmMain::PlayMusic(std::string_view name) {
    Guarded([&] { DXWaveList.Play(name); });
}

void TfmMain::StopMusic(std::string_view name) {
    Guarded([&] { DXWaveList.Stop(name); });
}

void TfmMain::SetGammaOffset(int32_t Offset) {
    if (Offset == 0) {
        DXDraw.SetGammaRamp(SavedGammaRamp);
        return;
    }
    // 64-bit sums, so that no offset can wrap an entry.
    auto shift = [Offset](std::array<uint16_t, 256>& channel, const std::array<uint16_t, 256>& saved) {
        for (size_t i = 0; i < channel.size(); ++i) {
            channel[i] = static_cast<uint16_t>(std::clamp<int64_t>(int64_t{saved[i]} + Offset, 0, 65535));
        }
    };
    GammaRamp ramp;
    shift(ramp.red, SavedGammaRamp.red);
    shift(ramp.green, SavedGammaRamp.green);
    shift(ramp.blue, SavedGammaRamp.blue);
    DXDraw.SetGammaRamp(ramp);
}

void TfmMain::ApplySfxVolume() {
    SfxVolume = ClampVolume(SfxVolume);
    for (int i = 0; i < DXWaveList.Count(); ++i) {
        DXWaveList.SetVolume(i, SfxVolume);
    }
    for (std::string_view name : MusicNames) {
        const int index = DXWaveList.IndexOf(name);
        if (index >= 0) {
            DXWaveList.SetVolume(index, MusicVolume);
        }
    }
}

void TfmMain::ApplyMusicVolume() {
    MusicVolume = ClampVolume(MusicVolume);
    for (std::string_view name : MusicNames) {
        const int index = DXWaveList.IndexOf(name);
        if (index >= 0) {
            DXWaveList.SetVolume(index, MusicVolume);
        }
    }
}

void TfmMain::FormDestroy() {
    Guarded([&] { WriteConfig(); });
    Splash.reset();
    Dogfight.reset();
    OptionsScreen.reset();
    Selector.reset();
    Campaign.reset();
    // A battle still running at exit leaves its outcome, as one closed from its results does.
    if (Melee) {
        Guarded([&] { Melee->WriteOutcome(); });
        Melee.reset();
    }
}

void TfmMain::FormDeactivate() {
    DXTimer.Enabled = false;
}

} // namespace zt
