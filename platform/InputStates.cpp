#include "platform/InputStates.h"

#include "common/VirtualKeys.h"
#include "platform/KeyMap.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace zt {
namespace {

// Past half of the axis range in either direction.
constexpr int AxisThreshold = 16384;

struct DefaultBinding {
    int state;
    std::array<int, InputStates::KeysPerState> keys;
};

constexpr int NumpadKey(int digit) {
    return vk::Numpad0 + digit;
}

constexpr DefaultBinding DefaultBindings[] = {
    {InputStates::Up, {'K', vk::Up, NumpadKey(8)}},
    {InputStates::Down, {'J', vk::Down, NumpadKey(2)}},
    {InputStates::Left, {'H', vk::Left, NumpadKey(4)}},
    {InputStates::Right, {'L', vk::Right, NumpadKey(6)}},
    {4, {'Z', vk::Space, 0}},
    {5, {'X', vk::Return, 0}},
    {12, {vk::F(2), 0, 0}},
};

void CheckState(int state) {
    if (state < 0 || state >= InputStates::StateCount) {
        throw std::out_of_range("input state out of range");
    }
}

} // namespace

InputStates::InputStates() : keys_(DefaultKeys()) {
    scancodeVk_.fill(0);
}

InputStates::~InputStates() {
    CloseJoystick();
    if (joystickSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
}

InputStates::KeyTable InputStates::DefaultKeys() {
    KeyTable table{};
    for (const auto& binding : DefaultBindings) {
        table[static_cast<size_t>(binding.state)] = binding.keys;
    }
    return table;
}

bool InputStates::Driven(int state) const {
    const auto s = static_cast<size_t>(state);
    if (joystickOn_[s]) {
        return true;
    }
    return std::any_of(keys_[s].begin(), keys_[s].end(), [this](int key) {
        return key > 0 && key < 256 && keyHeld_[static_cast<size_t>(key)] > 0;
    });
}

bool InputStates::IsOn(int state) const {
    CheckState(state);
    return active_ && !removed_[static_cast<size_t>(state)] && Driven(state);
}

void InputStates::Remove(int state) {
    CheckState(state);
    removed_[static_cast<size_t>(state)] = Driven(state);
}

void InputStates::ReleaseLatches() {
    for (int s = 0; s < StateCount; ++s) {
        if (removed_[static_cast<size_t>(s)] && !Driven(s)) {
            removed_[static_cast<size_t>(s)] = false;
        }
    }
}

int InputStates::Key(int state, int slot) const {
    CheckState(state);
    if (slot < 0 || slot >= KeysPerState) {
        throw std::out_of_range("key slot out of range");
    }
    return keys_[static_cast<size_t>(state)][static_cast<size_t>(slot)];
}

void InputStates::SetKey(int state, int slot, int virtualKey) {
    CheckState(state);
    if (slot < 0 || slot >= KeysPerState) {
        throw std::out_of_range("key slot out of range");
    }
    keys_[static_cast<size_t>(state)][static_cast<size_t>(slot)] = virtualKey;
    ReleaseLatches();
}

void InputStates::SetKeys(const KeyTable& keys) {
    keys_ = keys;
    ReleaseLatches();
}

void InputStates::KeyDown(int virtualKey) {
    if (virtualKey > 0 && virtualKey < 256) {
        auto& held = keyHeld_[static_cast<size_t>(virtualKey)];
        if (held < 255) {
            ++held;
        }
    }
}

void InputStates::KeyUp(int virtualKey) {
    if (virtualKey > 0 && virtualKey < 256) {
        auto& held = keyHeld_[static_cast<size_t>(virtualKey)];
        if (held > 0) {
            --held;
        }
    }
    ReleaseLatches();
}

void InputStates::ReleaseAll() {
    keyHeld_.fill(0);
    scancodeVk_.fill(0);
    ReleaseLatches();
}

void InputStates::SetActive(bool active) {
    if (active_ && !active) {
        // Key releases while another window has the focus never reach us.
        ReleaseAll();
    }
    active_ = active;
}

void InputStates::JoystickAxis(int axis, int value) {
    if (axis == 0) {

        joystickOn_[Left] = value < -AxisThreshold;
        joystickOn_[Right] = value > AxisThreshold;
    } else if (axis == 1) {

        joystickOn_[Up] = value < -AxisThreshold;
        joystickOn_[Down] = value > AxisThreshold;
    }
    ReleaseLatches();
}

void InputStates::JoystickButton(int button, bool down) {
    if (button >= 0 && button < ButtonCount) {
        joystickOn_[static_cast<size_t>(FirstButton + button)] = down;
    }
    ReleaseLatches();
}

void InputStates::ClearJoystick() {
    joystickOn_.fill(false);

    ReleaseLatches();
}

void InputStates::EnableJoystick() {
    if (!joystickSubsystem_) {
        if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
            return; // no joystick support: the keyboard still works
        }
        joystickSubsystem_ = true;
    }
    if (joystick_ == nullptr && SDL_NumJoysticks() > 0) {
        OpenJoystick(0);
    }
}

void InputStates::OpenJoystick(int deviceIndex) {
    SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex);
    if (joystick == nullptr) {
        return;
    }
    joystick_ = joystick;
    joystickId_ = SDL_JoystickInstanceID(joystick);
    ClearJoystick();
    if (SDL_JoystickNumAxes(joystick) >= 2) {
        JoystickAxis(0, SDL_JoystickGetAxis(joystick, 0));
        JoystickAxis(1, SDL_JoystickGetAxis(joystick, 1));
    }
    const int buttons = std::min(SDL_JoystickNumButtons(joystick), ButtonCount);
    for (int b = 0; b < buttons; ++b) {
        JoystickButton(b, SDL_JoystickGetButton(joystick, b) != 0);
    }
}

void InputStates::CloseJoystick() {
    if (joystick_ != nullptr) {
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        joystickId_ = -1;
    }
    ClearJoystick();
}

void InputStates::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN: {
        const int sc = event.key.keysym.scancode;
        if (event.key.repeat != 0 || sc < 0 || sc >= static_cast<int>(scancodeVk_.size()) ||
            scancodeVk_[static_cast<size_t>(sc)] != 0) {
            break;
        }
        const int code = VirtualKeyFor(event.key.keysym.sym, sc);
        if (code != 0) {
            scancodeVk_[static_cast<size_t>(sc)] = code;
            KeyDown(code);
        }
        break;
    }
    case SDL_KEYUP: {
        const int sc = event.key.keysym.scancode;
        if (sc < 0 || sc >= static_cast<int>(scancodeVk_.size())) {
            break;
        }
        const int code = scancodeVk_[static_cast<size_t>(sc)];
        if (code != 0) {
            scancodeVk_[static_cast<size_t>(sc)] = 0;
            KeyUp(code);
        }
        break;
    }
    case SDL_JOYAXISMOTION:
        if (joystick_ != nullptr && event.jaxis.which == joystickId_) {
            JoystickAxis(event.jaxis.axis, event.jaxis.value);
        }
        break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        if (joystick_ != nullptr && event.jbutton.which == joystickId_) {
            JoystickButton(event.jbutton.button, event.jbutton.state == SDL_PRESSED);
        }
        break;
    case SDL_JOYDEVICEADDED:
        if (joystickSubsystem_ && joystick_ == nullptr) {
            OpenJoystick(event.jdevice.which);
        }
        break;
    case SDL_JOYDEVICEREMOVED:
        if (joystick_ != nullptr && event.jdevice.which == joystickId_) {
            CloseJoystick();
            if (SDL_NumJoysticks() > 0) {
                OpenJoystick(0);
            }
        }
        break;
    default:
        break;
    }
}

} // namespace zt
