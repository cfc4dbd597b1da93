#include "game/combat/BattleRunner.h"

#include "common/IniFile.h"
#include "common/Rng.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/ztMelee.h"
#include "game/core/GameFolder.h"
#include "game/core/GameParts.h"
#include "game/core/Resources.h"
#include "platform/AudioRecording.h"
#include "platform/ErrorReporter.h"
#include "platform/InputStates.h"
#include "platform/NullCanvas.h"
#include "platform/PictureList.h"
#include "platform/RecordingCanvas.h"
#include "platform/SoundList.h"

#include <bit>
#include <system_error>
#include <type_traits>

namespace zt {

namespace {

// Keys of our own for the scripted states, clear of every key a keyboard binds by default.
constexpr int FirstScriptKey = 0xC1;

class Fnv1a {
public:
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            hash_ = (hash_ ^ p[i]) * 1099511628211ULL;
        }
    }
    template <typename T> void Add(T value) {
        static_assert(std::is_arithmetic_v<T>);
        if constexpr (std::is_same_v<T, double>) {
            Add(std::bit_cast<uint64_t>(value));
        } else {
            Bytes(&value, sizeof value);
        }
    }
    void Add(const std::string& text) {
        Add(static_cast<uint64_t>(text.size()));
        Bytes(text.data(), text.size());
    }
    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = 14695981039346656037ULL;
};

void AddWeapon(Fnv1a& h, const TWeapon* w) {
    h.Add(w != nullptr);
    if (w != nullptr) {
        h.Add(w->ReloadCounter);
        h.Add(w->Active);
        h.Add(w->Step);
        h.Add(w->Side);
    }
}

void AddObject(Fnv1a& h, TMelee& melee, const TGameObject& o) {
    h.Add(o.DisplayName);
    h.Add(o.ShipClass);
    h.Add(o.ImageName);
    h.Add(o.BaseImage);
    h.Add(o.Prefix);
    h.Add(o.Heading);
    h.Add(o.Spin);
    h.Add(o.CollisionDone);
    h.Add(o.SinceCollision);
    h.Add(o.Kind);
    h.Add(o.ComputerPiloted);
    h.Add(o.Side);
    h.Add(o.TurnRate);
    h.Add(o.ThrustPower);
    h.Add(o.FlameFrames);
    h.Add(o.FrameCount);
    h.Add(o.Lifetime);
    h.Add(o.ExplosionFrame);
    h.Add(o.Expired);
    h.Add(o.RemoveNow);
    AddWeapon(h, o.Weapon1.get());
    AddWeapon(h, o.Weapon2.get());
    h.Add(o.Opacity);
    h.Add(o.OverlayOpacity);
    h.Add(o.SpawnDelay);
    h.Add(o.Owner != nullptr ? melee.Objects.IndexOf(*o.Owner) : -1);
    h.Add(o.MaxStructure);
    h.Add(o.MaxCrew);
    h.Add(o.MaxEnergy);
    h.Add(o.Structure);
    h.Add(o.Crew);
    h.Add(o.Energy);
    h.Add(o.EnergyRegen);
    h.Add(o.TargetChance);
    h.Add(o.AlwaysTargeted);
    h.Add(o.MaxSpeed);
    h.Add(o.FreeSpeedFrames);
    h.Add(o.Shockwave);
    h.Add(o.Cloaked);
    h.Add(o.PrimalDamage);
    h.Add(o.SecondDamage);
    h.Add(o.Boarders);
    h.Add(o.ShieldOn);
    h.Add(o.ShieldMode);
    h.Add(o.OverlayImage);
    h.Add(o.StealthKind);
    h.Add(o.StunFrames);
    h.Add(o.TrailColor);
    h.Add(o.GravityForce);
    h.Add(o.EngineLock);
    h.Add(o.FiringFrames);
    h.Add(o.Cybernetic);
    h.Add(o.Organic);
    h.Add(o.Resiliant);
    h.Add(o.Starbase);
    h.Add(o.DamageFlee);
    h.Add(o.ForcedSpin);
    h.Add(o.ShieldFlash);
    h.Add(o.Rotating);
    h.Add(o.SpriteAngle);
    h.Add(o.DeviceFrames);
    h.Add(o.GravityAffected);
    h.Add(o.PilotMode);
    h.Add(o.AvoidFrames);
    h.Add(o.AvoidHeading);
    h.Add(o.X);
    h.Add(o.Y);
    h.Add(o.VX);
    h.Add(o.VY);
    h.Add(o.Destroyed);
    h.Add(o.Derelict);
    h.Add(static_cast<int>(o.OnHit.IsShipExplosion() ? 2 : o.OnHit.IsSet() ? 1 : 0));
    h.Add(o.OnFrame.IsSet());
}

} // namespace

uint64_t BattleStateHash(TMelee& melee) {
    Fnv1a h;
    for (int32_t i = 0; i < melee.Objects.Count(); ++i) {
        h.Add(melee.Objects.Key(i));
        AddObject(h, melee, melee.Objects[i]);
    }
    for (int32_t i = 0; i < melee.Stars.Count(); ++i) {
        h.Add(melee.Stars[i].X);
        h.Add(melee.Stars[i].Y);
        h.Add(melee.Stars[i].Brightness);
    }
    for (int32_t i = 0; i < melee.Trails.Count(); ++i) {
        h.Add(melee.Trails.Key(i));
        h.Add(melee.Trails[i].X);
        h.Add(melee.Trails[i].Y);
        h.Add(melee.Trails[i].Color);
    }
    h.Add(melee.SpriteDivisor);
    h.Add(melee.Zoom);
    h.Add(melee.CameraX);
    h.Add(melee.CameraY);
    h.Add(melee.TwoHumans);
    h.Add(melee.Side1Name);
    h.Add(melee.Side2Name);
    h.Add(melee.Winner);
    h.Add(melee.Exploding);
    h.Add(melee.Phase);
    h.Add(melee.LeftSubject != nullptr ? melee.Objects.IndexOf(*melee.LeftSubject) : -1);
    h.Add(melee.RightSubject != nullptr ? melee.Objects.IndexOf(*melee.RightSubject) : -1);
    h.Add(melee.PromptColor);
    h.Add(melee.PromptCounter);
    h.Add(melee.Lock1);
    h.Add(melee.Lock2);
    h.Add(melee.Salvage);
    // The generator's state, read off a copy.
    Rng copy = melee.Parts().Random;
    h.Add(copy.Next());
    return h.Value();
}

struct TBattleRunner::Owned {
    explicit Owned(const TBattleSetup& setup)
        : Folder(setup.GameDir), Audio(new RecordingAudio), DXWaveList(std::unique_ptr<AudioBackend>(Audio)),
          Canvas(setup.RecordCanvas ? static_cast<ICanvas*>(&Recording) : &Null),
          Game{DXImageListMG, DXImageListDF,   DXImageListMain, DXImageListM, DXWaveList,
               DXInput,       Random,          Errors,          *Canvas,      Folder,
               DrawPointers,  Player1Joystick, Player2Joystick, SfxVolume,    MusicVolume} {
        Folder.SetFolders();
    }

    TGameFolder Folder;
    PictureList DXImageListMG;
    PictureList DXImageListDF;
    PictureList DXImageListMain;
    PictureList DXImageListM;
    RecordingAudio* Audio; // owned by the sound list
    SoundList DXWaveList;
    InputStates DXInput;
    Rng Random;
    ErrorReporter Errors{ErrorReporter::Mode::RecordOnly};
    NullCanvas Null;
    RecordingCanvas Recording;
    ICanvas* Canvas;
    bool DrawPointers = true;
    bool Player1Joystick = false;
    bool Player2Joystick = false;
    int32_t SfxVolume = 0;
    int32_t MusicVolume = 0;
    TGameParts Game;
};

TBattleRunner::TBattleRunner(const TBattleSetup& setup)
    : setup_(setup), parts_(std::make_unique<Owned>(setup)), held_(setup.HeldKeys.size(), false) {
    const TGameParts& game = parts_->Game;
    LoadCarriedResources(game);
    LoadPlanetSheet(game);
    LoadAnimations(game);
    LoadProjectiles(game);
    LoadBattleBackgrounds(game);
    LoadSoundEffects(game);
    for (const THeldKey& key : setup_.HeldKeys) {
        parts_->DXInput.SetKey(key.State, 0, FirstScriptKey + key.State);
    }
}

TBattleRunner::~TBattleRunner() = default;

TMelee* TBattleRunner::Melee() {
    return melee_.get();
}

const TGameParts& TBattleRunner::Parts() const {
    return parts_->Game;
}

bool TBattleRunner::Build() {
    const TGameParts& game = parts_->Game;
    return game.Guarded([&] {
        if (!setup_.BattleFile.empty()) {
            const std::filesystem::path target = game.File(game.Folder.AppDir + "battle.kvl");
            std::error_code same;
            if (!std::filesystem::equivalent(setup_.BattleFile, target, same)) {
                std::filesystem::copy_file(setup_.BattleFile, target,
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
        game.Random.ForceSeed(setup_.Seed);
        melee_ = std::make_unique<TMelee>(game);
        melee_->Phase = 1;
        if (setup_.ComputerFlagships) {
            for (uint8_t player : {uint8_t{0}, uint8_t{1}}) {
                melee_->Objects[melee_->Flagship(player)].ComputerPiloted = true;
            }
        }
    });
}

void TBattleRunner::PressKeys() {
    // Down for every state some entry holds in this frame, up for the others.
    InputStates& input = parts_->DXInput;
    std::vector<bool> wanted(InputStates::StateCount, false);
    for (const THeldKey& key : setup_.HeldKeys) {
        if (frames_ >= key.From && frames_ < key.To) {
            wanted[static_cast<size_t>(key.State)] = true;
        }
    }
    for (size_t i = 0; i < setup_.HeldKeys.size(); ++i) {
        const int state = setup_.HeldKeys[i].State;
        const bool want = wanted[static_cast<size_t>(state)];
        if (want != held_[i]) {
            if (want) {
                input.KeyDown(FirstScriptKey + state);
            } else {
                input.KeyUp(FirstScriptKey + state);
            }
            // Every entry of this state follows.
            for (size_t j = 0; j < setup_.HeldKeys.size(); ++j) {
                if (setup_.HeldKeys[j].State == state) {
                    held_[j] = want;
                }
            }
        }
    }
}

bool TBattleRunner::Step() {
    if (!melee_ || melee_->Phase != 1 || frames_ >= setup_.FrameCap) {
        return false;
    }
    PressKeys();
    // As in the game's frame loop: an error is reported and the next frame runs.
    parts_->Game.Guarded([&] {
        melee_->Update();
        melee_->Draw();
    });
    ++frames_;
    if (setup_.RecordCanvas) {
        canvasCalls_ += parts_->Recording.Calls().size();
        parts_->Recording.Clear();
    }
    return melee_->Phase == 1 && frames_ < setup_.FrameCap;
}

TBattleOutcome TBattleRunner::Finish() {
    TBattleOutcome outcome;
    outcome.Built = melee_ != nullptr;
    if (melee_) {
        parts_->Game.Guarded([&] { melee_->WriteOutcome(); });
        outcome.Winner = melee_->Winner;
        outcome.Salvage = melee_->Salvage;
        outcome.Hash = BattleStateHash(*melee_);
    }
    outcome.Frames = frames_;
    outcome.CanvasCalls = canvasCalls_;
    outcome.Errors = parts_->Errors.Reports();
    return outcome;
}

TBattleOutcome RunBattle(const TBattleSetup& setup) {
    TBattleRunner runner(setup);
    if (runner.Build()) {
        while (runner.Step()) {
        }
    }
    return runner.Finish();
}

void WriteDuel(const std::filesystem::path& File, uint64_t Seed, const std::array<TDuelShip, 2>& Ships,
               const std::string& Planet, int32_t Gravity, int32_t Asteroids) {
    Rng random(Seed);
    IniFile battle(File);
    battle.WriteInteger("MISC", "TOTAL_SHIPS", 2);
    battle.WriteInteger("MISC", "ASTEROIDS", Asteroids);
    if (!Planet.empty()) {
        battle.WriteString("MISC", "PLANET_NAME", Planet);
        battle.WriteInteger("MISC", "PLANET_X", 200 + random.Random(400));
        battle.WriteInteger("MISC", "PLANET_Y", 150 + random.Random(300));
        battle.WriteInteger("MISC", "PLANET_GRAV_FORCE", Gravity);
    }
    for (int n = 1; n <= 2; ++n) {
        const TDuelShip& ship = Ships[static_cast<size_t>(n - 1)];
        const std::string s = "SHIP" + std::to_string(n);
        battle.WriteString(s, "CLASS", ship.Class);
        battle.WriteString(s, "DESIG", n == 1 ? "player1ship" : "player2ship");
        battle.WriteInteger(s, "XPOS", n == 1 ? 50 : 750);
        battle.WriteInteger(s, "YPOS", 100 + random.Random(400));
        battle.WriteInteger(s, "ANGLE", n == 1 ? 90 : 270);
        battle.WriteInteger(s, "SIDE", n);
        battle.WriteBool(s, "AI", true);
        battle.WriteString(s, "RACE", ship.Race);
        battle.WriteString(s, "PREFIX", ship.Prefix);
    }
    battle.UpdateFile();
}

bool WriteDefaultBattle(const std::filesystem::path& gameDir, uint64_t seed, std::string& why) {
    TGameFolder folder(gameDir);
    folder.SetFolders();
    const IniFile races(folder.File(folder.DataDir + "races.kvl"));
    const IniFile ships(folder.File(folder.DataDir + "ships.kvl"));
    const IniFile planets(folder.File(folder.DataDir + "planets.kvl"));
    // The first class each race offers on the dogfight set-up.
    std::vector<std::pair<std::string, std::string>> pair; // class, race
    for (const std::string& race : races.ReadSections()) {
        for (const std::string& section : ships.ReadSections()) {
            if (ships.ReadString(section, "RACE", "") == race &&
                ships.ReadBool(section, "DF_INCLUDE", true)) {
                pair.emplace_back(section, race);
                break;
            }
        }
        if (pair.size() == 2) {
            break;
        }
    }
    if (pair.size() < 2) {
        why = "The data has no two races with a ship each";
        return false;
    }
    std::string planet;
    for (const std::string& section : planets.ReadSections()) {
        if (section != "NOPLANET") {
            planet = section;
            break;
        }
    }
    WriteDuel(folder.File(folder.AppDir + "battle.kvl"), seed,
              {TDuelShip{pair[0].first, pair[0].second, ""}, TDuelShip{pair[1].first, pair[1].second, ""}},
              planet, planet.empty() ? 0 : planets.ReadInteger(planet, "GRAVITY", 0), -1);
    return true;
}

} // namespace zt
