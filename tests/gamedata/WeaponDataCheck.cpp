#include "WeaponDataCheck.h"

#include "common/Paths.h"
#include "common/Text.h"
#include "game/combat/weapons/MakeWeapon.h"
#include "game/combat/weapons/NoWeapon.h"
#include "game/combat/weapons/Weapon.h"

#include <algorithm>
#include <set>

namespace zt::gamedata {
namespace {

// What a class does with its section, for the rules below.
enum class Family { Shot, Volley, Mine, Launcher, Beam, Ring, Device };
// The computer's fire test: arc, LifeSpan x ProjectileSpeed and chance; the chance alone (a fixed reach
// or none); none (the class's own pilot switches it, or it is never fired); the escape device.
enum class Test { Reach, Chance, None, Escape };
// Held: acts on the release, so ContinuesWeapon stays 1. Toggled: ContinuesWeapon 0.
enum class Trigger { Any, Held, Toggled };

struct ClassRule {
    std::string_view keyword;
    Family family;
    Test test;
    Trigger trigger;
};

constexpr ClassRule Rules[] = {
    {"GENERIC_WEAPON", Family::Shot, Test::Reach, Trigger::Any},
    {"DOUBLE_GUN", Family::Volley, Test::Reach, Trigger::Any},
    {"GENERIC_DOUBLE", Family::Volley, Test::Reach, Trigger::Any},
    {"SALVO", Family::Volley, Test::Reach, Trigger::Any},
    {"MULTI_PLASMA_NEEDLES", Family::Volley, Test::Reach, Trigger::Any},
    {"3WAY_PLASMA_NEEDLES", Family::Volley, Test::Reach, Trigger::Any},
    {"MULTI_BIRST", Family::Volley, Test::Reach, Trigger::Any},
    {"MULTI_BIRST_AFT", Family::Volley, Test::Reach, Trigger::Any},
    {"INHIBITOR_MISSILE", Family::Shot, Test::Reach, Trigger::Any},
    {"DISABLER", Family::Shot, Test::Reach, Trigger::Any},
    {"DEENERGIZER", Family::Shot, Test::Reach, Trigger::Any},
    {"MINE", Family::Mine, Test::Reach, Trigger::Any},
    {"PLASMA_MINE", Family::Mine, Test::Reach, Trigger::Any},
    {"GRAV_MINE", Family::Mine, Test::Reach, Trigger::Any},
    {"GRAVITON_MINE", Family::Mine, Test::Reach, Trigger::Any},
    {"FIGHTER", Family::Launcher, Test::Chance, Trigger::Any},
    {"RELEASE", Family::Launcher, Test::Chance, Trigger::Any},
    {"SHUTTLE", Family::Launcher, Test::Reach, Trigger::Any},
    {"BEAM_WEAPON", Family::Beam, Test::Reach, Trigger::Held},
    {"TESLA_TURRET", Family::Beam, Test::Reach, Trigger::Held},
    {"ASSIMILATOR", Family::Beam, Test::Reach, Trigger::Held},
    {"DUAL_BEAM", Family::Beam, Test::Reach, Trigger::Held},
    {"DOUBLE_BEAM", Family::Beam, Test::Reach, Trigger::Held},
    {"DRAIN_BEAM", Family::Beam, Test::Reach, Trigger::Held},
    {"CHAIN_RAY", Family::Beam, Test::Reach, Trigger::Held},
    {"SHOCKWAVE", Family::Ring, Test::Reach, Trigger::Any},
    {"MIRROR", Family::Ring, Test::Reach, Trigger::Any},
    {"IONIC_WAVE", Family::Ring, Test::Reach, Trigger::Any},
    {"RAGE", Family::Ring, Test::Reach, Trigger::Any},
    {"REPULSER", Family::Ring, Test::Chance, Trigger::Any},
    {"MIMIC", Family::Device, Test::None, Trigger::Toggled},
    {"CLOAK", Family::Device, Test::None, Trigger::Toggled},
    {"GREEN_SHIELD", Family::Device, Test::None, Trigger::Toggled},
    {"TELEPORTER", Family::Device, Test::Escape, Trigger::Any},
    {"VELOR_SHIELD", Family::Device, Test::Reach, Trigger::Any},
    {"BOOSTER", Family::Device, Test::None, Trigger::Held},
    {"STOPER", Family::Device, Test::None, Trigger::Any},
    {"REVIVER", Family::Device, Test::None, Trigger::Any},
    {"REPAIR", Family::Device, Test::None, Trigger::Any},
    {"RECYCLE", Family::Device, Test::Chance, Trigger::Any},
    {"TRANSPORTER", Family::Device, Test::Reach, Trigger::Any},
};

const ClassRule* RuleOf(std::string_view keyword) {
    for (const ClassRule& r : Rules) {
        if (r.keyword == keyword) {
            return &r;
        }
    }
    return nullptr;
}

bool IsKeyword(std::string_view keyword) {
    for (const WeaponClassRow& row : WeaponClasses()) {
        if (row.keyword == keyword) {
            return true;
        }
    }
    return false;
}

// One section of a weapon file, read the way the weapon reads it.
struct Section {
    const IniFile& file;
    const std::string& fileName;
    const std::string& name;

    int32_t Int(std::string_view key, int32_t fallback = 0) const {
        return file.ReadInteger(name, key, fallback);
    }
    bool Bool(std::string_view key, bool fallback = false) const {
        return file.ReadBool(name, key, fallback);
    }
    std::string Text(std::string_view key) const { return file.ReadString(name, key, ""); }
    std::string Keyword() const { return Text("Class"); }

    void Fault(std::vector<DataFault>& faults, std::string_view key, const std::string& why) const {
        faults.push_back({fileName, name, std::string(key), why});
    }
    // The value as it reads, for the message that follows the key.
    std::string Is(std::string_view key, int32_t fallback = 0) const {
        return "is " + std::to_string(Int(key, fallback));
    }
};

void ReachRules(const Section& s, const ClassRule& rule, std::vector<DataFault>& out) {
    const std::string never = ": the computer never fires it";
    if (rule.test == Test::Escape) {
        if (s.Int("AIFireChance") != 0) {
            s.Fault(out, "AIFireChance",
                    s.Is("AIFireChance") + ": the escape device keeps 0, or its test fires it in attack");
        }
        return;
    }
    if (rule.test == Test::None) {
        return;
    }
    if (s.Int("AIFireChance") <= 0) {
        s.Fault(out, "AIFireChance", s.Is("AIFireChance") + never);
    }
    if (rule.family == Family::Beam && s.Int("LifeSpan") != 1) {
        s.Fault(out, "LifeSpan",
                s.Is("LifeSpan") + ": a beam keeps 1, so the computer's reach is the beam's");
    }
    if (rule.family == Family::Ring && s.Int("ProjectileSpeed") != 1) {
        s.Fault(out, "ProjectileSpeed", s.Is("ProjectileSpeed") + ": a ring keeps 1");
    }
    if (rule.test == Test::Reach) {
        for (const char* key : {"LifeSpan", "ProjectileSpeed"}) {
            if (s.Int(key) <= 0) {
                s.Fault(out, key, s.Is(key) + ": LifeSpan x ProjectileSpeed is the reach" + never);
            }
        }
    }
}

void ClassValueRules(const Section& s, const ClassRule& rule, std::vector<DataFault>& out) {
    const bool continues = s.Bool("ContinuesWeapon", true);
    if ((rule.trigger == Trigger::Held || s.Bool("RemoteDetonation")) && !continues) {
        s.Fault(out, "ContinuesWeapon", "is 0: a weapon that acts on the release keeps 1");
    }
    if (rule.trigger == Trigger::Toggled && continues) {
        s.Fault(out, "ContinuesWeapon", "is 1: a held key would toggle it every frame; give it 0");
    }
    if ((rule.keyword == "MIMIC" || rule.keyword == "CLOAK") && s.Int("ReloadTime") < 20) {
        s.Fault(out, "ReloadTime", s.Is("ReloadTime") + ": a disguise waits at least 20 frames");
    }
    if (s.Bool("Degrading") && s.Int("LifeSpan") <= 0) {
        s.Fault(out, "LifeSpan", s.Is("LifeSpan") + ": a degrading shot fades over its lifetime");
    }
    if (s.Int("AnimationFrames") > MaxAnimationFrames) {
        s.Fault(out, "AnimationFrames", s.Is("AnimationFrames") + ": the battle cuts it");
    }
    if (rule.family == Family::Mine && s.Int("ProjectileSpeed") < 1) {
        s.Fault(out, "ProjectileSpeed", s.Is("ProjectileSpeed") + ": a mine needs 1 for the computer's test");
    }
    if (rule.keyword == "MINE") {
        const std::string image = s.Text("ImageName");
        if (image.empty() || image.back() < '1' || image.back() > '9') {
            s.Fault(out, "ImageName", "'" + image + "': a mine's picture name ends in its frame number");
        }
        if (s.Int("MaxCycles") > 9) {
            s.Fault(out, "MaxCycles", s.Is("MaxCycles") + ": a mine has at most 9 frames");
        }
    }
    if (rule.keyword == "SHUTTLE") {
        const bool homes =
            s.Bool("AIDriven") && s.file.ReadFloat(s.name, "TurnRate", 0) > 0 && s.Int("Thrusters") > 0;
        const bool aft = s.Int("WeaponDir") == 2 && s.Int("WeaponArc") > 0;
        if (!homes && !aft) {
            s.Fault(out, "AIDriven",
                    "the computer fires a shuttle by the single shot's test: make it AIDriven 1 with "
                    "TurnRate and Thrusters above 0, or give it WeaponDir 2 and a WeaponArc");
        }
        if (s.Int("LifeSpan") <= 0) {
            s.Fault(out, "LifeSpan", s.Is("LifeSpan") + ": a shuttle with no life ends at once");
        }
    }
}

std::string ListedName(const std::string& list, const std::string& name) {
    return "'" + name + "', which " + list;
}

} // namespace

std::string DataFault::Text() const {
    std::string text = file;
    if (!section.empty()) {
        text += " [" + section + "]";
    }
    if (!key.empty()) {
        text += " " + key;
    }
    return text + ": " + why;
}

std::string Describe(const std::vector<DataFault>& faults) {
    std::string text;
    for (const DataFault& f : faults) {
        text += f.Text() + "\n";
    }
    return text;
}

std::vector<std::pair<std::string, std::string>> PicturesAskedFor(const IniFile& weapons,
                                                                  const std::string& section) {
    const std::string keyword = weapons.ReadString(section, "Class", "");
    const std::string image = weapons.ReadString(section, "ImageName", "");
    const int32_t cycles = weapons.ReadInteger(section, "MaxCycles", 0);
    const ClassRule* rule = RuleOf(keyword);
    std::vector<std::pair<std::string, std::string>> asked;
    if (keyword == "MINE" && !image.empty()) {
        for (int32_t n = 1; n <= std::clamp(cycles, 1, 9); ++n) {
            asked.emplace_back("ImageName", image.substr(0, image.size() - 1) + std::to_string(n));
        }
    } else if (weapons.ReadBool(section, "Animated", false)) {
        for (int32_t n = 1; n <= std::min(cycles, MaxAnimationFrames); ++n) {
            asked.emplace_back("ImageName", image + "_" + std::to_string(n));
        }
    } else if (!image.empty() && (rule == nullptr || rule->family != Family::Launcher)) {
        asked.emplace_back("ImageName", image); // a launcher's names a ship class
    }
    const std::string expl = weapons.ReadString(section, "ExplName", "");
    const int32_t frames = weapons.ReadInteger(section, "AnimationFrames", 0);
    if (!expl.empty() && !weapons.ReadBool(section, "CreateShockwave", false)) {
        if (frames == 0) {
            asked.emplace_back("ExplName", expl);
        }
        for (int32_t n = 1; n <= std::min(frames, MaxAnimationFrames); ++n) {
            asked.emplace_back("ExplName", expl + std::to_string(n));
        }
    }
    return asked;
}

WeaponDataCheck::WeaponDataCheck(const std::filesystem::path& gameDir) : dir_(gameDir) {
    std::vector<std::string> prefixes{""};
    const IniFile addOns = Read("data\\add-ons\\add-ons.kvl");
    for (const std::string& section : addOns.ReadSections()) {
        prefixes.push_back("add-ons\\" + addOns.ReadString(section, "PREFIX", ""));
    }
    for (const std::string& prefix : prefixes) {
        DataSet set{prefix, "data\\" + prefix + "ships.kvl", "data\\" + prefix + "weapons.kvl", {}, {}};
        set.ships = Read(set.shipsFile);
        set.weapons = Read(set.weaponsFile);
        sets_.push_back(std::move(set));
    }

    const std::string projs = "graphics\\projectiles\\projs.kvl";
    const IniFile projectiles = Read(projs);
    for (const std::string& key : projectiles.ReadSection("PROJECTILES")) {
        const std::string file = "graphics\\projectiles\\" + key + ".img";
        pictures_.emplace(LowerAscii(key), Exists(file) ? "" : file);
    }
    const IniFile sheets = Read("graphics\\animations\\animations.kvl");
    for (const std::string& sheet : sheets.ReadSections()) {
        const std::string file = "graphics\\animations\\" + sheet + ".img";
        const int32_t frames =
            sheets.ReadInteger(sheet, "X_COUNT", 0) * sheets.ReadInteger(sheet, "Y_COUNT", 0);
        for (int32_t n = 1; n <= std::min(frames, MaxAnimationFrames); ++n) {
            pictures_.emplace(LowerAscii(sheet + "_" + std::to_string(n)), Exists(file) ? "" : file);
        }
    }
    for (const std::string& key : Read("sounds\\sounds.kvl").ReadSection("SOUNDS")) {
        const std::string file = "sounds\\" + key + ".wav";
        sounds_.emplace(LowerAscii(key), Exists(file) ? "" : file);
    }
}

bool WeaponDataCheck::Exists(std::string_view relative) const {
    const auto path = Paths::Resolve(dir_, relative);
    return path && std::filesystem::is_regular_file(*path);
}

IniFile WeaponDataCheck::Read(const std::string& relative) {
    const auto path = Paths::Resolve(dir_, relative);
    if (!path || !std::filesystem::is_regular_file(*path)) {
        missingFiles_.push_back({relative, "", "", "the file is missing"});
        return IniFile();
    }
    return IniFile(*path);
}

std::vector<DataFault> WeaponDataCheck::Sections() const {
    std::vector<DataFault> out = missingFiles_;
    for (const DataSet& set : sets_) {
        for (const std::string& ship : set.ships.ReadSections()) {
            for (const char* slot : {"WEAPON1", "WEAPON2"}) {
                const std::string weapon = set.ships.ReadString(ship, slot, "");
                if (weapon.empty()) {
                    out.push_back({set.shipsFile, ship, slot, "names no weapon (the empty slot is EMPTY)"});
                } else if (weapon != EmptyWeaponName && !set.weapons.SectionExists(weapon)) {
                    out.push_back({set.shipsFile, ship, slot,
                                   "names the weapon '" + weapon + "', which " + set.weaponsFile + " lacks"});
                }
            }
        }
        for (const std::string& name : set.weapons.ReadSections()) {
            const Section s{set.weapons, set.weaponsFile, name};
            const std::string keyword = s.Keyword();
            if (!IsKeyword(keyword)) {
                std::string why = "'" + keyword + "' is no class keyword";
                for (const WeaponClassRow& row : WeaponClasses()) {
                    if (LowerAscii(keyword) == LowerAscii(std::string(row.keyword))) {
                        why += " (spelled exactly: " + std::string(row.keyword) + ")";
                    }
                }
                s.Fault(out, "Class", why);
            }
            if (s.Text("Display").empty()) {
                s.Fault(out, "Display", "is empty: the set-up shows it");
            }
        }
    }
    return out;
}

std::vector<DataFault> WeaponDataCheck::PicturesAndSounds() const {
    std::vector<DataFault> out;
    const auto check = [&](const Section& s, const std::map<std::string, std::string>& names,
                           const std::string& key, const std::string& name, const char* what,
                           const char* lists) {
        const auto it = names.find(LowerAscii(name));
        if (it == names.end()) {
            s.Fault(out, key, std::string("asks for the ") + what + " " + ListedName(lists, name));
        } else if (!it->second.empty()) {
            s.Fault(out, key,
                    std::string("asks for the ") + what + " '" + name + "', whose file " + it->second +
                        " is missing");
        }
    };
    const char* pictureLists = "neither graphics\\projectiles\\projs.kvl nor a sheet of "
                               "graphics\\animations\\animations.kvl has";
    for (const DataSet& set : sets_) {
        for (const std::string& name : set.weapons.ReadSections()) {
            const Section s{set.weapons, set.weaponsFile, name};
            for (const auto& [key, picture] : PicturesAskedFor(set.weapons, name)) {
                check(s, pictures_, key, picture, "picture", pictureLists);
            }
            for (const char* key : {"FireSound", "HitSound"}) {
                const std::string sound = s.Text(key);
                if (!sound.empty()) {
                    check(s, sounds_, key, sound, "sound", "sounds\\sounds.kvl does not list");
                }
            }
        }
    }
    return out;
}

std::vector<DataFault> WeaponDataCheck::Values() const {
    std::vector<DataFault> out;
    for (const DataSet& set : sets_) {
        for (const std::string& name : set.weapons.ReadSections()) {
            const Section s{set.weapons, set.weaponsFile, name};
            const ClassRule* rule = RuleOf(s.Keyword());
            if (rule != nullptr) {
                ReachRules(s, *rule, out);
                ClassValueRules(s, *rule, out);
            }
        }
    }
    return out;
}

std::vector<DataFault> WeaponDataCheck::LaunchedClasses() const {
    std::vector<DataFault> out;
    for (const DataSet& set : sets_) {
        for (const std::string& name : set.weapons.ReadSections()) {
            const Section s{set.weapons, set.weaponsFile, name};
            const ClassRule* rule = RuleOf(s.Keyword());
            if (rule == nullptr || rule->family != Family::Launcher) {
                continue;
            }
            const std::string launched = s.Text("ImageName");
            if (!set.ships.SectionExists(launched)) {
                s.Fault(out, "ImageName",
                        "launches the class '" + launched + "', which " + set.shipsFile + " lacks");
                continue;
            }
            if (set.ships.ReadBool(launched, "DF_INCLUDE", true)) {
                out.push_back({set.shipsFile, launched, "DF_INCLUDE",
                               "is 1, but '" + name +
                                   "' launches the class: it is never offered on the "
                                   "set-up screen, give it 0"});
            }
            for (const char* slot : {"WEAPON1", "WEAPON2"}) {
                const std::string carried = set.ships.ReadString(launched, slot, "");
                const std::string keyword = set.weapons.ReadString(carried, "Class", "");
                if (keyword == "FIGHTER" || keyword == "RELEASE") {
                    out.push_back({set.shipsFile, launched, slot,
                                   "is '" + carried + "', a " + keyword + ": '" + name +
                                       "' launches the class, and a launched class launches nothing"});
                }
            }
        }
    }
    return out;
}

std::vector<DataFault> WeaponDataCheck::Ships() const {
    std::vector<DataFault> out;
    for (const DataSet& set : sets_) {
        // Shuttle classes are flown as shots with the weapon's values; every other class as a ship.
        std::set<std::string> flown, shuttles;
        for (const std::string& name : set.weapons.ReadSections()) {
            const std::string keyword = set.weapons.ReadString(name, "Class", "");
            const std::string launched = LowerAscii(set.weapons.ReadString(name, "ImageName", ""));
            if (keyword == "SHUTTLE") {
                shuttles.insert(launched);
            } else if (keyword == "FIGHTER" || keyword == "RELEASE") {
                flown.insert(launched);
            }
        }
        for (const std::string& ship : set.ships.ReadSections()) {
            const std::string w1 = set.ships.ReadString(ship, "WEAPON1", "");
            const std::string w2 = set.ships.ReadString(ship, "WEAPON2", "");
            for (const auto& [disguise, other] : {std::pair{w1, w2}, std::pair{w2, w1}}) {
                const std::string keyword = set.weapons.ReadString(disguise, "Class", "");
                if ((keyword == "MIMIC" || keyword == "CLOAK") && other != EmptyWeaponName &&
                    set.weapons.SectionExists(other) && set.weapons.ReadInteger(other, "ReloadTime", 0) < 1) {
                    out.push_back({set.weaponsFile, other, "ReloadTime",
                                   "is " + std::to_string(set.weapons.ReadInteger(other, "ReloadTime", 0)) +
                                       ": beside the " + keyword + " '" + disguise + "' of " + ship + " (" +
                                       set.shipsFile +
                                       ") it needs at least 1, or the disguise cannot hold "
                                       "it back"});
                }
            }
            const bool offered = set.ships.ReadBool(ship, "DF_INCLUDE", true);
            if (shuttles.count(LowerAscii(ship)) && !offered && !flown.count(LowerAscii(ship))) {
                continue;
            }
            if (set.ships.ReadInteger(ship, "THRUSTERS", 0) < 1) {
                out.push_back({set.shipsFile, ship, "THRUSTERS",
                               "is " + set.ships.ReadString(ship, "THRUSTERS", "missing") +
                                   ": a flown class needs at least 1"});
            }
            if (!(set.ships.ReadFloat(ship, "MAX_SPEED", 0) > 0)) {
                out.push_back({set.shipsFile, ship, "MAX_SPEED",
                               "is " + set.ships.ReadString(ship, "MAX_SPEED", "missing") +
                                   ": a flown class needs a speed above 0, or it cannot move"});
            }
        }
    }
    return out;
}

std::vector<DataFault> WeaponDataCheck::All() const {
    std::vector<DataFault> out;
    for (const auto& group : {Sections(), PicturesAndSounds(), Values(), LaunchedClasses(), Ships()}) {
        out.insert(out.end(), group.begin(), group.end());
    }
    return out;
}

std::vector<WeaponSlot> WeaponDataCheck::Slots() const {
    std::vector<WeaponSlot> slots;
    for (const DataSet& set : sets_) {
        std::set<std::string> launched;
        for (const std::string& name : set.weapons.ReadSections()) {
            const ClassRule* rule = RuleOf(set.weapons.ReadString(name, "Class", ""));
            if (rule != nullptr && rule->family == Family::Launcher) {
                launched.insert(LowerAscii(set.weapons.ReadString(name, "ImageName", "")));
            }
        }
        for (const std::string& ship : set.ships.ReadSections()) {
            for (const char* slot : {"WEAPON1", "WEAPON2"}) {
                const std::string weapon = set.ships.ReadString(ship, slot, "");
                if (weapon.empty() || weapon == EmptyWeaponName) {
                    continue;
                }
                slots.push_back({set.prefix, ship, set.ships.ReadString(ship, "RACE", ""), slot, weapon,
                                 set.weapons.ReadString(weapon, "Class", ""),
                                 set.ships.ReadBool(ship, "DF_INCLUDE", true),
                                 launched.count(LowerAscii(ship)) > 0});
            }
        }
    }
    return slots;
}

std::vector<DataFault> WeaponDataCheck::Coverage() const {
    const std::string file = sets_.empty() ? "data\\weapons.kvl" : sets_.front().weaponsFile;
    std::set<std::string> sectioned, carried;
    for (const DataSet& set : sets_) {
        for (const std::string& name : set.weapons.ReadSections()) {
            sectioned.insert(set.weapons.ReadString(name, "Class", ""));
        }
    }
    for (const WeaponSlot& slot : Slots()) {
        if (slot.offered || slot.launched) {
            carried.insert(slot.keyword);
        }
    }
    std::vector<DataFault> out;
    for (const WeaponClassRow& row : WeaponClasses()) {
        const std::string keyword(row.keyword);
        if (!sectioned.count(keyword)) {
            out.push_back({file, "", "Class", "no weapon file has a section of class " + keyword});
        } else if (!carried.count(keyword)) {
            out.push_back(
                {file, "", "Class", "no offered or launched class carries a weapon of class " + keyword});
        }
    }
    return out;
}

namespace {

struct FlagUse {
    const char* key;
    int32_t value; // the value that uses it; Randomizer: any above 0
    int32_t fallback;
};

constexpr FlagUse Flags[] = {
    {"AIDriven", 1, 0},      {"RemoteDetonation", 1, 0}, {"CreateShockwave", 1, 0}, {"Animated", 1, 0},
    {"Rotating", 1, 0},      {"Degrading", 1, 0},        {"Vampiric", 1, 0},        {"EnergyDrain", 1, 0},
    {"Impulse", 1, 0},       {"Beacon", 1, 0},           {"Turret", 1, 0},          {"DetOnTarg", 1, 0},
    {"Randomizer", 1, 0},    {"WeaponDir", 0, 0},        {"WeaponDir", 1, 0},       {"WeaponDir", 2, 0},
    {"WeaponDir", 3, 0},     {"AttackFriendly", 0, 1},   {"DamagingWeapon", 0, 1},  {"GravityAff", 0, 1},
    {"TransportType", 1, 0}, {"BeamType", 1, 0},         {"BeamType", 2, 0},        {"BeamType", 3, 0},
    {"BeamType", 4, 0},
};

bool Uses(const IniFile& weapons, const std::string& section, const FlagUse& flag) {
    const std::string key = flag.key;
    const int32_t value = weapons.ReadInteger(section, key, flag.fallback);
    if (key == "Randomizer") {
        return value > 0;
    }
    // Homing needs the turn and the engine too.
    if (key == "AIDriven") {
        return value == 1 && weapons.ReadFloat(section, "TurnRate", 0) > 0 &&
               weapons.ReadInteger(section, "Thrusters", 0) > 0;
    }
    return value == flag.value;
}

} // namespace

std::vector<DataFault> WeaponDataCheck::FlagCoverage() const {
    const std::string file = sets_.empty() ? "data\\weapons.kvl" : sets_.front().weaponsFile;
    std::vector<DataFault> out;
    for (const FlagUse& flag : Flags) {
        bool used = false;
        for (const DataSet& set : sets_) {
            for (const std::string& name : set.weapons.ReadSections()) {
                used = used || Uses(set.weapons, name, flag);
            }
        }
        if (!used) {
            out.push_back(
                {file, "", flag.key,
                 "no section uses " + std::string(flag.key) + " " +
                     (std::string(flag.key) == "Randomizer" ? "above 0" : std::to_string(flag.value))});
        }
    }
    return out;
}

// Every keyword of the battle's table has its rules here.
bool EveryKeywordHasItsRules() {
    for (const WeaponClassRow& row : WeaponClasses()) {
        if (RuleOf(row.keyword) == nullptr) {
            return false;
        }
    }
    return std::size(Rules) == WeaponClasses().size();
}

} // namespace zt::gamedata
