// Runs the campaign clock on the default game folder's tutorial with 50 extra patrol fleets at speed 10
// (a step every fifth frame) and prints the median milliseconds of the frame's campaign work before
// drawing (trigger check, clock, step), over all frames and over the frames that ran a step.
#include "game/campaign/ztGameMain.h"
#include "game/core/GameParts.h"
#include "tests/support/FakeMainForm.h"
#include "tests/support/GamePartsFixture.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace zt;
using Steady = std::chrono::steady_clock;

constexpr int kFrames = 5000;
constexpr int kExtraPatrols = 50;

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main() {
    test::GamePartsFixture parts;
    parts.CopyBuiltGameFolder();
    parts.LoadStartupLists();
    parts.Random.ForceSeed(2026);
    test::FakeMainForm form;
    // No chase and no event screen: the clock must keep running.
    form.GhostMode = true;
    TGameMain campaign(parts.Parts, form, "", "", "");
    for (int i = 0; i < campaign.Triggers.Count(); ++i) {
        campaign.Triggers.Object(i).ExecTimes = 0;
    }
    const char* homes[] = {"Skarn", "Vhool"};
    for (int i = 0; i < kExtraPatrols; ++i) {
        const std::string name = "Bench Patrol " + std::to_string(i);
        TLocation& home = campaign.LocationByName(homes[i % 2]);
        TFleet& f = campaign.Fleets.Add(name);
        f.X = home.X;
        f.Y = home.Y;
        f.Race = "VRK";
        f.System = home.Name;
        f.DX = f.DY = -1;
        f.Patrol = true;
        TShip& s = f.Ships.Add("SHIP1");
        s.ShipClass = "VRK_MAW";
        s.Count = 1;
        home.FleetNames.Add(name);
    }
    campaign.SetSpeed(10);

    std::vector<double> all;
    std::vector<double> steps;
    int flights = 0;
    for (int i = 0; i < kFrames; ++i) {
        const double last = campaign.LastStep;
        const auto t0 = Steady::now();
        campaign.FrameBeforeDraw();
        const double ms = std::chrono::duration<double, std::milli>(Steady::now() - t0).count();
        all.push_back(ms);
        if (campaign.LastStep != last) {
            steps.push_back(ms);
        }
        flights = std::max(flights, campaign.Locations.Count() - 6);
    }
    std::printf("campaign step (tutorial + %d patrols, %d fleets, speed %d):\n", kExtraPatrols,
                campaign.Fleets.Count(), campaign.Speed);
    std::printf(
        "  median %.4f ms per frame (%d frames), median %.4f ms per step frame (%zu steps), max %.4f ms\n",
        Median(all), kFrames, Median(steps), steps.size(), *std::max_element(all.begin(), all.end()));
    std::printf("  most flights at once: %d; errors reported: %zu\n", flights, parts.Errors.Reports().size());
    for (const std::string& e : parts.Errors.Reports()) {
        std::printf("    %s\n", e.c_str());
    }
    return 0;
}
