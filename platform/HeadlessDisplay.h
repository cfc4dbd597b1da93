#pragma once

#include "platform/Display.h"

namespace zt {

// A display with no window: keeps each frame before and after the ramp.
class HeadlessDisplay : public IDisplay {
public:
    HeadlessDisplay();

    using IDisplay::Present;
    void Present(const uint32_t* pixels, int width, int height, int pitchInPixels) override;
    void SetGammaRamp(const GammaRamp& ramp) override;
    const GammaRamp& GetGammaRamp() const override { return ramp_; }
    bool CanDraw() const override { return canDraw_; }
    const std::vector<uint32_t>& LastFrame() const override { return frame_; }

    const std::vector<uint32_t>& LastShown() const { return shown_; } // after the ramp
    int PresentCount() const { return presents_; }
    void SetCanDraw(bool canDraw) { canDraw_ = canDraw; }

private:
    GammaRamp ramp_;
    GammaTable table_;
    std::vector<uint32_t> frame_;
    std::vector<uint32_t> shown_;
    int presents_ = 0;
    bool canDraw_ = true;
};

} // namespace zt
