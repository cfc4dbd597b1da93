// The tutorial's coverage list, read from its files: the map's kinds of locations, the fleets,
// trade and logistics, the battles and expeditions it sets up, the database and the log book. An item
// the files no longer hold is a fault naming the file and the key that would hold it.
#include "CampaignCheck.h"

#include <algorithm>
#include <cmath>

namespace zt::gamedata::check {

namespace {

class World {
public:
    World(const Campaign& c, const std::vector<Event>& events, Report& report)
        : c_(c), events_(events), report_(report) {}

    void Run() {
        Map();
        Fleets();
        Trade();
        Battles();
        Expeditions();
        Knowledge();
        for (const char* section : {"SHIPS", "WEAPONS", "RACES"}) {
            for (const IniFile::KeyValue& line : c_.prefixMap.ini.ReadSectionLines(section)) {
                if (line.value != "#NONE") {
                    report_.Add(c_.prefixMap.name, section, line.key,
                                "the tutorial uses the base data only (#NONE)");
                }
            }
        }
    }

private:
    const Campaign& c_;
    const std::vector<Event>& events_;
    Report& report_;

    void Missing(const std::string& file, const std::string& key, const std::string& what) {
        report_.Add(file, "", key, "no " + what);
    }

    template <typename Pred> bool AnyLocation(Pred&& pred) const {
        return std::any_of(c_.locations.begin(), c_.locations.end(), pred);
    }

    int Relation(const std::string& race) const {
        int r = 50;
        const IniFile::KeyValue* line = c_.Relation(race);
        return line != nullptr && ToInt(line->value, r) ? r : 50;
    }

    void Map() {
        const std::string& map = c_.map.name;
        for (int type = 0; type <= 5; ++type) {
            if (!AnyLocation([&](const Location& l) { return l.type == type; })) {
                Missing(map, "LOC_TYPE", "location of type " + std::to_string(type));
            }
        }
        for (int size = 0; size <= 2; ++size) {
            if (!AnyLocation([&](const Location& l) { return l.type == 0 && l.size == size; })) {
                Missing(map, "LOC_SIZE", "star (type 0) of size " + std::to_string(size));
            }
        }
        for (int color = 0; color <= 5; ++color) {
            if (!AnyLocation([&](const Location& l) { return l.type == 0 && l.color == color; })) {
                Missing(map, "LOC_COLOR", "star (type 0) of colour " + std::to_string(color));
            }
        }
        for (bool known : {true, false}) {
            if (!AnyLocation([&](const Location& l) { return l.known == known; })) {
                Missing(map, "KNOWN", std::string(known ? "known" : "unknown") + " location at the start");
            }
        }
        if (!AnyLocation([&](const Location& l) {
                const Location* exit = c_.FindLocation(l.spectra);
                return l.type == 4 && !l.known && exit != nullptr && !exit->known;
            })) {
            Missing(map, "SPECTRA", "unknown wormhole whose unknown exit the scan reveals");
        }
        if (!AnyLocation([](const Location& l) { return l.planets.size() >= 4; })) {
            Missing(map, "PLANETS", "location with four planets or more");
        }
        if (!AnyLocation([&](const Location& l) {
                const auto n = std::count_if(c_.fleets.begin(), c_.fleets.end(),
                                             [&](const Fleet& f) { return f.system == l.name; });
                return n >= 2 && static_cast<std::size_t>(n) > l.planets.size();
            })) {
            Missing(map, "SYSTEM", "location with more fleets than planets at the start");
        }
        for (int a = 0; a <= 4; ++a) {
            if (!AnyLocation([&](const Location& l) { return l.asteroids == a; })) {
                Missing(map, "ASTEROIDS", "location with " + std::to_string(a) + " asteroids");
            }
        }
    }

    // The patrols: the map's own, and those the patrol races send out.
    struct Patrol {
        std::string race;
        std::vector<std::string> classes;
        int warpMod = 0;
    };

    std::vector<Patrol> Patrols() const {
        std::vector<Patrol> patrols;
        for (const Fleet& f : c_.fleets) {
            if (f.patrol) {
                Patrol p{f.race, {}, f.warpMod};
                for (const Group& g : f.groups) {
                    p.classes.push_back(g.shipClass);
                }
                patrols.push_back(std::move(p));
            }
        }
        for (const std::string& race : c_.races) {
            const IniFile& ini = c_.campRace.ini;
            if (ini.ReadInteger(race, "MIN_PATROLERS", 0) > 0) {
                const std::string major = ini.ReadString(race, "MAJOR_PAT_CRAFT", "");
                const std::string minor = ini.ReadString(race, "MINOR_PAT_CRAFT", "");
                Patrol p{race, {major}, 0};
                if (minor != major) {
                    p.classes.push_back(minor);
                }
                patrols.push_back(std::move(p));
            }
        }
        return patrols;
    }

    // As the campaign works it out: the slowest class's speed, rounded, at least 1, plus the bonus.
    double Warp(const std::vector<std::string>& classes, int warpMod) const {
        double v = 999;
        for (const std::string& ship : classes) {
            const IniFile* data = c_.Data("SHIPS", ship);
            const double s = data != nullptr ? data->ReadInteger(ship, "MAX_SPEED", 0) / 100.0 : 0;
            if (s < v) {
                v = std::nearbyint(s);
            }
        }
        return std::max(v, 1.0) + warpMod;
    }

    bool Chaser() const {
        if (c_.fleets.empty()) {
            return false;
        }
        std::vector<std::string> own;
        for (const Group& g : c_.fleets.front().groups) {
            own.push_back(g.shipClass);
        }
        const double player = Warp(own, c_.fleets.front().warpMod);
        const std::vector<Patrol> patrols = Patrols();
        return std::any_of(patrols.begin(), patrols.end(), [&](const Patrol& p) {
            return Relation(p.race) <= 30 && Warp(p.classes, p.warpMod) >= player;
        });
    }

    void Fleets() {
        const std::string& map = c_.map.name;
        const std::vector<Patrol> patrols = Patrols();
        if (std::none_of(c_.fleets.begin(), c_.fleets.end(), [](const Fleet& f) { return f.trader; })) {
            Missing(map, "TRADER", "trader fleet");
        }
        for (std::size_t groups : {1u, 2u}) {
            if (std::none_of(patrols.begin(), patrols.end(),
                             [&](const Patrol& p) { return p.classes.size() == groups; })) {
                Missing(c_.campRace.name, "MINOR_PAT_CRAFT",
                        "patrol of " + std::to_string(groups) + " group(s)");
            }
        }
        if (!Chaser()) {
            Missing(c_.campRace.name, "MAJOR_PAT_CRAFT",
                    "hostile patrol as fast as the player's fleet, to chase it");
        }
        if (std::none_of(c_.fleets.begin(), c_.fleets.end(),
                         [](const Fleet& f) { return f.system.empty(); })) {
            Missing(map, "SYSTEM", "fleet in open space at the start");
        }
        if (std::none_of(c_.fleets.begin() + (c_.fleets.empty() ? 0 : 1), c_.fleets.end(),
                         [&](const Fleet& f) { return c_.FindCharacter(f.cmdr) != nullptr; })) {
            Missing(map, "CMDR", "fleet commanded by a character");
        }
    }

    void Trade() {
        const IniFile& t = c_.trade.ini;
        const std::string& file = c_.trade.name;
        const std::vector<std::string> partners = t.ReadSections();
        const auto full = [&](const std::string& s) {
            return t.ReadInteger(s, "BUY_FUEL", 0) > 0 && t.ReadInteger(s, "SELL_FUEL", 0) > 0 &&
                   t.ReadInteger(s, "SELL_CREW", 0) > 0 && t.ReadInteger(s, "BUY_SHIP_VAL", 0) > 0 &&
                   t.ReadBool(s, "ACTIVE", false) && t.ReadInteger(s, "BLUEPRINTS", 0) > 0 &&
                   t.ReadInteger(s, "SHIPS", 0) > 0;
        };
        if (std::none_of(partners.begin(), partners.end(), full)) {
            Missing(file, "BUY_SHIP_VAL",
                    "partner with every term (fuel both ways, crew, ship value, blueprints, "
                    "ships, active)");
        }
        std::vector<std::tuple<std::string, std::string, int>> blueprints; // partner, class, price
        for (const std::string& s : partners) {
            const int n = t.ReadInteger(s, "BLUEPRINTS", 0);
            for (int k = 1; k <= n && k <= 1000; ++k) {
                std::vector<std::string> f;
                int price = 0;
                if (SplitFields(t.ReadString(s, "BLUEPRINT" + std::to_string(k), ""), 2, f) &&
                    ToInt(f[1], price)) {
                    blueprints.emplace_back(s, f[0], price);
                }
            }
        }
        bool cheaper = false;
        for (const auto& [p1, c1, v1] : blueprints) {
            for (const auto& [p2, c2, v2] : blueprints) {
                cheaper = cheaper || (p1 != p2 && c1 == c2 && v2 < v1);
            }
        }
        if (!cheaper) {
            Missing(file, "BLUEPRINT", "second partner selling a blueprint cheaper");
        }
        if (c_.map.ini.ReadSectionLines("DESIGNS").empty()) {
            Missing(c_.map.name, "DESIGNS", "design at the start");
        }
        for (const auto& [misc, event] :
             {std::pair{"CAN_BUILD", "VAR_CAN_BUILD"}, std::pair{"CAN_RECYCLE", "VAR_CAN_SCRAP"}}) {
            const bool turnedOn = std::any_of(events_.begin(), events_.end(), [&](const Event& e) {
                return e.Find(event) != nullptr && e.Int(event) != 0;
            });
            if (c_.map.ini.ReadBool("MISC", misc, false) || !turnedOn) {
                Missing(c_.events.name, event,
                        std::string("event turning on ") + misc + " (off at the start)");
            }
        }
        if (const int groups = Groups(); groups < 6) {
            report_.Add(c_.map.name, "", "TOTAL_SHIPS",
                        "the player reaches " + std::to_string(groups) +
                            " groups (at the start, given by events, joining fleets), not six");
        }
    }

    // The most groups the player can hold without buying: its own, the events' gifts and the fleets
    // whose dialogs let them join.
    int Groups() const {
        if (c_.fleets.empty()) {
            return 0;
        }
        const Fleet& player = c_.fleets.front();
        int groups = static_cast<int>(player.groups.size());
        for (const Event& e : events_) {
            for (const EventKey& k : e.keys) {
                groups += k.row == 30 && k.item > 0 && Lower(k.target) == Lower(player.name) ? 1 : 0;
            }
        }
        for (const DialogEntry& d : DialogEntries(c_, events_)) {
            const File* file = DialogFile(c_, d.file);
            if (d.kind != 0 || file == nullptr || d.fromSection.rfind("FLEET", 0) != 0) {
                continue;
            }
            bool joins = false;
            for (const std::string& s : Reachable(*file, d.sections)) {
                const int n = file->ini.ReadInteger(s, "RESPONDS", 0);
                for (int k = 1; k <= n && k <= 3; ++k) {
                    std::vector<std::string> f;
                    joins = joins ||
                            (SplitFields(file->ini.ReadString(s, "RESPOND" + std::to_string(k), ""), 4, f) &&
                             f[1] == "#JOIN");
                }
            }
            const auto fleet = std::find_if(c_.fleets.begin(), c_.fleets.end(),
                                            [&](const Fleet& f) { return f.section == d.fromSection; });
            if (joins && fleet != c_.fleets.end()) {
                groups += static_cast<int>(fleet->groups.size());
            }
        }
        return groups;
    }

    void Battles() {
        const std::string& map = c_.map.name;
        const std::string own = c_.fleets.empty() ? "SES" : c_.fleets.front().race;
        if (!AnyLocation([&](const Location& l) { return !l.starbase.empty() && l.race == own; })) {
            Missing(map, "STARBASE", "starbase of the player's race, to fight at");
        }
        if (!AnyLocation([&](const Location& l) {
                return !l.starbase.empty() && l.race != own && Relation(l.race) <= 30;
            })) {
            Missing(map, "STARBASE", "starbase of a hostile race, to fight at");
        }
        if (!AnyLocation([&](const Location& l) { return !l.starbase.empty() && l.type == 0; })) {
            Missing(map, "STARBASE", "star (type 0) with a starbase");
        }
    }

    void Expeditions() {
        const std::string& map = c_.map.name;
        const auto anyPlanet = [&](auto&& pred) {
            return AnyLocation([&](const Location& l) {
                return std::any_of(l.planets.begin(), l.planets.end(),
                                   [&](const Planet& p) { return pred(l, p); });
            });
        };
        if (!anyPlanet(
                [](const Location&, const Planet& p) { return !p.artifact.empty() && !p.vip.empty(); })) {
            Missing(map, "PLANET", "planet holding an artifact and a VIP");
        }
        if (!anyPlanet(
                [](const Location&, const Planet& p) { return p.population == 0 && p.resources == 123; })) {
            Missing(map, "PLANET", "barren planet of 123 resources");
        }
        if (!anyPlanet([&](const Location& l, const Planet& p) {
                return p.population > 0 && Relation(l.race) <= 30;
            })) {
            Missing(map, "PLANET", "populated planet of a hostile race");
        }
        if (!anyPlanet([](const Location&, const Planet& p) { return p.access == 0; })) {
            Missing(map, "PLANET", "planet without access");
        }
    }

    void Knowledge() {
        const std::vector<IniFile::KeyValue> db = c_.map.ini.ReadSectionLines("DB");
        for (const char* category : {"RACE@", "SHIP@", "WEAPON@", "ART@", "CHAR@", "MISC@"}) {
            if (std::none_of(db.begin(), db.end(),
                             [&](const IniFile::KeyValue& l) { return l.key.rfind(category, 0) == 0; })) {
                Missing(c_.map.name, "DB", std::string(category) + " entry known at the start");
            }
        }
        const bool added = std::any_of(events_.begin(), events_.end(), [](const Event& e) {
            return std::any_of(e.keys.begin(), e.keys.end(), [](const EventKey& k) {
                return k.row == 47 && k.item >= 0 && !k.value.empty();
            });
        });
        if (!added) {
            Missing(c_.events.name, "DB_ENTRY", "database entry added by an event");
        }
        std::set<std::string> logs;
        for (const IniFile::KeyValue& line : c_.map.ini.ReadSectionLines("LOG")) {
            logs.insert(Lower(line.key));
        }
        for (const Event& e : events_) {
            for (const EventKey& k : e.keys) {
                std::vector<std::string> f;
                if (k.row == 24 && k.item > 0 && SplitFields(k.value, 2, f)) {
                    logs.insert(Lower(f[0]));
                }
            }
        }
        if (logs.size() < 15) {
            Missing(c_.events.name, "ADD_LOG",
                    "15 logs by the end (" + std::to_string(logs.size()) + " named)");
        }
    }
};

} // namespace

void CoverWorld(const Campaign& c, const std::vector<Event>& events, Report& report) {
    World(c, events, report).Run();
}

Report CheckCoverage(const std::filesystem::path& gameDir, std::string_view folder) {
    Report loading;
    const Campaign c = LoadCampaign(gameDir, std::string(folder), loading);
    const std::vector<Event> events = ParseEvents(c);
    Report report;
    CoverWorld(c, events, report);
    CoverScript(c, events, report);
    return report;
}

} // namespace zt::gamedata::check
