#include "game/shell/ztOptions.h"

#include "game/core/Resources.h"
#include "game/core/Screens.h"
#include "game/core/basicsLoad.h"
#include "game/shell/ztMain.h"

#include <array>

namespace zt {

namespace {

constexpr int32_t kRed = 0x0000FF;

constexpr std::array<TButtonSpec, 21> kButtons = {{
    {"op1", "op1", 293, 247, 243, 23, 0},    {"op2", "op2", 293, 274, 243, 23, 0},
    {"op3", "op3", 293, 301, 243, 23, 0},    {"op4", "op4", 293, 328, 163, 23, 0},
    {"op5", "op5", 293, 355, 163, 23, 0},    {"op6", "op6", 293, 382, 163, 23, 0},
    {"op7", "op7", 293, 409, 163, 23, 0},    {"op8", "op8", 293, 436, 163, 23, 0},
    {"op9", "op9", 293, 463, 243, 23, 0},    {"op10", "op10", 293, 490, 243, 23, 0},
    {"op11", "op11", 293, 517, 243, 23, 0},  {"ar4_l", "opa_l", 460, 328, 24, 23, 3},
    {"ar4_r", "opa_r", 512, 328, 24, 23, 3}, {"ar5_l", "opa_l", 460, 355, 24, 23, 3},
    {"ar5_r", "opa_r", 512, 355, 24, 23, 3}, {"ar6_l", "opa_l", 460, 382, 24, 23, 3},
    {"ar6_r", "opa_r", 512, 382, 24, 23, 3}, {"ar7_l", "opa_l", 460, 409, 24, 23, 3},
    {"ar7_r", "opa_r", 512, 409, 24, 23, 3}, {"ar8_l", "opa_l", 460, 436, 24, 23, 3},
    {"ar8_r", "opa_r", 512, 436, 24, 23, 3},
}};

constexpr std::array<std::string_view, 21> kDrawOrder = {
    "ar4_l", "ar4_r", "ar5_l", "ar5_r", "ar6_l", "ar6_r", "ar7_l", "ar7_r", "ar8_l", "ar8_r", "op1",
    "op2",   "op3",   "op4",   "op5",   "op6",   "op7",   "op8",   "op9",   "op10",  "op11"};

constexpr int32_t kOn = 255;
constexpr int32_t kDimmed = 100;

// Intensities of load, save, end battle and main menu by the screen the options were opened from.
struct Availability {
    int32_t load, save, endBattle, mainMenu;
};

constexpr Availability kCampaign = {kOn, kOn, kDimmed, kOn};
constexpr Availability kCampaignNoSave = {kOn, kDimmed, kDimmed, kOn};
constexpr Availability kMenu = {kDimmed, kDimmed, kDimmed, kDimmed};
constexpr Availability kDogfight = {kDimmed, kDimmed, kDimmed, kOn};
constexpr Availability kBattle = {kDimmed, kDimmed, kOn, kOn};

// The campaign views where a save would catch the campaign in the middle of something: dialog,
// encounter menu, combat set-up, event, landing, mining.
bool SavingForbidden(uint8_t view) {
    constexpr std::array<uint8_t, 6> kViews = {CampaignView::Communication, CampaignView::EncounterMenu,
                                               CampaignView::CombatSetup,   CampaignView::Event,
                                               CampaignView::LandingReport, CampaignView::MiningReport};
    for (uint8_t v : kViews) {
        if (v == view) {
            return true;
        }
    }
    return false;
}

} // namespace

TOptions::TOptions(TfmMain& form) : form_(form) {
    form.Guarded([&] {
        LoadImage(form.DXImageListMain, form.File(form.GraphicsDir + "options.img"), "options", kRed);
    });
    CreateButtons();
}

void TOptions::CreateButtons() {
    Buttons.AddAll(kButtons, form_.Canvas(), form_.DXImageListMain, kOn);
}

void TOptions::Prepare(uint8_t ReturnScreen) {
    const Availability* a = nullptr;
    switch (ReturnScreen) {
    case Screen::Campaign:
        a = SavingForbidden(form_.CampaignView) ? &kCampaignNoSave : &kCampaign;
        break;
    case Screen::MainMenu:
    case Screen::Credits:
        a = &kMenu;
        break;
    case Screen::DogfightSetup:
        a = &kDogfight;
        break;
    case Screen::Battle:
        a = &kBattle;
        break;
    default:
        return;
    }
    ButtonByName("op2").Alpha = a->load;
    ButtonByName("op3").Alpha = a->save;
    ButtonByName("op9").Alpha = a->endBattle;
    ButtonByName("op10").Alpha = a->mainMenu;
}

std::string TOptions::GammaText(int32_t gamma) {
    return std::to_string(gamma / 1000);
}

std::string TOptions::VolumeText(int32_t volume) {
    return std::to_string((int64_t{volume} + 4000) / 400);
}

void TOptions::Draw() {
    ICanvas& canvas = form_.Canvas();
    form_.DXImageListMain.Find("options").Draw(canvas, 0, 0, 0);
    for (std::string_view name : kDrawOrder) {
        ButtonByName(name).Draw();
    }

    canvas.brush.style = BrushStyle::Clear;
    canvas.font.name = "Arial";
    canvas.font.size = 10;
    canvas.font.bold = true;
    canvas.font.color = 0;
    const std::array<std::pair<int, std::string>, 5> values = {{
        {333, GammaText(form_.Gamma)},
        {359, VolumeText(form_.SfxVolume)},
        {386, VolumeText(form_.MusicVolume)},
        {413, std::to_string(form_.DXTimer.Interval())},
        {438, form_.DrawPointers ? "Yes" : "No"},
    }};
    for (const auto& [y, text] : values) {
        canvas.TextOut(481 + (34 - canvas.TextWidth(text)) / 2, y, text);
    }
}

} // namespace zt
