#pragma once

// The battle engine (screen 5).

#include <cstdint>

namespace zt {

class TfmMain;

class TMelee {
public:
    explicit TMelee(TfmMain& form);

    // 0 intro, 1 fight, 2 results.
    uint8_t Phase = 0;

    void Activate();
    void DrawIntro();
    void DrawResults();
    void Update();
    void Draw();

private:
    TfmMain& form_;
};

} // namespace zt
