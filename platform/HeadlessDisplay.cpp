#include "platform/HeadlessDisplay.h"

#include "platform/DisplayFrame.h"

namespace zt {

HeadlessDisplay::HeadlessDisplay()
    : ramp_(GammaRamp::Identity()), table_(GammaTable::From(ramp_)),
      frame_(static_cast<size_t>(ScreenWidth) * ScreenHeight, 0u), shown_(frame_) {}

void HeadlessDisplay::Present(const uint32_t* pixels, int width, int height, int pitchInPixels) {
    CopyFrame(pixels, width, height, pitchInPixels, frame_);
    shown_.resize(frame_.size());
    if (table_.IsIdentity()) {
        shown_ = frame_;
    } else {
        table_.Apply(frame_.data(), shown_.data(), static_cast<int>(frame_.size()));
    }
    ++presents_;
}

void HeadlessDisplay::SetGammaRamp(const GammaRamp& ramp) {
    ramp_ = ramp;
    table_ = GammaTable::From(ramp);
}

} // namespace zt
