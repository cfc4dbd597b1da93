#include "platform/DisplaySdl.h"

#include "common/Error.h"
#include "platform/DisplayFrame.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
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
    : ramp_(GammaRamp::Identity()), table_(GammaTable::From(ramp_)),
      frame_(static_cast<size_t>(ScreenWidth) * ScreenHeight, 0u) {
    SDL_SetHint(SDL_HINT_GRAB_KEYBOARD, "1");
    // Letterbox bars and scaling stay sharp enough with linear filtering at desktop sizes.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    sdl_ = std::make_unique<Sdl>();
    const Uint32 flags = options.fullScreen ? static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0u;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ScreenWidth,
                               ScreenHeight, flags);
    if (window_ == nullptr) {
        ThrowSdl("SDL window");
    }
    renderer_ = SDL_CreateRenderer(window_, -1, 0); // no vsync: the frame timer paces the game
    if (renderer_ == nullptr) {
        SDL_DestroyWindow(window_);
        ThrowSdl("SDL renderer");
    }
    SDL_RenderSetLogicalSize(renderer_, ScreenWidth, ScreenHeight);
    SDL_ShowCursor(SDL_DISABLE);
    if (options.fullScreen) {
        SDL_SetWindowKeyboardGrab(window_, SDL_TRUE);
    }
    try {
        CreateTexture();
    } catch (...) {
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        throw;
    }
}

SdlDisplay::~SdlDisplay() {
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_ShowCursor(SDL_ENABLE);
}

void SdlDisplay::CreateTexture() {
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, ScreenWidth,
                                 ScreenHeight);
    if (texture_ == nullptr) {
        ThrowSdl("SDL texture");
    }
}

bool SdlDisplay::CanDraw() const {
    return texture_ != nullptr;
}

void SdlDisplay::SetGammaRamp(const GammaRamp& ramp) {
    ramp_ = ramp;
    table_ = GammaTable::From(ramp);
    identity_ = table_.IsIdentity();
}

void SdlDisplay::Upload() {
    void* target = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &target, &pitch) != 0) {
        ThrowSdl("SDL texture");
    }
    auto* out = static_cast<uint8_t*>(target);
    const size_t rowBytes = static_cast<size_t>(ScreenWidth) * sizeof(uint32_t);
    for (int y = 0; y < ScreenHeight; ++y) {
        const uint32_t* src = frame_.data() + static_cast<size_t>(y) * ScreenWidth;
        auto* dst = reinterpret_cast<uint32_t*>(out + static_cast<ptrdiff_t>(y) * pitch);
        if (identity_) {
            std::memcpy(dst, src, rowBytes);
        } else {
            table_.Apply(src, dst, ScreenWidth);
        }
    }
    SDL_UnlockTexture(texture_);
}

void SdlDisplay::Present(const uint32_t* pixels, int width, int height, int pitchInPixels) {
    CopyFrame(pixels, width, height, pitchInPixels, frame_);
    if (texture_ == nullptr) {
        CreateTexture();
    }
    Upload();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void SdlDisplay::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        // The texture's contents (or the texture itself) are gone; the next frame refills a new one.
        CreateTexture();
        ++textureResets_;
    }
}

std::vector<uint32_t> SdlDisplay::ReadOutput(int& width, int& height) const {
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    // Read the whole output, letterbox included, not just the logical viewport.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), width * 4);
    SDL_RenderSetLogicalSize(renderer_, ScreenWidth, ScreenHeight);
    for (auto& p : pixels) {
        p &= 0x00FFFFFFu;
    }
    return pixels;
}

} // namespace zt
