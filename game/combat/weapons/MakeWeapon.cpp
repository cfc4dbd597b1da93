#include "game/combat/weapons/MakeWeapon.h"

#include "common/IniFile.h"
#include "game/combat/weapons/Launchers.h"
#include "game/combat/weapons/Mines.h"
#include "game/combat/weapons/NoWeapon.h"
#include "game/combat/weapons/Projectiles.h"
#include "game/combat/ztMelee.h"
#include "game/combat/ztMeleeObject.h"

namespace zt {

namespace {

template <typename T>
std::unique_ptr<TWeapon> Make(TMelee& melee, TGameObject& ship, const std::string& shipKey,
                              const std::string& weaponName) {
    return std::make_unique<T>(melee, ship, shipKey, weaponName);
}

// Each class adds its maker here when it is built.
constexpr WeaponClassRow Classes[] = {
    {"BEAM_WEAPON", nullptr},
    {"GENERIC_WEAPON", &Make<TWeapon>},
    {"DOUBLE_GUN", &Make<TDoubleGun>},
    {"GENERIC_DOUBLE", &Make<TGenericDouble>},
    {"FIGHTER", &Make<TFighter>},
    {"INHIBITOR_MISSILE", &Make<TInhibitorMissile>},
    {"DISABLER", &Make<TDisabler>},
    {"DEENERGIZER", &Make<TDeenergizer>},
    {"SALVO", &Make<TMultiMissile>},
    {"MULTI_PLASMA_NEEDLES", &Make<TMultiPlasmaNeedles>},
    {"3WAY_PLASMA_NEEDLES", &Make<T3WayPlasmaNeedles>},
    {"DUAL_BEAM", nullptr},
    {"DOUBLE_BEAM", nullptr},
    {"MINE", &Make<TMine>},
    {"GRAV_MINE", &Make<TGravMine>},
    {"PLASMA_MINE", &Make<TPlasmaMine>},
    {"GRAVITON_MINE", &Make<TGravMine>},
    {"MULTI_BIRST", &Make<TMultiBirst>},
    {"MULTI_BIRST_AFT", &Make<TMultiBirstAft>},
    {"ASSIMILATOR", nullptr},
    {"CHAIN_RAY", nullptr},
    {"DRAIN_BEAM", nullptr},
    {"MIMIC", nullptr},
    {"TELEPORTER", nullptr},
    {"BOOSTER", nullptr},
    {"GREEN_SHIELD", nullptr},
    {"SHOCKWAVE", nullptr},
    {"MIRROR", nullptr},
    {"IONIC_WAVE", nullptr},
    {"RAGE", nullptr},
    {"REPULSER", nullptr},
    {"REVIVER", nullptr},
    {"REPAIR", nullptr},
    {"RECYCLE", nullptr},
    {"STOPER", nullptr},
    {"RELEASE", &Make<TReleaseDrones>},
    {"SHUTTLE", &Make<TGoranShuttle>},
    {"CLOAK", nullptr},
    {"TRANSPORTER", nullptr},
    {"VELOR_SHIELD", nullptr},
    {"TESLA_TURRET", nullptr},
};

} // namespace

std::span<const WeaponClassRow> WeaponClasses() {
    return Classes;
}

std::unique_ptr<TWeapon> MakeWeapon(TMelee& melee, TGameObject& ship, const std::string& shipKey,
                                    const std::string& weaponName) {
    if (weaponName == EmptyWeaponName) {
        return std::make_unique<TNoWeapon>(melee, ship, shipKey);
    }
    const std::string fileName = WeaponFileName(melee, ship);
    const IniFile& file = melee.DataFile(fileName);
    const std::string keyword = file.ReadString(weaponName, "Class", "");
    const WeaponClassRow* row = nullptr;
    for (const WeaponClassRow& r : Classes) {
        if (keyword == r.keyword) {
            row = &r;
        }
    }
    if (row != nullptr && row->make != nullptr) {
        return row->make(melee, ship, shipKey, weaponName);
    }
    std::string why;
    if (weaponName.empty() || !file.SectionExists(weaponName)) {
        why = "Weapon '" + weaponName + "' not found in " + fileName;
    } else if (row == nullptr) {
        why = "Weapon '" + weaponName + "' has an unknown class '" + keyword + "'";
    } else {
        why = "Weapon '" + weaponName + "' is of class '" + keyword + "', which is not available";
    }
    melee.ReportOnce("weapon:" + weaponName, why);
    return std::make_unique<TNoWeapon>(melee, ship, shipKey);
}

} // namespace zt
