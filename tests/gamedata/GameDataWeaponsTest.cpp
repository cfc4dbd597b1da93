// The data-set test of the weapons: every weapon a ship names has its section in its data set's weapon
// file with a class the battle knows, every picture and sound a section can ask for is in the game
// folder's lists, and the values keep the rules that make the weapon work and the computer use it.
#include "GameFiles.h"

#include "common/IniFile.h"
#include "common/Text.h"
#include "game/combat/weapons/MakeWeapon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace zt::gamedata {
namespace {

struct Weapon {
    std::string name;
    std::string where; // the weapon file, for the messages
    std::string keyword;
    const IniFile* file = nullptr;
    const IniFile* ships = nullptr;

    int32_t Int(const char* key, int32_t fallback = 0) const {
        return file->ReadInteger(name, key, fallback);
    }
    bool Bool(const char* key, bool fallback = false) const { return file->ReadBool(name, key, fallback); }
    std::string Text(const char* key) const { return file->ReadString(name, key, ""); }
};

struct DataSet {
    std::string prefix;
    IniFile ships;
    IniFile weapons;
};

std::vector<DataSet> DataSets() {
    std::vector<std::string> prefixes{""};
    const IniFile addOns = Load("data\\add-ons\\add-ons.kvl");
    for (const std::string& section : addOns.ReadSections()) {
        prefixes.push_back("add-ons\\" + addOns.ReadString(section, "PREFIX", ""));
    }
    std::vector<DataSet> sets;
    for (const std::string& prefix : prefixes) {
        sets.push_back(
            {prefix, Load("data\\" + prefix + "ships.kvl"), Load("data\\" + prefix + "weapons.kvl")});
    }
    return sets;
}

// Every weapon some ship of its data set names, once.
std::vector<Weapon> NamedWeapons(const std::vector<DataSet>& sets) {
    std::vector<Weapon> weapons;
    for (const DataSet& set : sets) {
        std::set<std::string> seen;
        for (const std::string& ship : set.ships.ReadSections()) {
            for (const char* key : {"WEAPON1", "WEAPON2"}) {
                const std::string name = set.ships.ReadString(ship, key, "");
                if (name != "EMPTY" && seen.insert(name).second) {
                    weapons.push_back({name, "data\\" + set.prefix + "weapons.kvl",
                                       set.weapons.ReadString(name, "Class", ""), &set.weapons, &set.ships});
                }
            }
        }
    }
    return weapons;
}

bool Is(const Weapon& w, std::initializer_list<const char*> keywords) {
    for (const char* k : keywords) {
        if (w.keyword == k) {
            return true;
        }
    }
    return false;
}

const std::initializer_list<const char*> Launchers = {"FIGHTER", "RELEASE", "SHUTTLE"};
const std::initializer_list<const char*> Beams = {"BEAM_WEAPON", "TESLA_TURRET", "ASSIMILATOR", "DUAL_BEAM",
                                                  "DOUBLE_BEAM", "DRAIN_BEAM",   "CHAIN_RAY"};
const std::initializer_list<const char*> Rings = {"SHOCKWAVE", "MIRROR", "IONIC_WAVE", "RAGE", "REPULSER"};
const std::initializer_list<const char*> Mines = {"MINE", "PLASMA_MINE", "GRAV_MINE", "GRAVITON_MINE"};
// Classes that the computer fires by the single shot's test: arc, reach and chance.
const std::initializer_list<const char*> PlainTest = {
    "GENERIC_WEAPON", "DOUBLE_GUN",           "GENERIC_DOUBLE",
    "SALVO",          "MULTI_PLASMA_NEEDLES", "3WAY_PLASMA_NEEDLES",
    "MULTI_BIRST",    "MULTI_BIRST_AFT",      "INHIBITOR_MISSILE",
    "DISABLER",       "DEENERGIZER"};

// The names of the battle's picture list and the sound list, in lower case (look-ups ignore case).
std::set<std::string> Pictures() {
    std::set<std::string> names;
    const IniFile projectiles = Load("graphics\\projectiles\\projs.kvl");
    for (const std::string& key : projectiles.ReadSection("PROJECTILES")) {
        names.insert(LowerAscii(key));
    }
    const IniFile sheets = Load("graphics\\animations\\animations.kvl");
    for (const std::string& sheet : sheets.ReadSections()) {
        const int32_t frames =
            sheets.ReadInteger(sheet, "X_COUNT", 0) * sheets.ReadInteger(sheet, "Y_COUNT", 0);
        for (int32_t n = 1; n <= frames; ++n) {
            names.insert(LowerAscii(sheet + "_" + std::to_string(n)));
        }
    }
    return names;
}

std::set<std::string> Sounds() {
    std::set<std::string> names;
    for (const std::string& key : Load("sounds\\sounds.kvl").ReadSection("SOUNDS")) {
        names.insert(LowerAscii(key));
    }
    return names;
}

// The pictures a weapon's shots can ask for: the shot (or its animation frames, or a mine's frames)
// and the explosion (the single picture, or its numbered frames; a shockwave spreads rings instead).
std::vector<std::string> PicturesAskedFor(const Weapon& w) {
    std::vector<std::string> asked;
    const std::string image = w.Text("ImageName");
    const int32_t cycles = w.Int("MaxCycles");
    if (w.keyword == "MINE" && !image.empty()) {
        for (int32_t n = 1; n <= std::max(cycles, 1); ++n) {
            asked.push_back(image.substr(0, image.size() - 1) + std::to_string(n));
        }
    } else if (w.Bool("Animated")) {
        for (int32_t n = 1; n <= cycles; ++n) {
            asked.push_back(image + "_" + std::to_string(n));
        }
    } else if (!image.empty() && !Is(w, Launchers)) {
        asked.push_back(image);
    }
    const std::string expl = w.Text("ExplName");
    const int32_t frames = w.Int("AnimationFrames");
    if (!expl.empty() && !w.Bool("CreateShockwave")) {
        if (frames == 0) {
            asked.push_back(expl);
        }
        for (int32_t n = 1; n <= frames; ++n) {
            asked.push_back(expl + std::to_string(n));
        }
    }
    return asked;
}

TEST(GameDataWeapons, EveryNamedWeaponHasASectionOfAKnownClass) {
    std::set<std::string_view> keywords;
    for (const WeaponClassRow& row : WeaponClasses()) {
        keywords.insert(row.keyword);
    }
    const std::vector<DataSet> sets = DataSets();
    const std::vector<Weapon> weapons = NamedWeapons(sets);
    EXPECT_FALSE(weapons.empty());
    for (const Weapon& w : weapons) {
        EXPECT_TRUE(w.file->SectionExists(w.name)) << w.name << " has no section in " << w.where;
        EXPECT_TRUE(keywords.count(w.keyword))
            << w.name << " in " << w.where << ": unknown Class '" << w.keyword << "'";
        EXPECT_FALSE(w.Text("Display").empty()) << w.name << ": the set-up shows its Display";
    }
    // The single shot is built and in use, so a dogfight has a weapon that fires.
    bool generic = false;
    for (const Weapon& w : weapons) {
        generic = generic || w.keyword == "GENERIC_WEAPON";
    }
    EXPECT_TRUE(generic);
}

TEST(GameDataWeapons, EveryPictureAndSoundAWeaponCanAskForExists) {
    const std::set<std::string> pictures = Pictures();
    const std::set<std::string> sounds = Sounds();
    const std::vector<DataSet> sets = DataSets(); // the weapons refer to their files
    for (const Weapon& w : NamedWeapons(sets)) {
        for (const std::string& picture : PicturesAskedFor(w)) {
            EXPECT_TRUE(pictures.count(LowerAscii(picture)))
                << w.name << " in " << w.where << " asks for the picture '" << picture << "'";
        }
        for (const char* key : {"FireSound", "HitSound"}) {
            const std::string sound = w.Text(key);
            EXPECT_TRUE(sound.empty() || sounds.count(LowerAscii(sound)))
                << w.name << " " << key << "=" << sound << " is not in the sounds list";
        }
        EXPECT_LE(w.Int("AnimationFrames"), 1000) << w.name;
    }
}

// A class that launches ships needs its launched class in the launcher's own ship file once the class
// is built (the battle refuses a ship whose launched class is missing).
TEST(GameDataWeapons, BuiltLaunchersNameAClassOfTheirShipFile) {
    std::set<std::string_view> built;
    for (const WeaponClassRow& row : WeaponClasses()) {
        if (row.make != nullptr) {
            built.insert(row.keyword);
        }
    }
    const std::vector<DataSet> sets = DataSets();
    for (const Weapon& w : NamedWeapons(sets)) {
        if (Is(w, Launchers) && built.count(w.keyword)) {
            const std::string launched = w.Text("ImageName");
            EXPECT_TRUE(w.ships->SectionExists(launched)) << w.name << " launches '" << launched << "'";
            EXPECT_FALSE(w.ships->ReadBool(launched, "DF_INCLUDE", true)) << launched << " is never offered";
            // The battle refuses a launched class that launches ships itself.
            for (const char* slot : {"WEAPON1", "WEAPON2"}) {
                const std::string carried = w.ships->ReadString(launched, slot, "");
                const std::string keyword = w.file->ReadString(carried, "Class", "");
                EXPECT_TRUE(keyword != "FIGHTER" && keyword != "RELEASE") << launched << " " << slot;
            }
        }
    }
}

TEST(GameDataWeapons, ValuesKeepTheRulesThatMakeTheWeaponWork) {
    const std::vector<DataSet> sets = DataSets();
    for (const Weapon& w : NamedWeapons(sets)) {
        const std::string at = w.name + " (" + w.keyword + ") in " + w.where;
        if (Is(w, PlainTest) && w.Bool("DamagingWeapon", true)) {
            EXPECT_GT(w.Int("LifeSpan"), 0) << at << ": the computer's reach test";
            EXPECT_GT(w.Int("ProjectileSpeed"), 0) << at << ": the computer's reach test";
            EXPECT_GT(w.Int("AIFireChance"), 0) << at << ": the computer never fires it";
        }
        if (w.Bool("Degrading")) {
            EXPECT_GT(w.Int("LifeSpan"), 0) << at << ": fades over its lifetime";
        }
        // Weapons that act on the release keep firing while held; toggles fire once per press.
        if (Is(w, Beams) || w.keyword == "BOOSTER" || w.Bool("RemoteDetonation")) {
            EXPECT_TRUE(w.Bool("ContinuesWeapon", true)) << at;
        }
        if (Is(w, {"GREEN_SHIELD", "MIMIC", "CLOAK"})) {
            EXPECT_FALSE(w.Bool("ContinuesWeapon", true)) << at << ": a held key would toggle it every frame";
        }
        if (Is(w, {"MIMIC", "CLOAK"})) {
            EXPECT_GE(w.Int("ReloadTime"), 20) << at;
        }
        if (Is(w, Beams)) {
            EXPECT_EQ(w.Int("LifeSpan"), 1) << at << ": the computer's reach is the beam's";
        }
        if (Is(w, Rings)) {
            EXPECT_EQ(w.Int("ProjectileSpeed"), 1) << at;
        }
        if (Is(w, Mines)) {
            EXPECT_GE(w.Int("ProjectileSpeed"), 1) << at;
        }
        // A mine's picture name ends in its frame number, one digit.
        if (w.keyword == "MINE") {
            const std::string image = w.Text("ImageName");
            EXPECT_TRUE(!image.empty() && image.back() >= '1' && image.back() <= '9') << at;
            EXPECT_LE(w.Int("MaxCycles"), 9) << at;
        }
        // The computer fires a shuttle by the single shot's test: it homes, or it is sent backwards.
        if (w.keyword == "SHUTTLE") {
            const bool homes =
                w.Bool("AIDriven") && w.file->ReadFloat(w.name, "TurnRate", 0) > 0 && w.Int("Thrusters") > 0;
            EXPECT_TRUE(homes || (w.Int("WeaponDir") == 2 && w.Int("WeaponArc") > 0)) << at;
            EXPECT_GT(w.Int("LifeSpan"), 0) << at;
        }
    }
}

// A disguised ship's other weapon must reload, or the disguise cannot hold it back.
TEST(GameDataWeapons, ADisguisedShipsOtherWeaponReloads) {
    for (const DataSet& set : DataSets()) {
        for (const std::string& ship : set.ships.ReadSections()) {
            const std::string w1 = set.ships.ReadString(ship, "WEAPON1", "");
            const std::string w2 = set.ships.ReadString(ship, "WEAPON2", "");
            for (const auto& [disguise, other] : {std::pair{w1, w2}, std::pair{w2, w1}}) {
                const std::string keyword = set.weapons.ReadString(disguise, "Class", "");
                if ((keyword == "MIMIC" || keyword == "CLOAK") && other != "EMPTY") {
                    EXPECT_GE(set.weapons.ReadInteger(other, "ReloadTime", 0), 1) << ship << " " << other;
                }
            }
        }
    }
}

} // namespace
} // namespace zt::gamedata
