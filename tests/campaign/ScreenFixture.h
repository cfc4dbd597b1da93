#pragma once

// The campaign screen on its parts and a fake main form: the start-up lists loaded (the carried
// pictures, the planet sheet, the sounds "click" and "fuellow"), a recording canvas that measures text
// with the game's fonts, and a campaign whose later operations record the calls the input makes.

#include "common/ColorNames.h"
#include "game/campaign/ztGameMain.h"
#include "game/core/GameParts.h"
#include "platform/RecordingCanvas.h"
#include "platform/TextEngine.h"
#include "tests/support/CampaignFiles.h"
#include "tests/support/FakeMainForm.h"
#include "tests/support/GamePartsFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zt::test {

// The operations the windows still to come will build, as calls in order: "StartDialog(0, )".
class RecordingGameMain final : public TGameMain {
public:
    using TGameMain::TGameMain;
    std::vector<std::string> Calls;
    std::vector<std::string> Draws; // the window routines still to come that the frame called

    void StartDialog(uint8_t Kind, std::string_view Name) override {
        Record("StartDialog", {std::to_string(Kind), std::string(Name)});
    }
    void ChooseResponse(int Index) override { Record("ChooseResponse", {std::to_string(Index)}); }
    void StartCombatSetup() override { Record("StartCombatSetup", {}); }
    bool AssignBattleSlot(int32_t& Slot, int32_t Index, bool Own) override {
        Record("AssignBattleSlot", {SlotName(Slot), std::to_string(Index), std::to_string(Own)});
        return true;
    }
    void ClearBattleSlot(int32_t& Slot, bool Own) override {
        Record("ClearBattleSlot", {SlotName(Slot), std::to_string(Own)});
    }
    void LaunchBattle() override { Record("LaunchBattle", {}); }
    void ApplyBattleOutcome(bool NoBattle) override {
        Record("ApplyBattleOutcome", {std::to_string(NoBattle)});
    }
    bool OpenTrade(uint8_t Kind, uint8_t Mode) override {
        Record("OpenTrade", {std::to_string(Kind), std::to_string(Mode)});
        return false;
    }
    void BuyBlueprint() override { Record("BuyBlueprint", {}); }
    void BuyShip() override { Record("BuyShip", {}); }
    void SellShip() override { Record("SellShip", {}); }
    void SellFuel() override { Record("SellFuel", {}); }
    void BuyFuel() override { Record("BuyFuel", {}); }
    void HireCrew() override { Record("HireCrew", {}); }
    void TransferCrew(uint8_t Op) override { Record("TransferCrew", {std::to_string(Op)}); }
    void TransferHull(uint8_t Op) override { Record("TransferHull", {std::to_string(Op)}); }
    void ScrollFleetShips(uint8_t Direction, uint8_t Own) override {
        Record("ScrollFleetShips", {std::to_string(Direction), std::to_string(Own)});
    }
    void ScrollTradeShips(uint8_t Direction) override {
        Record("ScrollTradeShips", {std::to_string(Direction)});
    }
    void ScrollTradeBlueprints(uint8_t Direction) override {
        Record("ScrollTradeBlueprints", {std::to_string(Direction)});
    }
    void ScrollDesigns(uint8_t Direction) override { Record("ScrollDesigns", {std::to_string(Direction)}); }
    void BuildShip() override { Record("BuildShip", {}); }
    void ScrapShip() override { Record("ScrapShip", {}); }
    void OpenDatabaseCategory(uint8_t Category, int32_t Index) override {
        Record("OpenDatabaseCategory", {std::to_string(Category), std::to_string(Index)});
        // The category's entries, as the database would list them.
        CategoryEntries.Clear();
        for (const std::string& entry : Entries) {
            CategoryEntries.Add(entry);
        }
    }
    void ScrollDatabase(uint8_t Direction) override { Record("ScrollDatabase", {std::to_string(Direction)}); }
    void ShowFleetShipEntry(int32_t Index, uint8_t Own) override {
        Record("ShowFleetShipEntry", {std::to_string(Index), std::to_string(Own)});
    }
    void StartLanding() override { Record("StartLanding", {}); }
    void StartMining() override { Record("StartMining", {}); }

    void DrawFleetInfo() override { Draws.push_back("DrawFleetInfo"); }
    void DrawCommunication() override { Draws.push_back("DrawCommunication"); }
    void DrawCombatSetup() override { Draws.push_back("DrawCombatSetup"); }
    void DrawLogistics() override { Draws.push_back("DrawLogistics"); }
    void DrawLanding() override { Draws.push_back("DrawLanding"); }
    void DrawMining() override { Draws.push_back("DrawMining"); }
    void DrawDatabase() override { Draws.push_back("DrawDatabase"); }
    void DrawTrade() override { Draws.push_back("DrawTrade"); }

    // What OpenDatabaseCategory lists in CategoryEntries.
    std::vector<std::string> Entries;

private:
    void Record(const std::string& name, const std::vector<std::string>& args) {
        std::string call = name + "(";
        for (size_t i = 0; i < args.size(); ++i) {
            call += (i > 0 ? ", " : "") + args[i];
        }
        Calls.push_back(call + ")");
    }
    std::string SlotName(const int32_t& slot) const {
        return &slot == &PlayerFlagship   ? "PlayerFlagship"
               : &slot == &PlayerSupport1 ? "PlayerSupport1"
               : &slot == &PlayerSupport2 ? "PlayerSupport2"
                                          : "other";
    }
};

class ScreenTest : public ::testing::Test {
protected:
    GamePartsFixture parts;
    TextEngine text{ZT_TEST_FONT_DIR};
    RecordingCanvas canvas{&text};
    // The fixture's parts with the measuring canvas.
    TGameParts screen{parts.DXImageListMG,   parts.DXImageListDF, parts.DXImageListMain,
                      parts.DXImageListM,    parts.DXWaveList,    parts.DXInput,
                      parts.Random,          parts.Errors,        canvas,
                      parts.Folder,          parts.DrawPointers,  parts.Player1Joystick,
                      parts.Player2Joystick, parts.SfxVolume,     parts.MusicVolume};
    FakeMainForm form;
    CampaignPlan plan;

    ScreenTest() {
        parts.WriteStartupFiles();
        parts.WriteText("sounds/sounds.kvl", "[SOUNDS]\nclick=\nfuellow=\n");
        parts.WriteWave("sounds/click.wav");
        parts.WriteWave("sounds/fuellow.wav");
        parts.LoadStartupLists();
    }

    std::unique_ptr<RecordingGameMain> Create() {
        WriteCampaign(parts, "camp", plan);
        auto campaign = std::make_unique<RecordingGameMain>(screen, form, "camp\\", "", "Test");
        canvas.Clear();
        return campaign;
    }

    // How often the sound of that name has been started.
    int Plays(const std::string& name) const {
        const std::vector<std::filesystem::path>& files = parts.Audio->Files();
        int plays = 0;
        for (const RecordingAudio::Call& call : parts.Audio->Calls()) {
            if (call.op == RecordingAudio::Op::Start && call.clip >= 0 &&
                static_cast<size_t>(call.clip) < files.size() && files[call.clip].stem() == name) {
                ++plays;
            }
        }
        return plays;
    }

    // The recorded texts, with where they were written and in which font.
    std::vector<const CanvasCall*> Texts(std::string_view text) const {
        std::vector<const CanvasCall*> found;
        for (const CanvasCall& call : canvas.Calls()) {
            if (call.op == "TextOut" && call.text == text) {
                found.push_back(&call);
            }
        }
        return found;
    }
    const CanvasCall* Text(std::string_view text) const {
        const auto found = Texts(text);
        return found.empty() ? nullptr : found.front();
    }
    std::vector<const CanvasCall*> Calls(std::string_view op) const {
        std::vector<const CanvasCall*> found;
        for (const CanvasCall& call : canvas.Calls()) {
            if (call.op == op) {
                found.push_back(&call);
            }
        }
        return found;
    }
};

inline constexpr int32_t kAqua = RGB(0, 255, 255);
inline constexpr int32_t kLime = RGB(0, 255, 0);
inline constexpr int32_t kNoneGrey = 8421504;
inline constexpr int32_t kGrey = RGB(131, 133, 157);

// The screen with two races, SES (aqua) and VOR (lime), and helpers to find what was drawn.
class DrawTest : public ScreenTest {
protected:
    DrawTest() {
        plan.races = {{"SES", "#NONE"}, {"VOR", "#NONE"}};
        plan.racesData = "[SES]\nDISPLAY_NAME=Service of the Long Reach Exploratory\nSHORT_NAME=Service\n"
                         "FULL_BMP=logo_ses\nCOLOR=clAqua\n"
                         "[VOR]\nDISPLAY_NAME=Vor\nSHORT_NAME=Vor\nFULL_BMP=logo_vor\nCOLOR=clLime\n";
        plan.mapTail = "[RELATIONS]\nSES=80\nVOR=50\nNONE=50\n";
    }

    // The text's call, which must be there once.
    const CanvasCall& Once(std::string_view text) {
        const auto found = Texts(text);
        EXPECT_EQ(found.size(), 1u) << text;
        static const CanvasCall none;
        return found.empty() ? none : *found.front();
    }
    static std::pair<int, int> At(const CanvasCall& call) { return {call.args[0], call.args[1]}; }
    int Width(std::string_view text, int size) {
        Font font;
        font.size = size;
        return this->text.TextWidth(font, text);
    }
    // Arrowheads: their tip pixel (DrawArrowhead's only SetPixel), as (x - 4, y) and colour.
    // The pictures drawn dimmed (added onto the background), by name.
    std::vector<std::string> Dimmed() const {
        std::vector<std::string> names;
        for (const CanvasCall& call : canvas.Calls()) {
            if (call.op == "DrawPictureAdd" || call.op == "DrawPictureRotatedAdd") {
                names.push_back(call.text);
            }
        }
        return names;
    }
    size_t PictureCount() const {
        return Calls("DrawPicture").size() + Calls("DrawPictureRotated").size() + Dimmed().size();
    }
    std::vector<std::tuple<int, int, int32_t>> Arrowheads() const {
        std::vector<std::tuple<int, int, int32_t>> tips;
        for (const CanvasCall* call : Calls("SetPixel")) {
            tips.emplace_back(call->args[0] - 4, call->args[1], call->args[2]);
        }
        return tips;
    }
};

} // namespace zt::test
