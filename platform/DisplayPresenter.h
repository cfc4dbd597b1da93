#pragma once

#include "platform/DisplayGamma.h"
#include "platform/PresentPath.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace zt {

// One way of putting a finished frame (ScreenWidth x ScreenHeight, 0x00RRGGBB, before the ramp) into
// the window. The ramp is applied on the way: it is null when it is the identity.
class DisplayPresenter {
public:
    virtual ~DisplayPresenter() = default;

    virtual PresentPath Path() const = 0;
    virtual void Show(const std::vector<uint32_t>& frame, const GammaTable* ramp) = 0;
    virtual bool Ready() const = 0;
    virtual void HandleEvent(const SDL_Event&) {}
    // What the window shows now, at the output's size.
    virtual std::vector<uint32_t> ReadOutput(int& width, int& height) const = 0;
    virtual int Resets() const { return 0; }
};

// An accelerated SDL renderer (SDL picks it, by SDL_RENDER_DRIVER when set) with one streaming texture.
// Raises zt::Error when none opens. glRenderer receives its GL_RENDERER text (empty when not GL).
std::unique_ptr<DisplayPresenter> OpenAcceleratedPresenter(SDL_Window* window, std::string& glRenderer);

// SDL's software path: the window's framebuffer, written directly. Raises zt::Error when the window
// has none.
std::unique_ptr<DisplayPresenter> OpenSoftwarePresenter(SDL_Window* window);

} // namespace zt
