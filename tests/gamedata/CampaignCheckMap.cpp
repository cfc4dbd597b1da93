// The rules of the map file and the patrol data: names, numbers in range, counts that match their
// keys, every place and race a fleet or location names, the relations, the player's fleet, patrols
// that have homes and free names, traders with somewhere to go, and an unimportant last location.
#include "CampaignCheck.h"

#include "common/Error.h"
#include "game/campaign/ztGameMainDates.h"

#include <algorithm>
#include <cmath>

namespace zt::gamedata::check {

namespace {

class MapRules {
public:
    MapRules(const Campaign& c, Report& report) : c_(c), report_(report), map_(c.map.name) {}

    void Run() {
        Misc();
        Locations();
        Fleets();
        Relations();
        Patrols();
        Traders();
        LastLocation();
        Sections();
    }

private:
    const Campaign& c_;
    Report& report_;
    std::string map_;

    void Add(const std::string& section, const std::string& key, const std::string& text) {
        report_.Add(map_, section, key, text);
    }

    void Range(const std::string& section, const std::string& key, int value, int low, int high) {
        if (value < low || value > high) {
            Add(section, key,
                std::to_string(value) + " is outside " + std::to_string(low) + ".." + std::to_string(high));
        }
    }

    void Name(const std::string& section, const std::string& key, const std::string& name) {
        if (!IsPlainName(name)) {
            Add(section, key,
                "'" + name + "' is no plain name (letters, digits, blanks and _, no blank at the ends)");
        }
    }

    void Misc() {
        const IniFile& ini = c_.map.ini;
        if (ini.ValueExists("MISC", "STAR_DATE")) {
            try {
                ParseDate(ini.ReadString("MISC", "STAR_DATE", ""));
            } catch (const Error&) {
                Add("MISC", "STAR_DATE", "'" + ini.ReadString("MISC", "STAR_DATE", "") + "' is not a date");
            }
        }
        for (const char* key : {"COM_RANGE", "SCAN_RANGE", "SENSOR_RANGE", "INTERCEPT_RANGE"}) {
            int v = 0;
            if (ini.ValueExists("MISC", key) && (!ToInt(ini.ReadString("MISC", key, ""), v) || v < 0)) {
                Add("MISC", key, "a range is a whole number of 0 or more");
            }
        }
        for (const IniFile::KeyValue& line : ini.ReadSectionLines("STATES")) {
            Name("STATES", line.key, line.key);
        }
        for (const IniFile::KeyValue& line : ini.ReadSectionLines("LOG")) {
            Name("LOG", line.key, line.key);
        }
        for (const IniFile::KeyValue& line : ini.ReadSectionLines("DESIGNS")) {
            int price = 0;
            if (!c_.HasShip(line.key)) {
                Add("DESIGNS", line.key, "'" + line.key + "' is no ship class of the prefix map");
            }
            if (!ToInt(line.value, price) || price <= 0) {
                Add("DESIGNS", line.key, "the price '" + line.value + "' must be a whole number above 0");
            }
        }
        for (const IniFile::KeyValue& line : ini.ReadSectionLines("RACE_SECT")) {
            if (!c_.HasRace(line.key)) {
                Add("RACE_SECT", line.key, "'" + line.key + "' is no race");
            }
            Name("RACE_SECT", line.key, line.value);
        }
    }

    void Locations() {
        std::set<std::string> names;
        for (const Location& l : c_.locations) {
            const std::string& s = l.section;
            Name(s, "LOC_NAME", l.name);
            if (!names.insert(Lower(l.name)).second) {
                Add(s, "LOC_NAME", "'" + l.name + "' names another location too (names ignore letter case)");
            }
            Range(s, "LOC_TYPE", l.type, 0, 5);
            Range(s, "LOC_SIZE", l.size, 0, 2);
            Range(s, "LOC_COLOR", l.color, 0, 5);
            Range(s, "ASTEROIDS", l.asteroids, 0, 4);
            if (l.type == 4 && (c_.FindLocation(l.spectra) == nullptr || Lower(l.spectra) == Lower(l.name))) {
                Add(s, "SPECTRA", "the wormhole's exit '" + l.spectra + "' is no other location");
            }
            if (!l.starbase.empty()) {
                if (!c_.HasShip(l.starbase)) {
                    Add(s, "STARBASE", "'" + l.starbase + "' is no ship class of the prefix map");
                } else if (const IniFile* data = c_.Data("SHIPS", l.starbase);
                           data != nullptr && !data->ReadBool(l.starbase, "STARBASE", false)) {
                    Add(s, "STARBASE", "'" + l.starbase + "' is no starbase class (STARBASE=1)");
                }
            }
            Race(s, "RACE", l.race);
            std::set<std::string> planets;
            for (const Planet& p : l.planets) {
                Name(s, p.key, p.name);
                if (!planets.insert(Lower(p.name)).second) {
                    Add(s, p.key, "'" + p.name + "' names another planet of the location too");
                }
                Range(s, p.key + " atmosphere", p.atmosphere, 0, 2);
                Range(s, p.key + " picture", p.image, 1, 25);
                if (p.resources < 0 || p.population < 0) {
                    Add(s, p.key, "resources and population are 0 or more");
                }
                for (const std::string* item : {&p.artifact, &p.vip}) {
                    if (!item->empty()) {
                        Name(s, p.key, *item);
                    }
                }
                if (p.access == 0 && (!p.artifact.empty() || !p.vip.empty())) {
                    Add(s, p.key,
                        "an artifact or VIP lies on a planet without access: no landing party reaches it");
                }
                if (p.access != 0 && p.population > 0 && Lower(l.race) == "none") {
                    Add(s, p.key,
                        "a planet that can be hailed lies at a location of race NONE, which has no picture");
                }
            }
        }
    }

    void Race(const std::string& section, const std::string& key, const std::string& race) {
        if (!c_.HasRace(race)) {
            Add(section, key, "'" + race + "' is no race of the prefix map");
        } else if (c_.Relation(race) == nullptr) {
            Add(section, key, "the race '" + race + "' has no line in [RELATIONS]");
        }
    }

    void Fleets() {
        std::set<std::string> names;
        for (const Fleet& f : c_.fleets) {
            const std::string& s = f.section;
            Name(s, "NAME", f.name);
            if (!names.insert(Lower(f.name)).second) {
                Add(s, "NAME", "'" + f.name + "' names another fleet too (names ignore letter case)");
            }
            if (c_.FindLocation(f.name) != nullptr) {
                Add(s, "NAME", "'" + f.name + "' is a location's name too (flights share the location list)");
            }
            Race(s, "RACE", f.race);
            if (Lower(f.race) == "none") {
                Add(s, "RACE", "no fleet is of race NONE, which has no picture");
            }
            if (!f.system.empty() && std::none_of(c_.locations.begin(), c_.locations.end(),
                                                  [&](const Location& l) { return l.name == f.system; })) {
                Add(s, "SYSTEM", "'" + f.system + "' is no location (the name must match exactly)");
            }
            if (!f.dsystem.empty() && c_.FindLocation(f.dsystem) == nullptr) {
                Add(s, "DSYSTEM", "'" + f.dsystem + "' is no location");
            }
            Name(s, "CMDR", f.cmdr);
            for (const auto* list : {&f.vips, &f.devices}) {
                for (const std::string& item : *list) {
                    Name(s, list == &f.vips ? "VIPS" : "DEVICES", item);
                }
            }
            for (const Group& g : f.groups) {
                if (!c_.HasShip(g.shipClass)) {
                    Add(s, g.key, "'" + g.shipClass + "' is no ship class of the prefix map");
                }
            }
        }
        if (c_.fleets.empty()) {
            Add("MISC", "TOTAL_FLEETS", "no fleet, but the first fleet (FLEET1) is the player's");
            return;
        }
        const Fleet& player = c_.fleets.front();
        if (player.race != "SES") {
            Add(player.section, "RACE",
                "the player's fleet is of race SES (the battle writes SES for its ships)");
        }
        int relation = 0;
        if (const IniFile::KeyValue* line = c_.Relation(player.race);
            line != nullptr && ToInt(line->value, relation) && relation <= 30) {
            Add("RELATIONS", line->key, "the player's own race stands at " + line->value + ", not above 30");
        }
        if (player.system.empty()) {
            Add(player.section, "SYSTEM", "the player's fleet starts at a location");
        }
        if (player.groups.empty()) {
            Add(player.section, "TOTAL_SHIPS", "the player's fleet starts with no ship");
        }
    }

    void Relations() {
        int v = 0;
        for (const IniFile::KeyValue& line : c_.relations) {
            if (!c_.HasRace(line.key)) {
                Add("RELATIONS", line.key, "'" + line.key + "' is no race");
            }
            if (!ToInt(line.value, v)) {
                Add("RELATIONS", line.key, "'" + line.value + "' is not a whole number");
            } else if (v < 0 || v > 100) {
                Range("RELATIONS", line.key, v, 0, 100);
            }
        }
        if (c_.Relation("NONE") == nullptr) {
            Add("RELATIONS", "NONE", "missing: the pseudo-race needs a relation too");
        }
    }

    // Patrols: classes, commanders, at least two homes besides the last location and not only the
    // player's start, and a name stem that never makes a location's or fleet's name.
    void Patrols() {
        const File& camp = c_.campRace;
        const std::string start = c_.fleets.empty() ? "" : c_.fleets.front().system;
        for (const std::string& race : c_.races) {
            const IniFile& ini = camp.ini;
            int patrols = 0;
            ToInt(ini.ReadString(race, "MIN_PATROLERS", "0"), patrols);
            const bool mapPatrol = std::any_of(c_.fleets.begin(), c_.fleets.end(),
                                               [&](const Fleet& f) { return f.patrol && f.race == race; });
            if (patrols <= 0 && !mapPatrol) {
                continue;
            }
            if (c_.Relation(race) == nullptr) {
                report_.Add(camp.name, race, "MIN_PATROLERS", "the patrol race has no line in [RELATIONS]");
            }
            int homes = 0, away = 0;
            for (std::size_t i = 0; i + 1 < c_.locations.size(); ++i) {
                if (c_.locations[i].race == race) {
                    ++homes;
                    away += c_.locations[i].name != start ? 1 : 0;
                }
            }
            if (homes < 2 || away < 1) {
                report_.Add(camp.name, race, patrols > 0 ? "MIN_PATROLERS" : "",
                            "a patrol race owns two locations or more among all but the last, not only the "
                            "player's start (it owns " +
                                std::to_string(homes) + ")");
            }
            if (patrols <= 0) {
                continue;
            }
            for (const char* key : {"MAJOR_PAT_CRAFT", "MINOR_PAT_CRAFT"}) {
                const std::string ship = ini.ReadString(race, key, "");
                if (!c_.HasShip(ship)) {
                    report_.Add(camp.name, race, key, "'" + ship + "' is no ship class of the prefix map");
                }
            }
            const std::string stem = ini.ReadString(race, "PAT_NAME", "");
            if (!IsPlainName(stem)) {
                report_.Add(camp.name, race, "PAT_NAME", "'" + stem + "' is no plain name");
            }
            for (int n = 90; n <= 989; ++n) {
                const std::string name = stem + " " + std::to_string(n);
                if (c_.FindLocation(name) != nullptr || c_.FindFleet(name) != nullptr) {
                    report_.Add(camp.name, race, "PAT_NAME",
                                "a patrol's name '" + name + "' is a location's or fleet's");
                }
            }
            const IniFile& chars = c_.randomChars.ini;
            int n = 0;
            if (!ToInt(chars.ReadString(race, "CHARS", "0"), n) || n < 1) {
                report_.Add(c_.randomChars.name, race, "CHARS", "the patrol race has no commander");
            }
            for (int k = 1; k <= n && k <= 10000; ++k) {
                const std::string key = "CHAR" + std::to_string(k);
                if (!chars.ValueExists(race, key)) {
                    report_.Add(c_.randomChars.name, race, key, "missing, but CHARS counts it");
                } else if (!IsPlainName(chars.ReadString(race, key, ""))) {
                    report_.Add(c_.randomChars.name, race, key,
                                "'" + chars.ReadString(race, key, "") + "' is no plain name");
                }
            }
        }
    }

    void Traders() {
        for (const Fleet& f : c_.fleets) {
            if (!f.trader) {
                continue;
            }
            const Location* at = c_.FindLocation(f.system);
            const int x = at != nullptr ? at->x : f.x, y = at != nullptr ? at->y : f.y;
            bool reach = false;
            for (std::size_t i = 0; i + 1 < c_.locations.size(); ++i) {
                const Location& l = c_.locations[i];
                reach = reach || std::hypot(double(l.x - x), double(l.y - y)) < 200;
            }
            if (!reach) {
                Add(f.section, "TRADER", "the trader has no location within 200 but the last");
            }
        }
    }

    void LastLocation() {
        if (c_.locations.empty()) {
            Add("MISC", "TOTAL_LOCATIONS", "no location");
            return;
        }
        const Location& last = c_.locations.back();
        for (const Fleet& f : c_.fleets) {
            if (Lower(f.system) == Lower(last.name) || Lower(f.dsystem) == Lower(last.name)) {
                Add(f.section, Lower(f.system) == Lower(last.name) ? "SYSTEM" : "DSYSTEM",
                    "the last location ('" + last.name + "') is never a fleet's home or destination");
            }
        }
        for (const std::string& t : c_.triggers.ini.ReadSections()) {
            if (Lower(c_.triggers.ini.ReadString(t, "TRIGGER_SYSTEM", "")) == Lower(last.name)) {
                report_.Add(c_.triggers.name, t, "TRIGGER_SYSTEM",
                            "the last location ('" + last.name + "') is kept unimportant");
            }
        }
        for (const Planet& p : last.planets) {
            if (!p.artifact.empty() || !p.vip.empty()) {
                Add(last.section, p.key, "the last location is kept unimportant: no artifact or VIP there");
            }
        }
    }

    // Counted sections: no LOCATION or FLEET section that the totals do not read.
    void Sections() {
        const IniFile& ini = c_.map.ini;
        for (const std::string& s : ini.ReadSections()) {
            const std::string low = Lower(s);
            for (const auto& [stem, total] :
                 {std::pair{std::string("location"), std::string("TOTAL_LOCATIONS")},
                  std::pair{std::string("fleet"), std::string("TOTAL_FLEETS")}}) {
                int n = 0;
                const int count = ini.ReadInteger("MISC", total, 0);
                if (low.rfind(stem, 0) == 0 && ToInt(low.substr(stem.size()), n) && (n < 1 || n > count)) {
                    Add(s, "", "is not read: " + total + " is " + std::to_string(count));
                }
            }
        }
    }
};

} // namespace

void CheckMap(const Campaign& c, Report& report) {
    MapRules(c, report).Run();
}

} // namespace zt::gamedata::check
