#pragma once

// A headless display that also logs the ramps it is given, and tells OnEvent ("gamma", "present") of
// each ramp and frame as it comes, so a test can place them among its other records.

#include "platform/HeadlessDisplay.h"

#include <functional>
#include <string_view>
#include <vector>

namespace zt::test {

class RecordingDisplay : public HeadlessDisplay {
public:
    using HeadlessDisplay::Present;
    void Present(const uint32_t* pixels, int width, int height, int pitchInPixels) override;
    void SetGammaRamp(const GammaRamp& ramp) override;
    std::vector<GammaRamp> Ramps;
    std::function<void(std::string_view)> OnEvent;
};

} // namespace zt::test
