// Draws campaign frames into the 800 x 600 back surface and prints the median milliseconds per frame, for
// the whole frame and for each of its steps: a location with nine planets and nine fleets in its
// star-system window, forty stars, a starbase, a wormhole and flights around it, every overlay on.
#include "game/campaign/ztGameMain.h"
#include "game/core/GameParts.h"
#include "game/core/Screens.h"
#include "platform/Canvas.h"
#include "platform/Surface.h"
#include "platform/TextEngine.h"
#include "tests/support/CampaignFiles.h"
#include "tests/support/FakeMainForm.h"
#include "tests/support/GamePartsFixture.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace zt;
using Steady = std::chrono::steady_clock;

constexpr int kFrames = 300;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The default game folder's classes and races, in a campaign folder of our own.
test::CampaignPlan BenchCampaign() {
    test::CampaignPlan plan;
    std::vector<std::string> planets;
    for (int i = 1; i <= 9; ++i) {
        planets.push_back("Hub " + std::to_string(i) + ";" + std::to_string(i % 3) + ";120;" +
                          std::to_string(i * 700) + ";1;" + std::to_string(i * 2) + ";;;");
    }
    plan.locations = {{"Hub", 700, 600, 0, 1, 0, "SES", planets, "SPECTRA=G2\nASTEROIDS=2\n"},
                      {"Bastion", 760, 640, 1, 0, 0, "TFG", {}, "STARBASE=SES_WARDEN\n"},
                      {"Gate", 640, 560, 4, 0, 0, "NONE", {}, "SPECTRA=Far 7\n"}};
    for (int i = 0; i < 40; ++i) {
        plan.locations.push_back({"Far " + std::to_string(i),
                                  100 + (i * 397) % 1600,
                                  80 + (i * 263) % 1050,
                                  0,
                                  i % 3,
                                  i % 6,
                                  i % 2 == 0 ? "VRK" : "NONE",
                                  {},
                                  i % 4 == 0 ? "KNOWN=0\n" : ""});
    }
    const char* races[] = {"SES", "TFG", "VRK"};
    plan.fleets = {{"Vanguard",
                    "Hub",
                    0,
                    0,
                    "SES",
                    {"SES_WARDEN;1;0;0;", "SES_PATHFINDER;2;0;0;"},
                    "FUEL=180\nMAXFUEL=200\nDSYSTEM=Far 3\nPATROL=1\n"}};
    for (int i = 1; i <= 8; ++i) {
        plan.fleets.push_back({"Escort " + std::to_string(i),
                               "Hub",
                               0,
                               0,
                               races[i % 3],
                               {"SES_PATHFINDER;1;0;0;"},
                               i % 2 == 0 ? "PATROL=1\n" : ""});
    }
    for (int i = 0; i < 5; ++i) {
        plan.fleets.push_back({"Flight " + std::to_string(i),
                               "",
                               640 + 30 * i,
                               520 + 20 * i,
                               races[i % 3],
                               {"SES_PATHFINDER;1;0;0;"},
                               "DX=900\nDY=700\n"});
    }
    plan.mapTail = "[RELATIONS]\nSES=90\nTFG=60\nVRK=20\nNONE=50\n";
    return plan;
}

} // namespace

int main() {
    test::GamePartsFixture parts;
    parts.CopyBuiltGameFolder();
    parts.LoadStartupLists();
    const test::CampaignPlan plan = BenchCampaign();
    parts.WriteText("data/bench/prefixmap.kvl", "[SHIPS]\nSES_PATHFINDER=#NONE\nSES_WARDEN=#NONE\n[WEAPONS]\n"
                                                "[RACES]\nSES=#NONE\nTFG=#NONE\nVRK=#NONE\n");
    parts.WriteText("data/bench/map.kvl", test::MapText(plan));

    TextEngine text(parts.Dir() / "fonts");
    Surface back(800, 600);
    Canvas canvas(back, &text);
    const TGameParts screen{parts.DXImageListMG,   parts.DXImageListDF, parts.DXImageListMain,
                            parts.DXImageListM,    parts.DXWaveList,    parts.DXInput,
                            parts.Random,          parts.Errors,        canvas,
                            parts.Folder,          parts.DrawPointers,  parts.Player1Joystick,
                            parts.Player2Joystick, parts.SfxVolume,     parts.MusicVolume};
    test::FakeMainForm form;
    form.ShowPatrols = form.ShowRanges = form.ShowFuelRange = true;
    form.Mouse = {400, 300};
    TGameMain campaign(screen, form, "bench\\", "", "Bench");
    campaign.OpenSystemWindow();

    const auto time = [&](const std::function<void()>& step) {
        std::vector<double> ms;
        for (int i = 0; i < kFrames; ++i) {
            back.Fill(0);
            const auto t0 = Steady::now();
            step();
            ms.push_back(std::chrono::duration<double, std::milli>(Steady::now() - t0).count());
        }
        return Median(ms);
    };
    time([&] { campaign.FrameDraw(); }); // warm the text cache
    const double frame = time([&] { campaign.FrameDraw(); });
    const double map = time([&] { campaign.DrawStarMap(); });
    const double overlays = time([&] {
        campaign.DrawInterceptRanges();
        campaign.DrawSensorRanges();
        campaign.DrawFuelRange();
    });
    const double panel = time([&] { campaign.DrawSidePanel(); });
    const double window = time([&] { campaign.DrawSystemInfo(); });

    std::printf(
        "campaign frame (map, 3 overlays, side panel, star-system window of 9 planets and 9 fleets):\n");
    std::printf("  median %.3f ms per frame (%d frames)\n", frame, kFrames);
    std::printf("  star map %.3f ms, overlays %.3f ms, side panel %.3f ms, system window %.3f ms\n", map,
                overlays, panel, window);
    std::printf("  errors reported: %zu\n", parts.Errors.Reports().size());
    for (const std::string& e : parts.Errors.Reports()) {
        std::printf("    %s\n", e.c_str());
    }
    return 0;
}
