// The accelerated present path: an SDL renderer that SDL picks, one streaming texture, letterboxed by
// SDL's logical size; nearest filtering where the factor is whole, linear otherwise.
#include "common/Error.h"
#include "platform/Display.h"
#include "platform/DisplayPresenter.h"
#include "platform/FramePlacement.h"

#include <SDL.h>

#include <cstring>
#include <string>

namespace zt {
namespace {

constexpr int W = IDisplay::ScreenWidth;
constexpr int H = IDisplay::ScreenHeight;
constexpr unsigned GlRendererName = 0x1F01; // GL_RENDERER

[[noreturn]] void ThrowSdl(const char* what) {
    throw Error(std::string(what) + ": " + SDL_GetError());
}

// The GL driver's own name for itself, from the renderer's current context.
std::string GlRendererText(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
        std::strncmp(info.name, "opengl", 6) != 0) {
        return {};
    }
    using GetString = const unsigned char* (*)(unsigned);
    auto* getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString == nullptr ? nullptr : getString(GlRendererName);
    return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text));
}

class AcceleratedPresenter : public DisplayPresenter {
public:
    AcceleratedPresenter(SDL_Window* window, std::string& glRenderer) {
        // No vsync: the frame timer paces the game.
        renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (renderer_ == nullptr) {
            ThrowSdl("SDL renderer");
        }
        glRenderer = GlRendererText(renderer_);
        SDL_RenderSetLogicalSize(renderer_, W, H);
        try {
            CreateTexture();
        } catch (...) {
            SDL_DestroyRenderer(renderer_);
            throw;
        }
    }
    ~AcceleratedPresenter() override {
        if (texture_ != nullptr) {
            SDL_DestroyTexture(texture_);
        }
        SDL_DestroyRenderer(renderer_);
    }
    AcceleratedPresenter(const AcceleratedPresenter&) = delete;
    AcceleratedPresenter& operator=(const AcceleratedPresenter&) = delete;

    PresentPath Path() const override { return PresentPath::Accelerated; }
    bool Ready() const override { return texture_ != nullptr; }
    int Resets() const override { return resets_; }

    void Show(const std::vector<uint32_t>& frame, const GammaTable* ramp) override {
        if (texture_ == nullptr) {
            CreateTexture();
        }
        ChooseFilter();
        Upload(frame, ramp);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_); // the back buffer's bars are undefined after a swap
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

    void HandleEvent(const SDL_Event& event) override {
        if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
            // The texture's contents (or the texture itself) are gone; the next frame refills a new one.
            CreateTexture();
            ++resets_;
        }
    }

    std::vector<uint32_t> ReadOutput(int& width, int& height) const override {
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
        // Read the whole output, letterbox included, not just the logical viewport.
        SDL_RenderSetLogicalSize(renderer_, 0, 0);
        SDL_RenderSetViewport(renderer_, nullptr);
        SDL_RenderSetScale(renderer_, 1, 1);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), width * 4);
        SDL_RenderSetLogicalSize(renderer_, W, H);
        for (auto& p : pixels) {
            p &= 0x00FFFFFFu;
        }
        return pixels;
    }

private:
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int resets_ = 0;
    int outputWidth_ = -1, outputHeight_ = -1;

    void CreateTexture() {
        if (texture_ != nullptr) {
            SDL_DestroyTexture(texture_);
            texture_ = nullptr;
        }
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, W, H);
        if (texture_ == nullptr) {
            ThrowSdl("SDL texture");
        }
        outputWidth_ = outputHeight_ = -1;
    }

    // Sharp at whole-number factors, smooth otherwise; looked at again when the output's size changes.
    void ChooseFilter() {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        if (width == outputWidth_ && height == outputHeight_) {
            return;
        }
        outputWidth_ = width;
        outputHeight_ = height;
        const bool linear = PlaceFrame(width, height).scaling == FrameScaling::Linear;
        SDL_SetTextureScaleMode(texture_, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }

    void Upload(const std::vector<uint32_t>& frame, const GammaTable* ramp) {
        void* target = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture_, nullptr, &target, &pitch) != 0) {
            ThrowSdl("SDL texture");
        }
        auto* out = static_cast<uint8_t*>(target);
        if (ramp == nullptr && pitch == W * 4) {
            std::memcpy(out, frame.data(), frame.size() * sizeof(uint32_t));
        } else {
            for (int y = 0; y < H; ++y) {
                const uint32_t* src = frame.data() + static_cast<size_t>(y) * W;
                auto* dst = reinterpret_cast<uint32_t*>(out + static_cast<ptrdiff_t>(y) * pitch);
                if (ramp == nullptr) {
                    std::memcpy(dst, src, W * sizeof(uint32_t));
                } else {
                    ramp->Apply(src, dst, W);
                }
            }
        }
        SDL_UnlockTexture(texture_);
    }
};

} // namespace

std::unique_ptr<DisplayPresenter> OpenAcceleratedPresenter(SDL_Window* window, std::string& glRenderer) {
    return std::make_unique<AcceleratedPresenter>(window, glRenderer);
}

} // namespace zt
