// Landing and mining expeditions: the roll for resistance and casualties, the two starts, and the reports
// (views 14 and 15) played over the planet menu on their own clock, which advances by the campaign speed.
// Each frame works out what the report does (crew taken, chunks credited, the end) before it paints.
#include "game/campaign/ztGameMain.h"

#include "common/ColorNames.h"
#include "common/Numbers.h"
#include "common/Rng.h"
#include "game/core/GameParts.h"
#include "game/core/IMainForm.h"
#include "game/core/Screens.h"
#include "platform/ICanvas.h"

#include <algorithm>

namespace zt {

namespace {

constexpr int32_t kGrey = RGB(131, 133, 157);

struct Dot {
    int32_t x, y;
};
constexpr Dot kDots[] = {{98, 218}, {218, 188}, {368, 248}, {518, 188}};

std::string CasualtiesText(int32_t casualties) {
    return casualties == 0 ? "No casualties" : std::to_string(casualties) + " casualties";
}

} // namespace

int32_t ExpeditionCasualties(int32_t C) {
    return Round(C * 0.05);
}

void TGameMain::RollResistance(const TPlanet& Planet, const TLocation& Location) {
    Casualties = 0;
    PartySize = std::min(Fleet(0).Crew, 5);
    if (parts_.Random.Random(300) > Planet.Population) {
        ResistanceText = "No resistance";
    } else {
        const int32_t r = RelationOf(Location.Race);
        if (r >= 0 && r <= 30) {
            ResistanceText = "Hostile resistance";
        } else if (r >= 31 && r <= 70) {
            ResistanceText = "Neutral population";
        } else if (r >= 71 && r <= 100) {
            ResistanceText = "Friendly population";
        }
        if (r < 30) {
            Casualties = std::min(ExpeditionCasualties(parts_.Random.Random(110)), PartySize);
        }
    }
    PendingCasualties = Casualties;
    ExpeditionTime = 1;
}

// Once per expedition; events may have lowered the crew meanwhile, so it stops at none.
void TGameMain::TakeCasualties() {
    TFleet& player = Fleet(0);
    player.Crew = SaturateToInt32(std::max<int64_t>(int64_t{player.Crew} - PendingCasualties, 0));
    PendingCasualties = 0;
}

void TGameMain::StartLanding() {
    const TLocation& l = Location(SelLocation);
    const TPlanet& p = l.Planet(SelPlanet);
    RollResistance(p, l);
    FoundArtifact = p.Artifact;
    FoundVip = p.Vip;
    form_.CampaignView = CampaignView::LandingReport;
}

void TGameMain::StartMining() {
    const TLocation& l = Location(SelLocation);
    const TPlanet& p = l.Planet(SelPlanet);
    MiningChunk = p.Resources / 10;
    MiningStep = SaturateToInt32(int64_t{5} * MiningChunk);
    MiningRest = p.Resources - 10 * MiningChunk;
    MiningChunks.fill(MiningChunk);
    MiningChunks[0] = SaturateToInt32(int64_t{MiningChunk} + MiningRest);
    RollResistance(p, l);
    form_.CampaignView = CampaignView::MiningReport;
}

void TGameMain::EndLanding() {
    form_.CampaignView = CampaignView::PlanetMenu;
    if (Casualties >= PartySize) {
        return;
    }
    TPlanet& p = Location(SelLocation).Planet(SelPlanet);
    if (!FoundArtifact.empty()) {
        p.Artifact.clear();
        GainDevice(FoundArtifact);
    }
    if (!FoundVip.empty()) {
        p.Vip.clear();
        GainVip(FoundVip);
    }
}

// A dot of the route, joined by a line to the dot before it (From, counted from 1; 0 for none).
void TGameMain::DrawRoute(int From, int To) {
    ICanvas& canvas = Canvas();
    canvas.pen = {kGrey, 1};
    const Dot& to = kDots[To - 1];
    if (From > 0) {
        Line(kDots[From - 1].x, kDots[From - 1].y, to.x, to.y);
    }
    canvas.brush.style = BrushStyle::Solid;
    canvas.brush.color = kGrey;
    canvas.Ellipse(to.x - 2, to.y - 2, to.x + 2, to.y + 2);
    canvas.brush.style = BrushStyle::Clear;
}

void TGameMain::DrawLanding() {
    const int64_t t = ExpeditionTime;
    if (t > 80) {
        TakeCasualties();
    }
    const bool lost = Casualties >= PartySize;
    const bool ends = (t > 180 && lost) || t > 220;
    ExpeditionTime = SaturateToInt32(t + Speed);
    // The finds go aboard before the painting, which shows this frame's report as it stood.
    if (ends) {
        EndLanding();
    }
    Guard([&] { PaintLanding(t, lost); });
}

// Both reports open over the planet menu with the party's landing, the first dot of the route.
void TGameMain::PaintReportStart(int64_t t) {
    DrawPlanetMenu();
    SetFont(7, kGrey);
    if (t > 0) {
        Place("map_p1", 68, 188);
        DrawRoute(0, 1);
        Write(68, 174, std::to_string(PartySize) + " people landed");
    }
}

void TGameMain::PaintLanding(int64_t t, bool lost) {
    PaintReportStart(t);
    if (t > 40) {
        Place("map_p2", 188, 158);
        DrawRoute(1, 2);
        Write(188, 222, "Scouting the area");
    }
    if (t > 80) {
        Place("map_p3", 338, 218);
        DrawRoute(2, 3);
        Write(338, 184, ResistanceText);
        Write(338, 194, "encountered");
        Write(338, 204, CasualtiesText(Casualties));
    }
    if (t > 120 && !lost) {
        Place("map_p4", 488, 158);
        DrawRoute(3, 4);
        if (!FoundArtifact.empty()) {
            Write(488, 222, "Artifact found : ");
            Write(488, 232, FoundArtifact);
            Write(488, 242, "Returning to ship");
        } else if (!FoundVip.empty()) {
            Write(488, 222, "VIP found : ");
            Write(488, 232, FoundVip);
            Write(488, 242, "Returning to ship");
        } else {
            Write(488, 222, "Nothing found ");
            Write(488, 232, "Returning to ship");
        }
    }
}

void TGameMain::DrawMining() {
    const int64_t t = ExpeditionTime;
    const int64_t s = MiningStep;
    if (t > 40) {
        TakeCasualties();
    }
    bool leaves = t > 80 && Casualties >= PartySize;
    TFleet& player = Fleet(0);
    TPlanet& p = Location(SelLocation).Planet(SelPlanet);
    bool mined[10] = {};
    for (int i = 1; i <= 10; ++i) {
        if (t > 40 + i * s) {
            mined[i - 1] = true;
            int32_t& chunk = MiningChunks[static_cast<size_t>(i - 1)];
            player.RU = SaturateToInt32(int64_t{player.RU} + chunk);
            p.Resources = SaturateToInt32(int64_t{p.Resources} - chunk);
            chunk = 0;
        }
    }
    leaves = leaves || t > 180 + 10 * s;
    ExpeditionTime = SaturateToInt32(t + Speed);
    if (leaves) {
        form_.CampaignView = CampaignView::PlanetMenu;
    }
    Guard([&] { PaintMining(t, s, mined); });
}

void TGameMain::PaintMining(int64_t t, int64_t s, const bool (&mined)[10]) {
    PaintReportStart(t);
    if (t > 40) {
        Place("map_p2", 188, 158);
        DrawRoute(1, 2);
        Write(188, 221, "Mobile excavation");
        Write(188, 231, "unit deployed");
        Write(188, 245, ResistanceText);
        Write(188, 255, "encountered");
        Write(188, 265, CasualtiesText(Casualties));
        SetFont(7, kGrey, false, true);
        Write(290, 212, "Mining progress");
        SetFont(7, kGrey);
    }
    for (int i = 1; i <= 10; ++i) {
        if (!mined[i - 1]) {
            continue;
        }
        const int64_t amount = i == 1 ? int64_t{MiningChunk} + MiningRest : int64_t{MiningChunk};
        const int32_t x = i <= 5 ? 290 : 360;
        const int32_t y = i <= 5 ? 215 + 10 * i : 165 + 10 * i;
        Write(x, y, std::to_string(amount) + " RUs mined");
    }
    if (t > 80 + 10 * s) {
        Place("map_p4", 488, 158);
        DrawRoute(2, 4);
        Write(488, 222, "Returning to ship");
    }
}

} // namespace zt
