#pragma once

#include <cstdint>
#include <functional>
#include <memory>

union SDL_Event;

namespace zt {

class Clock;
class ErrorReporter;
class IDisplay;
class InputStates;

// The modifier set that comes with a key or a click: keys and held mouse buttons.
struct ShiftState {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool left = false;
    bool right = false;
    bool middle = false;
};

enum class MouseButton { Left, Right, Middle };

// The frame loop: polls every event, hands key presses (auto-repeat included) and mouse clicks to the
// game, feeds the input states and the display, and calls the frame handler when at least the
// interval has passed since the last tick, only while the window is active; in between it sleeps until
// the next tick is due or an event arrives (inactive, a tick's length at a time). Never paced by vsync.
// Every handler runs under the error reporter.
class GameLoop {
public:
    using TickHandler = std::function<void()>;
    using KeyHandler = std::function<void(int virtualKey, const ShiftState& shift)>;
    using MouseHandler = std::function<void(MouseButton button, const ShiftState& shift, int x, int y)>;
    using CloseHandler = std::function<void()>;

    GameLoop(Clock& clock, ErrorReporter& errors);
    ~GameLoop();
    GameLoop(const GameLoop&) = delete;
    GameLoop& operator=(const GameLoop&) = delete;

    void SetInput(InputStates* input) { input_ = input; }
    void SetDisplay(IDisplay* display) { display_ = display; }

    void OnTick(TickHandler handler) { onTick_ = std::move(handler); }
    void OnKeyDown(KeyHandler handler) { onKey_ = std::move(handler); }
    void OnMouseDown(MouseHandler handler) { onMouse_ = std::move(handler); }
    void OnClose(CloseHandler handler) { onClose_ = std::move(handler); } // the window was closed

    // Milliseconds between ticks; a negative value is raised to 0, and 0 runs like 1.
    void SetInterval(int ms) { interval_ = ms < 0 ? 0 : ms; }
    int Interval() const { return interval_; }

    void Run();                   // until Quit() or the window closes
    bool RunIterations(int n);    // at most n passes; false once the loop has ended
    void Quit() { quit_ = true; } // ends the loop after the current pass
    bool Ended() const { return quit_; }

    // The window counts as active unless it lost the focus or is minimised; one that never got a
    // focus event counts as active.
    bool Active() const { return focused_ && !minimised_; }

    // The pointer in the 800 x 600 logical space, clamped to it.
    int MouseX() const { return mouseX_; }
    int MouseY() const { return mouseY_; }

    int TickCount() const { return ticks_; }

    // One event as the loop handles it (polling feeds them through here).
    void Dispatch(const SDL_Event& event);

private:
    struct Sdl;
    Clock& clock_;
    ErrorReporter& errors_;
    std::unique_ptr<Sdl> sdl_;
    InputStates* input_ = nullptr;
    IDisplay* display_ = nullptr;
    TickHandler onTick_;
    KeyHandler onKey_;
    MouseHandler onMouse_;
    CloseHandler onClose_;
    int interval_ = 30;
    bool quit_ = false;
    bool focused_ = true;
    bool minimised_ = false;
    bool ticked_ = false;
    uint64_t lastTick_ = 0;
    int ticks_ = 0;
    int mouseX_ = 0, mouseY_ = 0;
    uint16_t keyMods_ = 0;
    bool buttons_[3] = {false, false, false};

    void Pass();
    ShiftState Shift(uint16_t keyMods) const;
    void SetFocus(bool focused, bool minimised);
};

} // namespace zt
