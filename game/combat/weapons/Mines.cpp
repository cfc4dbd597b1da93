// The mines laid, their pictures and spin, their hit and the computer's tests for laying them.

#include "game/combat/weapons/Mines.h"

#include "common/Numbers.h"
#include "common/Rng.h"
#include "game/combat/weapons/HitRules.h"
#include "game/combat/weapons/HitSteps.h"
#include "game/combat/ztMelee.h"
#include "game/combat/ztMeleeObject.h"
#include "game/core/GameParts.h"

#include <string>

namespace zt {

namespace {

// The frame number is the picture name's one last character.
constexpr int32_t MostMinePictures = 9;
constexpr double HalfTurn = 127.5; // heading units
constexpr double FullTurn = 255;
constexpr int32_t FullSpin = 360; // degrees
constexpr int32_t FreshOpacity = 230;
constexpr double FadePerCent = 2.3;

} // namespace

double BehindHeading(const TGameObject& Ship) {
    double a = Ship.Heading - HalfTurn;
    if (a < 0) {
        a = a + FullTurn;
    }
    return a;
}

TMine::TMine(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey, const std::string& WeaponName)
    : TMine(Melee, Ship, ShipKey, WeaponName, true) {}

TMine::TMine(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey, const std::string& WeaponName,
             bool NumberedPictures)
    : TWeapon(Melee, Ship, ShipKey, WeaponName) {
    // From frame 10 on two digits would replace the one cut: every frame a longer name, none loaded.
    if (NumberedPictures && MaxCycles > MostMinePictures) {
        const std::string file = WeaponFileName(Melee, Ship);
        Melee.ReportOnce("cycles:" + file + ":" + WeaponName,
                         "MaxCycles=" + std::to_string(MaxCycles) + " of mine '" + WeaponName + "' in " +
                             file + " counts as " + std::to_string(MostMinePictures) +
                             ": its pictures end in one digit");
        MaxCycles = MostMinePictures;
    }
}

void TMine::Fire(uint8_t) {
    Lay(Round(BehindHeading(Ship)), false);
}

void TMine::Lay(int32_t Heading, bool Pulls) {
    if (!Reloaded() || !RoomFor(1) || !PayShot()) {
        return;
    }
    ReloadCounter = 0;
    // Its own speed only: a mine does not take the ship's velocity.
    TGameObject& mine =
        AddProjectile(Round(Ship.X), Round(Ship.Y), Heading, PlainSpeed(), LifeSpan, NoTrailColor);
    if (Pulls) {
        mine.GravityForce = SecondDamage;
    }
    Melee.PlaySound(FireSound);
}

bool TMine::ArcReachAndChance(double Bearing, double Distance) {
    const bool inArc =
        InFiringArc(Round(Ship.Heading * DegreesPerUnit), Round(Bearing), WeaponArc, WeaponDir);
    const bool reach = ProjectileReaches(Melee, LifeSpan, ProjectileSpeed, Distance);
    const int32_t r = Melee.Parts().Random.Random(100); // drawn whatever the tests say
    return inArc && reach && r < AIFireChance && !Active;
}

// There is no turret exception.
bool TMine::WantsToFire(TGameObject* Target, double Bearing, double Distance) {
    const bool chance = ArcReachAndChance(Bearing, Distance);
    return chance && Target != nullptr && Target->Kind == Kind::Projectile;
}

void TMine::ProjectileHit(TGameObject& Projectile, TGameObject* Target) {
    TGameObject& p = Projectile;
    TGameObject* t = Target;
    if (FriendPasses(*this, t) || DuelSparesProjectile(p, t)) {
        return;
    }
    DamageTarget(&p, t, *this);
    if (Impulse) {
        ApplyImpulse(p, t, *this, 1);
    }
    if (!p.Expired) {
        BeginExplosion(p, false, t != nullptr);
        if (t == nullptr) {
            // Whatever DetOnTarg says.
            p.RemoveNow = true;
            Active = false;
            return;
        }
    }
    ExplosionStep(p, false);
}

void TMine::ProjectileFrame(TGameObject& Projectile) {
    TGameObject& p = Projectile;
    if (p.Expired) {
        return;
    }
    // One step shared by all mines of the weapon.
    Step = Step >= MaxCycles ? 1 : Step + 1;
    // A name without a last character stays empty.
    if (!p.ImageName.empty()) {
        p.ImageName.pop_back();
        p.ImageName += std::to_string(Step);
    }
}

TPlasmaMine::TPlasmaMine(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey,
                         const std::string& WeaponName)
    : TMine(Melee, Ship, ShipKey, WeaponName, false) {
    // Without a hook and never Active: neither flag takes effect.
    ReleaseAction = true;
    HasActiveFrame = true;
}

void TPlasmaMine::Fire(uint8_t) {
    Lay(WeaponDir == 0 ? Round(Ship.Heading) : Round(BehindHeading(Ship)), true);
}

void TPlasmaMine::ProjectileFrame(TGameObject& Projectile) {
    TGameObject& p = Projectile;
    if (p.Expired) {
        return;
    }
    // Step is the spin angle in degrees.
    const int64_t spin = int64_t{Step} + CycleSpeed;
    Step = spin > FullSpin ? 0 : SaturateToInt32(spin);
    p.Heading = Step / DegreesPerUnit;
    // Without a lifetime there is nothing to fade over.
    if (Degrading && LifeSpan != 0) {
        const int64_t faded = Round(p.FrameCount / (LifeSpan / 100.0) * FadePerCent);
        p.Opacity = SaturateToInt32(FreshOpacity - faded);
    }
}

// The signed sum: a ship moving up and left never lays one.
bool TGravMine::WantsToFire(TGameObject*, double Bearing, double Distance) {
    const bool chance = ArcReachAndChance(Bearing, Distance);
    return chance && Ship.VX + Ship.VY > Ship.MaxSpeed;
}

} // namespace zt
