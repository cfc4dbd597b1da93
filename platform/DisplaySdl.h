#pragma once

#include "common/Error.h"
#include "platform/Display.h"

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace zt {

// No window can be shown: no display server, or one that refuses the connection. The program says so
// and ends rather than run a frame loop nobody sees.
class NoDisplayError : public Error {
public:
    using Error::Error;
};

// The game's window: desktop-size full screen with an 800 x 600 logical size, letterboxed, the system
// pointer hidden and the keyboard grabbed (so Alt + F-keys reach the game). One streaming texture
// takes each frame; never paced by vsync. Raises zt::Error with SDL's text when no window opens.
class SdlDisplay : public IDisplay {
public:
    struct Options {
        bool fullScreen = true;
    };

    explicit SdlDisplay(const std::string& title);
    SdlDisplay(const std::string& title, Options options);
    ~SdlDisplay() override;
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    using IDisplay::Present;
    void Present(const uint32_t* pixels, int width, int height, int pitchInPixels) override;
    void SetGammaRamp(const GammaRamp& ramp) override;
    const GammaRamp& GetGammaRamp() const override { return ramp_; }
    bool CanDraw() const override;
    const std::vector<uint32_t>& LastFrame() const override { return frame_; }
    void HandleEvent(const SDL_Event& event) override;

    SDL_Window* Window() const { return window_; }

    // What the window shows now, at the window's output size (for tests). 0x00RRGGBB.
    std::vector<uint32_t> ReadOutput(int& width, int& height) const;
    int TextureResets() const { return textureResets_; }

private:
    struct Sdl; // keeps the video subsystem up for the display's life
    std::unique_ptr<Sdl> sdl_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    GammaRamp ramp_;
    GammaTable table_;
    bool identity_ = true;
    std::vector<uint32_t> frame_;
    int textureResets_ = 0;

    void CreateTexture();
    void Upload();
};

} // namespace zt
