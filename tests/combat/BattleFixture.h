#pragma once

// A battle on the parts of a small game folder: two flagships (see BattleFolder.h), the explosion
// pictures and sound, a forced seed. Tests add objects of their own and step the battle.

#include "common/Rng.h"
#include "game/combat/weapons/NoWeapon.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/ztMelee.h"
#include "tests/support/BattleFolder.h"
#include "tests/support/GamePartsFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zt::test {

inline constexpr uint64_t kBattleSeed = 2024;

class BattleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        f.WriteStartupFiles();
        WriteBattleData(f);
        WriteBattleFile(f);
        // The ship explosion: twelve 12 x 12 frames and its sound.
        f.WriteText("graphics/animations/animations.kvl", "[explosion6]\nX_COUNT=4\nY_COUNT=3\nX=12\nY=12\n");
        f.WriteBitmap("graphics/animations/explosion6.img", 48, 36, 0x2040FF);
        f.WriteText("sounds/sounds.kvl", "[SOUNDS]\nexplosion1=\n");
        f.WriteWave("sounds/explosion1.wav");
    }

    // The battle of the folder as it is now, seeded with seed.
    std::unique_ptr<TMelee> Build(uint64_t seed = kBattleSeed) {
        if (!loaded_) {
            f.LoadStartupLists();
            loaded_ = true;
        }
        f.Random.ForceSeed(seed);
        return std::make_unique<TMelee>(f.Parts);
    }
    TMelee& Battle() {
        if (!melee_) {
            melee_ = Build();
        }
        return *melee_;
    }

    // An object of our own at (x, y), at rest, with the first flagship's picture (10 x 10 at zoom 1),
    // added at the end of the list; a ship holds two empty weapons.
    TGameObject& Add(const std::string& key, uint8_t kind, double x, double y, uint8_t side = 0) {
        auto o =
            std::make_unique<TGameObject>(kind == Kind::Asteroid ? Kind::Planet : kind, 0, 0, 0, 0, f.Random);
        o->Kind = kind;
        o->X = x;
        o->Y = y;
        o->Side = side;
        o->ImageName = "player1ship";
        if (kind == Kind::Ship) { // every ship holds two weapons
            o->Weapon1 = std::make_unique<TNoWeapon>(Battle(), *o, key);
            o->Weapon2 = std::make_unique<TNoWeapon>(Battle(), *o, key);
        }
        TGameObject& ref = *o;
        Battle().Objects.Add(key, std::move(o));
        return ref;
    }
    TGameObject& P1() { return *Battle().Objects.Find("player1ship"); }
    TGameObject& P2() { return *Battle().Objects.Find("player2ship"); }
    int32_t Index(const TGameObject& o) { return Battle().Objects.IndexOf(o); }

    // A rng in the state the battle's generator has now, to replay what it will draw.
    Rng Probe() const { return f.Random; }

    GamePartsFixture f;

private:
    bool loaded_ = false;
    std::unique_ptr<TMelee> melee_;
};

// A weapon that records what the battle asks of it.
class RecordingWeapon : public TWeapon {
public:
    RecordingWeapon(TMelee& melee, TGameObject& ship, const std::string& name = "EMPTY")
        : TWeapon(melee, ship, "recording", name) {}

    void Fire(uint8_t Mode) override { Calls.push_back("Fire(" + std::to_string(Mode) + ")"); }
    void ProjectileHit(TGameObject& Projectile, TGameObject* Target) override {
        Calls.push_back("Hit(" + Projectile.ShipClass + "," +
                        (Target != nullptr ? Target->ShipClass : "nil") + ")");
    }
    void ProjectileFrame(TGameObject& Projectile) override {
        Calls.push_back("Frame(" + Projectile.ShipClass + ")");
    }
    void Hook() {
        Calls.push_back("ActiveFrame");
        if (Log != nullptr) {
            Log->push_back(Name);
        }
    }

    std::vector<std::string> Calls;
    std::vector<std::string>* Log = nullptr; // shared by several weapons: who ran in which order
    std::string Name;
};

} // namespace zt::test
