#pragma once

// A battle for the weapon tests: the small battle of BattleFixture with a shot picture ("bolt", 12 x 12,
// 4 x 4 at zoom 1), an explosion sheet ("blast_1" to "blast_3"), an animation sheet ("orb_1" to "orb_4")
// and the sounds "zap" and "boom". The weapon file is written before the battle is built (the battle
// reads each data file once).

#include "common/Rng.h"
#include "platform/AudioRecording.h"
#include "tests/combat/BattleFixture.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zt::test {

class WeaponFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        f.WriteText("graphics/projectiles/projs.kvl", "[PROJECTILES]\nbolt=clBlack\n");
        f.WriteBitmap("graphics/projectiles/bolt.img", 12, 12, 0xFFFFFF);
        f.WriteText("graphics/animations/animations.kvl", "[explosion6]\nX_COUNT=4\nY_COUNT=3\nX=12\nY=12\n"
                                                          "[blast]\nX_COUNT=3\nY_COUNT=1\nX=12\nY=12\n"
                                                          "[orb]\nX_COUNT=4\nY_COUNT=1\nX=12\nY=12\n");
        f.WriteBitmap("graphics/animations/blast.img", 36, 12, 0x20A0FF);
        f.WriteBitmap("graphics/animations/orb.img", 48, 12, 0x20FFA0);
        f.WriteText("sounds/sounds.kvl", "[SOUNDS]\nexplosion1=\nzap=\nboom=\n");
        f.WriteWave("sounds/zap.wav");
        f.WriteWave("sounds/boom.wav");
    }

    // The weapon file; before the battle is first asked for.
    void Weapons(const std::string& text) { f.WriteText("data/weapons.kvl", text); }

    // A weapon of the base class made from its section for the ship, in its first or second slot.
    TWeapon& Arm(TGameObject& ship, const std::string& name, int slot = 1) {
        const std::string& key = Battle().Objects.Key(Index(ship));
        auto weapon = std::make_unique<TWeapon>(Battle(), ship, key, name);
        TWeapon& ref = *weapon;
        (slot == 1 ? ship.Weapon1 : ship.Weapon2) = std::move(weapon);
        return ref;
    }

    // The projectiles whose hit hook belongs to w, in list order.
    std::vector<TGameObject*> Shots(const TWeapon& w) {
        std::vector<TGameObject*> shots;
        for (int32_t i = 0; i < Battle().Objects.Count(); ++i) {
            TGameObject& o = Battle().Objects[i];
            if (o.Kind == Kind::Projectile && o.OnHit.Weapon() == &w) {
                shots.push_back(&o);
            }
        }
        return shots;
    }
    TGameObject& OnlyShot(const TWeapon& w) {
        const auto shots = Shots(w);
        EXPECT_EQ(shots.size(), 1u);
        return *shots.at(0);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Battle().Update();
            Battle().Draw();
        }
    }

    // Seeds the battle's generator so that its next draws are Random(n) == value for each pair in turn.
    void NextDraws(const std::vector<std::pair<int32_t, int32_t>>& draws) {
        for (uint64_t seed = 1;; ++seed) {
            Rng r(seed);
            bool fits = true;
            for (const auto& [n, value] : draws) {
                fits = fits && r.Random(n) == value;
            }
            if (fits) {
                f.Random.Seed(seed);
                return;
            }
        }
    }

    // The sounds started since the last call, by name.
    std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const RecordingAudio::Call& call : f.Audio->Calls()) {
            if (call.op == RecordingAudio::Op::Start) {
                names.push_back(f.Audio->Files()[static_cast<size_t>(call.clip)].stem().string());
            }
        }
        f.Audio->ClearCalls();
        return names;
    }
};

} // namespace zt::test
