#pragma once

// The main form as a campaign sees it, for campaign tests: the fields, a log of the screens asked for,
// and the battle handed over.

#include "game/combat/ztMelee.h"
#include "game/core/IMainForm.h"
#include "game/core/Screens.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zt::test {

class FakeMainForm final : public IMainForm {
public:
    struct ScreenRequest {
        uint8_t screen;
        bool immediately;
        friend bool operator==(const ScreenRequest&, const ScreenRequest&) = default;
    };

    // An immediate switch takes effect at once; a faded one only records the request.
    void SetScreen(uint8_t Screen, bool Immediately) override {
        Requests.push_back({Screen, Immediately});
        if (Immediately) {
            ActiveScreen = Screen;
        }
    }
    void HandOverBattle(std::unique_ptr<TMelee> Battle) override {
        MeleeReturnScreen = Screen::Campaign;
        Melee = std::move(Battle);
    }

    std::vector<ScreenRequest> Requests;
    uint8_t MeleeReturnScreen = 255;
    std::unique_ptr<TMelee> Melee;
};

} // namespace zt::test
