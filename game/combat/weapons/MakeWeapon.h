#pragma once

// The weapon a ship's "WEAPON1" or "WEAPON2" names: the class its section's "Class" keyword selects
// (exact, case counts), or the empty weapon for "EMPTY".

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace zt {

class TGameObject;
class TMelee;
class TWeapon;

using WeaponMaker = std::unique_ptr<TWeapon> (*)(TMelee&, TGameObject&, const std::string& shipKey,
                                                 const std::string& weaponName);

struct WeaponClassRow {
    std::string_view keyword;
    WeaponMaker make; // null while the class is not built
};

// The keyword table in its order.
std::span<const WeaponClassRow> WeaponClasses();

// Always a weapon: a name that is empty or has no section, a keyword that is unknown or whose class is
// not built give the empty weapon, reported once per weapon name in the battle.
std::unique_ptr<TWeapon> MakeWeapon(TMelee& melee, TGameObject& ship, const std::string& shipKey,
                                    const std::string& weaponName);

} // namespace zt
