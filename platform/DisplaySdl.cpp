#include "platform/DisplaySdl.h"

#include "common/Error.h"
#include "platform/DisplayFrame.h"
#include "platform/DisplayPresenter.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace zt {
namespace {

[[noreturn]] void ThrowSdl(const char* what) {
    throw Error(std::string(what) + ": " + SDL_GetError());
}

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Unless a driver is named on purpose (the tests name "dummy"), only drivers that show a window are
// tried: SDL would otherwise fall back to its window-less offscreen driver.
void ChooseRealDrivers() {
    if (Set("SDL_VIDEODRIVER")) {
        return;
    }
    std::string drivers;
    if (Set("DISPLAY")) {
        drivers += "x11,";
    }
    if (Set("WAYLAND_DISPLAY")) {
        drivers += "wayland,";
    }
    drivers += "kmsdrm";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

std::string NoDisplayText() {
    std::string text = "no display: ";
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
        text += "DISPLAY and WAYLAND_DISPLAY are not set and no console display could be opened";
    } else if (Set("DISPLAY")) {
        text += std::string("the X display '") + std::getenv("DISPLAY") + "' could not be opened";
    } else {
        text +=
            std::string("the Wayland display '") + std::getenv("WAYLAND_DISPLAY") + "' could not be opened";
    }
    return text + " (" + SDL_GetError() + ")";
}

} // namespace

struct SdlDisplay::Sdl {
    Sdl() {
        ChooseRealDrivers();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw NoDisplayError(NoDisplayText());
        }
    }
    ~Sdl() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Sdl(const Sdl&) = delete;
    Sdl& operator=(const Sdl&) = delete;
};

SdlDisplay::SdlDisplay(const std::string& title) : SdlDisplay(title, Options{}) {}

SdlDisplay::SdlDisplay(const std::string& title, Options options)
    : title_(title), options_(options), ramp_(GammaRamp::Identity()), table_(GammaTable::From(ramp_)),
      frame_(static_cast<size_t>(ScreenWidth) * ScreenHeight, 0u) {
    SDL_SetHint(SDL_HINT_GRAB_KEYBOARD, "1");
    sdl_ = std::make_unique<Sdl>();
    OpenWindow();
    try {
        OpenPresenter();
    } catch (...) {
        CloseWindow();
        throw;
    }
    SDL_ShowCursor(SDL_DISABLE);
}

SdlDisplay::~SdlDisplay() {
    presenter_.reset();
    CloseWindow();
    SDL_ShowCursor(SDL_ENABLE);
}

void SdlDisplay::OpenWindow() {
    const Uint32 flags = options_.fullScreen ? static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0u;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, width = ScreenWidth, height = ScreenHeight;
    SDL_Rect desktop{};
    if (options_.fullScreen && SDL_GetDisplayBounds(0, &desktop) == 0) {
        // Made at the desktop's size: with no window manager to resize it, the window is already full
        // screen (SDL would otherwise keep an 800 x 600 window and wait in vain for the resize).
        x = desktop.x;
        y = desktop.y;
        width = desktop.w;
        height = desktop.h;
    }
    window_ = SDL_CreateWindow(title_.c_str(), x, y, width, height, flags);
    if (window_ == nullptr) {
        ThrowSdl("SDL window");
    }
    if (options_.fullScreen) {
        SDL_SetWindowKeyboardGrab(window_, SDL_TRUE);
    }
}

void SdlDisplay::CloseWindow() {
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
}

// The choice is made before any GL context exists: creating one costs a quarter of a second, and a
// software GL driver costs far more per frame than our own software path.
void SdlDisplay::OpenPresenter() {
    RendererDescription machine = DescribeMachine();
    if (FirstPresentPath(machine) == PresentPath::Accelerated) {
        try {
            auto accelerated = OpenAcceleratedPresenter(window_, machine.glRenderer);
            machine.acceleratedOpens = true;
            if (KeepAccelerated(machine)) {
                presenter_ = std::move(accelerated);
                return;
            }
        } catch (const Error& e) {
            std::fprintf(stderr, "no accelerated renderer (%s): presenting through the software path\n",
                         e.what());
        }
        // A window that had a GL context keeps the GL driver loaded: start again with a plain one.
        CloseWindow();
        OpenWindow();
        presenter_ = OpenSoftwarePresenter(window_);
        return;
    }
    try {
        presenter_ = OpenSoftwarePresenter(window_);
    } catch (const Error& e) {
        std::fprintf(stderr, "no software framebuffer (%s): presenting through an accelerated renderer\n",
                     e.what());
        std::string glRenderer;
        presenter_ = OpenAcceleratedPresenter(window_, glRenderer);
    }
}

PresentPath SdlDisplay::Path() const {
    return presenter_->Path();
}

int SdlDisplay::TextureResets() const {
    return presenter_->Resets();
}

bool SdlDisplay::CanDraw() const {
    return presenter_ != nullptr && presenter_->Ready();
}

void SdlDisplay::SetGammaRamp(const GammaRamp& ramp) {
    ramp_ = ramp;
    table_ = GammaTable::From(ramp);
    identity_ = table_.IsIdentity();
}

void SdlDisplay::Present(const uint32_t* pixels, int width, int height, int pitchInPixels) {
    // The one copy of the frame: kept before the ramp for screenshots, and what the window is fed from.
    CopyFrame(pixels, width, height, pitchInPixels, frame_);
    presenter_->Show(frame_, identity_ ? nullptr : &table_);
}

void SdlDisplay::HandleEvent(const SDL_Event& event) {
    presenter_->HandleEvent(event);
}

std::vector<uint32_t> SdlDisplay::ReadOutput(int& width, int& height) const {
    return presenter_->ReadOutput(width, height);
}

} // namespace zt
