// The beams frame by frame: the switch, the cost that switches them off, the turret's reach, the forward
// beam's end and victim, the drawing styles, the dual and double beams, the drainer, the chain ray and
// the assimilator; the turret's computer test.

#include "tests/combat/DeviceFixture.h"

#include "game/combat/weapons/Beams.h"

namespace zt::test {
namespace {

class BeamsTest : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        const std::string beam =
            "PrimalDamage=2\nProjectileSpeed=100\nLifeSpan=1\nEnergyUsage=2\nReloadTime=10\n"
            "BeamColor=$00FF00\nFireSound=zap\n";
        Weapons(
            "[LASER]\nClass=BEAM_WEAPON\nBeamType=1\n" + beam + "[GHOST]\nClass=BEAM_WEAPON\nBeamType=0\n" +
            beam + "[TURRET]\nClass=TESLA_TURRET\nTurret=1\nWeaponArc=360\nBeamType=1\nAIFireChance=50\n" +
            beam + "[ASSIM]\nClass=ASSIMILATOR\nBeamType=4\n" + beam + "[DUAL]\nClass=DUAL_BEAM\n" + beam +
            "[DOUBLE]\nClass=DOUBLE_BEAM\n" + beam + "[DRAIN]\nClass=DRAIN_BEAM\n" + beam +
            "[CHAIN]\nClass=CHAIN_RAY\nPrimalDamage=2\nProjectileSpeed=100\nEnergyUsage=1\nFireSound=zap\n");
        Place();
    }

    TGameObject& Rock(const std::string& key, double x, double y, uint8_t side = 0) {
        TGameObject& o = Add(key, Kind::Ship, x, y, side);
        o.Structure = o.MaxStructure = 50;
        o.Crew = o.MaxCrew = 10;
        return o;
    }
};

TEST_F(BeamsTest, EveryBeamClassIsMadeWithItsFlagsAndHook) {
    for (const char* name : {"LASER", "TURRET", "ASSIM", "DUAL", "DOUBLE", "DRAIN", "CHAIN"}) {
        TBeamWeapon& w = Equip<TBeamWeapon>(P1(), name);
        EXPECT_TRUE(w.ReleaseAction) << name;
        EXPECT_TRUE(w.HasActiveFrame) << name;
        EXPECT_NE(w.OnActiveFrame, nullptr) << name;
        EXPECT_EQ(w.IsEnergyDrainer(), std::string(name) == "DRAIN") << name;
    }
}

TEST_F(BeamsTest, TheSwitchOnlyTurnsOffWithModeOneAndOnWhenReloaded) {
    TBeamWeapon& w = Equip<TBeamWeapon>(P1(), "LASER");
    w.Fire(1);
    EXPECT_TRUE(w.Active) << "an idle, reloaded beam goes on whatever the Mode";
    EXPECT_EQ(w.ReloadCounter, 0);
    w.ReloadCounter = 4;
    w.Fire(0);
    EXPECT_TRUE(w.Active);
    EXPECT_EQ(w.ReloadCounter, 4) << "Mode 0 on a live beam does nothing";
    w.Fire(1);
    EXPECT_FALSE(w.Active);
    w.Fire(0);
    EXPECT_FALSE(w.Active) << "not reloaded";
    EXPECT_EQ(w.ReloadCounter, 4);
    w.ReloadCounter = 10;
    w.Fire(0);
    EXPECT_TRUE(w.Active);
    EXPECT_EQ(P1().Energy, 50) << "switching on is free";
}

TEST_F(BeamsTest, AFrameIsPaidOrTheBeamGoesOffWithNothingDoneDrawnOrPlayed) {
    struct Case {
        const char* name;
        bool organic;
        double structure, energy;
        bool pays;
        double structureAfter, energyAfter;
    };
    const Case cases[] = {
        {"energy equal to the cost", false, 100, 2, true, 100, 0},
        {"energy below the cost", false, 100, 1.9, false, 100, 1.9},
        {"organic at a tenth of the maximum plus the cost", true, 12, 0, true, 10, 0},
        {"organic just below", true, 11.9, 0, false, 11.9, 0},
    };
    TGameObject& target = Rock("target", 400, 250);
    for (const Case& c : cases) {
        TGameObject& s = P1();
        s.Organic = c.organic;
        s.MaxStructure = 100;
        s.Structure = c.structure;
        s.Energy = c.energy;
        target.Structure = 50;
        TBeamWeapon& w = Equip<TBeamWeapon>(s, "LASER");
        w.Fire(0);
        Quiet();
        Frame(w);
        EXPECT_EQ(w.Active, c.pays) << c.name;
        EXPECT_EQ(s.Structure, c.structureAfter) << c.name;
        EXPECT_EQ(s.Energy, c.energyAfter) << c.name;
        EXPECT_EQ(target.Structure, c.pays ? 48 : 50) << c.name;
        EXPECT_EQ(Drawn().empty(), !c.pays) << c.name;
        EXPECT_EQ(Played(), c.pays ? std::vector<std::string>{"zap"} : std::vector<std::string>{}) << c.name;
    }
}

TEST_F(BeamsTest, AForwardBeamEndsAtTheFootOnItsNearestObjectAndHitsOnlyThat) {
    TBeamWeapon& w = Equip<TBeamWeapon>(P1(), "LASER");
    w.Fire(0);
    Quiet();
    Frame(w);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"MoveTo(400, 300)", "LineTo(400, 200)"})) << "full reach";
    TGameObject& far = Rock("far", 400, 220);
    TGameObject& near = Rock("near", 403, 250);
    Frame(w);
    EXPECT_EQ(LineEnds(), (std::vector<Point>{{400, 250}}));
    EXPECT_EQ(near.Structure, 48);
    EXPECT_EQ(far.Structure, 50);
}

TEST_F(BeamsTest, ATurretReachesItsTargetAtRThroughAnythingAndStopsShortBeyond) {
    TBeamWeapon& w = Equip<TBeamWeapon>(P1(), "TURRET");
    TGameObject& between = Rock("between", 450, 300);
    TGameObject& enemy = P2();
    enemy.Y = 300;
    enemy.Structure = 50;
    w.Fire(0);
    struct Case {
        double x;
        Point end;
        double structure;
    };
    for (const Case& c : {Case{501, {500, 300}, 50}, Case{500, {500, 300}, 48}}) {
        enemy.X = c.x;
        Quiet();
        Frame(w);
        EXPECT_EQ(LineEnds(), (std::vector<Point>{c.end})) << c.x;
        EXPECT_EQ(enemy.Structure, c.structure) << c.x;
        EXPECT_EQ(between.Structure, 50) << c.x;
    }
}

TEST_F(BeamsTest, AnInvisibleBeamStillPaysDamagesAndPlays) {
    TGameObject& target = Rock("target", 400, 250);
    TBeamWeapon& w = Equip<TBeamWeapon>(P1(), "GHOST");
    w.Fire(0);
    Quiet();
    Frame(w);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(target.Structure, 48);
    EXPECT_EQ(P1().Energy, 48);
    EXPECT_EQ(Played(), std::vector<std::string>{"zap"});
}

TEST_F(BeamsTest, TheStylesDrawGlowAndLightningAtTheZoom) {
    TBeamWeapon& w = Equip<TBeamWeapon>(P1(), "LASER");
    w.Fire(0);
    Battle().Zoom = 3;
    Quiet();
    Frame(w);
    std::vector<int> widths;
    for (const CanvasCall& c : f.Canvas.Calls()) {
        if (c.op == "LineTo") {
            widths.push_back(c.pen.width);
        }
    }
    EXPECT_EQ(widths, (std::vector<int>{15, 9, 3, 1})) << "style 3 at the close zoom";
    for (uint8_t type : {2, 3, 4}) {
        w.BeamType = type;
        Quiet();
        Frame(w);
        EXPECT_GT(LineEnds().size(), 9u) << int{type};
    }
}

TEST_F(BeamsTest, AnObjectOnBothDualBeamsIsHitTwiceAndTwoObjectsOnceEach) {
    TDualBeam& w = Equip<TDualBeam>(P1(), "DUAL");
    w.Fire(0);
    TGameObject& both = Rock("both", 400, 250);
    Quiet();
    Frame(w);
    EXPECT_EQ(both.Structure, 46);
    const std::vector<std::string> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0], "MoveTo(395, 300)") << "the emitters half the ship's width to either side";
    EXPECT_EQ(drawn[2], "MoveTo(405, 300)");
    both.X = 600;
    TGameObject& left = Rock("left", 393, 260);
    TGameObject& right = Rock("right", 407, 260);
    Frame(w);
    EXPECT_EQ(left.Structure, 48);
    EXPECT_EQ(right.Structure, 48);
    EXPECT_EQ(both.Structure, 46);
}

TEST_F(BeamsTest, TheDoubleBeamsRunParallelTwoPixelsAside) {
    TDoubleBeam& w = Equip<TDoubleBeam>(P1(), "DOUBLE");
    w.Fire(0);
    Quiet();
    Frame(w);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"MoveTo(398, 300)", "LineTo(398, 200)", "MoveTo(402, 300)",
                                                 "LineTo(402, 200)"}));
    TGameObject& target = Rock("target", 398, 240);
    Frame(w);
    EXPECT_EQ(target.Structure, 46) << "on both";
}

TEST_F(BeamsTest, TheDrainerTakesFromEveryShipInReachButTheLastUnit) {
    TEnergyDrainer& w = Equip<TEnergyDrainer>(P1(), "DRAIN");
    TGameObject& s = P1();
    s.Energy = 0;
    s.MaxEnergy = 1;
    TGameObject& friendly = Rock("friend", 450, 300, 1);
    friendly.Energy = 5;
    friendly.Cloaked = true;
    TGameObject& low = Rock("low", 400, 200, 2);
    low.Energy = 1;
    TGameObject& out = Rock("out", 400, 199, 2);
    out.Energy = 5;
    w.Fire(0);
    Quiet();
    Frame(w);
    EXPECT_EQ(friendly.Energy, 4) << "friends and cloaked ships too";
    EXPECT_EQ(low.Energy, 1);
    EXPECT_EQ(out.Energy, 5);
    EXPECT_EQ(s.Energy, 1) << "up to its maximum";
    const std::vector<Point> ends = LineEnds();
    EXPECT_TRUE(Has(ends, {450, 300}));
    EXPECT_TRUE(Has(ends, {400, 200})) << "linked though nothing was taken";
    EXPECT_FALSE(Has(ends, {400, 199}));
    EXPECT_EQ(Played(), std::vector<std::string>{"zap"}) << "once";
    friendly.X = low.X = 700;
    Frame(w);
    EXPECT_TRUE(Played().empty()) << "nobody in reach";
    EXPECT_TRUE(w.Active) << "it never switches itself off";
}

TEST_F(BeamsTest, TheChainLinksFromLinkToLinkTheLaterOfTwoEqualFirst) {
    TChainBeam& w = Equip<TChainBeam>(P1(), "CHAIN");
    const int32_t s = Index(P1());
    Rock("above", 400, 250);
    Rock("below", 400, 350);
    Rock("further", 400, 450); // 150 from the ship, 100 from the last link
    Add("rock", Kind::Asteroid, 420, 300);
    std::vector<int32_t> chain{s};
    w.FindNextLink(P1(), chain);
    // "above" lies 200 from the last link.
    EXPECT_EQ(chain, (std::vector<int32_t>{s, Index(*Battle().Objects.Find("below")),
                                           Index(*Battle().Objects.Find("further"))}))
        << "every link at most R + 1 from the last, asteroids never";
}

TEST_F(BeamsTest, AChainPaysPerLinkWhileItCanAndExpiresWeakShots) {
    TChainBeam& w = Equip<TChainBeam>(P1(), "CHAIN");
    TGameObject& ship = P1();
    w.Fire(0);
    TGameObject& edge = Rock("edge", 400, 199); // R + 1: still a link
    Quiet();
    ship.Energy = 2;
    Frame(w);
    EXPECT_EQ(edge.Structure, 48);
    EXPECT_EQ(ship.Energy, 1);
    EXPECT_EQ(Played(), std::vector<std::string>{"zap"});
    Frame(w);
    EXPECT_EQ(edge.Structure, 48) << "energy 1 is below the cost + 1";
    EXPECT_EQ(Played(), std::vector<std::string>{"zap"}) << "played though no link was paid";

    edge.Y = 198;
    ship.Energy = 50;
    Quiet();
    Frame(w);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(ship.Energy, 50) << "nothing within R + 1 costs nothing";
    EXPECT_TRUE(w.Active);

    edge.X = 700;
    TGameObject& shot = Add("shot", Kind::Projectile, 400, 260);
    shot.Structure = 1;
    shot.Lifetime = 50;
    Frame(w);
    EXPECT_EQ(shot.FrameCount, 50);
    EXPECT_EQ(ship.Energy, 49);
    Battle().Update();
    EXPECT_EQ(Battle().Objects.Find("shot"), nullptr) << "it expired at the next step";
}

TEST_F(BeamsTest, TheAssimilatorTurnsACrewmanOfAnotherSideWhenItsNumberComesUp) {
    TAssimilatorBeam& w = Equip<TAssimilatorBeam>(P1(), "ASSIM");
    w.PrimalDamage = 10;
    w.Fire(0);
    TGameObject& target = Rock("target", 400, 250, 2);
    struct Case {
        int32_t draw;
        uint8_t side;
        double crew;
        int32_t boarders;
    };
    for (const Case& c : {Case{9, 2, 9, 1}, Case{10, 2, 10, 0}, Case{0, 1, 10, 0}, Case{0, 0, 9, 1}}) {
        target.Crew = 10;
        target.Boarders = 0;
        target.Side = c.side;
        NextDraws({{100, c.draw}});
        Rng probe = Probe();
        probe.Random(100);
        Quiet();
        Frame(w);
        EXPECT_EQ(target.Crew, c.crew) << c.draw << " " << int{c.side};
        EXPECT_EQ(target.Boarders, c.boarders) << c.draw << " " << int{c.side};
        EXPECT_EQ(target.Structure, 50) << "no damage";
        // The scattered lightning draws after the conversion's number.
        const int32_t firstScatter = probe.Random(32);
        const std::vector<Point> ends = LineEnds();
        ASSERT_FALSE(ends.empty());
        EXPECT_EQ(ends.back().x, 400 + firstScatter - 16);
    }
}

TEST_F(BeamsTest, TheTeslaTurretWantsAShipInReachWithOneNumberPerCall) {
    TTeslaTurret& w = Equip<TTeslaTurret>(P1(), "TURRET");
    TGameObject& ship = Rock("ship", 400, 250, 2);
    TGameObject& shot = Add("shot", Kind::Projectile, 400, 250, 2);
    struct Case {
        TGameObject* target;
        double distance;
        int32_t draw;
        bool wants;
    };
    const Case cases[] = {
        {&ship, 100, 49, true}, {&ship, 100, 50, false}, {&ship, 101, 0, false}, {&shot, 50, 0, false}};
    for (const Case& c : cases) {
        NextDraws({{100, c.draw}, {100, 77}});
        EXPECT_EQ(w.WantsToFire(c.target, 0, c.distance), c.wants) << c.distance << " " << c.draw;
        EXPECT_EQ(f.Random.Random(100), 77) << "exactly one number drawn";
    }
}

} // namespace
} // namespace zt::test
