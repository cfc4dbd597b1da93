// The battle's files: "battle.kvl" read into asteroids, planet and ships, the ship and race data of
// each ship, the battle music, and "outcome.kvl" written at the end.

#include "game/combat/ztMelee.h"

#include "common/Error.h"
#include "common/IniFile.h"
#include "common/Numbers.h"
#include "common/Rng.h"
#include "game/combat/weapons/MakeWeapon.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/GameFolder.h"
#include "game/core/GameParts.h"
#include "game/core/basicsLoad.h"
#include "platform/ErrorReporter.h"
#include "platform/SoundList.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace zt {

namespace {

constexpr int32_t Black = 0;
// Bounds on what a battle file can ask for: the passes of every frame grow with the square of the
// objects.
constexpr int32_t MaxShips = 64;
constexpr int32_t MaxAsteroidsKey = 199;

// A DESIG names the ship's section of "outcome.kvl" and its picture.
bool ValidDesig(const std::string& desig) {
    return !desig.empty() && desig.find_first_of("[]=\r\n") == std::string::npos;
}

// A launched ship's key is its launcher's key twice and a number: a launched class that launches ships
// itself would double the key every generation.
void RefuseLaunchingLaunchedClass(TMelee& melee, const TGameObject& ship, const IniFile& ships,
                                  const std::string& launched, const std::string& fileName) {
    const IniFile& weapons = melee.DataFile(WeaponFileName(melee, ship));
    for (const char* slot : {"WEAPON1", "WEAPON2"}) {
        const std::string weapon = ships.ReadString(launched, slot, "");
        const std::string keyword = weapons.ReadString(weapon, "Class", "");
        if (keyword == "FIGHTER" || keyword == "RELEASE") {
            throw Error("Ship class '" + launched + "' of " + fileName + " is launched, so its " + slot +
                        " '" + weapon + "' cannot launch ships (" + keyword + ")");
        }
    }
}

} // namespace

void TMelee::LoadBattle() {
    const std::string battleName = parts_.Folder.AppDir + "battle.kvl";
    const IniFile battle(parts_.File(battleName));

    int32_t asteroids = battle.ReadInteger("MISC", "ASTEROIDS", -1);
    if (asteroids > MaxAsteroidsKey) {
        parts_.Errors.Report("ASTEROIDS=" + std::to_string(asteroids) + " in " + battleName + " is cut to " +
                             std::to_string(MaxAsteroidsKey));
        asteroids = MaxAsteroidsKey;
    }
    for (int32_t k = 0; k <= asteroids; ++k) {
        Objects.Add("asteroid_" + std::to_string(k),
                    std::make_unique<TGameObject>(Kind::Asteroid, 0, 0, 0, 0, parts_.Random));
    }

    const std::string planet = battle.ReadString("MISC", "PLANET_NAME", "");
    if (!planet.empty()) {
        LoadImage(parts_.DXImageListM, parts_.File(parts_.Folder.GraphicsDir + planet + ".img"), "planet",
                  Black);
        auto object =
            std::make_unique<TGameObject>(Kind::Planet, battle.ReadInteger("MISC", "PLANET_X", 0),
                                          battle.ReadInteger("MISC", "PLANET_Y", 0), 0, 0, parts_.Random);
        object->ImageName = "planet";
        object->Side = 0;
        object->ComputerPiloted = false;
        object->GravityForce = battle.ReadInteger("MISC", "PLANET_GRAV_FORCE", 0);
        Objects.Add("planet", std::move(object));
    }

    int32_t total = battle.ReadInteger("MISC", "TOTAL_SHIPS", 0);
    if (total > MaxShips) {
        parts_.Errors.Report("TOTAL_SHIPS=" + std::to_string(total) + " in " + battleName + " is cut to " +
                             std::to_string(MaxShips));
        total = MaxShips;
    }
    for (int32_t n = 1; n <= total; ++n) {
        const std::string s = "SHIP" + std::to_string(n);
        const std::string desig = battle.ReadString(s, "DESIG", "");
        if (!ValidDesig(desig)) {
            throw Error("Ship " + s + " of " + battleName + " has no usable DESIG ('" + desig + "')");
        }
        const uint8_t side = battle.ReadInteger(s, "SIDE", 0) == 1 ? 1 : 2;
        AddShip(battle.ReadString(s, "CLASS", ""), desig, desig, battle.ReadString(s, "RACE", ""),
                battle.ReadInteger(s, "XPOS", 0), battle.ReadInteger(s, "YPOS", 0),
                battle.ReadInteger(s, "ANGLE", 0), 0, side, battle.ReadBool(s, "AI", false), 1, true,
                battle.ReadInteger(s, "CREW", 0), battle.ReadInteger(s, "DAMAGE", 0),
                battle.ReadString(s, "PREFIX", ""));
    }

    // Every step looks the flagships up by name.
    for (uint8_t player : {uint8_t{0}, uint8_t{1}}) {
        if (Flagship(player) < 0) {
            throw Error(std::string("Ship '") + (player == 0 ? "player1ship" : "player2ship") +
                        "' not found in " + battleName);
        }
    }
}

void TMelee::LoadShipPictures(const std::string& bmpImage, const std::string& key) {
    const std::string base = parts_.Folder.ShipsDir + bmpImage;
    LoadImage(parts_.DXImageListM, parts_.File(base + ".img"), key, Black);
    const std::filesystem::path firing = parts_.File(base + "_fr.img");
    std::error_code ignored;
    if (std::filesystem::exists(firing, ignored)) {
        LoadImage(parts_.DXImageListM, firing, key + "_fr", Black);
    }
}

int32_t TMelee::AddShip(const std::string& ShipClass, const std::string& ImageKey,
                        const std::string& ObjectName, const std::string& Race, int32_t X, int32_t Y,
                        int32_t Angle, int32_t Speed, uint8_t Side, bool ComputerPiloted, int32_t SpawnDelay,
                        bool LoadImages, int32_t Crew, int32_t Structure, const std::string& Prefix) {
    const std::string shipsName = parts_.Folder.DataDir + Prefix + "ships.kvl";
    const IniFile& ships = DataFile(shipsName);
    // A class that is not there would give a ship of nothing: no structure, crew, speed or weapons.
    if (!ships.SectionExists(ShipClass)) {
        throw Error("Ship class '" + ShipClass + "' not found in " + shipsName);
    }
    if (LoadImages) {
        LoadShipPictures(ships.ReadString(ShipClass, "BMP_IMAGE", ""), ImageKey);
    }
    if (ships.ReadBool(ShipClass, "STARBASE", false)) {
        X = 300 + parts_.Random.Random(200);
        Y = 100 + parts_.Random.Random(200);
    }
    // The ship joins the battle only once it is whole, so a launch that fails leaves nothing behind.
    auto ship = std::make_unique<TGameObject>(Kind::Ship, X, Y, Angle, Speed, parts_.Random);
    ship->ImageName = ImageKey;
    ship->Prefix = Prefix;
    ship->BaseImage = ImageKey;
    ship->ShipClass = ShipClass;
    ship->Side = Side;
    ship->ComputerPiloted = ComputerPiloted;
    ship->TurnRate = ships.ReadInteger(ShipClass, "TURN_RATE", 0);
    ship->ThrustPower = ships.ReadInteger(ShipClass, "THRUSTERS", 0) / 100.0;
    ship->PilotMode = 0;
    ship->SpawnDelay = SpawnDelay;
    ReadShipValues(*ship, ships, ShipClass, Crew, Structure);
    ship->Weapon1 = MakeWeapon(*this, *ship, ObjectName, ships.ReadString(ShipClass, "WEAPON1", ""));
    ship->Weapon2 = MakeWeapon(*this, *ship, ObjectName, ships.ReadString(ShipClass, "WEAPON2", ""));
    LoadRace(ObjectName, Race, Prefix);
    PreloadLaunchedClass(*ship, ships, shipsName);
    return Objects.Add(ObjectName, std::move(ship));
}

void TMelee::ReadShipValues(TGameObject& ship, const IniFile& ships, const std::string& shipClass,
                            int32_t Crew, int32_t Structure) {
    const std::string& c = shipClass;
    ship.MaxStructure = ships.ReadFloat(c, "STRUCTURE", 0);
    ship.MaxCrew = ships.ReadFloat(c, "CREW", 0);
    ship.MaxEnergy = ships.ReadFloat(c, "ENERGY", 0);
    ship.Structure = Structure != 0 ? Structure : ship.MaxStructure;
    ship.Crew = Crew != 0 ? Crew : ship.MaxCrew;
    ship.Energy = ships.ReadInteger(c, "ENERGY", 0);
    ship.EnergyRegen = ships.ReadInteger(c, "ENERGY_R", 0) / 100.0;
    ship.MaxSpeed = ships.ReadInteger(c, "MAX_SPEED", 0) / 100.0;
    ship.DisplayName = ships.ReadString(c, "DISP_NAME", "");
    ship.Cybernetic = ships.ReadBool(c, "CYBERNETIC", false);
    ship.Organic = ships.ReadBool(c, "ORGANIC", false);
    ship.Resiliant = ships.ReadBool(c, "RESILIANT", false);
    ship.Starbase = ships.ReadBool(c, "STARBASE", false);
    ship.GravityAffected = ships.ReadBool(c, "GRAV", true);
    ship.DamageFlee = ships.ReadBool(c, "DAMAGE_FLEE", false);
    ship.Rotating = ships.ReadBool(c, "ROTATING", false);
}

void TMelee::LoadRace(const std::string& ObjectName, const std::string& Race, const std::string& Prefix) {
    // Exact names: a flagship's DESIG in other letter case loads no race.
    const bool first = ObjectName == "player1ship";
    if (!first && ObjectName != "player2ship") {
        return;
    }
    const IniFile& races = DataFile(parts_.Folder.DataDir + Prefix + "races.kvl");
    (first ? Side1Name : Side2Name) = races.ReadString(Race, "DISPLAY_NAME", "");
    const std::string logo = parts_.Folder.GraphicsDir + races.ReadString(Race, "FULL_BMP", "");
    const std::string name = first ? "race1logo" : "race2logo";
    LoadImage(parts_.DXImageListM, parts_.File(logo + ".img"), name, Black);
    LoadImage(parts_.DXImageListM, parts_.File(logo + "_small.img"), name + "_small", Black);
}

// The pictures of the ships a launching weapon adds later: of both weapons when both launch.
void TMelee::PreloadLaunchedClass(const TGameObject& ship, const IniFile& ships,
                                  const std::string& fileName) {
    std::string preloaded;
    for (const TWeapon* weapon : {ship.Weapon2.get(), ship.Weapon1.get()}) {
        if (!weapon->LaunchesShips || (!preloaded.empty() && weapon->ImageName == preloaded)) {
            continue;
        }
        const std::string& launched = weapon->ImageName;
        if (!ships.SectionExists(launched)) {
            throw Error("Ship class '" + launched + "' not found in " + fileName);
        }
        RefuseLaunchingLaunchedClass(*this, ship, ships, launched, fileName);
        LoadShipPictures(ships.ReadString(launched, "BMP_IMAGE", ""), launched);
        preloaded = launched;
    }
}

void TMelee::LoadMusic() {
    const IniFile list(parts_.File(parts_.Folder.MusicDir + "music.kvl"));
    const auto tracks = list.ReadSection("BATTLE");
    // The draw happens whatever the list holds, so the numbers after it do not depend on the data.
    const int32_t k = parts_.Random.Random(static_cast<int32_t>(tracks.size()));
    if (tracks.empty()) {
        return; // no battle music: the fight runs silent
    }
    LoadWave(parts_.DXWaveList, parts_.File(parts_.Folder.MusicDir + tracks[static_cast<size_t>(k)] + ".wav"),
             "MeleeMusic", true);
    parts_.DXWaveList.SetVolume("MeleeMusic", parts_.MusicVolume);
    musicLoaded_ = true;
}

void TMelee::WriteOutcome() {
    const std::filesystem::path path = parts_.File(parts_.Folder.AppDir + "outcome.kvl");
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    // A file that is still there would lend its old sections to the new outcome.
    if (std::filesystem::exists(path, ignored)) {
        throw Error("Unable to write to " + path.string());
    }
    IniFile outcome(path);
    outcome.WriteInteger("OUTCOME", "WINNING_SIDE", Winner == 1 || Winner == 2 ? Winner : 0);
    outcome.WriteInteger("OUTCOME", "SALVAGE", Salvage);
    for (int32_t i = 0; i < Objects.Count(); ++i) {
        const TGameObject& o = Objects[i];
        // A ship still exploding counts as lost.
        const bool exploding = o.Kind == Kind::Projectile && o.OnHit.IsShipExplosion();
        if (o.Kind != Kind::Ship && !exploding) {
            continue;
        }
        const std::string& section = Objects.Key(i);
        outcome.WriteInteger(section, "SIDE", o.Side);
        outcome.WriteInteger(section, "DAMAGE", exploding ? 0 : std::max(Round(o.Structure), 0));
        outcome.WriteInteger(section, "CREW", std::max(Round(o.Crew), 0));
        outcome.WriteString(section, "CLASS", o.ShipClass);
    }
    outcome.UpdateFile();
}

} // namespace zt
