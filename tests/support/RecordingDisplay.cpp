#include "tests/support/RecordingDisplay.h"

namespace zt::test {

void RecordingDisplay::Present(const uint32_t* pixels, int width, int height, int pitchInPixels) {
    HeadlessDisplay::Present(pixels, width, height, pitchInPixels);
    if (OnEvent) {
        OnEvent("present");
    }
}

void RecordingDisplay::SetGammaRamp(const GammaRamp& ramp) {
    Ramps.push_back(ramp);
    HeadlessDisplay::SetGammaRamp(ramp);
    if (OnEvent) {
        OnEvent("gamma");
    }
}

} // namespace zt::test
