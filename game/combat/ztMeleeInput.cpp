// The players' controls: their input states, the aim lock, the autopilot, turning, thrust and the two
// weapon triggers.

#include "game/combat/ztMelee.h"

#include "game/combat/weapons/Weapon.h"
#include "game/core/GameParts.h"
#include "platform/InputStates.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zt {

namespace {

struct Controls {
    int turnLeft, turnRight, thrust, weapon1, weapon2, autopilot, fine, lock;
};

// Player 1's and player 2's keyboard states, and the joystick's, which both players share.
constexpr std::array<Controls, 2> KeyboardControls = {{
    {14, 15, 16, 17, 18, 19, 20, 21},
    {24, 25, 26, 27, 28, 29, 30, 31},
}};
constexpr Controls JoystickControls = {InputStates::Left, InputStates::Right, InputStates::Up, 4, 5, 6, 7, 8};

void Trigger(InputStates& input, int state, TWeapon& weapon) {
    if (input.IsOn(state)) {
        weapon.Fire(0);
        if (!weapon.ContinuesWeapon) {
            input.Remove(state); // a plain weapon fires once per press
        }
    } else if (weapon.ReleaseAction && weapon.Active) {
        weapon.Fire(1);
    }
}

} // namespace

void TMelee::HandlePlayerInput(std::string_view ShipName, uint8_t Player) {
    const bool joystick = Player == 0 ? parts_.Player1Joystick : parts_.Player2Joystick;
    const Controls& c = joystick ? JoystickControls : KeyboardControls[Player == 0 ? 0 : 1];
    InputStates& input = parts_.DXInput;
    const int32_t index = Objects.IndexOf(ShipName);
    if (index < 0) {
        return;
    }
    TGameObject& ship = Objects[index];

    const double turnStep = input.IsOn(c.fine) ? 1.0 : ship.TurnRate;
    bool& lock = Player == 0 ? Lock1 : Lock2;
    if (input.IsOn(c.lock)) {
        lock = !lock;
        input.Remove(c.lock);
    }
    if (lock) {
        if (const TGameObject* target = FindTarget(index, false, false)) {
            const double b = BearingTo(index, *target);
            const double h = ship.Heading * DegreesPerUnit;
            // The smaller way round; a heading the drawing pass has not wrapped yet may lie outside.
            const double apart = std::fmod(std::fabs(h - b), 360);
            const double d = std::min(apart, 360 - apart);
            // The turn rate in heading units against degrees, as the controls always had it.
            if (ship.TurnRate >= d) {
                ship.Heading = b / DegreesPerUnit;
            }
        }
    }
    if (input.IsOn(c.autopilot)) {
        ship.ComputerPiloted = !ship.ComputerPiloted;
        input.Remove(c.autopilot);
    }
    if (ship.ComputerPiloted) {
        return;
    }
    if (input.IsOn(c.turnRight)) {
        ship.Heading = ship.Heading + turnStep;
    }
    if (input.IsOn(c.turnLeft)) {
        ship.Heading = ship.Heading - turnStep;
    }
    if (input.IsOn(c.thrust)) {
        Thrust(index, false, 0, 0);
    }
    Trigger(input, c.weapon1, *ship.Weapon1);
    Trigger(input, c.weapon2, *ship.Weapon2);
}

} // namespace zt
