#pragma once

// A battle for the beam and device tests: the weapon fixture with the first flagship moved to (400, 300),
// heading up (its forward beam runs toward smaller y), with energy 50 of 50; the second flagship parked
// in the bottom-right corner, out of every reach. Weapons are made through the class table.

#include "game/combat/weapons/MakeWeapon.h"
#include "tests/combat/WeaponFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace zt::test {

class DeviceFixture : public WeaponFixture {
protected:
    // After Weapons(): places the flagships.
    void Place() {
        Battle().Lock1 = Battle().Lock2 = false;
        TGameObject& s = P1();
        s.X = 400;
        s.Y = 300;
        s.Heading = 0;
        s.VX = s.VY = 0;
        s.Energy = s.MaxEnergy = 50;
        s.EnergyRegen = 0;
        TGameObject& e = P2();
        e.X = 780;
        e.Y = 580;
        e.VX = e.VY = 0;
    }

    // The weapon of section name's class for the ship, in its first or second slot.
    template <typename T = TWeapon> T& Equip(TGameObject& ship, const std::string& name, int slot = 1) {
        std::unique_ptr<TWeapon> w = MakeWeapon(Battle(), ship, Battle().Objects.Key(Index(ship)), name);
        T* typed = dynamic_cast<T*>(w.get());
        EXPECT_NE(typed, nullptr) << name << " is of another class";
        (slot == 1 ? ship.Weapon1 : ship.Weapon2) = std::move(w);
        return *typed;
    }

    // The hook as the drawing pass calls it: only while the weapon is on.
    static void Frame(TWeapon& w, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            w.ActiveFrame();
        }
    }

    // The drawing calls since the last call, as text, and the end points of the lines among them.
    std::vector<std::string> Drawn() {
        std::vector<std::string> calls;
        for (const CanvasCall& c : f.Canvas.Calls()) {
            calls.push_back(c.ToString());
        }
        f.Canvas.Clear();
        return calls;
    }
    std::vector<Point> LineEnds() {
        std::vector<Point> ends;
        for (const CanvasCall& c : f.Canvas.Calls()) {
            if (c.op == "LineTo") {
                ends.push_back({c.args.at(0), c.args.at(1)});
            }
        }
        f.Canvas.Clear();
        return ends;
    }
    static bool Has(const std::vector<Point>& points, Point p) {
        for (const Point& q : points) {
            if (q.x == p.x && q.y == p.y) {
                return true;
            }
        }
        return false;
    }
    // Forgets what was drawn and played so far.
    void Quiet() {
        f.Canvas.Clear();
        Played();
    }
};

} // namespace zt::test
