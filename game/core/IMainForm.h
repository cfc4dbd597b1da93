#pragma once

// What the campaign reads or changes on the main form: the form's own fields and operations under their
// own names. The main form implements it; a campaign test hands in a small fake instead.

#include "platform/Geometry.h"

#include <cstdint>
#include <memory>

namespace zt {

class TMelee;

class IMainForm {
public:
    IMainForm() = default;
    IMainForm(const IMainForm&) = delete;
    IMainForm& operator=(const IMainForm&) = delete;

    uint8_t ActiveScreen = 0;
    uint8_t CampaignView = 0;
    uint8_t DatabaseCategory = 0;
    bool ShowPatrols = false;
    bool ShowRanges = false;
    bool ShowFuelRange = false;
    bool GhostMode = false;
    // The pointer in screen coordinates; the frame loop keeps it current.
    Point Mouse;

    virtual void SetScreen(uint8_t Screen, bool Immediately) = 0;
    // A battle the campaign starts: the form returns to the campaign when it is closed (MeleeReturnScreen
    // := 0) and owns it as its Melee.
    virtual void HandOverBattle(std::unique_ptr<TMelee> Battle) = 0;

protected:
    ~IMainForm() = default;
};

} // namespace zt
