// The launch: "battle.kvl" written from the slots and the battle location, the battle engine built on it
// and handed to the main form, and the switch to the battle screen.
#include "game/campaign/ztGameMain.h"

#include "common/FileReplace.h"
#include "common/IniFile.h"
#include "common/IniWriter.h"
#include "common/Rng.h"
#include "game/combat/ztMelee.h"
#include "game/core/GameFolder.h"
#include "game/core/GameParts.h"
#include "game/core/IMainForm.h"
#include "game/core/Screens.h"
#include "platform/ErrorReporter.h"

#include <filesystem>
#include <memory>
#include <system_error>

namespace zt {

namespace {

struct ShipSection {
    const TShip* group;
    std::string desig;
    int32_t x, angle, side;
    bool ai;
    std::string race;
};

void WriteShip(IniWriter& battle, int n, const ShipSection& s, int32_t y) {
    const std::string section = "SHIP" + std::to_string(n);
    battle.WriteString(section, "CLASS", s.group->ShipClass);
    battle.WriteString(section, "DESIG", s.desig);
    battle.WriteInteger(section, "XPOS", s.x);
    battle.WriteInteger(section, "YPOS", y);
    battle.WriteInteger(section, "ANGLE", s.angle);
    battle.WriteInteger(section, "SIDE", s.side);
    battle.WriteBool(section, "AI", s.ai);
    battle.WriteInteger(section, "DAMAGE", s.group->Hull);
    battle.WriteInteger(section, "CREW", s.group->Crew);
    battle.WriteString(section, "RACE", s.race);
}

// Asteroids minus one by density, from its draw; false for a density that writes no key.
bool AsteroidsKey(int32_t density, Rng& random, int32_t& value) {
    switch (density) {
    case 0:
        value = -1;
        return true;
    case 1:
        value = random.Random(4);
        return true;
    case 2:
        value = 4 + random.Random(6);
        return true;
    case 3:
        value = 10 + random.Random(10);
        return true;
    case 4:
        value = 20 + random.Random(20);
        return true;
    default:
        return false;
    }
}

} // namespace

void TGameMain::LaunchBattle() {
    std::error_code ignored;
    std::filesystem::remove(parts_.File(parts_.Folder.AppDir + "battle.kvl"), ignored);
    // A battle whose outcome cannot be written must not be judged by an earlier battle's.
    std::filesystem::remove(parts_.File(parts_.Folder.AppDir + "outcome.kvl"), ignored);
    if (PlayerFlagship < 0 || EnemyFlagship < 0 || SelFleet < 0 || SelFleet >= Fleets.Count()) {
        return;
    }
    if (!WriteBattleFile()) {
        return;
    }
    // A battle the engine cannot build is reported; the set-up stays as it is.
    std::unique_ptr<TMelee> melee;
    if (!parts_.Guarded([&] { melee = std::make_unique<TMelee>(parts_); })) {
        return;
    }
    melee->Phase = 0;
    form_.HandOverBattle(std::move(melee));
    form_.SetScreen(Screen::Battle, true);
}

bool TGameMain::WriteBattleFile() {
    const TFleet& player = Fleet(0);
    const TFleet& enemy = Fleet(SelFleet);
    const TLocation& l = Location(SelLocation);
    const auto group = [](const TFleet& fleet, int32_t slot) -> const TShip* {
        return slot >= 0 && slot < fleet.Ships.Count() ? &fleet.Ship(slot) : nullptr;
    };
    const TShip* playerFlagship = group(player, PlayerFlagship);
    const TShip* enemyFlagship = group(enemy, EnemyFlagship);
    if (playerFlagship == nullptr || enemyFlagship == nullptr) {
        return false;
    }
    // Supports in the order their sections are numbered.
    const ShipSection supports[] = {
        {group(player, PlayerSupport1), "", 50, 90, 1, true, "SES"},
        {group(enemy, EnemySupport1), "", 750, 270, 2, true, enemy.Race},
        {group(player, PlayerSupport2), "", 50, 90, 1, true, "SES"},
        {group(enemy, EnemySupport2), "", 750, 270, 2, true, enemy.Race},
    };
    int32_t filledSupports = 0;
    bool starbase = ShipInfoByName(playerFlagship->ShipClass).Starbase ||
                    ShipInfoByName(enemyFlagship->ShipClass).Starbase;
    for (const ShipSection& s : supports) {
        if (s.group != nullptr) {
            ++filledSupports;
            starbase = starbase || ShipInfoByName(s.group->ShipClass).Starbase;
        }
    }

    Rng& random = parts_.Random;
    IniWriter battle;
    battle.WriteInteger("MISC", "TOTAL_SHIPS", 2 + filledSupports);
    if (int32_t asteroids = 0; AsteroidsKey(l.Asteroids, random, asteroids)) {
        battle.WriteInteger("MISC", "ASTEROIDS", asteroids);
    }
    if (!l.Planets.Empty() && !starbase) {
        const IniFile planets(parts_.File(parts_.Folder.DataDir + "planets.kvl"));
        const std::vector<std::string> sections = planets.ReadSections();
        // The last section is open space ("NOPLANET"); with no other there is no planet to take.
        if (sections.size() >= 2) {
            const std::string& section =
                sections[static_cast<size_t>(random.Random(static_cast<int32_t>(sections.size()) - 1))];
            battle.WriteString("MISC", "PLANET_NAME", planets.ReadString(section, "PLANET_BMP", ""));
            battle.WriteInteger("MISC", "PLANET_X", 200 + random.Random(400));
            battle.WriteInteger("MISC", "PLANET_Y", 150 + random.Random(300));
            battle.WriteInteger("MISC", "PLANET_GRAV_FORCE", planets.ReadInteger(section, "GRAVITY", 0));
        }
    }
    WriteShip(battle, 1, {playerFlagship, "player1ship", 50, 90, 1, false, "SES"}, 100 + random.Random(400));
    WriteShip(battle, 2, {enemyFlagship, "player2ship", 750, 270, 2, true, enemy.Race},
              100 + random.Random(400));
    int n = 3;
    for (const ShipSection& s : supports) {
        if (s.group == nullptr) {
            continue;
        }
        ShipSection numbered = s;
        numbered.desig = "ship" + std::to_string(n);
        WriteShip(battle, n, numbered, 100 + random.Random(600));
        ++n;
    }
    const std::string name = parts_.Folder.AppDir + "battle.kvl";
    if (!ReplaceFileWhole(parts_.File(name), battle.Text())) {
        parts_.Errors.Report("Unable to write to " + parts_.File(name).string());
        return false;
    }
    return true;
}

} // namespace zt
