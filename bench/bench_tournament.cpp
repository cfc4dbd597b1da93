// The all-pairs tournament: every ordered pair of two different offered classes (the base data's and
// every installed add-on's) as computer-flown flagships, SEEDS battles in open space and SEEDS over a
// planet with asteroids. Two classes that both cloak fight all their battles over the planet: in open
// space two cloaked pilots never find each other. Battles run on up to --threads threads, each in a game
// folder of its own (a battle writes "battle.kvl" and "outcome.kvl" there).
//
// It prints the win table (row's wins against the column, both orders together), each class's share of
// the pairings it won (a pairing is an ordered pair; it is won with more than half of its battles), the
// frames per battle, the battles that reached the frame cap, every reported error and NaN, the balance
// goals and the running time.
// bench_tournament [--game DIR] [--seeds N] [--threads N] [--cap FRAMES] [--only CLASS] [--list 1]
//                  [--battle CLASS1:CLASS2:open|planet:SEED --trace FRAMES]
// --battle fights that one battle; --trace then prints every ship every FRAMES frames, to see why a
// pairing drags on.
#include "game/combat/BattleRunner.h"

#include "common/IniFile.h"
#include "game/combat/ztMelee.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Options {
    fs::path game = ZT_BENCH_GAME_DIR;
    int seeds = 5;
    int threads = 4;
    int32_t cap = 6000;
    std::string only;   // only the pairings of this class
    bool list = false;  // every battle's outcome too
    std::string battle; // CLASS1:CLASS2:open|planet:SEED, only that battle
    int32_t trace = 0;  // print the ships every this many frames
};

struct Offered {
    std::string cls;
    std::string race;
    std::string prefix; // as a battle file names it
    bool cloaks = false;
};

struct Job {
    size_t side1 = 0;
    size_t side2 = 0;
    bool planet = false;
    uint64_t seed = 0;
};

struct Result {
    uint8_t winner = 0;
    int32_t frames = 0;
    bool built = false;
    std::vector<std::string> errors;
    std::string nan;    // the first object and field found NaN
    std::string ending; // the flagships at the end
};

// The data folder's file of a prefix ("add-ons\ossuan_" reads data/add-ons/ossuan_<name>).
fs::path DataFile(const fs::path& game, const std::string& prefix, const std::string& name) {
    std::string relative = prefix + name;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    return game / "data" / relative;
}

std::vector<Offered> OfferedClasses(const fs::path& game) {
    std::vector<std::string> prefixes = {""};
    const zt::IniFile addOns(game / "data/add-ons/add-ons.kvl");
    for (const std::string& section : addOns.ReadSections()) {
        prefixes.push_back("add-ons\\" + addOns.ReadString(section, "PREFIX", ""));
    }
    std::vector<Offered> offered;
    for (const std::string& prefix : prefixes) {
        const zt::IniFile ships(DataFile(game, prefix, "ships.kvl"));
        const zt::IniFile weapons(DataFile(game, prefix, "weapons.kvl"));
        for (const std::string& cls : ships.ReadSections()) {
            if (!ships.ReadBool(cls, "DF_INCLUDE", true)) {
                continue;
            }
            Offered o{cls, ships.ReadString(cls, "RACE", ""), prefix, false};
            for (const char* slot : {"WEAPON1", "WEAPON2"}) {
                o.cloaks =
                    o.cloaks || weapons.ReadString(ships.ReadString(cls, slot, ""), "Class", "") == "CLOAK";
            }
            offered.push_back(o);
        }
    }
    return offered;
}

struct Planet {
    std::string name;
    int32_t gravity = 0;
};

// The data's planets with their gravity, read once for every battle.
std::vector<Planet> Planets(const fs::path& game) {
    const zt::IniFile file(game / "data/planets.kvl");
    std::vector<Planet> planets;
    for (const std::string& section : file.ReadSections()) {
        if (section != "NOPLANET") {
            planets.push_back({section, file.ReadInteger(section, "GRAVITY", 0)});
        }
    }
    return planets;
}

// The two flagships as the dogfight set-up places them; over a planet also ten asteroids.
void WriteBattle(const fs::path& file, const std::vector<Planet>& planets, const Offered& a, const Offered& b,
                 const Job& job) {
    std::error_code ignored;
    fs::remove(file, ignored);
    const Planet none;
    const Planet& planet = job.planet && !planets.empty() ? planets[job.seed % planets.size()] : none;
    zt::WriteDuel(file, job.seed,
                  {zt::TDuelShip{a.cls, a.race, a.prefix}, zt::TDuelShip{b.cls, b.race, b.prefix}},
                  planet.name, planet.gravity, job.planet ? 9 : -1);
}

// The first object field that holds a NaN, or empty.
std::string FindNaN(zt::TMelee& melee) {
    for (int32_t i = 0; i < melee.Objects.Count(); ++i) {
        const zt::TGameObject& o = melee.Objects[i];
        const std::pair<const char*, double> fields[] = {{"X", o.X},
                                                         {"Y", o.Y},
                                                         {"VX", o.VX},
                                                         {"VY", o.VY},
                                                         {"Heading", o.Heading},
                                                         {"Structure", o.Structure},
                                                         {"Crew", o.Crew},
                                                         {"Energy", o.Energy},
                                                         {"AvoidHeading", o.AvoidHeading}};
        for (const auto& [name, value] : fields) {
            if (std::isnan(value)) {
                return melee.Objects.Key(i) + "." + name;
            }
        }
    }
    return {};
}

// Structure, crew, energy, pilot mode and cloak of both flagships, and their distance.
std::string Ending(zt::TMelee& melee) {
    std::string text;
    const zt::TGameObject* ships[2] = {};
    for (uint8_t player : {uint8_t{0}, uint8_t{1}}) {
        const int32_t i = melee.Flagship(player);
        if (i < 0) {
            continue;
        }
        const zt::TGameObject& o = melee.Objects[i];
        ships[player] = &o;
        char line[160];
        std::snprintf(line, sizeof line, "%sside %d: structure %.0f crew %.0f energy %.0f mode %d%s%s",
                      player == 0 ? "" : "; ", player + 1, o.Structure, o.Crew, o.Energy, o.PilotMode,
                      o.Cloaked ? " cloaked" : "", o.Destroyed ? " destroyed" : "");
        text += line;
    }
    if (ships[0] != nullptr && ships[1] != nullptr) {
        text += "; " +
                std::to_string(
                    static_cast<int>(std::hypot(ships[0]->X - ships[1]->X, ships[0]->Y - ships[1]->Y))) +
                " apart";
    }
    return text;
}

// One line a frame: every ship as side, position, heading in degrees, structure, crew, energy, pilot mode and
// state.
void Trace(zt::TMelee& melee, int32_t frame) {
    std::string line = std::to_string(frame) + " zoom " + std::to_string(melee.Zoom);
    for (int32_t i = 0; i < melee.Objects.Count(); ++i) {
        const zt::TGameObject& o = melee.Objects[i];
        if (o.Kind != zt::Kind::Ship || o.Destroyed) {
            continue;
        }
        char ship[120];
        std::snprintf(ship, sizeof ship, " | %d (%.0f,%.0f) h%.0f s%.1f c%.0f e%.0f m%d%s", o.Side, o.X, o.Y,
                      o.Heading * zt::DegreesPerUnit, o.Structure, o.Crew, o.Energy, o.PilotMode,
                      o.Cloaked ? " cloaked" : "");
        line += ship;
    }
    std::puts(line.c_str());
}

Result Fight(const fs::path& folder, const Options& options, const Job& job) {
    zt::TBattleSetup setup;
    setup.GameDir = folder;
    setup.Seed = job.seed;
    setup.FrameCap = options.cap;
    setup.ComputerFlagships = true;
    zt::TBattleRunner runner(setup);
    Result result;
    if (runner.Build()) {
        int32_t frame = 0;
        while (runner.Step()) {
            if (options.trace > 0 && ++frame % options.trace == 0) {
                Trace(*runner.Melee(), frame);
            }
            if (result.nan.empty()) {
                result.nan = FindNaN(*runner.Melee());
            }
        }
        if (result.nan.empty()) {
            result.nan = FindNaN(*runner.Melee());
        }
        result.ending = Ending(*runner.Melee());
    }
    const zt::TBattleOutcome outcome = runner.Finish();
    result.built = outcome.Built;
    result.winner = outcome.Winner;
    result.frames = outcome.Frames;
    result.errors = outcome.Errors;
    return result;
}

// A folder of the built game's data, pictures and sounds for one thread.
fs::path MakeFolder(const fs::path& built, int thread) {
    const fs::path dir = fs::temp_directory_path() /
                         ("zt-tournament-" + std::to_string(getpid()) + "-" + std::to_string(thread));
    fs::create_directories(dir);
    for (const char* folder : {"data", "graphics", "ships", "sounds", "fonts"}) {
        fs::create_directory_symlink(fs::absolute(built / folder), dir / folder);
    }
    return dir;
}

bool ParseInt(std::string_view text, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view arg = argv[i];
        const std::string_view value = argv[i + 1];
        int number = 0;
        if (arg == "--game") {
            options.game = std::string(value);
        } else if (arg == "--seeds" && ParseInt(value, number) && number > 0) {
            options.seeds = number;
        } else if (arg == "--threads" && ParseInt(value, number) && number > 0) {
            options.threads = number;
        } else if (arg == "--cap" && ParseInt(value, number) && number > 0) {
            options.cap = number;
        } else if (arg == "--list") {
            options.list = value == "1";
        } else if (arg == "--only") {
            options.only = std::string(value);
        } else if (arg == "--battle") {
            options.battle = std::string(value);
        } else if (arg == "--trace" && ParseInt(value, number) && number > 0) {
            options.trace = number;
        } else {
            return false;
        }
    }
    return argc % 2 == 1;
}

std::string Short(const std::string& cls) {
    return cls.size() > 14 ? cls.substr(0, 14) : cls;
}

void PrintTable(const std::vector<Offered>& offered, const std::vector<Job>& jobs,
                const std::vector<Result>& results) {
    const size_t n = offered.size();
    std::vector<std::vector<int>> wins(n, std::vector<int>(n, 0));
    std::vector<std::vector<int>> fought(n, std::vector<int>(n, 0));
    for (size_t j = 0; j < jobs.size(); ++j) {
        const Job& job = jobs[j];
        ++fought[job.side1][job.side2];
        ++fought[job.side2][job.side1];
        if (results[j].winner == 1) {
            ++wins[job.side1][job.side2];
        } else if (results[j].winner == 2) {
            ++wins[job.side2][job.side1];
        }
    }
    std::printf("\nwin table: the row's wins against the column, both orders (of %d battles each)\n%-15s",
                n > 1 ? fought[0][1] : 0, "");
    for (size_t c = 0; c < n; ++c) {
        std::printf(" %3zu", c + 1);
    }
    std::printf("\n");
    for (size_t r = 0; r < n; ++r) {
        std::printf("%2zu %-12s", r + 1, Short(offered[r].cls).substr(0, 12).c_str());
        for (size_t c = 0; c < n; ++c) {
            if (r == c) {
                std::printf("   -");
            } else {
                std::printf(" %3d", wins[r][c]);
            }
        }
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fputs("usage: bench_tournament [--game DIR] [--seeds N] [--threads N] [--cap FRAMES] [--only "
                   "CLASS] [--list 1] [--battle CLASS1:CLASS2:open|planet:SEED --trace FRAMES]\n",
                   stderr);
        return 2;
    }
    const auto started = Clock::now();
    const std::vector<Offered> offered = OfferedClasses(options.game);
    const std::vector<Planet> planets = Planets(options.game);
    if (offered.size() < 2) {
        std::fputs("the data offers fewer than two classes\n", stderr);
        return 1;
    }

    // Every ordered pair, its battles one after the other.
    std::vector<Job> jobs;
    for (size_t a = 0; a < offered.size(); ++a) {
        for (size_t b = 0; b < offered.size(); ++b) {
            if (a == b ||
                (!options.only.empty() && offered[a].cls != options.only && offered[b].cls != options.only)) {
                continue;
            }
            const bool bothCloak = offered[a].cloaks && offered[b].cloaks;
            for (int s = 1; s <= options.seeds; ++s) {
                for (const Job& job : {Job{a, b, bothCloak, static_cast<uint64_t>(s)},
                                       Job{a, b, true, static_cast<uint64_t>(1000 + s)}}) {
                    const std::string name = offered[a].cls + ":" + offered[b].cls + ":" +
                                             (job.planet ? "planet:" : "open:") + std::to_string(job.seed);
                    if (options.battle.empty() || options.battle == name) {
                        jobs.push_back(job);
                    }
                }
            }
        }
    }

    if (jobs.empty()) {
        std::fputs("no battle matches --only or --battle\n", stderr);
        return 1;
    }
    std::vector<Result> results(jobs.size());
    std::atomic<size_t> next{0};
    const int threads =
        std::clamp(options.threads, 1, static_cast<int>(std::max(1U, std::thread::hardware_concurrency())));
    std::vector<fs::path> folders;
    for (int t = 0; t < threads; ++t) {
        folders.push_back(MakeFolder(options.game, t));
    }
    {
        std::vector<std::jthread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&, t] {
                const fs::path& folder = folders[static_cast<size_t>(t)];
                for (size_t j = next++; j < jobs.size(); j = next++) {
                    const Job& job = jobs[j];
                    WriteBattle(folder / "battle.kvl", planets, offered[job.side1], offered[job.side2], job);
                    results[j] = Fight(folder, options, job);
                }
            });
        }
    }
    for (const fs::path& folder : folders) {
        fs::remove_all(folder);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    if (!options.battle.empty()) {
        const Result& r = results.front();
        std::printf("%s: winner %d after %d frames (%s)\n", options.battle.c_str(), r.winner, r.frames,
                    r.ending.c_str());
        return 0;
    }

    std::printf("tournament: %zu offered classes, %zu ordered pairings, %zu battles (%d seeds in open space "
                "and %d over a planet with asteroids; both cloaking: all over the planet), cap %d frames, "
                "%d threads\n",
                offered.size(), jobs.size() / static_cast<size_t>(2 * options.seeds), jobs.size(),
                options.seeds, options.seeds, options.cap, threads);
    for (size_t i = 0; i < offered.size(); ++i) {
        std::printf("%2zu %s%s\n", i + 1, offered[i].cls.c_str(), offered[i].cloaks ? " (cloaks)" : "");
    }
    PrintTable(offered, jobs, results);

    // Pairings: an ordered pair's battles lie together in the job list.
    const size_t perPairing = static_cast<size_t>(2 * options.seeds);
    std::vector<int> pairingsWon(offered.size(), 0);
    std::vector<int> pairingsFought(offered.size(), 0);
    int undecided = 0;
    for (size_t p = 0; p < jobs.size(); p += perPairing) {
        int side1 = 0;
        int side2 = 0;
        for (size_t j = p; j < std::min(p + perPairing, jobs.size()); ++j) {
            side1 += results[j].winner == 1 ? 1 : 0;
            side2 += results[j].winner == 2 ? 1 : 0;
        }
        const Job& job = jobs[p];
        ++pairingsFought[job.side1];
        ++pairingsFought[job.side2];
        const int half = static_cast<int>(perPairing) / 2;
        if (side1 > half) {
            ++pairingsWon[job.side1];
        } else if (side2 > half) {
            ++pairingsWon[job.side2];
        } else {
            ++undecided;
        }
    }
    std::printf("\nshare of pairings won (ordered pairs, won with more than half of their %zu battles):\n",
                perPairing);
    bool shareGoal = true;
    for (size_t i = 0; i < offered.size(); ++i) {
        const double share = 100.0 * pairingsWon[i] / std::max(1, pairingsFought[i]);
        const bool ok = pairingsWon[i] > 0 && share <= 80.0;
        shareGoal = shareGoal && ok;
        std::printf("%2zu %-16s %2d of %2d  %5.1f %%%s\n", i + 1, offered[i].cls.c_str(), pairingsWon[i],
                    pairingsFought[i], share, ok ? "" : "  <-- outside the goal");
    }
    std::printf("pairings won by neither: %d\n", undecided);

    std::vector<int32_t> frames;
    int capped = 0;
    int noWinner = 0;
    int notBuilt = 0;
    std::map<std::string, int> errors;
    std::vector<std::string> nans;
    for (size_t j = 0; j < jobs.size(); ++j) {
        const Result& r = results[j];
        frames.push_back(r.frames);
        capped += r.frames >= options.cap ? 1 : 0;
        noWinner += r.winner != 1 && r.winner != 2 ? 1 : 0;
        notBuilt += r.built ? 0 : 1;
        for (const std::string& e : r.errors) {
            ++errors[e];
        }
        const Job& job = jobs[j];
        const std::string battle = offered[job.side1].cls + " v " + offered[job.side2].cls +
                                   (job.planet ? " planet" : " open") + " seed " + std::to_string(job.seed);
        if (!r.nan.empty()) {
            nans.push_back(battle + ": " + r.nan);
        }
        if (options.list) {
            std::printf("battle: %s: winner %d after %d frames\n", battle.c_str(), r.winner, r.frames);
        }
        if (r.frames >= options.cap) {
            std::printf("capped: %s (%s)\n", battle.c_str(), r.ending.c_str());
        }
    }
    std::sort(frames.begin(), frames.end());
    std::printf("\nframes per battle: min %d, median %d, max %d\n", frames.front(), frames[frames.size() / 2],
                frames.back());
    std::printf("battles at the %d-frame cap: %d; without a winner: %d; not built: %d\n", options.cap, capped,
                noWinner, notBuilt);
    std::printf("reported errors: %zu distinct\n", errors.size());
    for (const auto& [text, count] : errors) {
        std::printf("  %d x %s\n", count, text.c_str());
    }
    std::printf("battles holding a NaN: %zu\n", nans.size());
    for (const std::string& text : nans) {
        std::printf("  %s\n", text.c_str());
    }
    const bool met =
        shareGoal && capped == 0 && noWinner == 0 && notBuilt == 0 && errors.empty() && nans.empty();
    std::printf("\nbalance goals %s\nrunning time %.1f s\n", met ? "met" : "NOT met", seconds);
    return 0;
}
