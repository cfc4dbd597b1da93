#pragma once

// A campaign in play: four locations (Sol of the player's race SES, Vega and Rigel of VOR, and a last
// location that no draw may pick), the player's fleet at Sol, the sounds of play on recording audio,
// and seeds found for the draws a test scripts.

#include "common/Rng.h"
#include "game/core/basicsLoad.h"
#include "platform/AudioRecording.h"
#include "tests/campaign/CampaignFixture.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zt::test {

class PlayTest : public CampaignTest {
protected:
    PlayTest() {
        plan.races = {{"SES", "#NONE"}, {"VOR", "#NONE"}};
        plan.racesData = "[SES]\nDISPLAY_NAME=Service\nFULL_BMP=logo_ses\nCOLOR=clAqua\n"
                         "[VOR]\nDISPLAY_NAME=Vor\nFULL_BMP=logo_vor\nCOLOR=clLime\nR_HOMEWROLD=Vorhal\n";
        // Warp speeds: scout 2, cruiser 3 (a step of 6 and 9 map units).
        plan.shipsData = "[SCOUT]\nDISP_NAME=Scout\nSTRUCTURE=20\nCREW=8\nMAX_SPEED=250\n"
                         "[CRUISER]\nDISP_NAME=Cruiser\nSTRUCTURE=90\nCREW=40\nMAX_SPEED=340\n";
        plan.locations = {{"Sol", 100, 100, 0, 0, 0, "SES", {}, ""},
                          {"Vega", 160, 100, 0, 0, 0, "VOR", {}, ""},
                          {"Rigel", 100, 190, 0, 0, 0, "VOR", {}, ""},
                          {"Last", 700, 500, 0, 0, 0, "VOR", {}, ""}};
        plan.fleets = {{"Player", "Sol", 100, 100, "SES", {"SCOUT;1;0;0;"}, "FUEL=100\nMAXFUEL=100\n"}};
        plan.mapTail = "[RELATIONS]\nSES=80\nVOR=50\nNONE=50\n";
        for (const char* sound : {"lockwarning", "static"}) {
            const std::string file = std::string("sounds/") + sound + ".wav";
            parts.WriteWave(file);
            LoadWave(parts.DXWaveList, parts.Path(file), sound, false);
        }
    }

    // A fleet row of race VOR at a location, or in open space at (x, y) when system is empty.
    static FleetRow Vor(const std::string& name, const std::string& system, std::string extra = "", int x = 0,
                        int y = 0, const std::string& ship = "CRUISER;1;0;0;") {
        return {name, system, x, y, "VOR", {ship}, std::move(extra)};
    }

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

    // Seeds the generator so that its next draws are these (n, result) pairs, a result of -1 taking
    // any value: a scripted sequence.
    void Script(const std::vector<std::pair<int32_t, int32_t>>& draws) {
        for (uint64_t seed = 1;; ++seed) {
            Rng trial(seed);
            bool fits = true;
            for (const auto& [n, result] : draws) {
                const int32_t drawn = trial.Random(n);
                fits = fits && (result < 0 || drawn == result);
            }
            if (fits) {
                parts.Random.Seed(seed);
                return;
            }
        }
    }

    // One simulation step, as the clock runs it.
    static void Step(TGameMain& g) {
        g.AdvanceFleets();
        g.UpdatePatrols();
        g.UpdateTraders();
        g.ReplenishPatrols();
    }
    static int FlightIndex(const TGameMain& g, const std::string& fleet) {
        const int i = g.Locations.IndexOf(fleet);
        return i >= 0 && g.Location(i).LocType == LocType::Flight ? i : -1;
    }
};

} // namespace zt::test
