// The software present path: frames go straight into the window's framebuffer (no renderer, no GL
// context, SDL's framebuffer acceleration off), copied as they are at 1:1, widened by whole pixels at
// whole-number factors and stretched linearly otherwise. Mouse positions are mapped to the frame here,
// as SDL's logical size would map them for a renderer.
#include "common/Error.h"
#include "platform/Display.h"
#include "platform/DisplayPresenter.h"
#include "platform/FramePlacement.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace zt {
namespace {

constexpr int W = IDisplay::ScreenWidth;
constexpr int H = IDisplay::ScreenHeight;

[[noreturn]] void ThrowSdl(const char* what) {
    throw Error(std::string(what) + ": " + SDL_GetError());
}

uint32_t* RowAt(SDL_Surface* surface, int x, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                       static_cast<ptrdiff_t>(y) * surface->pitch) +
           x;
}

// Black around the frame's rectangle.
void FillBars(SDL_Surface* surface, const FramePlacement& p) {
    const SDL_Rect bars[] = {{0, 0, surface->w, p.y},
                             {0, p.y + p.height, surface->w, surface->h - p.y - p.height},
                             {0, p.y, p.x, p.height},
                             {p.x + p.width, p.y, surface->w - p.x - p.width, p.height}};
    for (const SDL_Rect& bar : bars) {
        if (bar.w > 0 && bar.h > 0) {
            SDL_FillRect(surface, &bar, 0);
        }
    }
}

class SoftwarePresenter : public DisplayPresenter {
public:
    explicit SoftwarePresenter(SDL_Window* window) : window_(window) {
        // Otherwise SDL may put the framebuffer on a GL texture, which is the cost this path avoids.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_GetWindowSurface(window_) == nullptr) {
            ThrowSdl("SDL window surface");
        }
        SDL_AddEventWatch(&SoftwarePresenter::MapMouse, this);
    }
    ~SoftwarePresenter() override { SDL_DelEventWatch(&SoftwarePresenter::MapMouse, this); }
    SoftwarePresenter(const SoftwarePresenter&) = delete;
    SoftwarePresenter& operator=(const SoftwarePresenter&) = delete;

    PresentPath Path() const override { return PresentPath::Software; }
    bool Ready() const override { return true; }

    void Show(const std::vector<uint32_t>& frame, const GammaTable* ramp) override {
        SDL_Surface* surface = SDL_GetWindowSurface(window_); // made anew after a size change
        if (surface == nullptr) {
            ThrowSdl("SDL window surface");
        }
        const FramePlacement p = PlaceFrame(surface->w, surface->h);
        if (surface->format->format != SDL_PIXELFORMAT_RGB888) {
            ShowConverted(surface, frame, ramp, p);
        } else if (p.scaling == FrameScaling::Linear) {
            FillBars(surface, p);
            ShowLinear(surface, frame, ramp, p);
        } else {
            if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
                ThrowSdl("SDL window surface");
            }
            FillBars(surface, p);
            ShowWhole(surface, frame, ramp, p);
            if (SDL_MUSTLOCK(surface)) {
                SDL_UnlockSurface(surface);
            }
        }
        if (SDL_UpdateWindowSurface(window_) != 0) {
            ThrowSdl("SDL window surface");
        }
    }

    std::vector<uint32_t> ReadOutput(int& width, int& height) const override {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        width = surface == nullptr ? 0 : surface->w;
        height = surface == nullptr ? 0 : surface->h;
        std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
        if (!pixels.empty()) {
            SDL_ConvertPixels(width, height, surface->format->format, surface->pixels, surface->pitch,
                              SDL_PIXELFORMAT_RGB888, pixels.data(), width * 4);
        }
        for (auto& pixel : pixels) {
            pixel &= 0x00FFFFFFu;
        }
        return pixels;
    }

private:
    SDL_Window* window_;
    std::vector<uint32_t> shown_; // the frame after the ramp, for the stretching paths
    std::vector<uint32_t> row_;

    // The frame as it is shown: itself, or through the ramp into shown_.
    const std::vector<uint32_t>& Ramped(const std::vector<uint32_t>& frame, const GammaTable* ramp) {
        if (ramp == nullptr) {
            return frame;
        }
        shown_.resize(frame.size());
        ramp->Apply(frame.data(), shown_.data(), static_cast<int>(frame.size()));
        return shown_;
    }

    // 1:1 and whole-number factors: one pass over the output, the ramp applied per source row.
    void ShowWhole(SDL_Surface* surface, const std::vector<uint32_t>& frame, const GammaTable* ramp,
                   const FramePlacement& p) {
        const int k = p.factor;
        row_.resize(W);
        for (int y = 0; y < H; ++y) {
            const uint32_t* src = frame.data() + static_cast<size_t>(y) * W;
            uint32_t* first = RowAt(surface, p.x, p.y + y * k);
            if (k == 1) {
                if (ramp == nullptr) {
                    std::memcpy(first, src, W * sizeof(uint32_t));
                } else {
                    ramp->Apply(src, first, W);
                }
                continue;
            }
            if (ramp != nullptr) {
                ramp->Apply(src, row_.data(), W);
                src = row_.data();
            }
            uint32_t* out = first;
            for (int x = 0; x < W; ++x) {
                out = std::fill_n(out, k, src[x]);
            }
            for (int copy = 1; copy < k; ++copy) {
                std::memcpy(RowAt(surface, p.x, p.y + y * k + copy), first,
                            static_cast<size_t>(p.width) * sizeof(uint32_t));
            }
        }
    }

    void ShowLinear(SDL_Surface* surface, const std::vector<uint32_t>& frame, const GammaTable* ramp,
                    const FramePlacement& p) {
        const std::vector<uint32_t>& shown = Ramped(frame, ramp);
        // SDL only reads the source.
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(shown.data()), W, H,
                                                                 32, W * 4, SDL_PIXELFORMAT_RGB888);
        if (source == nullptr) {
            ThrowSdl("SDL surface");
        }
        SDL_Rect target{p.x, p.y, p.width, p.height};
        const int result = SDL_SoftStretchLinear(source, nullptr, surface, &target);
        SDL_FreeSurface(source);
        if (result != 0) {
            ThrowSdl("SDL stretch");
        }
    }

    // A framebuffer in another pixel format: SDL converts while it blits (and scales by nearest).
    void ShowConverted(SDL_Surface* surface, const std::vector<uint32_t>& frame, const GammaTable* ramp,
                       const FramePlacement& p) {
        const std::vector<uint32_t>& shown = Ramped(frame, ramp);
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(shown.data()), W, H,
                                                                 32, W * 4, SDL_PIXELFORMAT_RGB888);
        if (source == nullptr) {
            ThrowSdl("SDL surface");
        }
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        SDL_Rect target{p.x, p.y, p.width, p.height};
        const int result = SDL_BlitScaled(source, nullptr, surface, &target);
        SDL_FreeSurface(source);
        if (result != 0) {
            ThrowSdl("SDL blit");
        }
    }

    // Runs as each event is queued: window pixels become frame pixels.
    static int SDLCALL MapMouse(void* self, SDL_Event* event) {
        auto* presenter = static_cast<SoftwarePresenter*>(self);
        int* x = nullptr;
        int* y = nullptr;
        Uint32 windowId = 0;
        switch (event->type) {
        case SDL_MOUSEMOTION:
            x = &event->motion.x;
            y = &event->motion.y;
            windowId = event->motion.windowID;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            x = &event->button.x;
            y = &event->button.y;
            windowId = event->button.windowID;
            break;
        default:
            return 1;
        }
        if (windowId != SDL_GetWindowID(presenter->window_)) {
            return 1;
        }
        int width = 0, height = 0;
        SDL_GetWindowSize(presenter->window_, &width, &height);
        const FramePlacement p = PlaceFrame(width, height);
        *x = p.FrameX(*x);
        *y = p.FrameY(*y);
        return 1;
    }
};

} // namespace

std::unique_ptr<DisplayPresenter> OpenSoftwarePresenter(SDL_Window* window) {
    return std::make_unique<SoftwarePresenter>(window);
}

} // namespace zt
