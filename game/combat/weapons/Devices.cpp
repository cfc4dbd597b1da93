// The devices that change how the ship is seen, where it is and what shields it: the disguises, the
// jump, the timed and the toggled shield, and the booster.

#include "game/combat/weapons/Devices.h"

#include "common/Numbers.h"
#include "common/Rng.h"
#include "game/combat/weapons/HitRules.h"
#include "game/combat/ztMelee.h"
#include "game/combat/ztMeleeObject.h"
#include "game/core/GameParts.h"

#include <memory>

namespace zt {

namespace {

constexpr int32_t FadeSteps = 20; // a disguise changes over 20 steps, its picture at the 10th
constexpr int32_t PictureStep = 10;
constexpr int32_t JumpEnd = 21; // the jump fades out to step 11, in to step 21
constexpr int32_t JumpStep = 11;
constexpr int32_t FadeBy = 25;   // opacity per step
constexpr int32_t OverlayBy = 6; // the green shield's overlay per step
constexpr int32_t OverlayRaised = 120;
constexpr int32_t ShieldSteps = 20;
constexpr int32_t ArenaWidth = 800; // the jump lands on the first screen, whatever the zoom
constexpr int32_t ArenaHeight = 600;
constexpr int32_t FreeSpeed = 2; // frames without the speed limit per paid booster frame
constexpr uint8_t ToggledShieldMode = 1;
constexpr uint8_t AbsorbingShieldMode = 2;

int32_t Faded(int32_t opacity, int32_t by) {
    return SaturateToInt32(int64_t{opacity} + by);
}

} // namespace

TAsteroidMask::TAsteroidMask(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey,
                             const std::string& WeaponName)
    : TWeapon(Melee, Ship, ShipKey, WeaponName) {
    ReleaseAction = false;
    HasActiveFrame = true;
    IsStealth = true;
    SavedImage = Ship.ImageName;
    Ship.StealthKind = 0;
    OnActiveFrame = HookOf(&TAsteroidMask::ActiveFrame);
}

void TAsteroidMask::Fire(uint8_t) {
    DisguiseFire(Masking);
}

void TAsteroidMask::ActiveFrame() {
    DisguiseFrame(Masking, SavedImage, "asteroid1");
}

void TAsteroidMask::DisguiseFire(bool& Raising) {
    if (!Reloaded()) {
        return;
    }
    if (Ship.Cloaked) {
        Raising = false; // dropping costs nothing
        Step = 1;
        Melee.PlaySound(HitSound);
        ReloadCounter = 0;
        return;
    }
    if (!PayShot()) {
        return;
    }
    Raising = true;
    Active = true;
    ReloadCounter = 0;
    Step = 1;
    Melee.PlaySound(FireSound);
}

void TAsteroidMask::DisguiseFrame(bool Raising, const std::string& Saved, const std::string& Disguised) {
    // The other weapon waits while the disguise changes or is on; another disguise does not.
    for (TWeapon* w : {Ship.Weapon1.get(), Ship.Weapon2.get()}) {
        if (w != nullptr && !w->IsStealth) {
            w->ReloadCounter = 0;
        }
    }
    if (Step > 0) {
        ++Step;
    }
    if (Step == FadeSteps) {
        Ship.Opacity = 255;
        Step = 0;
        if (!Raising) {
            Ship.Cloaked = false;
            Active = false;
        }
    }
    if (Step == PictureStep) {
        if (Raising) {
            Ship.ImageName = Disguised;
            Ship.Cloaked = true;
        } else {
            Ship.ImageName = Saved;
        }
    }
    if (Step != 0) {
        Ship.Opacity = Faded(Ship.Opacity, Step < PictureStep ? -FadeBy : FadeBy);
    }
}

TStealth::TStealth(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey,
                   const std::string& WeaponName)
    : TAsteroidMask(Melee, Ship, ShipKey, WeaponName) {
    ReleaseAction = false;
    HasActiveFrame = true;
    IsStealth = true;
    SavedImage = Ship.ImageName;
    Ship.StealthKind = 1;
    OnActiveFrame = HookOf(&TStealth::ActiveFrame);
}

void TStealth::Fire(uint8_t) {
    DisguiseFire(Cloaking);
}

void TStealth::ActiveFrame() {
    // The picture it takes is the one the ship shows at step 10, plus the firing picture's ending.
    DisguiseFrame(Cloaking, SavedImage, Ship.ImageName + "_fr");
}

TTeleporter::TTeleporter(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey,
                         const std::string& WeaponName)
    : TWeapon(Melee, Ship, ShipKey, WeaponName) {
    HasActiveFrame = true;
    IsEscapeDevice = true;
    OnActiveFrame = HookOf(&TTeleporter::ActiveFrame);
}

void TTeleporter::Fire(uint8_t) {
    if (!Reloaded() || !PayShot()) {
        return;
    }
    Active = true;
    ReloadCounter = 0;
    Step = 1;
    Melee.PlaySound(FireSound);
}

void TTeleporter::ActiveFrame() {
    if (Step == 0) {
        return;
    }
    ++Step;
    if (Step == JumpEnd) {
        Ship.Opacity = 255;
        Step = 0;
        Active = false;
        return;
    }
    if (Step == JumpStep) {
        // Battle coordinates, not scaled by the zoom.
        Rng& random = Melee.Parts().Random;
        Ship.X = random.Random(ArenaWidth);
        Ship.Y = random.Random(ArenaHeight);
    }
    Ship.Opacity = Faded(Ship.Opacity, Step < JumpStep ? -FadeBy : FadeBy);
}

void TVelorianShield::Fire(uint8_t) {
    if (!Reloaded() || !PayEnergy()) {
        return;
    }
    ReloadCounter = 0;
    Ship.ShieldOn = true;
    Ship.ShieldMode = AbsorbingShieldMode;
    Ship.DeviceFrames = LifeSpan;
    Ship.FiringFrames = LifeSpan;
    Melee.PlaySound(FireSound);
}

bool TVelorianShield::WantsToFire(TGameObject* Target, double, double Distance) {
    const bool shot = Target != nullptr && Target->Kind == Kind::Projectile;
    const bool reach =
        ProjectileReaches(Melee, SaturateToInt32(SaturatingMul(LifeSpan, 2)), ProjectileSpeed, Distance);
    const int32_t r = Melee.Parts().Random.Random(100);
    return shot && reach && r < AIFireChance && !Active;
}

TGoranShield::TGoranShield(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey,
                           const std::string& WeaponName)
    : TWeapon(Melee, Ship, ShipKey, WeaponName) {
    HasActiveFrame = true;
    IsToggledShield = true;
    Ship.OverlayImage = "green_shield";
    OnActiveFrame = HookOf(&TGoranShield::ActiveFrame);
}

void TGoranShield::Fire(uint8_t) {
    if (Ship.ShieldOn) {
        // Lowering costs nothing, and what raising it cost is not returned.
        ShieldUp = false;
        Ship.ShieldOn = false;
        Ship.ShieldMode = 0;
        Ship.OverlayOpacity = OverlayRaised;
        Step = 1;
        Melee.PlaySound(HitSound);
        return;
    }
    if (!PayEnergy()) {
        return;
    }
    Active = true;
    Step = 1;
    ShieldUp = true;
    Ship.ShieldOn = true;
    Ship.ShieldMode = ToggledShieldMode;
    Ship.OverlayOpacity = 0;
    Melee.PlaySound(FireSound);
}

void TGoranShield::ActiveFrame() {
    if (Step > 0) {
        ++Step;
    }
    if (Step == ShieldSteps) {
        Step = 0;
        if (ShieldUp) {
            Ship.OverlayOpacity = OverlayRaised;
        } else {
            Ship.OverlayOpacity = 0;
            Active = false;
        }
    }
    if (Step != 0) {
        Ship.OverlayOpacity = Faded(Ship.OverlayOpacity, ShieldUp ? OverlayBy : -OverlayBy);
    }
}

TBooster::TBooster(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey,
                   const std::string& WeaponName)
    : TWeapon(Melee, Ship, ShipKey, WeaponName) {
    ReleaseAction = true;
    HasActiveFrame = true;
    OnActiveFrame = HookOf(&TBooster::ActiveFrame);
}

void TBooster::Fire(uint8_t Mode) {
    if (Mode == 0 && Active) {
        return;
    }
    if (Mode == 1) {
        Active = false;
        Ship.FreeSpeedFrames = 0;
        return;
    }
    // Only the test of rule E: the frames pay.
    if (EnergyUsage > Ship.Energy || !Reloaded()) {
        return;
    }
    ReloadCounter = 0;
    Active = true;
    Melee.PlaySound(FireSound);
}

bool TBooster::WantsToFire(TGameObject*, double, double) {
    Rng& random = Melee.Parts().Random;
    if (!Active) {
        const int32_t r = random.Random(100);
        return Ship.FlameFrames > 0 && r < AIFireChance;
    }
    if (Ship.FlameFrames <= 0) {
        return true; // no number drawn
    }
    return random.Random(100) < SaturatingMul(AIFireChance, 10);
}

void TBooster::ActiveFrame() {
    if (EnergyUsage > Ship.Energy) {
        Fire(1);
        return;
    }
    Ship.Energy = Ship.Energy - EnergyUsage;
    Ship.FreeSpeedFrames = FreeSpeed;
}

} // namespace zt
