#pragma once

// The battle engine (screen 5). Until the battle itself is built, creation only picks and loads the
// battle music.

#include <cstdint>

namespace zt {

struct TGameParts;

class TMelee {
public:
    explicit TMelee(const TGameParts& parts);

    // Picks one track of the battle music list at random and loads it as the looping "MeleeMusic".
    void LoadMusic();

    // 0 intro, 1 fight, 2 results.
    uint8_t Phase = 0;
    // The side that won (2 also when the battle was ended from the options).
    uint8_t Winner = 0;

    void Activate();
    void DrawIntro();
    void DrawResults();
    void Update();
    void Draw();
    // The explicit step before the main form frees a battle, where the battle's result file is written
    // (nothing to write until the battle engine exists).
    void WriteOutcome();

private:
    const TGameParts& parts_;
};

} // namespace zt
