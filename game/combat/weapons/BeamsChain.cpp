// The beams that reach several objects at once: the energy drainer and the chain ray.

#include "game/combat/weapons/Beams.h"

#include "common/Numbers.h"
#include "game/combat/weapons/HitRules.h"
#include "game/combat/ztMelee.h"
#include "game/combat/ztMeleeObject.h"
#include "game/core/GameParts.h"
#include "game/core/basics.h"

#include <algorithm>

namespace zt {

namespace {

constexpr int32_t LinkFade = 30;

} // namespace

TEnergyDrainer::TEnergyDrainer(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey,
                               const std::string& WeaponName)
    : TBeamWeapon(Melee, Ship, ShipKey, WeaponName) {
    OnActiveFrame = HookOf(&TEnergyDrainer::ActiveFrame);
}

void TEnergyDrainer::ActiveFrame() {
    const int64_t r = Reach();
    const Point centre = Centre(Ship);
    ICanvas& canvas = Melee.Parts().Canvas;
    bool inReach = false;
    for (int32_t i = 0; i < Melee.Objects.Count(); ++i) {
        TGameObject& o = Melee.Objects[i];
        if (o.Kind != Kind::Ship || &o == &Ship || o.Destroyed || o.Derelict ||
            Apart(centre, Centre(o)) > r) {
            continue;
        }
        inReach = true;
        // Friends and cloaked ships too; the last unit of energy is never taken.
        if (o.Energy > 1) {
            o.Energy = o.Energy - 1;
            if (Ship.MaxEnergy > Ship.Energy) {
                Ship.Energy = Ship.Energy + 1;
            }
        }
        DrawLightning(canvas, Screen(centre), Screen(Centre(o)), BeamColor, 1, 2, LinkFade, false,
                      Melee.Parts().Random);
    }
    if (inReach) {
        Melee.PlaySound(FireSound);
    }
}

TChainBeam::TChainBeam(TMelee& Melee, TGameObject& Ship, const std::string& ShipKey,
                       const std::string& WeaponName)
    : TBeamWeapon(Melee, Ship, ShipKey, WeaponName) {
    OnActiveFrame = HookOf(&TChainBeam::ActiveFrame);
}

void TChainBeam::FindNextLink(const TGameObject& Obj, std::vector<int32_t>& Chain) {
    const int32_t count = Melee.Objects.Count();
    std::vector<bool> linked(static_cast<size_t>(count), false);
    for (const int32_t i : Chain) {
        if (i >= 0 && i < count) {
            linked[static_cast<size_t>(i)] = true;
        }
    }
    const double first = static_cast<double>(SaturatingAdd(Reach(), 1));
    const TGameObject* from = &Obj;
    for (;;) {
        // Each link measures from the last one and starts afresh from the reach.
        double best = first;
        int32_t chosen = -1;
        const Point p = Centre(*from);
        for (int32_t i = 0; i < count; ++i) {
            const TGameObject& o = Melee.Objects[i];
            if (o.Destroyed || o.Kind == Kind::Asteroid || o.Kind == Kind::Planet ||
                linked[static_cast<size_t>(i)]) {
                continue;
            }
            const Point c = Centre(o);
            const double d = Distance(p.x, p.y, c.x, c.y);
            if (Round(d) <= best) { // equal values: the later object wins
                best = d;
                chosen = i;
            }
        }
        if (chosen < 0) {
            return;
        }
        Chain.push_back(chosen);
        linked[static_cast<size_t>(chosen)] = true;
        from = &Melee.Objects[chosen];
    }
}

void TChainBeam::ActiveFrame() {
    const int32_t index = ShipIndex();
    if (index < 0) {
        return;
    }
    std::vector<int32_t> chain{index};
    FindNextLink(Ship, chain);
    if (chain.size() == 1) {
        return; // nothing in reach: nothing paid, drawn or played, and the beam stays on
    }
    ICanvas& canvas = Melee.Parts().Canvas;
    for (size_t b = 1; b < chain.size(); ++b) {
        const bool canPay =
            Ship.Organic ? Ship.Structure > Ship.MaxStructure / 10 : Ship.Energy >= EnergyUsage + 1.0;
        if (!canPay) {
            break;
        }
        TGameObject& previous = Melee.Objects[chain[b - 1]];
        TGameObject& member = Melee.Objects[chain[b]];
        DrawLightning(canvas, Screen(Centre(previous)), Screen(Centre(member)), BeamColor, 1, 1, LinkFade,
                      false, Melee.Parts().Random);
        if (member.Kind == Kind::Ship) {
            BeamDamage(member, *this, 0, 0); // no fall-off at distance 0
        } else {
            member.Structure = member.Structure - 1;
            if (member.Structure <= 0) {
                member.FrameCount = member.Lifetime; // it expires at the next step
            }
        }
        if (Ship.Organic) {
            Ship.Structure = Ship.Structure - EnergyUsage;
        } else {
            Ship.Energy = Ship.Energy - EnergyUsage;
        }
    }
    Melee.PlaySound(FireSound);
}

} // namespace zt
