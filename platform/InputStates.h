#pragma once

#include <array>
#include <cstdint>

union SDL_Event;
struct _SDL_Joystick;

namespace zt {

// The 36 numbered input states the battle reads: 0 up, 1 down, 2 left, 3 right, 4..35 buttons 1..32.
// Each state has three keys (virtual-key codes, 0 = none). A state is on while one of its keys is held
// or the first joystick drives it (axes past half their range: states 0..3; buttons 1..32: states
// 4..35). A state the game removes stays off until everything that drives it is released and pressed
// again. Every state is off while the window is inactive. Fed from SDL events, never from
// SDL_GetKeyboardState, which does not see injected events.
class InputStates {
public:
    static constexpr int StateCount = 36;
    static constexpr int KeysPerState = 3;
    static constexpr int Up = 0, Down = 1, Left = 2, Right = 3, FirstButton = 4;
    static constexpr int ButtonCount = 32;

    InputStates(); // the default key table
    ~InputStates();
    InputStates(const InputStates&) = delete;
    InputStates& operator=(const InputStates&) = delete;

    bool IsOn(int state) const;
    void Remove(int state); // consumes the press
    void Consume(int state) { Remove(state); }

    int Key(int state, int slot) const;
    void SetKey(int state, int slot, int virtualKey);
    using KeyTable = std::array<std::array<int, KeysPerState>, StateCount>;
    const KeyTable& Keys() const { return keys_; }
    void SetKeys(const KeyTable& keys);
    static KeyTable DefaultKeys();

    // Key and joystick events; other events are ignored (the frame loop reports activity by SetActive).
    void HandleEvent(const SDL_Event& event);
    void SetActive(bool active);
    bool Active() const { return active_; }

    // The sources, also for tests: a virtual key pressed or released, a joystick axis value
    // (-32768..32767; axis 0 left/right, axis 1 up/down) or button (0-based).
    void KeyDown(int virtualKey);
    void KeyUp(int virtualKey);
    void JoystickAxis(int axis, int value);
    void JoystickButton(int button, bool down);
    void ReleaseAll();

    // Opens the SDL joystick subsystem and the first joystick, if any; later joysticks come by events.
    void EnableJoystick();
    bool HasJoystick() const { return joystick_ != nullptr; }

private:
    KeyTable keys_;
    std::array<uint8_t, 256> keyHeld_{};        // presses held per virtual key (two Shift keys ...)
    std::array<int, 512> scancodeVk_{};         // the code each held scancode went down with
    std::array<bool, StateCount> joystickOn_{}; // states the joystick drives now
    std::array<bool, StateCount> removed_{};
    bool active_ = true;
    bool joystickSubsystem_ = false;
    _SDL_Joystick* joystick_ = nullptr;
    int32_t joystickId_ = -1;

    bool Driven(int state) const;
    void ReleaseLatches();
    void OpenJoystick(int deviceIndex);
    void CloseJoystick();
    void ClearJoystick();
};

} // namespace zt
