#pragma once

// Whole battles without a window, a sound card or a clock: a game folder with its lists loaded as the
// game's start-up loads them, a battle file, a forced seed, a frame cap, a null or a recording canvas
// and recording sound. Each frame runs the step and then the drawing pass, as the game does. For
// determinism tests, benchmarks and bench/battle_run.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zt {

class RecordingCanvas;
class TMelee;
struct TGameParts;

// An input state held from frame From up to, not including, frame To (frames count from 0).
struct THeldKey {
    int State = 0;
    int32_t From = 0;
    int32_t To = 0;
};

struct TBattleSetup {
    std::filesystem::path GameDir;
    // Copied to the game folder's "battle.kvl"; empty: the one there.
    std::filesystem::path BattleFile;
    uint64_t Seed = 0;
    int32_t FrameCap = 20000;
    bool RecordCanvas = false;
    // Both flagships flown by the computer; otherwise as the battle file says, and HeldKeys fly them.
    bool ComputerFlagships = true;
    std::vector<THeldKey> HeldKeys;
};

struct TBattleOutcome {
    bool Built = false; // false: the battle could not be built (Errors says why)
    uint8_t Winner = 0;
    int32_t Frames = 0;
    int32_t Salvage = 0;
    std::vector<std::string> Errors;
    uint64_t Hash = 0;
    uint64_t CanvasCalls = 0; // what the recording canvas saw
};

class TBattleRunner {
public:
    explicit TBattleRunner(const TBattleSetup& setup);
    ~TBattleRunner();
    TBattleRunner(const TBattleRunner&) = delete;
    TBattleRunner& operator=(const TBattleRunner&) = delete;

    // Seeds the generator and builds the battle, in its fight. False when it could not be built.
    bool Build();
    // One frame: the step, then the drawing pass. False once the battle is over or at the cap.
    bool Step();
    // Writes "outcome.kvl" and says how the battle went.
    TBattleOutcome Finish();

    TMelee* Melee();
    const TGameParts& Parts() const;
    int32_t Frames() const { return frames_; }

private:
    struct Owned;
    TBattleSetup setup_;
    std::unique_ptr<Owned> parts_;
    std::unique_ptr<TMelee> melee_;
    int32_t frames_ = 0;
    uint64_t canvasCalls_ = 0;
    std::vector<bool> held_;

    void PressKeys();
};

TBattleOutcome RunBattle(const TBattleSetup& setup);

// FNV-1a over every object's fields, the stars and trail dots, the battle's own fields, the camera and
// the random generator's state.
uint64_t BattleStateHash(TMelee& melee);

// One flagship of a two-ship battle file: its class, race and data prefix ("" for the base data).
struct TDuelShip {
    std::string Class;
    std::string Race;
    std::string Prefix;
};

// Writes "battle.kvl" at File with the two computer-flown flagships placed as the dogfight set-up places
// them, Asteroids as given (-1: none) and, unless Planet is empty, the planet at a random spot. The
// planet's spot and the ships' heights are drawn from a generator seeded with Seed, in that order.
void WriteDuel(const std::filesystem::path& File, uint64_t Seed, const std::array<TDuelShip, 2>& Ships,
               const std::string& Planet, int32_t Gravity, int32_t Asteroids);

// A battle of the data's first offered flagship of each of its first two races over its first planet,
// both computer-flown, written as the game folder's "battle.kvl". False (with why) when the data has no
// such pair.
bool WriteDefaultBattle(const std::filesystem::path& gameDir, uint64_t seed, std::string& why);

} // namespace zt
