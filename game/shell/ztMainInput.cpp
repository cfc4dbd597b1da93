// Keyboard and mouse dispatch of the main form, the simulated key the buttons reuse, and screenshots.

#include "game/core/Screens.h"
#include "game/shell/ztMain.h"

#include "common/Error.h"
#include "common/VirtualKeys.h"
#include "game/campaign/ztGameMain.h"
#include "game/combat/ztMelee.h"
#include "game/shell/Screenshots.h"
#include "game/shell/selector.h"
#include "game/shell/ztDogfight.h"
#include "game/shell/ztMainSplash.h"
#include "game/shell/ztOptions.h"
#include "platform/Bitmap.h"
#include "platform/Display.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <limits>
#include <string>

namespace zt {

namespace {

constexpr uint16_t kEscape = vk::Escape;
constexpr uint16_t kF9 = vk::F(9);
constexpr uint16_t kF10 = vk::F(10);
constexpr uint16_t kF11 = vk::F(11);
constexpr uint16_t kF12 = vk::F(12);

constexpr int32_t kQuietest = -4000;
constexpr int32_t kVolumeStep = 400;
constexpr int32_t kGammaStep = 1000;

const ShiftState kNoShift{};
const ShiftState kCtrl{.ctrl = true};
const ShiftState kAlt{.alt = true};

// Ctrl steps up, else Alt steps down, else the value is reset; Ctrl wins when both are held.
int32_t StepVolume(int32_t volume, const ShiftState& shift) {
    if (shift.ctrl) {
        return std::min(0, volume + kVolumeStep);
    }
    if (shift.alt) {
        return std::max(kQuietest, volume - kVolumeStep);
    }
    return 0;
}

// The gamma has no bounds of its own; only the sum is kept inside 32 bits.
int32_t StepGamma(int32_t gamma, const ShiftState& shift) {
    int64_t next = 0;
    if (shift.ctrl) {
        next = int64_t{gamma} + kGammaStep;
    } else if (shift.alt) {
        next = int64_t{gamma} - kGammaStep;
    }
    return static_cast<int32_t>(
        std::clamp<int64_t>(next, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The interval comes unchecked from "config.ini"; one step past the largest value stays there
// rather than wrap round to the fastest speed.
int32_t StepInterval(int32_t interval, int32_t step) {
    return static_cast<int32_t>(std::clamp<int64_t>(
        int64_t{interval} + step, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void PlayClick(TfmMain& form) {
    form.DXWaveList.Play("click");
}

void StopIfPresent(TfmMain& form, std::string_view name) {
    if (form.DXWaveList.Contains(name)) {
        form.DXWaveList.Stop(name);
    }
}

void OpenSelector(TfmMain& form, uint8_t mode) {
    form.Selector->Mode = mode;
    form.Selector->Fill();
    form.SetScreen(Screen::Selector, false);
}

// The current campaign is replaced only by one that has been created and loaded in full; one that
// fails leaves the current campaign in place, and its error is reported.
bool ReplaceCampaign(TfmMain& form, const std::string& campaignFolder, const std::string& saveFolder,
                     const std::string& title) {
    std::unique_ptr<TGameMain> next;
    if (!form.Guarded([&] {
            next = std::make_unique<TGameMain>(form.Parts(), form, campaignFolder, saveFolder, title);
        })) {
        return false;
    }
    form.Campaign = std::move(next);
    return true;
}

void EnterNewCampaign(TfmMain& form) {
    form.SetScreen(Screen::Campaign, false);
    form.CampaignView = CampaignView::StarMap;
}

void SelectorClick(TfmMain& form, int x, int y) {
    TSelector& selector = *form.Selector;
    std::string key;
    selector.HitTest(x, y, key);
    if (key.empty()) {
        return;
    }
    TButton& button = selector.ButtonByName(key);
    button.Flash = button.FlashTime;
    PlayClick(form);

    const uint8_t mode = selector.Mode;
    if (key == "scroll_down") {
        selector.MoveSelection(TSelector::MoveNext);
    }
    if (key == "scroll_up") {
        selector.MoveSelection(TSelector::MovePrevious);
    }
    // An empty list has no entry to start, load or save.
    const bool chosen = key == "cont_but" && !selector.Empty();
    switch (mode) {
    case TSelector::ModeNewCampaign:
        if (key == "canc_but") {
            form.SetScreen(Screen::MainMenu, false);
        }
        if (chosen) {
            const TListItem& item = selector.Item(selector.Selected);
            if (ReplaceCampaign(form, item.Folder, "", item.Title)) {
                EnterNewCampaign(form);
            }
        }
        break;
    case TSelector::ModeAddOns:
        if (key == "cont_but") {
            form.SetScreen(Screen::DogfightSetup, false);
        }
        break;
    case TSelector::ModeSave:
        if (key == "canc_but") {
            form.SetScreen(Screen::Options, false);
        }
        if (chosen && form.Campaign) {
            // Into the selected row's own section and folder, whatever the index's order.
            form.Campaign->SaveGame(selector.Items[static_cast<size_t>(selector.Selected)].key);
            form.SetScreen(Screen::Options, false);
        }
        break;
    case TSelector::ModeLoad:
        if (key == "canc_but") {
            form.SetScreen(form.LoadFromMainMenu ? Screen::MainMenu : Screen::Options, false);
        }
        if (chosen) {
            const TListItem& item = selector.Item(selector.Selected);
            if (item.Title != "Empty" && ReplaceCampaign(form, item.CampaignName, item.Folder, item.Title)) {
                EnterNewCampaign(form);
            }
        }
        break;
    default:
        break;
    }
}

void MenuClick(TfmMain& form, int x, int y) {
    std::string key;
    form.Splash->HitTest(x, y, key);
    if (key.empty()) {
        return;
    }
    PlayClick(form);
    if (key == "start") {
        OpenSelector(form, TSelector::ModeNewCampaign);
    }
    if (key == "men_load") {
        form.LoadFromMainMenu = true;
        OpenSelector(form, TSelector::ModeLoad);
    }
    if (key == "dog") {
        form.SetScreen(Screen::DogfightSetup, false);
    }
    if (key == "credits") {
        form.SetScreen(Screen::Credits, false);
    }
    if (key == "men_options") {
        form.SimulateKey(kEscape, kNoShift);
    }
    if (key == "exit") {
        form.Terminate();
    }
}

void CreditsClick(TfmMain& form, int x, int y) {
    std::string key;
    form.Splash->HitTest(x, y, key);
    if (key == "back") {
        form.SetScreen(Screen::MainMenu, false);
    }
    if (!key.empty()) {
        PlayClick(form);
    }
}

bool Available(const TOptions& options, std::string_view name) {
    return options.ButtonByName(name).Alpha > 100;
}

void OptionsClick(TfmMain& form, int x, int y) {
    TOptions& options = *form.OptionsScreen;
    std::string key;
    options.HitTest(x, y, key);
    if (key.empty()) {
        return;
    }
    PlayClick(form);

    if (key == "op1") {
        form.SetScreen(form.OptionsReturnScreen, false);
    }
    if (key == "op2" && Available(options, "op2")) {
        form.LoadFromMainMenu = false;
        OpenSelector(form, TSelector::ModeLoad);
    }
    if (key == "op3" && Available(options, "op3")) {
        OpenSelector(form, TSelector::ModeSave);
    }

    // The value buttons reuse the keys: reset, up (Ctrl), down (Alt).
    struct KeyButtons {
        uint16_t key;
        std::string_view reset, up, down;
    };
    constexpr std::array<KeyButtons, 3> kKeyButtons = {{
        {kF12, "op4", "ar4_r", "ar4_l"},
        {kF10, "op5", "ar5_r", "ar5_l"},
        {kF11, "op6", "ar6_r", "ar6_l"},
    }};
    for (const KeyButtons& k : kKeyButtons) {
        if (key == k.reset) {
            form.SimulateKey(k.key, kNoShift);
        }
        if (key == k.up) {
            form.SimulateKey(k.key, kCtrl);
        }
        if (key == k.down) {
            form.SimulateKey(k.key, kAlt);
        }
    }

    if (key == "op7") {
        form.DXTimer.SetInterval(30);
    }
    if (key == "ar7_r") {
        form.DXTimer.SetInterval(StepInterval(form.DXTimer.Interval(), 1));
    }
    if (key == "ar7_l") {
        form.DXTimer.SetInterval(StepInterval(form.DXTimer.Interval(), -1));
    }
    if (key == "op8" || key == "ar8_r" || key == "ar8_l") {
        form.DrawPointers = !form.DrawPointers;
    }
    if (key == "op9" && Available(options, "op9") && form.Melee) {
        form.Melee->Winner = 2;
        form.Melee->Phase = 2;
        form.SetScreen(Screen::Battle, false);
        if (form.Melee->MusicLoaded()) {
            form.DXWaveList.Stop("MeleeMusic");
        }
    }
    if (key == "op10" && Available(options, "op10")) {
        form.SetScreen(Screen::MainMenu, false);
        StopIfPresent(form, "LoopMusic");
        StopIfPresent(form, "MeleeMusic");
        form.DXWaveList.Play("MenuMusic");
    }
    if (key == "op11") {
        form.Terminate();
    }
}

int32_t& DogfightSlot(TDogfight& d, int n) {
    std::array<int32_t*, 6> slots = {&d.Slot1, &d.Slot2, &d.Slot3, &d.Slot4, &d.Slot5, &d.Slot6};
    return *slots[static_cast<size_t>(n - 1)];
}

std::string& DogfightSlotName(TDogfight& d, int n) {
    std::array<std::string*, 6> names = {&d.SlotName1, &d.SlotName2, &d.SlotName3,
                                         &d.SlotName4, &d.SlotName5, &d.SlotName6};
    return *names[static_cast<size_t>(n - 1)];
}

void DogfightClick(TfmMain& form, int x, int y) {
    TDogfight& d = *form.Dogfight;
    std::string key;
    d.HitTest(x, y, key);
    if (key.empty()) {
        return;
    }
    TButton& button = d.ButtonByName(key);
    button.Flash = button.FlashTime;
    PlayClick(form);

    struct Turn {
        std::string_view key;
        void (TDogfight::*rotate)(bool);
        bool direction;
    };
    const std::array<Turn, 8> kTurns = {{
        {"PlanetsRight", &TDogfight::RotatePlanets, false},
        {"PlanetsLeft", &TDogfight::RotatePlanets, true},
        {"RacesRight", &TDogfight::RotateRaces, false},
        {"RacesLeft", &TDogfight::RotateRaces, true},
        {"ShipsRight", &TDogfight::RotateShips, false},
        {"ShipsLeft", &TDogfight::RotateShips, true},
        {"AstRight", &TDogfight::ChangeDensity, true},
        {"AstLeft", &TDogfight::ChangeDensity, false},
    }};
    for (const Turn& t : kTurns) {
        if (key == t.key) {
            (d.*t.rotate)(t.direction);
        }
    }
    if (key == "Side1AI") {
        d.SetAI(!d.Side1AI, d.Side2AI);
    }
    if (key == "Side2AI") {
        d.SetAI(d.Side1AI, !d.Side2AI);
    }
    for (int n = 1; n <= 6; ++n) {
        if (key == "Plus" + std::to_string(n)) {
            d.AssignSlot(DogfightSlot(d, n), DogfightSlotName(d, n), d.Objects.IndexOf(d.SelShip));
        }
        if (key == "Minus" + std::to_string(n)) {
            d.AssignSlot(DogfightSlot(d, n), DogfightSlotName(d, n), -1);
        }
    }
    if (key == "mod_sel") {
        OpenSelector(form, TSelector::ModeAddOns);
    }
    if (key == "Back") {
        form.SetScreen(Screen::MainMenu, false);
    }
    if (key == "Start") {
        d.StartBattle();
    }
}

// The results of a battle are left with Escape: the outcome is written as its own step, so that a
// failure to write it is reported and the battle is still freed.
void CloseBattle(TfmMain& form) {
    form.Guarded([&] { form.Melee->WriteOutcome(); });
    form.Melee.reset();
    form.SetScreen(form.MeleeReturnScreen, true);
    if (form.MeleeReturnScreen == Screen::Campaign && form.Campaign) {
        form.Campaign->ApplyBattleOutcome(false);
    }
    if (form.MeleeReturnScreen == Screen::DogfightSetup && form.MusicVolume > kQuietest) {
        form.DXWaveList.Play("MenuMusic");
    }
}

void EscapeKey(TfmMain& form) {
    switch (form.ActiveScreen) {
    case Screen::Battle:
        if (form.Melee && form.Melee->Phase == 2) {
            CloseBattle(form);
            return;
        }
        break;
    case Screen::Selector:
        return;
    case Screen::Options:
        form.SetScreen(form.OptionsReturnScreen, false);
        return;
    default:
        break;
    }
    form.OptionsReturnScreen = form.ActiveScreen;
    form.OptionsScreen->Prepare(form.ActiveScreen);
    form.SetScreen(Screen::Options, false);
}

} // namespace

void TfmMain::FormKeyDown(uint16_t& Key, const ShiftState& Shift) {
    if (ActiveScreen == Screen::Campaign && Campaign && Campaign->KeyDown(Key, Shift)) {
        return;
    }
    if (Key == kF9) {
        SaveScreenshot();
    }
    if (ActiveScreen == Screen::Intro) {
        SetScreen(Screen::MainMenu, false);
        Key = 0;
    }
    if (ActiveScreen == Screen::Battle && Melee && Melee->Phase == 0 && Key != 0) {
        Melee->Phase = 1;
        // A battle without music of its own plays none (not the last battle's either).
        if (MusicVolume > kQuietest && Melee->MusicLoaded()) {
            DXWaveList.Play("MeleeMusic");
        }
    }
    if (Key == kEscape) {
        EscapeKey(*this);
    }
    if (Key == kF12) {
        Gamma = StepGamma(Gamma, Shift);
        SetGammaOffset(Gamma);
    }
    if (Key == kF10) {
        SfxVolume = StepVolume(SfxVolume, Shift);
        ApplySfxVolume();
    }
    if (Key == kF11) {
        MusicVolume = StepVolume(MusicVolume, Shift);
        ApplyMusicVolume();
    }
}

void TfmMain::DXDrawMouseDown(MouseButton Button, const ShiftState&, int X, int Y) {
    if (ActiveScreen == Screen::Campaign && CampaignView == CampaignView::CoursePick && Campaign) {
        Campaign->CoursePickMouseDown(Button, X, Y);
        return;
    }
    if (Button != MouseButton::Left) {
        return;
    }
    // Each test reads the screen afresh: only an immediate switch (a battle start) changes it here.
    if (ActiveScreen == Screen::Selector && Selector) {
        SelectorClick(*this, X, Y);
    }
    if (ActiveScreen == Screen::MainMenu && Splash) {
        MenuClick(*this, X, Y);
    }
    if (ActiveScreen == Screen::Credits && Splash) {
        CreditsClick(*this, X, Y);
    }
    if (ActiveScreen == Screen::Options && OptionsScreen) {
        OptionsClick(*this, X, Y);
    }
    if (ActiveScreen == Screen::DogfightSetup && Dogfight) {
        DogfightClick(*this, X, Y);
    }
    if (ActiveScreen == Screen::Campaign && Campaign) {
        Campaign->MouseDown(X, Y);
    }
}

void TfmMain::SimulateKey(uint16_t Key, const ShiftState& Shift) {
    uint16_t key = Key;
    FormKeyDown(key, Shift);
}

void TfmMain::SaveScreenshot() {
    const std::vector<uint32_t>& frame = DXDraw.LastFrame();
    Surface shot(IDisplay::ScreenWidth, IDisplay::ScreenHeight);
    const size_t pixels = std::min(frame.size(), static_cast<size_t>(shot.Width()) * shot.Height());
    std::copy_n(frame.begin(), pixels, shot.Pixels());

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::filesystem::path file =
        FreeScreenshotPath(File(AppDir + "screenshots"), ScreenshotFileName(local));
    Bitmap::Save(shot, file);
    DXWaveList.Play("snapshot");
}

} // namespace zt
