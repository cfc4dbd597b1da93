#include "platform/GameLoop.h"

#include "common/Error.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/ErrorReporter.h"
#include "platform/InputStates.h"
#include "platform/KeyMap.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace zt {

struct GameLoop::Sdl {
    Sdl() {
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
            throw Error(std::string("SDL events: ") + SDL_GetError());
        }
    }
    ~Sdl() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
    Sdl(const Sdl&) = delete;
    Sdl& operator=(const Sdl&) = delete;
};

GameLoop::GameLoop(Clock& clock, ErrorReporter& errors)
    : clock_(clock), errors_(errors), sdl_(std::make_unique<Sdl>()) {}

GameLoop::~GameLoop() = default;

void GameLoop::Run() {
    while (!quit_) {
        Pass();
    }
}

bool GameLoop::RunIterations(int n) {
    for (int i = 0; i < n && !quit_; ++i) {
        Pass();
    }
    return !quit_;
}

void GameLoop::Pass() {
    SDL_Event event;
    while (!quit_ && SDL_PollEvent(&event) != 0) {
        Dispatch(event);
    }
    if (quit_) {
        return;
    }
    const auto period = static_cast<uint64_t>(std::max(1, interval_));
    auto wait = static_cast<int>(period); // inactive: no tick is due, an event ends the wait sooner
    if (Active()) {
        const uint64_t now = clock_.NowMs();
        if (!ticked_ || now - lastTick_ >= period) {
            // Measured from the start of the last tick: a slow tick delays the next, nothing is caught up.
            lastTick_ = now;
            ticked_ = true;
            ++ticks_;
            if (onTick_) {
                errors_.Run(onTick_);
            }
            return;
        }
        wait = static_cast<int>(lastTick_ + period - now);
    }
    // Asleep until the next tick is due or an event comes, whichever is first.
    clock_.WaitForEvent(wait);
}

ShiftState GameLoop::Shift(uint16_t keyMods) const {
    ShiftState shift;
    shift.shift = (keyMods & KMOD_SHIFT) != 0;
    shift.ctrl = (keyMods & KMOD_CTRL) != 0;
    shift.alt = (keyMods & KMOD_ALT) != 0;
    shift.left = buttons_[0];
    shift.right = buttons_[1];
    shift.middle = buttons_[2];
    return shift;
}

void GameLoop::SetFocus(bool focused, bool minimised) {
    focused_ = focused;
    minimised_ = minimised;
    if (!Active()) {
        keyMods_ = 0;
        std::fill(std::begin(buttons_), std::end(buttons_), false);
    }
    if (input_ != nullptr) {
        input_->SetActive(Active());
    }
}

namespace {

int ButtonIndex(uint8_t sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

constexpr MouseButton Buttons[] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle};

int ClampX(int x) {
    return std::clamp(x, 0, IDisplay::ScreenWidth - 1);
}

int ClampY(int y) {
    return std::clamp(y, 0, IDisplay::ScreenHeight - 1);
}

} // namespace

void GameLoop::Dispatch(const SDL_Event& event) {
    if (display_ != nullptr) {
        errors_.Run([&] { display_->HandleEvent(event); });
    }
    if (input_ != nullptr) {
        input_->HandleEvent(event);
    }
    switch (event.type) {
    case SDL_QUIT:
        if (onClose_) {
            errors_.Run(onClose_);
        }
        quit_ = true;
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetFocus(true, minimised_);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetFocus(false, minimised_);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            SetFocus(focused_, true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            SetFocus(focused_, false);
            break;
        default:
            break;
        }
        break;
    case SDL_KEYDOWN: {
        keyMods_ = event.key.keysym.mod;
        const int key = VirtualKeyFor(event.key.keysym.sym, event.key.keysym.scancode);
        if (key != 0 && onKey_) {
            const ShiftState shift = Shift(event.key.keysym.mod);
            errors_.Run([&] { onKey_(key, shift); });
        }
        break;
    }
    case SDL_KEYUP:
        keyMods_ = event.key.keysym.mod;
        break;
    case SDL_MOUSEMOTION:
        mouseX_ = ClampX(event.motion.x);
        mouseY_ = ClampY(event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN: {
        mouseX_ = ClampX(event.button.x);
        mouseY_ = ClampY(event.button.y);
        const int index = ButtonIndex(event.button.button);
        if (index < 0) {
            break;
        }
        buttons_[index] = true;
        if (onMouse_) {
            const ShiftState shift = Shift(keyMods_);
            const int x = mouseX_, y = mouseY_;
            errors_.Run([&] { onMouse_(Buttons[index], shift, x, y); });
        }
        break;
    }
    case SDL_MOUSEBUTTONUP: {
        const int index = ButtonIndex(event.button.button);
        if (index >= 0) {
            buttons_[index] = false;
        }
        break;
    }
    default:
        break;
    }
}

} // namespace zt
