#include "game/combat/weapons/Weapon.h"

#include "common/ColorNames.h"
#include "common/IniFile.h"
#include "game/combat/ztMelee.h"
#include "game/combat/ztMeleeObject.h"
#include "game/core/GameFolder.h"
#include "game/core/GameParts.h"

namespace zt {

std::string WeaponFileName(const TMelee& melee, const TGameObject& ship) {
    return melee.Parts().Folder.DataDir + ship.Prefix + "weapons.kvl";
}

TWeapon::TWeapon(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey, const std::string& WeaponName)
    : Melee(Melee), ShipKey(ShipKey), ShipTag(ShipKey), Ship(Ship), Side(Ship.Side) {
    const IniFile& file = Melee.DataFile(WeaponFileName(Melee, Ship));
    const std::string& s = WeaponName;
    // The keys in this order (a colour that cannot be read stops the reading there).
    AIDriven = file.ReadBool(s, "AIDriven", false);
    TurnRate = file.ReadFloat(s, "TurnRate", 0);
    Thrusters = file.ReadInteger(s, "Thrusters", 0);
    BurnSeq = file.ReadInteger(s, "BurnSeq", 0);
    PrimalDamage = file.ReadInteger(s, "PrimalDamage", 0);
    SecondDamage = file.ReadInteger(s, "SecondDamage", 0);
    ProjectileSpeed = file.ReadInteger(s, "ProjectileSpeed", 0);
    LifeSpan = file.ReadInteger(s, "LifeSpan", 0);
    EnergyUsage = file.ReadInteger(s, "EnergyUsage", 0);
    Activation = file.ReadInteger(s, "Activation", 0);
    ReloadTime = file.ReadInteger(s, "ReloadTime", 0);
    ReloadCounter = ReloadTime; // the first shot is ready at once
    WeaponArc = file.ReadInteger(s, "WeaponArc", 0);
    AIFireChance = file.ReadInteger(s, "AIFireChance", 0);
    HitPoints = file.ReadInteger(s, "HitPoints", 0);
    AIInterest = file.ReadInteger(s, "AIInterest", 0);
    CreateShockwave = file.ReadBool(s, "CreateShockwave", false);
    DefaultOpacity = file.ReadInteger(s, "DefaultOpacity", 255);
    GravityAff = file.ReadBool(s, "GravityAff", true);
    BeamType = static_cast<uint8_t>(file.ReadInteger(s, "BeamType", 0));
    BeamColor = StringToColor(file.ReadString(s, "BeamColor", "clRed"));
    Degrading = file.ReadBool(s, "Degrading", false);
    Vampiric = file.ReadBool(s, "Vampiric", false);
    EnergyDrain = file.ReadBool(s, "EnergyDrain", false);
    Impulse = file.ReadBool(s, "Impulse", false);
    AttackFriendly = file.ReadBool(s, "AttackFriendly", true);
    DamagingWeapon = file.ReadBool(s, "DamagingWeapon", true);
    WeaponDir = file.ReadInteger(s, "WeaponDir", 0);
    TrailColor = StringToColor(file.ReadString(s, "TrailColor", "clRed"));
    FireSound = file.ReadString(s, "FireSound", "");
    HitSound = file.ReadString(s, "HitSound", "");
    ImageName = file.ReadString(s, "ImageName", "");
    AnimBase = ImageName;
    ExplName = file.ReadString(s, "ExplName", "");
    FireImageCounter = file.ReadInteger(s, "FireImageCounter", 0);
    AnimationFrames = file.ReadInteger(s, "AnimationFrames", 0);
    ContinuesWeapon = file.ReadBool(s, "ContinuesWeapon", true);
    Beacon = file.ReadBool(s, "Beacon", false);
    Turret = file.ReadBool(s, "Turret", false);
    MaxCycles = file.ReadInteger(s, "MaxCycles", 0);
    CycleSpeed = file.ReadInteger(s, "CycleSpeed", 1);
    RotAngle = file.ReadInteger(s, "RotAngle", 0);
    Animated = file.ReadBool(s, "Animated", false);
    Rotating = file.ReadBool(s, "Rotating", false);
    DetOnTarg = file.ReadBool(s, "DetOnTarg", false);
    RemoteDetonation = file.ReadBool(s, "RemoteDetonation", false);
    Randomizer = file.ReadInteger(s, "Randomizer", 0);
    TransportType = static_cast<uint8_t>(file.ReadInteger(s, "TransportType", 0));
    if (RemoteDetonation) {
        ReleaseAction = true;
    }
    // An exploding shot asks for one more picture name every frame.
    if (AnimationFrames > MaxAnimationFrames) {
        Melee.ReportOnce("frames:" + WeaponFileName(Melee, Ship) + ":" + WeaponName,
                         "AnimationFrames=" + std::to_string(AnimationFrames) + " of weapon '" + WeaponName +
                             "' in " + WeaponFileName(Melee, Ship) + " is cut to " +
                             std::to_string(MaxAnimationFrames));
        AnimationFrames = MaxAnimationFrames;
    }
}

TWeapon::~TWeapon() = default;

void TWeapon::ActiveFrame() {
    if (HasActiveFrame && Active && OnActiveFrame != nullptr) {
        (this->*OnActiveFrame)();
    }
}

} // namespace zt
