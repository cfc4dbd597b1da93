// The battle's simulation step, in its order, with the per-frame rules of ships, their explosion, the
// end of the battle and the pass of the computer pilots.

#include "game/combat/ztMelee.h"

#include "common/Numbers.h"
#include "common/Rng.h"
#include "game/combat/ai.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/GameParts.h"
#include "game/core/basics.h"
#include "platform/SoundList.h"

#include <algorithm>
#include <limits>

namespace zt {

namespace {

constexpr int32_t ExplosionPictures = 12;

// The reload count stops at the largest value instead of wrapping.
void CountReload(TWeapon& weapon) {
    if (weapon.ReloadCounter < std::numeric_limits<int32_t>::max()) {
        ++weapon.ReloadCounter;
    }
}

} // namespace

bool TMelee::Alive(int32_t index) const {
    return index >= 0 && !Objects[index].Destroyed && !Objects[index].Derelict;
}

void TMelee::Update() {
    const int32_t p1 = Flagship(0);
    const int32_t p2 = Flagship(1);
    TwoHumans = Alive(p1) && Alive(p2) && !Objects[p1].ComputerPiloted && !Objects[p2].ComputerPiloted;
    LeftSubject = nullptr;
    RightSubject = nullptr;
    // The input states follow their events; there is nothing to read here.
    CheckBattleEnd();
    ChoosePanelSubjects();
    if (Alive(p1) && Objects[p1].StunFrames == 0) {
        HandlePlayerInput("player1ship", 0);
    }
    if (Alive(p2) && Objects[p2].StunFrames == 0) {
        HandlePlayerInput("player2ship", 1);
    }
    RunComputerPilots();
    FadeTrails();
    AgeObjects();
    const int32_t present = Objects.Count();
    for (int32_t i = 0; i < present && i < Objects.Count(); ++i) {
        if (!Objects[i].Destroyed) {
            ObjectStep(i);
        }
    }
    ApplyGravityAndMove();
    CheckCollisions();
    UpdateCamera(LeftSubject, RightSubject);
}

void TMelee::ChoosePanelSubjects() {
    const int32_t p1 = Flagship(0);
    if (Alive(p1)) {
        LeftSubject = &Objects[p1];
    } else {
        for (int32_t i = 0; i < Objects.Count(); ++i) {
            const TGameObject& o = Objects[i];
            if (o.Kind == Kind::Ship && o.Side == 1 && !o.Destroyed && !o.Derelict) {
                LeftSubject = &Objects[i];
                break;
            }
        }
    }
    if (LeftSubject == nullptr) {
        RightSubject = nullptr;
    } else if (TwoHumans) {
        RightSubject = &Objects[Flagship(1)];
    } else {
        RightSubject = FindTarget(Objects.IndexOf(*LeftSubject), true, false);
    }
}

void TMelee::FadeTrails() {
    for (int32_t i = 0; i < Trails.Count(); ++i) {
        Trails[i].Fade();
    }
    Trails.DeleteIf([](const TTrail& dot) { return dot.Color == 0; });
}

void TMelee::AgeObjects() {
    int32_t i = 0;
    while (i < Objects.Count()) {
        TGameObject& o = Objects[i];
        if (o.Kind == Kind::Projectile) {
            // The age stops at the largest value; a lifetime there still ends.
            const bool outlived = o.FrameCount >= o.Lifetime;
            if (o.FrameCount < std::numeric_limits<int32_t>::max()) {
                ++o.FrameCount;
            }
            if (o.Expired || outlived) {
                // A projectile nobody can finish is removed instead of called.
                if (o.RemoveNow || !o.OnHit.IsSet()) {
                    RemoveObject(i);
                    continue;
                }
                o.OnHit(o, nullptr);
            }
        }
        ++i;
    }
}

void TMelee::ObjectStep(int32_t index) {
    TGameObject& o = Objects[index];
    if (o.SinceCollision < 10) {
        ++o.SinceCollision;
    }
    if (o.FreeSpeedFrames > 0) {
        --o.FreeSpeedFrames;
    }
    if (o.DeviceFrames > 0) {
        --o.DeviceFrames;
        if (o.DeviceFrames == 0) {
            o.ShieldOn = false;
            o.ShieldMode = 0;
            o.FiringFrames = 0;
        }
    }
    if (o.ShieldFlash > 0) {
        --o.ShieldFlash;
    }
    if (o.ForcedSpin > 0) {
        o.Heading = o.Heading + o.TurnRate;
        if (o.Heading > 255) {
            o.Heading = o.Heading - 255;
        }
        --o.ForcedSpin;
    } else if (o.ForcedSpin < 0) {
        o.Heading = o.Heading - o.TurnRate;
        if (o.Heading < 0) {
            o.Heading = o.Heading + 255;
        }
        ++o.ForcedSpin;
    }
    if (o.OnFrame.IsSet()) {
        o.OnFrame(o);
    }
    WrapPosition(o.X, o.Y, SpriteWidth(o) / 2, SpriteHeight(o) / 2, Zoom);
    if (o.Kind != Kind::Projectile && o.FreeSpeedFrames == 0) {
        const double limit = o.MaxSpeed * Zoom;
        o.VX = std::clamp(o.VX, -limit, limit);
        o.VY = std::clamp(o.VY, -limit, limit);
        if (o.Kind == Kind::Planet) {
            o.VX = 0;
            o.VY = 0;
        }
        if (o.Kind == Kind::Asteroid && o.VX == 0 && o.VY == 0) {
            // Four draws in this order.
            Rng& random = parts_.Random;
            const int32_t x1 = random.Random(3 * Zoom);
            o.VX = x1 - random.Random(3 * Zoom) / 2;
            const int32_t y1 = random.Random(3 * Zoom);
            o.VY = y1 - random.Random(3 * Zoom) / 2;
        }
    }
    if (o.Kind == Kind::Ship) {
        ShipStep(o);
    }
}

void TMelee::ShipStep(TGameObject& ship) {
    if (ship.Starbase) {
        ship.Heading = ship.Heading + 0.5;
    }
    if (ship.FrameCount < ship.SpawnDelay || ship.FrameCount < ship.EngineLock) {
        ++ship.FrameCount;
    }
    for (int32_t* counter : {&ship.StunFrames, &ship.AvoidFrames, &ship.FiringFrames}) {
        if (*counter > 0) {
            --*counter;
        }
    }
    CountReload(*ship.Weapon1);
    CountReload(*ship.Weapon2);
    // Only a toggled shield switches off at no energy; a timed shield runs out by itself.
    if (ship.ShieldOn && ship.Energy == 0) {
        if (ship.Weapon1->IsToggledShield) {
            ship.Weapon1->Fire(0);
        } else if (ship.Weapon2->IsToggledShield) {
            ship.Weapon2->Fire(0);
        }
    }
    if (ship.Boarders > 0) {
        Rng& random = parts_.Random;
        if (random.Random(100) < 2) {
            --ship.Boarders;
        } else if (random.Random(100) > 98) {
            ship.Crew = ship.Crew - 1;
        }
        if (ship.Crew <= 0 && ship.Boarders > 0) {
            ship.Crew = ship.Boarders;
            ship.Boarders = 0;
            ship.Side = ship.Side == 1 ? 2 : 1;
            ship.ComputerPiloted = true;
        }
    }
    if (ship.Organic && ship.Structure > 0 && ship.Structure < ship.MaxStructure) {
        ship.Structure = ship.Structure + 0.1;
    }
    if (ship.Cybernetic) {
        if (ship.Structure - ship.Crew * 10 > 1 && ship.Crew > 0 && ship.Structure > 10) {
            ship.Structure = ship.Structure - 10;
            ship.Crew = ship.Crew + 1;
        }
        if (ship.Crew * 10 - ship.Structure > 10 && ship.Crew > 1 && ship.Structure > 0) {
            ship.Crew = ship.Crew - 1;
            ship.Structure = ship.Structure + 10;
            if (ship.Structure > ship.MaxStructure) {
                ship.Structure = ship.MaxStructure;
            }
        }
    }
    if (ship.Energy < ship.MaxEnergy) {
        ship.Energy = ship.Energy + ship.EnergyRegen;
    }
    if (ship.Structure <= 0) {
        ship.Kind = Kind::Projectile;
        ship.Lifetime = 0;
        ship.FrameCount = 0;
        ship.Cloaked = false;
        ship.OverlayOpacity = 0;
        ship.OnHit = THitHook::ShipExplosion(*this);
        Exploding = true;
    }
    if (ship.Crew < 1) {
        ship.Derelict = true;
    }
}

void TMelee::ShipExplosion(TGameObject& Sender, TGameObject*) {
    TGameObject& ship = Sender;
    if (!ship.Expired) {
        ship.FlameFrames = 0;
        ship.ExplosionFrame = 1;
        ship.Expired = true;
        ship.VX = 0;
        ship.VY = 0;
        ship.Heading = 0;
        PlaySound("explosion1");
    }
    if (ship.ExplosionFrame <= ExplosionPictures) {
        ship.ImageName = "explosion6_" + std::to_string(ship.ExplosionFrame);
        ++ship.ExplosionFrame;
        return;
    }
    ship.Kind = Kind::Ship;
    ship.Lifetime = 0;
    ship.FrameCount = 0;
    ship.Cloaked = false;
    ship.OverlayOpacity = 0;
    ship.Destroyed = true;
    Exploding = false;
    const int32_t share = parts_.Random.Random(70) + 10;
    Salvage = SaturateToInt32(int64_t{Salvage} + Round(ship.MaxStructure / 100 * share));
}

void TMelee::CheckBattleEnd() {
    int32_t side1 = 0;
    int32_t side2 = 0;
    for (int32_t i = 0; i < Objects.Count(); ++i) {
        const TGameObject& o = Objects[i];
        if (o.Kind == Kind::Ship && !o.Derelict && !o.Destroyed) {
            side1 += o.Side == 1 ? 1 : 0;
            side2 += o.Side == 2 ? 1 : 0;
        }
    }
    auto end = [&](uint8_t winner) {
        Winner = winner;
        Phase = 2;
        if (musicLoaded_) {
            parts_.DXWaveList.Stop("MeleeMusic");
        }
    };
    if (side1 == 0 && !Exploding) {
        end(2);
    }
    // When both sides are gone at once, side 1 wins.
    if (side2 == 0 && !Exploding) {
        end(1);
    }
}

uint8_t TMelee::ViewingSide() {
    return Alive(Flagship(0)) ? 1 : 2;
}

void TMelee::RunComputerPilots() {
    // What a pilot adds during the pass is flown from the next frame; the list never shrinks here, but
    // its size is checked again at every index all the same.
    const int32_t count = Objects.Count();
    for (int32_t i = 0; i < count && i < Objects.Count(); ++i) {
        const TGameObject& o = Objects[i];
        if (o.Destroyed || o.Derelict || !o.ComputerPiloted || o.FrameCount < o.SpawnDelay ||
            o.StunFrames != 0) {
            continue;
        }
        if (const PilotRoutine pilot = ChoosePilot(o)) {
            pilot(*this, i);
        }
    }
}

} // namespace zt
