#pragma once

#include "platform/DisplayGamma.h"
#include "platform/Surface.h"

#include <cstddef>
#include <cstdint>
#include <vector>

union SDL_Event;

namespace zt {

// Where finished frames go. Frames are 32-bit 0x00RRGGBB pixels, ScreenWidth x ScreenHeight, the same
// layout as the back surface. The gamma ramp is applied on the way out; the frame kept for
// screenshots is the one before the ramp.
class IDisplay {
public:
    static constexpr int ScreenWidth = 800;
    static constexpr int ScreenHeight = 600;

    virtual ~IDisplay() = default;

    // pitchInPixels is the distance between rows. A frame of another size is cut or padded with black.
    virtual void Present(const uint32_t* pixels, int width, int height, int pitchInPixels) = 0;
    void Present(const Surface& back) { Present(back.Pixels(), back.Width(), back.Height(), back.Width()); }

    virtual void SetGammaRamp(const GammaRamp& ramp) = 0;
    virtual const GammaRamp& GetGammaRamp() const = 0;

    // False while the display cannot be drawn (lost device, nothing to show into).
    virtual bool CanDraw() const = 0;

    // The last presented frame before the ramp, ScreenWidth x ScreenHeight; black before the first.
    virtual const std::vector<uint32_t>& LastFrame() const = 0;

    // Window and render events (device resets); the frame loop passes every event.
    virtual void HandleEvent(const SDL_Event&) {}
};

} // namespace zt
