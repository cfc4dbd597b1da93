#pragma once

// A battle for the pilot tests: the small battle of WeaponFixture whose first flagship is flown by the
// computer on fake weapons, the second flagship its target. The fakes answer WantsToFire as a test says,
// carry the flags it sets and write every Fire and WantsToFire call, in order, to one log.

#include "game/combat/ai.h"
#include "tests/combat/WeaponFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zt::test {

class FakeWeapon : public TWeapon {
public:
    FakeWeapon(TMelee& melee, TGameObject& ship, std::string name, std::vector<std::string>& log)
        : TWeapon(melee, ship, "fake", "EMPTY"), Name(std::move(name)), log_(log) {}

    void Fire(uint8_t Mode) override {
        log_.push_back(Name + ".Fire(" + std::to_string(Mode) + ")");
        if (Switches != nullptr) {
            *Switches = !*Switches;
        }
        if (OnFire) {
            OnFire();
        }
    }
    bool WantsToFire(TGameObject* Target, double Bearing, double Distance) override {
        log_.push_back(Name + ".Wants");
        AskedTarget = Target;
        AskedBearing = Bearing;
        AskedDistance = Distance;
        return Wants;
    }
    bool IsEnergyDrainer() const override { return Drainer; }

    // A range of LifeSpan x ProjectileSpeed pixels at zoom 1.
    void Range(int32_t pixels) {
        LifeSpan = 1;
        ProjectileSpeed = pixels;
    }

    std::string Name;
    bool Wants = false;
    bool Drainer = false;
    bool* Switches = nullptr;     // a flag of the ship each Fire inverts (a cloak, a shield)
    std::function<void()> OnFire; // anything else a shot does
    TGameObject* AskedTarget = nullptr;
    double AskedBearing = -1;
    double AskedDistance = -1;

private:
    std::vector<std::string>& log_;
};

class PilotFixture : public WeaponFixture {
protected:
    // The pilot's ship at (100, 300) and its target 200 to the east at rest; both flagships.
    void SetUp() override {
        WeaponFixture::SetUp();
        TGameObject& me = Me();
        me.ComputerPiloted = true;
        me.FrameCount = me.SpawnDelay; // warmed up
        me.X = 100;
        me.Y = 300;
        me.VX = 0;
        me.VY = 0;
        me.TurnRate = 0;
        me.ThrustPower = 1;
        me.MaxEnergy = 0;
        me.Energy = 0;
        me.MaxStructure = 100;
        me.Structure = 100;
        Gun = &Fake(me, "gun", 1);
        Dev = &Fake(me, "dev", 2);
        Him().X = 300;
        Him().Y = 300;
        Him().VX = 0;
        Him().VY = 0;
    }

    TGameObject& Me() { return P1(); }
    TGameObject& Him() { return P2(); }
    int32_t MeIndex() { return Index(Me()); }

    FakeWeapon& Fake(TGameObject& ship, const std::string& name, int slot) {
        auto weapon = std::make_unique<FakeWeapon>(Battle(), ship, name, Log);
        FakeWeapon& ref = *weapon;
        (slot == 1 ? ship.Weapon1 : ship.Weapon2) = std::move(weapon);
        return ref;
    }

    // The heading in heading units that points along Degrees.
    static double Facing(double Degrees) { return Degrees / DegreesPerUnit; }

    // A planet with the 10 x 10 picture of the flagship at (x, y).
    TGameObject& Planet(double x = 400, double y = 300) {
        TGameObject& planet = Add("planet", Kind::Planet, x, y);
        return planet;
    }

    void Fly(PilotRoutine pilot) { pilot(Battle(), MeIndex()); }

    std::vector<std::string> Log;
    FakeWeapon* Gun = nullptr; // Weapon1
    FakeWeapon* Dev = nullptr; // Weapon2
};

} // namespace zt::test
