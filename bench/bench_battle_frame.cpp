// The battle's heaviest frame as the game shows it: six ships of the shipped data close together at the
// close zoom, 40 asteroids and the planet all on the screen, every engine leaving trail dots and both
// status panels, every beam type on (the four drawing styles, the dual and double beams, the drainer
// and a chain ray through the asteroid field) and four rings spreading, drawn by the real canvas (with the
// game folder's fonts) into the back surface and presented through the headless display with a non-identity
// gamma ramp. Before each frame the ships and rocks are put back in their places, so that every frame is that
// frame. Prints the median and the slowest of clearing + Update + Draw + present, in milliseconds.
// bench_battle_frame [GAME_DIR]: the built game folder unless another is given.
#include "common/IniFile.h"
#include "common/Rng.h"
#include "game/combat/weapons/Beams.h"
#include "game/combat/weapons/Rings.h"
#include "game/combat/ztMelee.h"
#include "game/core/GameFolder.h"
#include "game/core/GameParts.h"
#include "game/core/Resources.h"
#include "platform/AudioRecording.h"
#include "platform/Canvas.h"
#include "platform/DisplayGamma.h"
#include "platform/ErrorReporter.h"
#include "platform/HeadlessDisplay.h"
#include "platform/InputStates.h"
#include "platform/PictureList.h"
#include "platform/SoundList.h"
#include "platform/Surface.h"
#include "platform/TextEngine.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The shipped folder's data, pictures and sounds, with a folder of its own for the battle's files.
std::filesystem::path MakeGameFolder(const std::filesystem::path& built) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zt-bench-frame-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    for (const char* folder : {"data", "graphics", "ships", "sounds", "fonts"}) {
        std::filesystem::create_directory_symlink(std::filesystem::absolute(built) / folder, dir / folder);
    }
    return dir;
}

// Where the frame's objects are put back before it, in the close zoom's coordinates: the planet in the
// middle, the six ships around it clear of it and of each other, in the order of the battle file.
struct Place {
    double x, y;
};
constexpr Place PlanetPlace{1200, 900};
constexpr std::array<Place, 6> ShipPlaces{
    {{1000, 820}, {1400, 820}, {1000, 980}, {1400, 980}, {1200, 700}, {1200, 1100}}};

// Forty rocks over the screen that the camera shows, none on the planet or a ship.
std::vector<Place> RockPlaces() {
    std::vector<Place> rocks;
    for (int row = 0; row < 8 && rocks.size() < 40; ++row) {
        for (int column = 0; column < 10 && rocks.size() < 40; ++column) {
            const Place p{730.0 + 80 * column, 680.0 + 75 * row};
            auto near = [&](const Place& q, double d) { return std::hypot(p.x - q.x, p.y - q.y) < d; };
            if (near(PlanetPlace, 160) || std::any_of(ShipPlaces.begin(), ShipPlaces.end(),
                                                      [&](const Place& q) { return near(q, 90); })) {
                continue;
            }
            rocks.push_back(p);
        }
    }
    return rocks;
}

// The first two races' first offered classes, three ships a side, around a planet in the middle.
bool WriteBattle(const std::filesystem::path& dir) {
    const zt::IniFile races(dir / "data/races.kvl");
    const zt::IniFile ships(dir / "data/ships.kvl");
    std::vector<std::pair<std::string, std::string>> classes;
    for (const std::string& race : races.ReadSections()) {
        for (const std::string& cls : ships.ReadSections()) {
            if (ships.ReadString(cls, "RACE", "") == race && ships.ReadBool(cls, "DF_INCLUDE", true)) {
                classes.emplace_back(cls, race);
                break;
            }
        }
        if (classes.size() == 2) {
            break;
        }
    }
    const zt::IniFile planets(dir / "data/planets.kvl");
    const std::vector<std::string> names = planets.ReadSections();
    if (classes.size() < 2 || names.empty()) {
        return false;
    }
    zt::IniFile battle(dir / "battle.kvl");
    battle.WriteInteger("MISC", "TOTAL_SHIPS", 6);
    battle.WriteInteger("MISC", "ASTEROIDS", 39);
    battle.WriteString("MISC", "PLANET_NAME", names.front());
    battle.WriteInteger("MISC", "PLANET_X", static_cast<int>(PlanetPlace.x / 3));
    battle.WriteInteger("MISC", "PLANET_Y", static_cast<int>(PlanetPlace.y / 3));
    battle.WriteInteger("MISC", "PLANET_GRAV_FORCE", planets.ReadInteger(names.front(), "GRAVITY", 0));
    for (int n = 1; n <= 6; ++n) {
        const int side = n % 2 == 1 ? 1 : 2;
        const Place& place = ShipPlaces[static_cast<size_t>(n - 1)];
        const auto& ship = classes[static_cast<size_t>(side - 1)];
        const std::string s = "SHIP" + std::to_string(n);
        battle.WriteString(s, "CLASS", ship.first);
        battle.WriteString(s, "DESIG",
                           n == 1   ? "player1ship"
                           : n == 2 ? "player2ship"
                                    : "ship" + std::to_string(n));
        battle.WriteInteger(s, "XPOS", static_cast<int>(place.x / 3));
        battle.WriteInteger(s, "YPOS", static_cast<int>(place.y / 3));
        battle.WriteInteger(s, "ANGLE", side == 1 ? 90 : 270);
        battle.WriteInteger(s, "SIDE", side);
        battle.WriteBool(s, "AI", true);
        battle.WriteString(s, "RACE", ship.second);
    }
    battle.UpdateFile();
    return true;
}

zt::GammaRamp FadeRamp(int offset) {
    zt::GammaRamp ramp = zt::GammaRamp::Identity();
    for (auto* channel : {&ramp.red, &ramp.green, &ramp.blue}) {
        for (auto& entry : *channel) {
            entry = static_cast<uint16_t>(std::min(65535, entry + offset));
        }
    }
    return ramp;
}

struct Game {
    explicit Game(const std::filesystem::path& dir)
        : Folder(dir), Audio(new zt::RecordingAudio), DXWaveList(std::unique_ptr<zt::AudioBackend>(Audio)),
          Text(dir / "fonts"),
          Canvas(Back, &Text), Parts{DXImageListMG,   DXImageListDF, DXImageListMain, DXImageListM,
                                     DXWaveList,      DXInput,       Random,          Errors,
                                     Canvas,          Folder,        DrawPointers,    Player1Joystick,
                                     Player2Joystick, SfxVolume,     MusicVolume} {
        Folder.SetFolders();
        zt::LoadCarriedResources(Parts);
        zt::LoadPlanetSheet(Parts);
        zt::LoadAnimations(Parts);
        zt::LoadProjectiles(Parts);
        zt::LoadBattleBackgrounds(Parts);
        zt::LoadSoundEffects(Parts);
    }

    zt::TGameFolder Folder;
    zt::PictureList DXImageListMG;
    zt::PictureList DXImageListDF;
    zt::PictureList DXImageListMain;
    zt::PictureList DXImageListM;
    zt::RecordingAudio* Audio; // owned by the sound list
    zt::SoundList DXWaveList;
    zt::InputStates DXInput;
    zt::Rng Random;
    zt::ErrorReporter Errors{zt::ErrorReporter::Mode::RecordOnly};
    zt::TextEngine Text;
    zt::Surface Back{zt::kBackSurfaceWidth, zt::kBackSurfaceHeight};
    zt::Canvas Canvas;
    bool DrawPointers = true;
    bool Player1Joystick = false;
    bool Player2Joystick = false;
    int32_t SfxVolume = 0;
    int32_t MusicVolume = 0;
    zt::TGameParts Parts;
};

void PutBack(zt::TMelee& melee, const std::vector<Place>& rocks) {
    size_t ship = 0;
    size_t rock = 0;
    for (int32_t i = 0; i < melee.Objects.Count(); ++i) {
        zt::TGameObject& o = melee.Objects[i];
        const Place* place = nullptr;
        if (o.Kind == zt::Kind::Ship && ship < ShipPlaces.size()) {
            place = &ShipPlaces[ship++];
            o.FlameFrames = 2; // every engine burns
            o.Structure = o.MaxStructure;
            o.Crew = o.MaxCrew;
        } else if (o.Kind == zt::Kind::Asteroid && rock < rocks.size()) {
            place = &rocks[rock++];
        } else if (o.Kind == zt::Kind::Planet) {
            place = &PlanetPlace;
        }
        if (place != nullptr) {
            o.X = place->x;
            o.Y = place->y;
            o.VX = o.Kind == zt::Kind::Planet ? 0 : 0.5;
            o.VY = o.Kind == zt::Kind::Planet ? 0 : -0.5;
        }
    }
}

// Every beam and four rings on the six ships, paid for by nothing. The weapons read the shipped laser's
// section and are then turned into what each slot shows.
constexpr int32_t RingLife = 80; // as the shipped rings

template <typename T> T& Arm(zt::TMelee& melee, zt::TGameObject& ship, std::unique_ptr<zt::TWeapon>& slot) {
    auto w = std::make_unique<T>(melee, ship, "bench", "TFG_HEAVY_LASER");
    T& ref = *w;
    ref.EnergyUsage = 0;
    ref.ProjectileSpeed = 120;
    ref.LifeSpan = RingLife;
    slot = std::move(w);
    return ref;
}

void ArmEveryBeam(zt::TMelee& melee) {
    std::vector<zt::TGameObject*> ships;
    for (int32_t i = 0; i < melee.Objects.Count(); ++i) {
        if (melee.Objects[i].Kind == zt::Kind::Ship) {
            ships.push_back(&melee.Objects[i]);
        }
    }
    if (ships.size() < 6) {
        return;
    }
    for (uint8_t type = 1; type <= 4; ++type) {
        zt::TGameObject& s = *ships[type - 1];
        zt::TWeapon& beam = type == 4
                                ? static_cast<zt::TWeapon&>(Arm<zt::TAssimilatorBeam>(melee, s, s.Weapon1))
                                : Arm<zt::TBeamWeapon>(melee, s, s.Weapon1);
        beam.BeamType = type;
        beam.Turret = type == 2;
        beam.WeaponArc = 360;
    }
    Arm<zt::TShockGen>(melee, *ships[0], ships[0]->Weapon2);
    Arm<zt::TMirrorField>(melee, *ships[1], ships[1]->Weapon2);
    Arm<zt::TRepulser>(melee, *ships[2], ships[2]->Weapon2);
    Arm<zt::TIonicWave>(melee, *ships[3], ships[3]->Weapon2);
    Arm<zt::TDualBeam>(melee, *ships[4], ships[4]->Weapon1);
    Arm<zt::TDoubleBeam>(melee, *ships[4], ships[4]->Weapon2);
    Arm<zt::TChainBeam>(melee, *ships[5], ships[5]->Weapon1);
    Arm<zt::TEnergyDrainer>(melee, *ships[5], ships[5]->Weapon2);
}

// Beams stay on and a ring that has ended starts again.
void KeepOn(zt::TMelee& melee) {
    for (int32_t i = 0; i < melee.Objects.Count(); ++i) {
        zt::TGameObject& o = melee.Objects[i];
        if (o.Kind != zt::Kind::Ship) {
            continue;
        }
        for (zt::TWeapon* w : {o.Weapon1.get(), o.Weapon2.get()}) {
            if (w != nullptr && w->HasActiveFrame && !w->Active) {
                w->Active = true;
                w->Step = 1;
            }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path dir = MakeGameFolder(argc > 1 ? argv[1] : ZT_BENCH_GAME_DIR);
    if (!WriteBattle(dir)) {
        std::fprintf(stderr, "the data has no two races with a ship each, or no planet\n");
        return 1;
    }
    Game game(dir);
    game.Random.ForceSeed(11);
    std::unique_ptr<zt::TMelee> melee;
    if (!game.Parts.Guarded([&] { melee = std::make_unique<zt::TMelee>(game.Parts); })) {
        std::fprintf(stderr, "the battle could not be built: %s\n", game.Errors.Reports().back().c_str());
        return 1;
    }
    melee->Phase = 1;
    ArmEveryBeam(*melee);
    zt::HeadlessDisplay display;
    display.SetGammaRamp(FadeRamp(2 * 13200));

    const std::vector<Place> rocks = RockPlaces();
    // The first frame takes the close zoom; the warm-up fills the trail list.
    constexpr int WarmUp = 200;
    constexpr int Frames = 2000;
    std::vector<double> times;
    times.reserve(Frames);
    size_t trails = 0;
    int closeFrames = 0;
    for (int frame = 0; frame < WarmUp + Frames; ++frame) {
        if (melee->Zoom == 3) {
            PutBack(*melee, rocks);
        }
        KeepOn(*melee);
        const auto t0 = Clock::now();
        game.Back.Fill(0);
        game.Parts.Guarded([&] {
            melee->Update();
            melee->Draw();
        });
        display.Present(game.Back.Pixels(), game.Back.Width(), game.Back.Height(), game.Back.Width());
        const auto t1 = Clock::now();
        if (frame >= WarmUp) {
            times.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            trails += static_cast<size_t>(melee->Trails.Count());
            closeFrames += melee->Zoom == 3 ? 1 : 0;
        }
        melee->Phase = 1; // a side that is gone does not end the measured battle
    }
    std::sort(times.begin(), times.end());
    std::printf(
        "heaviest battle frame (6 ships at the close zoom, 40 asteroids and the planet on the screen, "
        "%zu trail dots on average, %zu rocks placed, every beam type, a chain ray and four rings, both "
        "panels, real canvas, gamma ramp): %.3f ms median, "
        "%.3f ms "
        "slowest of %d frames (%d at the close zoom; %zu errors reported)\n",
        trails / times.size(), rocks.size(), times[times.size() / 2], times.back(), Frames, closeFrames,
        game.Errors.Reports().size());
    melee.reset();
    std::filesystem::remove_all(dir);
    return 0;
}
