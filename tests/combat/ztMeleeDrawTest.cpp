// The layers of the running battle's frame: stars and trail dots under everything, the pointers, who
// sees a cloaked or masked ship, the firing picture, the overlay and the shield flash, and pictures that
// are not loaded.

#include "tests/combat/ViewFixture.h"

#include "common/ColorNames.h"
#include "common/Numbers.h"
#include "platform/PictureList.h"
#include "platform/Surface.h"

#include <limits>

namespace zt::test {
namespace {

class MeleeDrawTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        Battle().Phase = 1;
        Battle().TwoHumans = true;
        P1().X = 100;
        P1().Y = 300;
        P2().X = 700;
        P2().Y = 300;
    }

    void Draw() {
        f.Canvas.Clear();
        Battle().Draw();
    }

    // The pointers drawn, by the x of the ship they point at: the tip of a triangle, the middle of a
    // cross, the right edge of a circle.
    std::vector<int> PointerXs() const {
        std::vector<int> xs;
        for (const CanvasCall* call : Calls("Polygon")) {
            xs.push_back(call->points[0].x);
        }
        for (const CanvasCall* call : Calls("Ellipse")) {
            xs.push_back(call->args[2]);
        }
        const auto lines = Calls("LineTo");
        for (size_t i = 0; i + 1 < lines.size(); i += 2) {
            xs.push_back((lines[i]->args[0] + Calls("MoveTo")[i]->args[0]) / 2);
        }
        return xs;
    }
};

TEST_F(MeleeDrawTest, StarsAndTrailDotsLieUnderEverythingAtTheCamerasOffset) {
    TMelee& m = Battle();
    for (int32_t i = 0; i < m.Stars.Count(); ++i) {
        m.Stars[i].X = 2000; // out of sight but for the two below
    }
    m.Stars[0].X = 10.5;
    m.Stars[0].Y = 20;
    m.Stars[0].Brightness = 2;
    m.Stars[1].X = 31.5;
    m.Stars[1].Y = 40;
    m.Stars[1].Brightness = 4;
    m.Trails.Add("trail_0", std::make_unique<TTrail>(50, 60, 0x00FF00));
    m.CameraX = 5;
    m.CameraY = 7;
    m.LeftSubject = &P1();
    Draw();
    const auto stars = Calls("DrawPicture", "star2");
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(stars[0]->ToString(), "DrawPicture(star2, 0, 5, 13)") << "Round(10.5) is 10, less the camera";
    EXPECT_EQ(Calls("DrawPicture", "star4").at(0)->ToString(), "DrawPicture(star4, 0, 27, 33)");
    EXPECT_EQ(Calls("SetPixel").at(0)->ToString(), "SetPixel(45, 53, 65280)");
    const int lastStar = Place("DrawPicture", "star4");
    EXPECT_LT(lastStar, Place("SetPixel"));
    EXPECT_LT(Place("SetPixel"), Place("Polygon")) << "the dots lie under the pointers";
    EXPECT_LT(Place("Polygon"), Place("Picture", "player1ship")) << "the pointers under the ships";
    EXPECT_LT(Place("Picture", "player2ship"), Place("TextOut", "Damage")) << "the panels over everything";
}

TEST_F(MeleeDrawTest, PointersShowWhatEachShipCanDo) {
    TMelee& m = Battle();
    struct Case {
        std::string name;
        int x;
        int32_t stun, frameCount, engineLock;
        bool derelict, computer;
        std::string shape;
        bool bright;
    };
    const std::vector<Case> cases = {
        {"free", 200, 0, 0, 0, false, false, "Polygon", true},
        {"stunned", 260, 5, 0, 0, false, false, "LineTo", true},
        {"engines locked", 320, 0, 3, 10, false, true, "LineTo", false},
        {"engines free again", 380, 0, 10, 10, false, true, "Polygon", false},
        {"derelict", 440, 0, 0, 0, true, true, "Ellipse", false},
    };
    P1().Destroyed = true; // the flagships out of the way
    P2().Destroyed = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TGameObject& ship = Add(c.name, Kind::Ship, c.x, 300, 1);
        ship.StunFrames = c.stun;
        ship.FrameCount = c.frameCount;
        ship.EngineLock = c.engineLock;
        ship.Derelict = c.derelict;
        ship.ComputerPiloted = c.computer;
        Draw();
        const auto shapes = Calls(c.shape);
        ASSERT_FALSE(shapes.empty());
        const int32_t colour = c.shape == "LineTo" ? shapes[0]->pen.color : shapes[0]->brush.color;
        EXPECT_EQ(colour, c.bright ? 0xA2FFC0 : 0x094600);
        const int markers =
            static_cast<int>(Calls("Polygon").size() + Calls("Ellipse").size() + Calls("LineTo").size() / 2);
        EXPECT_EQ(markers, 1);
        ship.Destroyed = true;
    }

    // Above the ship's rounded screen point, as large as the zoom.
    P1().Destroyed = false;
    m.SetZoom(3, {90, 290, 110, 310});
    m.CameraX = 10;
    m.CameraY = 20;
    P1().X = 300.5;
    P1().Y = 900;
    Draw();
    const auto triangle = Calls("Polygon");
    ASSERT_EQ(triangle.size(), 1u);
    // Round(290.5) is 290; the sprite is 30 high at this zoom: 880 - 15 - 12.
    EXPECT_EQ(triangle[0]->ToString(), "Polygon((290, 853), (281, 844), (299, 844))");

    bool& pointers = f.DrawPointers;
    pointers = false;
    Draw();
    EXPECT_TRUE(PointerXs().empty());
}

// A mine or planet of enormous gravity can throw a ship billions of pixels away for a frame; its
// pointer's corners must still be countable (the sanitizers find the overflow).
TEST_F(MeleeDrawTest, AShipFarOffTheScreenGetsItsPointerAtTheEdgeOfTheCount) {
    P1().X = 4e9;
    P1().Y = -4e9;
    P2().X = std::numeric_limits<double>::infinity();
    Draw();
    const auto triangles = Calls("Polygon");
    ASSERT_EQ(triangles.size(), 2u);
    EXPECT_EQ(triangles[0]->points[0].x, 1 << 24);
    EXPECT_EQ(triangles[1]->points[0].x, 1 << 24);
    EXPECT_LT(triangles[0]->points[0].y, -(1 << 23));
}

// Who sees a cloaked ship (the cloak hides its picture and its pointer) and a masked one (it keeps its
// asteroid picture, but its pointer is hidden like a cloaked ship's).
TEST_F(MeleeDrawTest, CloakAndMaskHideAsTheyShould) {
    TMelee& m = Battle();
    struct Case {
        bool twoHumans;
        uint8_t side;        // side 1 is the viewing side while player 1 lives
        uint8_t stealthKind; // 1 cloak, 0 asteroid mask
        bool picture, pointer;
    };
    const std::vector<Case> cases = {
        {false, 1, 1, true, true},  {false, 2, 1, false, false}, {true, 1, 1, false, false},
        {true, 2, 1, false, false}, {false, 1, 0, true, true},   {false, 2, 0, true, false},
        {true, 1, 0, true, false},  {true, 2, 0, true, false},
    };
    TGameObject& sneak = Add("sneak", Kind::Ship, 400, 300, 1);
    sneak.Cloaked = true;
    sneak.Rotating = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.twoHumans ? "two players" : "one player") + ", side " +
                     std::to_string(c.side) + (c.stealthKind == 1 ? ", cloak" : ", mask"));
        m.TwoHumans = c.twoHumans;
        sneak.Side = c.side;
        sneak.StealthKind = c.stealthKind;
        sneak.ImageName = c.stealthKind == 0 ? "asteroid1" : "player1ship";
        const int32_t angle = sneak.SpriteAngle;
        Draw();
        const auto drawn = Pictures(sneak.ImageName);
        const bool pictured = std::any_of(drawn.begin(), drawn.end(), [](const CanvasCall* call) {
            return call->args[1] == 400 && call->args[2] == 300;
        });
        EXPECT_EQ(pictured, c.picture);
        EXPECT_EQ(sneak.SpriteAngle != angle, c.picture) << "a hidden picture does not turn";
        const auto xs = PointerXs();
        EXPECT_EQ(std::count(xs.begin(), xs.end(), 400), c.pointer ? 1 : 0);
    }
    // Without its cloak it shows to everybody.
    sneak.Cloaked = false;
    sneak.StealthKind = 1;
    sneak.ImageName = "player1ship";
    Draw();
    const auto xs = PointerXs();
    EXPECT_EQ(std::count(xs.begin(), xs.end(), 400), 1);
}

TEST_F(MeleeDrawTest, AFiringShipShowsItsFiringPictureWhenItHasOne) {
    TMelee& m = Battle();
    struct Case {
        std::string key, picture;
        int32_t firing;
        bool expired;
        std::string drawn;
    };
    Add("blast", Kind::Projectile, 400, 200).ImageName = "explosion6_3";
    Add("rock", Kind::Ship, 500, 200, 1).ImageName = "asteroid1";
    const std::vector<Case> cases = {
        {"player2ship", "player2ship", 3, false, "player2ship_fr"},
        {"player2ship", "player2ship", 0, false, "player2ship"},
        {"player1ship", "player1ship", 3, false, "player1ship"}, // no firing picture loaded
        {"rock", "asteroid1", 3, false, "asteroid1"},            // a masked ship
        {"blast", "explosion6_3", 5, true, "explosion6_3"},      // an explosion has none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " " + std::to_string(c.firing));
        TGameObject& o = *m.Objects.Find(c.key);
        o.ImageName = c.picture;
        o.FiringFrames = c.firing;
        o.Expired = c.expired;
        Draw();
        const auto drawn = Pictures(c.drawn);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0]->args[1], Round(o.X));
        // Drawn at the size of the picture it stands for.
        EXPECT_EQ(drawn[0]->args[3], m.SpriteWidth(o));
        EXPECT_EQ(drawn[0]->args[4], m.SpriteHeight(o));
    }
    EXPECT_TRUE(f.Errors.Reports().empty()) << f.Errors.Reports().front();
}

TEST_F(MeleeDrawTest, TheShieldFlashFadesInThenOutAndTurns) {
    f.DXImageListM.Add("color_shield").SetImage(Surface(16, 16, 0xFFFFFF));
    struct Case {
        int32_t flash;
        int angle, alpha;
    };
    // Up to 10 the intensity is ten times the count, above it 250 less that.
    for (const Case& c : {Case{1, 10, 10}, Case{10, 100, 100}, Case{11, 110, 140}, Case{20, 200, 50}}) {
        SCOPED_TRACE(c.flash);
        P1().ShieldFlash = c.flash;
        Draw();
        const auto shield = Pictures("color_shield");
        ASSERT_EQ(shield.size(), 1u);
        // Around the 10 x 10 sprite: 18 x 18, on the ship's centre.
        EXPECT_EQ(shield[0]->ToString(), "DrawPictureRotatedAdd(color_shield, 0, 100, 300, 18, 18, " +
                                             std::to_string(c.angle) + ", " + std::to_string(c.alpha) + ")");
        EXPECT_GT(Place("Picture", "color_shield"), Place("Picture", "player1ship"));
    }
    P1().ShieldFlash = 0;
    Draw();
    EXPECT_TRUE(Pictures("color_shield").empty());
}

TEST_F(MeleeDrawTest, TheOverlayAndTheFlashShowOverACloakedShip) {
    TMelee& m = Battle();
    f.DXImageListM.Add("color_shield").SetImage(Surface(16, 16, 0xFFFFFF));
    f.DXImageListM.Add("green_shield").SetImage(Surface(16, 16, 0x00FF00));
    P2().OverlayImage = "green_shield";
    P2().OverlayOpacity = 120;
    P2().Heading = 64.4;
    P2().ShieldFlash = 5;
    P2().Cloaked = true;
    P2().StealthKind = 1;
    m.TwoHumans = true;
    Draw();
    EXPECT_TRUE(Pictures("player2ship").empty());
    // The larger side of the 10 x 8 sprite, and the ship's heading.
    EXPECT_EQ(Pictures("green_shield").at(0)->ToString(),
              "DrawPictureRotatedAdd(green_shield, 0, 700, 300, 18, 18, 64, 120)");
    EXPECT_EQ(Pictures("color_shield").size(), 1u);
    P2().OverlayOpacity = 0;
    Draw();
    EXPECT_TRUE(Pictures("green_shield").empty());
}

// What the view names but the list does not hold is reported once and left out; the rest of the frame
// is drawn, every frame.
TEST_F(MeleeDrawTest, APictureThatIsNotLoadedIsReportedOnceAndLeftOut) {
    TMelee& m = Battle();
    P1().ShieldFlash = 3;
    P2().OverlayImage = "no_overlay";
    P2().OverlayOpacity = 200;
    m.LeftSubject = &P1();
    m.RightSubject = &P2();
    for (int frame = 0; frame < 3; ++frame) {
        Draw();
        EXPECT_EQ(Pictures("player1ship").size(), 1u);
        EXPECT_EQ(Calls("TextOut", "Damage").size(), 2u) << "both panels";
    }
    EXPECT_EQ(f.Errors.Reports(),
              (std::vector<std::string>{"Image 'color_shield' not found", "Image 'no_overlay' not found"}));
}

} // namespace
} // namespace zt::test
