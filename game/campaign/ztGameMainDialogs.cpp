// Dialogs with fleets, planets and characters: the first section by partner and relation, responses
// that change relations and lead on, fleets joining the player, and the communication screen with its
// static.
#include "game/campaign/ztGameMain.h"

#include "common/ColorNames.h"
#include "common/Numbers.h"
#include "common/Rng.h"
#include "game/campaign/ztGameMainDates.h"
#include "game/campaign/ztGameMainFiles.h"
#include "game/core/GameFolder.h"
#include "game/core/GameParts.h"
#include "game/core/IMainForm.h"
#include "game/core/Screens.h"
#include "game/core/basics.h"
#include "platform/ErrorReporter.h"
#include "platform/ICanvas.h"

#include <algorithm>

namespace zt {

namespace {

constexpr int32_t kGrey = RGB(131, 133, 157);
constexpr int32_t kBlack = RGB(0, 0, 0);
constexpr int32_t kWhite = RGB(255, 255, 255);
constexpr int32_t kMaxLines = 1000;
constexpr std::string_view kRespondButtons[] = {"respond_1", "respond_2", "respond_3"};

std::string_view Attitude(int32_t relation) {
    if (relation >= 0 && relation <= 30) {
        return "HOSTILE_";
    }
    if (relation >= 31 && relation <= 70) {
        return "NEUTRAL_";
    }
    if (relation >= 71 && relation <= 100) {
        return "FRIENDLY_";
    }
    return {};
}

} // namespace

void TGameMain::StartDialog(uint8_t Kind, std::string_view Name) {
    std::string race;
    std::string partner;
    switch (Kind) {
    case 0: {
        const TFleet& f = Fleet(SelFleet);
        race = f.Race;
        partner = f.Cmdr;
        break;
    }
    case 1: {
        const TLocation& l = Location(SelLocation);
        race = l.Race;
        const std::string& planet = l.Planets.Key(SelPlanet);
        partner = "NONE";
        for (int i = 0; i < Characters.Count(); ++i) {
            if (Characters.Object(i).Planet == planet) {
                partner = Characters.Key(i);
            }
        }
        break;
    }
    case 2:
        if (!Characters.Contains(Name)) {
            parts_.Errors.Report("'" + std::string(Name) + "' is no character; no dialog opens");
            return;
        }
        race = Fleet(0).Race;
        partner = Name;
        break;
    default:
        return;
    }

    DialogKind = Kind;
    form_.CampaignView = CampaignView::Communication;
    Signal = 100;
    SignalTarget = 100;
    if (Kind == 2) {
        SelFleet = 0;
    }
    FireTriggers(&TTrigger::Char, partner);
    FireTriggers(&TTrigger::Race, race);

    const TRaceInfo& info = RaceByName(race);
    const std::string coms = parts_.Folder.CampaignsDir + CampaignFolder + "coms\\";
    std::string section;
    std::string portrait;
    if (const TCharacter* character = Characters.Find(partner)) {
        DialogFile = Kind == 2 ? "heroes_internal" : "heroes_" + race;
        section = character->Dialog + "_" + character->CurrentSection + "_000";
        portrait = coms + character->Image + ".img";
    } else {
        DialogFile = (Kind == 0 ? "fleet_" : "planet_") + race;
        section = std::string(Attitude(RelationOf(race))) + "GENERIC_" + info.RaceSect + "_000";
        portrait = coms + race + "0.img";
    }
    LoadPlayPicture(portrait, "com_pic");
    LoadDialogSection(DialogFile, section);
    SetSpeed(0);
    RaceLines.Clear();
    if (Kind != 2) {
        RaceLines.Add(info.DisplayName);
        RaceLines.Add("Race homeworld : " + info.RHomeworld);
        RaceLines.Add("Species : " + info.Species);
        RaceLines.Add("Class : " + info.RaceClass);
        RaceLines.Add("Species homeworld : " + info.SHomeworld);
        RaceLines.Add("Government : " + info.Government);
    }
    PlaySound("static");
}

void TGameMain::LoadDialogSection(std::string_view FileName, std::string_view Section) {
    const TCampaignFile file(parts_, CampaignFile("dialogs\\" + std::string(FileName) + ".kvl"));
    Responses.Clear();
    ReplyLines.Clear();
    const auto count = [&](std::string_view key) {
        const int32_t n = file.ReadInteger(Section, key, 0);
        if (n > kMaxLines) {
            parts_.Errors.Report(file.Name() + " [" + std::string(Section) + "] " + std::string(key) + ": " +
                                 std::to_string(n) + " is more than " + std::to_string(kMaxLines) + "; " +
                                 std::to_string(kMaxLines) + " are read");
            return kMaxLines;
        }
        return n;
    };
    const int32_t lines = count("REPLY_LINES");
    for (int32_t k = 1; k <= lines; ++k) {
        ReplyLines.Add(file.ReadString(Section, "REPLY" + std::to_string(k)));
    }
    const int32_t responds = count("RESPONDS");
    for (int32_t k = 1; k <= responds; ++k) {
        const std::string key = "RESPOND" + std::to_string(k);
        std::string value = file.ReadString(Section, key);
        auto respond = std::make_unique<TRespond>();
        std::string delta;
        ExtractToken(value, ";", respond->Text);
        ExtractToken(value, ";", respond->Target);
        ExtractToken(value, ";", delta);
        ExtractToken(value, ";", respond->Event);
        file.InContext(Section, key, [&] { respond->RelationDelta = StrToInt(delta); });
        Responses.Add(key, std::move(respond));
    }
}

void TGameMain::ChooseResponse(int Index) {
    if (Index < 0 || Index >= Responses.Count()) {
        return;
    }
    // A copy: the event or the next section replaces the responses.
    const TRespond respond = Responses.Object(Index);
    const std::string race = DialogKind == 1 ? Location(SelLocation).Race : Fleet(SelFleet).Race;
    const int64_t relation = std::clamp<int64_t>(int64_t{RelationOf(race)} + respond.RelationDelta, 0, 100);
    const int line = Relations.IndexOfName(race);
    const std::string text =
        (line >= 0 ? std::string(Relations.Name(line)) : race) + "=" + std::to_string(relation);
    if (line >= 0) {
        Relations[line] = text;
    } else {
        Relations.Add(text);
    }

    const std::string& target = respond.Target;
    if (target.empty() || target.front() == '#') {
        // Fighting, trading and joining need a partner fleet other than the player's own.
        const bool fleetPartner = DialogKind == 0 && SelFleet != 0;
        const bool partnerAct =
            target == "#BATTLE" || target == "#COMBAT" || target == "#TRADE" || target == "#JOIN";
        if (target == "#END" || target.empty() || (partnerAct && !fleetPartner)) {
            form_.CampaignView = CampaignView::StarMap;
            SetSpeed(1);
        } else if (target == "#BATTLE" || target == "#COMBAT") {
            StartCombatSetup();
        } else if (target == "#TRADE") {
            OpenTrade(0, 0);
        } else if (target == "#JOIN") {
            MergeFleets(0, SelFleet, true);
        }
        if (respond.Event != "#NONE") {
            RunEvent(respond.Event);
        }
        return;
    }
    if (respond.Event != "#NONE") {
        RunEvent(respond.Event);
    }
    LoadDialogSection(DialogFile, target);
}

void TGameMain::MergeFleets(int Target, int Source, bool Leave) {
    if (Source == 0 || Source == Target) {
        parts_.Errors.Report("The fleet '" + Fleets.Key(Source) + "' cannot join '" + Fleets.Key(Target) +
                             "'");
        return;
    }
    TFleet& to = Fleet(Target);
    const TFleet& from = Fleet(Source);
    SelFleet = 0;
    for (int i = 0; i < from.Ships.Count(); ++i) {
        const TShip& group = from.Ship(i);
        TShip& ship = to.Ships.Add("SHIP" + std::to_string(to.Ships.Count() + 1));
        ship = group;
    }
    RemoveFleet(Source);
    if (Leave) {
        form_.CampaignView = CampaignView::StarMap;
        SetSpeed(1);
    }
}

void TGameMain::DrawCommunication() {
    const std::string race = DialogKind == 1 ? Location(SelLocation).Race : Fleet(SelFleet).Race;
    Place("commenu", 10, 10);
    Place("com_pic", 45, 45);
    Place(race + "_small", 39, 330);
    DrawButtons({"respond_1", "respond_2", "respond_3"});
    SetFont(10, kGrey, true);
    for (int k = 0; k < ReplyLines.Count(); ++k) {
        Write(325, 40 + 13 * k, ReplyLines[k]);
    }
    SetFont(8, kGrey);
    for (int k = 1; k < RaceLines.Count(); ++k) {
        Write(100, 327 + 10 * (k - 1), RaceLines[k]);
    }
    if (!RaceLines.Empty()) {
        Write(360, 327, RaceLines[0]);
    }
    Write(360, 340, "Diplomatic relations :");
    SetFont(8, kBlack);
    for (int k = 0; k < Responses.Count(); ++k) {
        Write(47, 267 + 12 * k, Responses.Object(k).Text);
    }
    Write(37, 252, "Respond");
    Write(37, 312, "Racial info");

    const int shown = Responses.Count() > 3 ? 0 : Responses.Count();
    for (int k = 0; k < 3; ++k) {
        Guard([&] { SetAlpha(kRespondButtons[k], k < shown); });
    }
    DrawSignalNoise(45, 45, 295, 236);
    if (DialogKind == 0 || DialogKind == 1) {
        const int32_t x = SaturateToInt32(363 + int64_t{2} * RelationOf(race));
        Canvas().pen = {kGrey, 3};
        Line(x, 365, x, 378);
        Canvas().pen = {kBlack, 1};
        Line(x, 365, x, 378);
    }
}

void TGameMain::DrawSignalNoise(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) {
    Rng& random = parts_.Random;
    if (Signal == SignalTarget) {
        SignalTarget = 93 + random.Random(7);
    }
    Signal += Signal < SignalTarget ? 1 : -1;
    ICanvas& canvas = Canvas();
    const Brush brush = canvas.brush;
    for (int32_t y = Top; y <= Bottom; ++y) {
        const int32_t w = random.Random(100) + 1;
        if (w > Signal) {
            canvas.brush = {random.Random(2) == 0 ? kWhite : kBlack, BrushStyle::Solid};
            canvas.FillRect({Left, y, Right + 1, y + 1});
        }
    }
    canvas.brush = brush;
}

} // namespace zt
