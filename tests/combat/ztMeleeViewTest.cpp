// The camera and zoom, and what the drawing pass changes in the battle and draws of its objects.

#include "tests/combat/BattleFixture.h"

#include "platform/PictureList.h"
#include "platform/RecordingCanvas.h"
#include "platform/Surface.h"

#include <cmath>

namespace zt::test {
namespace {

class MeleeViewTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Battle().Phase = 1;
        Battle().TwoHumans = true;
    }

    std::vector<const CanvasCall*> Pictures(std::string_view name) const {
        std::vector<const CanvasCall*> out;
        for (const CanvasCall& call : f.Canvas.Calls()) {
            if (call.op.find("Picture") != std::string::npos && call.text == name) {
                out.push_back(&call);
            }
        }
        return out;
    }
};

TEST_F(MeleeViewTest, TheViewZoomsInOnAClosePairAndOutWhenTheyPartAgain) {
    TMelee& m = Battle();
    P1().X = 300;
    P1().Y = 300;
    P2().X = 500;
    P2().Y = 300;
    P2().VX = 1;
    TGameObject& gone = Add("gone", Kind::Ship, 10, 20);
    gone.Destroyed = true;
    m.Trails.Add("trail_0", std::make_unique<TTrail>(7, 8, 255));
    const double starX = m.Stars[0].X;
    m.UpdateCamera(&P1(), &P2());
    ASSERT_EQ(m.Zoom, 3) << "a box 210 pixels wide fits into a third of the screen";
    EXPECT_EQ(m.SpriteDivisor, 1);
    EXPECT_EQ(m.CameraX, 800);
    EXPECT_EQ(m.CameraY, 600);
    EXPECT_EQ(P1().X, 900);
    EXPECT_EQ(P2().X, 1500);
    EXPECT_EQ(P2().VX, 3);
    EXPECT_EQ(m.Stars[0].X, starX * 3);
    EXPECT_EQ(m.Trails[0].X, 21);
    EXPECT_EQ(gone.X, 10) << "destroyed objects keep their place";
    EXPECT_EQ(m.SpriteWidth(P1()), 30);

    // At the near zoom the camera centres the pair, never below 0.
    P2().X = 1300;
    m.UpdateCamera(&P1(), &P2());
    EXPECT_EQ(m.Zoom, 3);
    EXPECT_EQ(m.CameraX, 885 - (800 - 430) / 2);
    P1().X = 100;
    P1().Y = 50;
    P2().X = 300;
    P2().Y = 60;
    m.UpdateCamera(&P1(), &P2());
    EXPECT_EQ(m.CameraX, 0);
    EXPECT_EQ(m.CameraY, 0);

    P1().X = 900;
    P2().X = 1800 + 15; // the box is 945 wide
    m.UpdateCamera(&P1(), &P2());
    EXPECT_EQ(m.Zoom, 1);
    EXPECT_EQ(m.SpriteDivisor, 3);
    EXPECT_EQ(m.CameraX, 0);
    EXPECT_EQ(m.CameraY, 0);
    EXPECT_EQ(P1().X, 300);
    EXPECT_EQ(P2().X, 605);
    EXPECT_EQ(m.Stars[0].X, starX);
    EXPECT_EQ(m.Trails[0].X, 7);
    EXPECT_EQ(gone.X, 10);
}

TEST_F(MeleeViewTest, WithoutAPairTheViewStaysFar) {
    TMelee& m = Battle();
    P1().X = 300;
    P2().X = 400;
    m.UpdateCamera(nullptr, nullptr);
    EXPECT_EQ(m.Zoom, 1);
    m.UpdateCamera(&P1(), nullptr);
    EXPECT_EQ(m.Zoom, 1);
    m.TwoHumans = false;
    P2().Destroyed = true;
    m.UpdateCamera(&P1(), &P2());
    EXPECT_EQ(m.Zoom, 1) << "no live enemy to pair with";
    P2().Destroyed = false;
    m.UpdateCamera(&P1(), nullptr);
    EXPECT_EQ(m.Zoom, 3) << "the pilot's nearest enemy is the partner";
}

TEST_F(MeleeViewTest, TheStepEndsWithTheCamera) {
    TMelee& m = Battle();
    P1().X = 350;
    P2().X = 450;
    m.Update();
    EXPECT_EQ(m.Zoom, 3);
}

TEST_F(MeleeViewTest, TheDrawingPassTurnsWrapsAndLeavesTrails) {
    TMelee& m = Battle();
    TGameObject& rock = Add("rock", Kind::Asteroid, 200, 200);
    rock.ImageName = "asteroid2";
    rock.Heading = 254;
    rock.Spin = 2;
    TGameObject& spinner = Add("spinner", Kind::Ship, 250, 250, 1);
    spinner.Rotating = true;
    spinner.SpriteAngle = 253;
    P1().Heading = -3; // a player's turn across north
    P2().Heading = 256;
    P2().FlameFrames = 2;
    P2().TrailColor = 0x00FF00;
    m.Draw();
    EXPECT_EQ(rock.Heading, 1) << "254 + 2 - 255";
    EXPECT_EQ(P1().Heading, 252);
    EXPECT_EQ(P2().Heading, 1);
    EXPECT_EQ(spinner.SpriteAngle, 3) << "253 + 5 - 255";
    EXPECT_EQ(P2().FlameFrames, 1);
    ASSERT_EQ(m.Trails.Count(), 1);
    EXPECT_EQ(m.Trails.Key(0), "trail_0");
    // Behind the ship, half its height (24 / 3 / 2 = 4) from its centre.
    const int32_t a = 181; // Round(1 x 1.411 - 180) + 360
    const double behind = (a - 90.8) * 3.14159265358979323846 / 180;
    EXPECT_EQ(m.Trails[0].X, static_cast<int32_t>(std::nearbyint(std::cos(behind) * 4 + 700)));
    EXPECT_EQ(m.Trails[0].Y, static_cast<int32_t>(std::nearbyint(std::sin(behind) * 4 + 300)));
    EXPECT_EQ(m.Trails[0].Color, 0x00FF00);
    m.Draw();
    m.Draw();
    EXPECT_EQ(m.Trails.Count(), 2) << "one dot per frame of flame";
    EXPECT_EQ(m.Trails.Key(1), "trail_1");

    // Each object's picture: its centre on the screen, its sprite size, its angle and opacity.
    f.Canvas.Clear();
    P1().Opacity = 100;
    m.Draw();
    const auto p2 = Pictures("player2ship");
    ASSERT_EQ(p2.size(), 1u);
    EXPECT_EQ(p2[0]->op, "DrawPictureRotated");
    EXPECT_EQ(p2[0]->args, (std::vector<int>{0, 700, 300, 10, 8, 1}));
    const auto p1 = Pictures("player1ship");
    ASSERT_EQ(p1.size(), 2u); // the flagship and the spinner share the picture
    EXPECT_EQ(p1[0]->op, "DrawPictureRotatedAdd");
    EXPECT_EQ(p1[0]->args, (std::vector<int>{0, 100, 300, 10, 10, 252, 100}));
    EXPECT_EQ(p1[1]->args, (std::vector<int>{0, 250, 250, 10, 10, 18})) << "its own angle, 5 more each frame";
    P2().Destroyed = true;
    f.Canvas.Clear();
    m.Draw();
    EXPECT_TRUE(Pictures("player2ship").empty());
}

TEST_F(MeleeViewTest, AMissingPictureIsReportedOnceCountsAsThreeByThreeAndIsNotDrawn) {
    TMelee& m = Battle();
    TGameObject& ghost = Add("ghost", Kind::Ship, 300, 300, 1);
    ghost.ImageName = "nothing_here";
    for (int i = 0; i < 5; ++i) {
        m.Update();
        m.Draw();
    }
    EXPECT_EQ(f.Errors.Reports(), std::vector<std::string>{"Image 'nothing_here' not found"});
    EXPECT_EQ(m.SpriteWidth(ghost), 3);
    EXPECT_EQ(m.SpriteHeight(ghost), 3);
    EXPECT_TRUE(Pictures("nothing_here").empty());
    // A picture loaded later is found then.
    f.DXImageListM.Add("nothing_here").SetImage(Surface(60, 90, 0));
    EXPECT_EQ(m.SpriteWidth(ghost), 20);
    EXPECT_EQ(m.SpriteHeight(ghost), 30);
}

TEST_F(MeleeViewTest, SpriteSizesFollowTheDivisorWithThreeAtTheLeast) {
    TMelee& m = Battle();
    TGameObject& o = Add("o", Kind::Ship, 0, 0);
    struct Case {
        int width;
        int divisor;
        int32_t sprite;
    };
    for (const Case& c : {Case{7, 3, 3}, Case{7, 1, 7}, Case{9, 3, 3}, Case{12, 3, 4}, Case{2, 1, 3}}) {
        f.DXImageListM.Add("size" + std::to_string(c.width)).SetImage(Surface(c.width, c.width, 0));
        o.ImageName = "size" + std::to_string(c.width);
        m.SpriteDivisor = c.divisor;
        EXPECT_EQ(m.SpriteWidth(m.Objects.IndexOf(o)), c.sprite) << c.width << " / " << c.divisor;
    }
}

TEST_F(MeleeViewTest, LiveShipsRunTheirActiveEquipmentFirstWeaponFirst) {
    TMelee& m = Battle();
    std::vector<std::string> log;
    std::vector<RecordingWeapon*> weapons;
    for (TGameObject* ship : {&P1(), &P2()}) {
        for (auto* slot : {&ship->Weapon1, &ship->Weapon2}) {
            auto w = std::make_unique<RecordingWeapon>(m, *ship);
            w->Name = (ship == &P1() ? "p1 w" : "p2 w") + std::string(slot == &ship->Weapon1 ? "1" : "2");
            w->Log = &log;
            w->HasActiveFrame = true;
            w->Active = true;
            w->OnActiveFrame = static_cast<TWeapon::ActiveFrameHook>(&RecordingWeapon::Hook);
            weapons.push_back(w.get());
            *slot = std::move(w);
        }
    }
    m.Draw();
    EXPECT_EQ(log, (std::vector<std::string>{"p1 w1", "p1 w2", "p2 w1", "p2 w2"}));
    log.clear();
    weapons[1]->Active = false;
    P2().Destroyed = true;
    m.Draw();
    EXPECT_EQ(log, std::vector<std::string>{"p1 w1"}) << "not while inactive, nor for destroyed ships";
    log.clear();
    P1().Kind = Kind::Projectile; // exploding
    m.Draw();
    EXPECT_TRUE(log.empty());
}

TEST_F(MeleeViewTest, ThePanelsClampTheirShipsValues) {
    TMelee& m = Battle();
    P1().Structure = -3;
    P1().Crew = -1;
    P1().Energy = -0.5;
    P2().Energy = -7;
    m.LeftSubject = &P1();
    m.RightSubject = nullptr;
    m.Draw();
    EXPECT_EQ(P1().Structure, 0);
    EXPECT_EQ(P1().Crew, 0);
    EXPECT_EQ(P1().Energy, 0);
    EXPECT_EQ(P2().Energy, -7);
    P2().Side = 0;
    m.RightSubject = &P2();
    m.Draw();
    EXPECT_EQ(P2().Energy, -7) << "a ship of side 0 gets no panel";
}

} // namespace
} // namespace zt::test
