#include "game/combat/weapons/MakeWeapon.h"

#include "common/IniFile.h"
#include "game/combat/weapons/Beams.h"
#include "game/combat/weapons/Devices.h"
#include "game/combat/weapons/Launchers.h"
#include "game/combat/weapons/Mines.h"
#include "game/combat/weapons/NoWeapon.h"
#include "game/combat/weapons/Projectiles.h"
#include "game/combat/weapons/Rings.h"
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
    {"BEAM_WEAPON", &Make<TBeamWeapon>},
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
    {"DUAL_BEAM", &Make<TDualBeam>},
    {"DOUBLE_BEAM", &Make<TDoubleBeam>},
    {"MINE", &Make<TMine>},
    {"GRAV_MINE", &Make<TGravMine>},
    {"PLASMA_MINE", &Make<TPlasmaMine>},
    {"GRAVITON_MINE", &Make<TGravMine>},
    {"MULTI_BIRST", &Make<TMultiBirst>},
    {"MULTI_BIRST_AFT", &Make<TMultiBirstAft>},
    {"ASSIMILATOR", &Make<TAssimilatorBeam>},
    {"CHAIN_RAY", &Make<TChainBeam>},
    {"DRAIN_BEAM", &Make<TEnergyDrainer>},
    {"MIMIC", &Make<TAsteroidMask>},
    {"TELEPORTER", &Make<TTeleporter>},
    {"BOOSTER", &Make<TBooster>},
    {"GREEN_SHIELD", &Make<TGoranShield>},
    {"SHOCKWAVE", &Make<TShockGen>},
    {"MIRROR", &Make<TMirrorField>},
    {"IONIC_WAVE", &Make<TIonicWave>},
    {"RAGE", &Make<TRageDevice>},
    {"REPULSER", &Make<TRepulser>},
    {"REVIVER", &Make<TReviver>},
    {"REPAIR", &Make<TAutoRepair>},
    {"RECYCLE", &Make<TFleshRecycler>},
    {"STOPER", &Make<THandBreak>},
    {"RELEASE", &Make<TReleaseDrones>},
    {"SHUTTLE", &Make<TGoranShuttle>},
    {"CLOAK", &Make<TStealth>},
    {"TRANSPORTER", &Make<TTransport>},
    {"VELOR_SHIELD", &Make<TVelorianShield>},
    {"TESLA_TURRET", &Make<TTeslaTurret>},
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
