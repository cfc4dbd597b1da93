#pragma once

#include "common/Error.h"
#include "platform/Display.h"
#include "platform/PresentPath.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace zt {

// No window can be shown: no display server, or one that refuses the connection. The program says so
// and ends rather than run a frame loop nobody sees.
class NoDisplayError : public Error {
public:
    using Error::Error;
};

class DisplayPresenter;

// The game's window: desktop-size full screen showing the 800 x 600 frame letterboxed, the system
// pointer hidden and the keyboard grabbed (so Alt + F-keys reach the game); never paced by vsync.
// Frames go through the cheapest present path that shows the same picture (PresentPath.h), chosen
// before any GL context exists; a path that does not open falls back to the other with one line on
// stderr. Raises zt::Error with SDL's text when no window opens.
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
    PresentPath Path() const;

    // What the window shows now, at the window's output size (for tests). 0x00RRGGBB.
    std::vector<uint32_t> ReadOutput(int& width, int& height) const;
    int TextureResets() const;

private:
    struct Sdl; // keeps the video subsystem up for the display's life
    std::unique_ptr<Sdl> sdl_;
    std::string title_;
    Options options_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<DisplayPresenter> presenter_;
    GammaRamp ramp_;
    GammaTable table_;
    bool identity_ = true;
    std::vector<uint32_t> frame_;

    void OpenWindow();
    void CloseWindow();
    void OpenPresenter();
};

} // namespace zt
