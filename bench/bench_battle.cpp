// The battle's speed, headless: two flagships and four supports of the shipped data, 40 asteroids and a
// planet, on a null canvas with recording sound and fixed seeds; once all computer-flown, once with
// both flagships flown by players who hold their first trigger all the time, so that their shots are
// always in flight, and once with ships whose salvos, mines, bursts, needles and fighters fill the
// battle with objects, the flagships firing both weapons. Times the frames only (the step and the
// drawing pass), not the loading, and prints the frames per second on one core for each.
// bench_battle [GAME_DIR]: the built game folder unless another is given.
#include "game/combat/BattleRunner.h"

#include "common/IniFile.h"
#include "game/combat/ztMelee.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The shipped folder's data, pictures and sounds, with a folder of its own for the battle's files.
std::filesystem::path MakeGameFolder(const std::filesystem::path& built) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zt-bench-battle-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    for (const char* folder : {"data", "graphics", "ships", "sounds", "fonts"}) {
        std::filesystem::create_directory_symlink(built / folder, dir / folder);
    }
    return dir;
}

// Classes offered per race, for the first two races.
std::vector<std::vector<std::pair<std::string, std::string>>> Fleets(const std::filesystem::path& dir) {
    const zt::IniFile races(dir / "data/races.kvl");
    const zt::IniFile ships(dir / "data/ships.kvl");
    std::vector<std::vector<std::pair<std::string, std::string>>> fleets;
    for (const std::string& race : races.ReadSections()) {
        std::vector<std::pair<std::string, std::string>> fleet;
        for (const std::string& cls : ships.ReadSections()) {
            if (ships.ReadString(cls, "RACE", "") == race && ships.ReadBool(cls, "DF_INCLUDE", true)) {
                fleet.emplace_back(cls, race);
            }
        }
        if (!fleet.empty()) {
            fleets.push_back(fleet);
        }
        if (fleets.size() == 2) {
            break;
        }
    }
    return fleets;
}

using ShipOfSlot = std::pair<std::string, std::string>; // class, race

// A battle of six ships over the first planet, written to file: slot n is ships[n - 1], odd slots on
// side 1; with flagshipsFlown the two flagships are the players'.
void WriteSixShipBattle(const std::filesystem::path& dir, const std::filesystem::path& file,
                        const std::vector<ShipOfSlot>& ships, bool flagshipsFlown) {
    const zt::IniFile planets(dir / "data/planets.kvl");
    const std::string planet = planets.ReadSections().front();
    zt::IniFile battle(file);
    battle.WriteInteger("MISC", "TOTAL_SHIPS", 6);
    battle.WriteInteger("MISC", "ASTEROIDS", 39);
    battle.WriteString("MISC", "PLANET_NAME", planet);
    battle.WriteInteger("MISC", "PLANET_X", 400);
    battle.WriteInteger("MISC", "PLANET_Y", 300);
    battle.WriteInteger("MISC", "PLANET_GRAV_FORCE", planets.ReadInteger(planet, "GRAVITY", 0));
    const int ys[] = {300, 300, 150, 150, 450, 450};
    for (int n = 1; n <= 6; ++n) {
        const int side = n % 2 == 1 ? 1 : 2;
        const ShipOfSlot& ship = ships[static_cast<size_t>(n - 1)];
        const std::string s = "SHIP" + std::to_string(n);
        battle.WriteString(s, "CLASS", ship.first);
        battle.WriteString(s, "DESIG",
                           n == 1   ? "player1ship"
                           : n == 2 ? "player2ship"
                                    : "ship" + std::to_string(n));
        battle.WriteInteger(s, "XPOS", side == 1 ? 50 : 750);
        battle.WriteInteger(s, "YPOS", ys[n - 1]);
        battle.WriteInteger(s, "ANGLE", side == 1 ? 90 : 270);
        battle.WriteInteger(s, "SIDE", side);
        battle.WriteBool(s, "AI", !flagshipsFlown || n > 2);
        battle.WriteString(s, "RACE", ship.second);
    }
    battle.UpdateFile();
}

// The offered classes of the first two races, in turn.
std::vector<ShipOfSlot> OfferedShips(const std::filesystem::path& dir) {
    const auto fleets = Fleets(dir);
    std::vector<ShipOfSlot> ships;
    for (int n = 1; n <= 6; ++n) {
        const auto& fleet = fleets[static_cast<size_t>(n % 2 == 1 ? 0 : 1)];
        ships.push_back(fleet[static_cast<size_t>((n - 1) / 2) % fleet.size()]);
    }
    return ships;
}

struct Variant {
    const char* name;
    bool computerFlagships;
    std::vector<zt::THeldKey> held;
    std::filesystem::path battleFile;
};

// Battles of the variant until enough frames have run; false when a battle could not be built.
bool Measure(const std::filesystem::path& dir, const Variant& variant) {
    constexpr int64_t wanted = 400000;
    constexpr int32_t cap = 20000;
    int64_t frames = 0;
    int64_t objectsAtEnd = 0;
    double seconds = 0;
    int battles = 0;
    int ended = 0;
    size_t errors = 0;
    for (uint64_t seed = 1; frames < wanted; ++seed) {
        zt::TBattleSetup setup;
        setup.GameDir = dir;
        setup.Seed = seed;
        setup.FrameCap = cap;
        setup.ComputerFlagships = variant.computerFlagships;
        setup.HeldKeys = variant.held;
        setup.BattleFile = variant.battleFile;
        zt::TBattleRunner runner(setup);
        if (!runner.Build()) {
            std::fprintf(stderr, "the battle could not be built\n");
            return false;
        }
        const auto t0 = Clock::now();
        while (runner.Step()) {
        }
        seconds += std::chrono::duration<double>(Clock::now() - t0).count();
        objectsAtEnd += runner.Melee()->Objects.Count();
        const zt::TBattleOutcome outcome = runner.Finish();
        frames += outcome.Frames;
        ++battles;
        ended += outcome.Winner != 0 ? 1 : 0;
        errors = outcome.Errors.size();
    }
    std::printf(
        "battle of 6 ships, 40 asteroids and a planet, %s: %lld frames in %.2f s, %.0f frames per "
        "second (%d battles, %d ended before the cap, %.0f objects at the end, %zu errors reported in "
        "the last)\n",
        variant.name, static_cast<long long>(frames), seconds, static_cast<double>(frames) / seconds, battles,
        ended, static_cast<double>(objectsAtEnd) / battles, errors);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path dir = MakeGameFolder(argc > 1 ? argv[1] : ZT_BENCH_GAME_DIR);
    const std::vector<ShipOfSlot> offered = OfferedShips(dir);
    WriteSixShipBattle(dir, dir / "battle_computer.kvl", offered, false);
    WriteSixShipBattle(dir, dir / "battle_players.kvl", offered, true);
    // Six shipped ships whose weapons put many objects into the battle: the Forge's salvos, the Maw's
    // mines, the Shard's bursts, the Stinger's needles and the Bulwark's fighters.
    const std::vector<ShipOfSlot> volleys = {{"DRN_FORGE", "DRN"},   {"VRK_MAW", "VRK"},
                                             {"KTH_SHARD", "KTH"},   {"TFG_BULWARK", "TFG"},
                                             {"VRK_STINGER", "VRK"}, {"TFG_BULWARK", "TFG"}};
    WriteSixShipBattle(dir, dir / "battle_volleys.kvl", volleys, true);
    constexpr int Player1Weapon1 = 17;
    constexpr int Player1Weapon2 = 18;
    constexpr int Player2Weapon1 = 27;
    constexpr int Player2Weapon2 = 28;
    const Variant variants[] = {
        {"computer-flown", true, {}, dir / "battle_computer.kvl"},
        {"both flagships firing",
         false,
         {{Player1Weapon1, 0, 20000}, {Player2Weapon1, 0, 20000}},
         dir / "battle_players.kvl"},
        {"salvos, mines, bursts and carriers, the flagships firing both weapons",
         false,
         {{Player1Weapon1, 0, 20000},
          {Player1Weapon2, 0, 20000},
          {Player2Weapon1, 0, 20000},
          {Player2Weapon2, 0, 20000}},
         dir / "battle_volleys.kvl"},
    };
    for (const Variant& variant : variants) {
        if (!Measure(dir, variant)) {
            return 1;
        }
    }
    std::filesystem::remove_all(dir);
    return 0;
}
