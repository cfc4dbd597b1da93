// The start button: the set-up written to "battle.kvl" and the battle opened on its intro.

#include "game/core/Screens.h"
#include "game/shell/ztDogfight.h"

#include "common/IniFile.h"
#include "game/combat/ztMelee.h"
#include "game/shell/ztMain.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace zt {

namespace {

struct ShipRow {
    const TScreenObject* ship;
    std::string desig;
    int32_t x, angle, side;
    bool ai;
};

void WriteShip(IniFile& battle, int n, const std::string& key, const ShipRow& row, int32_t y) {
    const std::string section = "SHIP" + std::to_string(n);
    battle.WriteString(section, "CLASS", key);
    battle.WriteString(section, "DESIG", row.desig);
    battle.WriteInteger(section, "XPOS", row.x);
    battle.WriteInteger(section, "YPOS", y);
    battle.WriteInteger(section, "ANGLE", row.angle);
    battle.WriteInteger(section, "SIDE", row.side);
    battle.WriteBool(section, "AI", row.ai);
    battle.WriteString(section, "RACE", row.ship->Race);
    battle.WriteString(section, "PREFIX", row.ship->Prefix);
}

} // namespace

void TDogfight::StartBattle() {
    const std::filesystem::path path = form_.File(form_.AppDir + "battle.kvl");
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    form_.Random.Randomize();
    const TScreenObject* flagship1 = SlotShip(Slot1);
    const TScreenObject* flagship2 = SlotShip(Slot4);
    if (flagship1 == nullptr || flagship2 == nullptr) {
        return;
    }

    // Supports in the order their sections are numbered.
    const std::array<int32_t, 4> supportSlots = {Slot2, Slot5, Slot3, Slot6};
    const std::array<int32_t, 4> supportSides = {1, 2, 1, 2};
    int32_t supports = 0;
    for (int32_t slot : supportSlots) {
        supports += SlotShip(slot) != nullptr ? 1 : 0;
    }

    IniFile battle(path);
    battle.WriteInteger("MISC", "TOTAL_SHIPS", 2 + supports);
    battle.WriteInteger("MISC", "ASTEROIDS", AsteroidDensity - 1);
    // No planet keys at all for open space (or when no planet is selected).
    if (!SelPlanet.empty() && SelPlanet != "NOPLANET") {
        const TScreenObject* planet = Objects.Find(SelPlanet);
        battle.WriteString("MISC", "PLANET_NAME", SelPlanet);
        battle.WriteInteger("MISC", "PLANET_X", 200 + form_.Random.Random(400));
        battle.WriteInteger("MISC", "PLANET_Y", 150 + form_.Random.Random(300));
        battle.WriteInteger("MISC", "PLANET_GRAV_FORCE", planet != nullptr ? planet->Gravity : 0);
    }

    WriteShip(battle, 1, Objects.Key(Slot1), {flagship1, "player1ship", 50, 90, 1, Side1AI},
              100 + form_.Random.Random(400));
    WriteShip(battle, 2, Objects.Key(Slot4), {flagship2, "player2ship", 750, 270, 2, Side2AI},
              100 + form_.Random.Random(400));
    int n = 3;
    for (size_t i = 0; i < supportSlots.size(); ++i) {
        const TScreenObject* ship = SlotShip(supportSlots[i]);
        if (ship == nullptr) {
            continue;
        }
        const bool side1 = supportSides[i] == 1;
        WriteShip(
            battle, n, Objects.Key(supportSlots[i]),
            {ship, "ship" + std::to_string(n), side1 ? 50 : 750, side1 ? 90 : 270, supportSides[i], true},
            100 + form_.Random.Random(600));
        ++n;
    }
    battle.UpdateFile();

    // A battle that cannot be built raises its error here, and the set-up stays as it is.
    auto melee = std::make_unique<TMelee>(form_.Parts());
    form_.MeleeReturnScreen = Screen::DogfightSetup;
    form_.Melee = std::move(melee);
    form_.Melee->Phase = 0;
    form_.SetScreen(Screen::Battle, true);
}

} // namespace zt
