#pragma once

// The weapon battle of WeaponFixture with weapons made by the keyword table, as a ship gets them.

#include "game/combat/weapons/MakeWeapon.h"
#include "tests/combat/WeaponFixture.h"

#include <cmath>
#include <string>

namespace zt::test {

class ClassFixture : public WeaponFixture {
protected:
    // The weapon the section's "Class" selects, in the ship's first or second slot.
    TWeapon& Equip(TGameObject& ship, const std::string& name, int slot = 1) {
        const std::string& key = Battle().Objects.Key(Index(ship));
        auto weapon = MakeWeapon(Battle(), ship, key, name);
        TWeapon& ref = *weapon;
        (slot == 1 ? ship.Weapon1 : ship.Weapon2) = std::move(weapon);
        return ref;
    }

    static double Speed(const TGameObject& o) { return std::hypot(o.VX, o.VY); }

    // Every projectile of w removed.
    void ClearShots(const TWeapon& w) {
        for (TGameObject* shot : Shots(w)) {
            Battle().RemoveObject(Index(*shot));
        }
    }
};

} // namespace zt::test
