// The players' controls, with recording weapons in the flagships' slots.

#include "tests/combat/BattleFixture.h"

#include "platform/InputStates.h"

namespace zt::test {
namespace {

class MeleeInputTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        TMelee& m = Battle();
        m.Phase = 1;
        m.Lock1 = m.Lock2 = false;
        for (TGameObject* ship : {&P1(), &P2()}) {
            auto w1 = std::make_unique<RecordingWeapon>(m, *ship);
            auto w2 = std::make_unique<RecordingWeapon>(m, *ship);
            (ship == &P1() ? weapon1 : weapon1Of2) = w1.get();
            (ship == &P1() ? weapon2 : weapon2Of2) = w2.get();
            ship->Weapon1 = std::move(w1);
            ship->Weapon2 = std::move(w2);
            ship->FrameCount = 5;
        }
        // One key of our own per state.
        for (int state = 0; state < InputStates::StateCount; ++state) {
            f.DXInput.SetKey(state, 0, 0xC1 + state);
        }
    }

    void Down(int state) { f.DXInput.KeyDown(0xC1 + state); }
    void Up(int state) { f.DXInput.KeyUp(0xC1 + state); }
    void Input(uint8_t player) {
        Battle().HandlePlayerInput(player == 0 ? "player1ship" : "player2ship", player);
    }

    RecordingWeapon* weapon1 = nullptr;
    RecordingWeapon* weapon2 = nullptr;
    RecordingWeapon* weapon1Of2 = nullptr;
    RecordingWeapon* weapon2Of2 = nullptr;
};

TEST_F(MeleeInputTest, TurningFineTurningAndThrust) {
    struct Case {
        std::vector<int> held;
        double heading;
        double vy;
    };
    const double start = 90 / 1.411;
    const std::vector<Case> cases = {
        {{15}, start + 5, 0},     {{14}, start - 5, 0},  {{14, 15}, start, 0},
        {{15, 20}, start + 1, 0}, {{16}, start, 0.0001}, {{24, 25, 26}, start, 0}, // player 2's keys
    };
    for (const Case& c : cases) {
        P1().Heading = start;
        P1().VX = P1().VY = 0;
        P1().FlameFrames = 0;
        for (int state : c.held) {
            Down(state);
        }
        Input(0);
        for (int state : c.held) {
            Up(state);
        }
        EXPECT_DOUBLE_EQ(P1().Heading, c.heading);
        EXPECT_EQ(P1().FlameFrames, c.vy != 0 ? 2 : 0);
        if (c.vy != 0) {
            EXPECT_NEAR(P1().VX, 1, 0.01) << "heading 90 degrees thrusts right";
        }
    }
}

TEST_F(MeleeInputTest, APlainWeaponFiresOncePerPressAContinuousOneEveryFrame) {
    weapon1->ContinuesWeapon = false;
    weapon2->ContinuesWeapon = true;
    Down(17);
    Down(18);
    for (int frame = 0; frame < 3; ++frame) {
        Input(0);
    }
    EXPECT_EQ(weapon1->Calls, std::vector<std::string>{"Fire(0)"});
    EXPECT_EQ(weapon2->Calls, (std::vector<std::string>{"Fire(0)", "Fire(0)", "Fire(0)"}));
    Up(17);
    Down(17);
    Input(0);
    EXPECT_EQ(weapon1->Calls.size(), 2u) << "a new press fires again";
    EXPECT_TRUE(weapon1Of2->Calls.empty());

    // Releasing the trigger of an active weapon that acts on the release.
    Up(17);
    Up(18);
    weapon1->Calls.clear();
    weapon2->Calls.clear();
    weapon1->ReleaseAction = true;
    weapon1->Active = false;
    weapon2->ReleaseAction = true;
    weapon2->Active = true;
    Input(0);
    EXPECT_TRUE(weapon1->Calls.empty()) << "not active";
    EXPECT_EQ(weapon2->Calls, std::vector<std::string>{"Fire(1)"});
}

TEST_F(MeleeInputTest, TogglesAreConsumedAndTheAutopilotTakesTheControls) {
    Down(21); // lock
    Input(0);
    Input(0);
    EXPECT_TRUE(Battle().Lock1) << "toggled once while held";
    EXPECT_FALSE(Battle().Lock2);
    Up(21);
    Down(19); // autopilot
    Down(15);
    Down(17);
    const double heading = P1().Heading;
    Input(0);
    EXPECT_TRUE(P1().ComputerPiloted);
    EXPECT_EQ(P1().Heading, heading) << "the computer flies it now";
    EXPECT_TRUE(weapon1->Calls.empty());
    Input(0);
    EXPECT_TRUE(P1().ComputerPiloted);
    Up(19);
    Down(19);
    Input(0);
    EXPECT_FALSE(P1().ComputerPiloted);
    EXPECT_EQ(weapon1->Calls.size(), 1u);
}

TEST_F(MeleeInputTest, TheAimLockTurnsOntoATargetWithinTheTurnRate) {
    TMelee& m = Battle();
    m.Lock1 = true;
    struct Case {
        double heading; // degrees
        double after;   // degrees
    };
    // The target lies at 90 degrees; TurnRate 5 (units) is compared with degrees.
    for (const Case& c : {Case{86, 90}, Case{95, 90}, Case{84, 84}, Case{96, 96}, Case{90.5, 90}}) {
        P1().Heading = c.heading / 1.411;
        Input(0);
        EXPECT_NEAR(P1().Heading * 1.411, c.after, 1e-9) << c.heading;
    }
    P1().ComputerPiloted = true;
    P1().Heading = 88 / 1.411;
    Input(0);
    EXPECT_NEAR(P1().Heading * 1.411, 90, 1e-9) << "computer-flown flagships too";
}

TEST_F(MeleeInputTest, PlayerTwoAndTheJoystickStates) {
    Down(25);
    Down(27);
    Input(1);
    EXPECT_DOUBLE_EQ(P2().Heading, 270 / 1.411 + 4);
    EXPECT_EQ(weapon1Of2->Calls, std::vector<std::string>{"Fire(0)"});
    Up(25);
    Up(27);
    f.Player2Joystick = true;
    Down(InputStates::Right);
    Down(5);
    Input(1);
    EXPECT_DOUBLE_EQ(P2().Heading, 270 / 1.411 + 8);
    EXPECT_EQ(weapon2Of2->Calls, std::vector<std::string>{"Fire(0)"});
    Input(0);
    EXPECT_DOUBLE_EQ(P1().Heading, 90 / 1.411) << "player 1 on the keyboard";
}

TEST_F(MeleeInputTest, AStunnedOrLostFlagshipTakesNoInput) {
    Down(15);
    P1().StunFrames = 3;
    const double heading = P1().Heading;
    Battle().Update();
    EXPECT_EQ(P1().Heading, heading);
    P1().StunFrames = 0;
    P1().Derelict = true;
    Battle().Update();
    EXPECT_EQ(P1().Heading, heading);
    P1().Derelict = false;
    Battle().Update();
    EXPECT_EQ(P1().Heading, heading + 5);
}

} // namespace
} // namespace zt::test
