// The rules of triggers: every trigger waits for something the campaign has (an event, a location, a
// fleet, a character, a device ...), compared exactly as the game compares it, and no two triggers
// throw the player back and forth. The names the campaign's files give, which triggers wait for.
#include "CampaignCheck.h"

#include "common/Error.h"
#include "game/campaign/ztGameMainDates.h"

#include <algorithm>
#include <cmath>

namespace zt::gamedata::check {

namespace {

bool ValidDate(const std::string& text) {
    try {
        ParseDate(text);
        return true;
    } catch (const Error&) {
        return false;
    }
}

bool HasEvent(const Campaign& c, std::string_view name) {
    return !name.empty() && c.events.ini.SectionExists(name);
}

} // namespace

bool ValidPoint(std::string_view value, bool closed) {
    const std::size_t x = value.find('x');
    if (x == std::string_view::npos) {
        return false;
    }
    int a = 0, b = 0;
    std::string_view rest = value.substr(x + 1);
    if (closed) {
        if (rest.empty() || rest.back() != 'x') {
            return false;
        }
        rest.remove_suffix(1);
    }
    return ToInt(value.substr(0, x), a) && ToInt(rest, b) && a >= 0 && b >= 0;
}

namespace {

const char* const kTriggerKeys[] = {
    "TRIGGER_EVENT",     "TRIGGER_TIME",  "TRIGGER_X",          "TRIGGER_Y",          "TRIGGER_RADIUS",
    "TRIGGER_CHAR",      "TRIGGER_RACE",  "TRIGGER_GAIN_DEV",   "TRIGGER_LOOSE_DEV",  "TRIGGER_GAIN_VIP",
    "TRIGGER_LOOSE_VIP", "TRIGGER_CTYPE", "TRIGGER_EXEC_TIMES", "TRIGGER_SYSTEM",     "TRIGGER_KILL_FLEET",
    "TRIGGER_ON_STATE",  "COORD_TRIG",    "SYS_TRIG",           "TRIGGER_LOOSE_SHIP",
};

bool IsTriggerKey(const std::string& key) {
    const std::string low = Lower(key);
    for (const char* k : kTriggerKeys) {
        if (low == Lower(k)) {
            return true;
        }
    }
    int n = 0;
    return low.rfind("trigger_on_state", 0) == 0 && ToInt(low.substr(16), n);
}

// Where the player is sent by an event: a location's place, if the event teleports it there.
struct Jump {
    bool any = false;
    int x = 0, y = 0;
    std::string system;
};

Jump PlayerJump(const Campaign& c, const std::vector<Event>& events, std::string_view name) {
    Jump jump;
    if (c.fleets.empty()) {
        return jump;
    }
    for (const Event& e : events) {
        if (Lower(e.name) != Lower(name)) {
            continue;
        }
        const std::string value = e.Value("TELEPORT@" + c.fleets.front().name);
        if (value.size() > 1 && value.front() == '#') {
            if (const Location* l = c.FindLocation(value.substr(1))) {
                jump = {true, l->x, l->y, l->name};
            }
        } else if (ValidPoint(value, true)) {
            const std::size_t x = value.find('x');
            ToInt(value.substr(0, x), jump.x);
            ToInt(value.substr(x + 1, value.size() - x - 2), jump.y);
            jump.any = true;
        }
    }
    return jump;
}

// Whether the trigger's place condition holds for the player standing there.
bool HoldsAt(const IniFile& t, const std::string& s, const Jump& at) {
    const int type = t.ReadInteger(s, "TRIGGER_CTYPE", 0);
    const int radius = t.ReadInteger(s, "TRIGGER_RADIUS", 0);
    const std::string system = t.ReadString(s, "TRIGGER_SYSTEM", "");
    const double d = std::hypot(double(at.x - t.ReadInteger(s, "TRIGGER_X", -1)),
                                double(at.y - t.ReadInteger(s, "TRIGGER_Y", -1)));
    const bool coord = radius > 0 && (type == 0 ? d <= radius : type == 1 && d > radius);
    const bool place =
        !system.empty() && (type == 0 ? system == at.system : type == 1 && system != at.system);
    return coord || place;
}

} // namespace

Known CollectKnown(const Campaign& c, const std::vector<Event>& events) {
    Known k;
    for (const IniFile::KeyValue& line : c.map.ini.ReadSectionLines("STATES")) {
        k.states.insert(line.key);
    }
    for (const Location& l : c.locations) {
        for (const Planet& p : l.planets) {
            if (!p.artifact.empty()) {
                k.devices.insert(p.artifact);
            }
            if (!p.vip.empty()) {
                k.vips.insert(p.vip);
            }
        }
    }
    for (const Fleet& f : c.fleets) {
        k.devices.insert(f.devices.begin(), f.devices.end());
        k.vips.insert(f.vips.begin(), f.vips.end());
        k.commanders.insert(f.cmdr);
    }
    for (const std::string& race : c.randomChars.ini.ReadSections()) {
        for (const IniFile::KeyValue& line : c.randomChars.ini.ReadSectionLines(race)) {
            if (Lower(line.key) != "chars") {
                k.commanders.insert(line.value);
            }
        }
    }
    for (const Event& e : events) {
        for (const EventKey& key : e.keys) {
            std::vector<std::string> f;
            if (key.row == 16 && !key.value.empty()) {
                k.devices.insert(key.value);
            } else if (key.row == 19 && !key.value.empty()) {
                k.vips.insert(key.value);
            } else if (key.row == 48 && !key.value.empty()) {
                k.states.insert(key.value);
            } else if (key.row == 26 && key.item > 0 && SplitFields(key.value, 3, f)) {
                k.devices.insert(f[0]);
            } else if (key.row == 27 && key.item > 0 && SplitFields(key.value, 3, f)) {
                k.vips.insert(f[0]);
            }
        }
    }
    return k;
}

void CheckTriggers(const Campaign& c, Report& report) {
    const std::vector<Event> events = ParseEvents(c);
    const Known known = CollectKnown(c, events);
    const File& file = c.triggers;
    const IniFile& t = file.ini;
    const auto add = [&](const std::string& s, const std::string& key, const std::string& text) {
        report.Add(file.name, s, key, text);
    };
    const auto lowerHas = [](const std::set<std::string>& names, const std::string& name) {
        return std::any_of(names.begin(), names.end(),
                           [&](const std::string& n) { return Lower(n) == Lower(name); });
    };
    const std::string start = c.map.ini.ReadString("MISC", "STAR_DATE", "21;05;2309;");
    std::set<std::string> seen;
    for (const std::string& s : t.ReadSections()) {
        if (!seen.insert(Lower(s)).second) {
            add(s, "", "a trigger of this name is there already (names ignore letter case)");
        }
        for (const IniFile::KeyValue& line : t.ReadSectionLines(s)) {
            if (!IsTriggerKey(line.key)) {
                add(s, line.key, "no key of a trigger");
            }
        }
        const std::string event = t.ReadString(s, "TRIGGER_EVENT", "");
        if (!HasEvent(c, event)) {
            add(s, "TRIGGER_EVENT", "'" + event + "' is no event of " + c.events.name);
        }
        if (t.ValueExists(s, "TRIGGER_TIME") && !ValidDate(t.ReadString(s, "TRIGGER_TIME", ""))) {
            add(s, "TRIGGER_TIME",
                "'" + t.ReadString(s, "TRIGGER_TIME", "") + "' is not a date (day;month;year;)");
        } else if (t.ValueExists(s, "TRIGGER_TIME") && ValidDate(start) &&
                   ParseDate(t.ReadString(s, "TRIGGER_TIME", "")) < ParseDate(start)) {
            // A day that has passed is not made up.
            add(s, "TRIGGER_TIME", "the day is before the campaign's start (" + start + "): it never comes");
        }
        int value = 0;
        for (const char* key : {"TRIGGER_X", "TRIGGER_Y", "TRIGGER_RADIUS", "TRIGGER_CTYPE",
                                "TRIGGER_EXEC_TIMES", "COORD_TRIG", "SYS_TRIG"}) {
            if (t.ValueExists(s, key) && !ToInt(t.ReadString(s, key, ""), value)) {
                add(s, key, "'" + t.ReadString(s, key, "") + "' is not a whole number");
            }
        }
        const int type = t.ReadInteger(s, "TRIGGER_CTYPE", 0);
        const int radius = t.ReadInteger(s, "TRIGGER_RADIUS", 0);
        const std::string system = t.ReadString(s, "TRIGGER_SYSTEM", "");
        if ((radius > 0 || !system.empty()) && type != 0 && type != 1) {
            add(s, "TRIGGER_CTYPE",
                std::to_string(type) + " tests neither the circle nor the system (0 or 1)");
        }
        if (radius > 0 && (!t.ValueExists(s, "TRIGGER_X") || !t.ValueExists(s, "TRIGGER_Y"))) {
            add(s, "TRIGGER_RADIUS", "a circle needs TRIGGER_X and TRIGGER_Y");
        }
        if (t.ReadInteger(s, "TRIGGER_EXEC_TIMES", 1) < 1) {
            add(s, "TRIGGER_EXEC_TIMES", "the trigger can never run");
        }
        // The game compares a trigger's names exactly with what it holds.
        if (!system.empty() && std::none_of(c.locations.begin(), c.locations.end(),
                                            [&](const Location& l) { return l.name == system; })) {
            add(s, "TRIGGER_SYSTEM", "'" + system + "' is no location (the name must match exactly)");
        }
        const std::string kill = t.ReadString(s, "TRIGGER_KILL_FLEET", "");
        if (!kill.empty() &&
            std::none_of(c.fleets.begin(), c.fleets.end(), [&](const Fleet& f) { return f.name == kill; })) {
            add(s, "TRIGGER_KILL_FLEET",
                "'" + kill + "' is no fleet of the map (the name must match exactly)");
        }
        const std::string character = t.ReadString(s, "TRIGGER_CHAR", "");
        if (!character.empty() && character != "NONE" && !known.commanders.contains(character) &&
            std::none_of(c.characters.begin(), c.characters.end(),
                         [&](const Character& ch) { return ch.name == character; })) {
            add(s, "TRIGGER_CHAR", "'" + character + "' is no character, commander or \"NONE\" (exactly)");
        }
        const std::string race = t.ReadString(s, "TRIGGER_RACE", "");
        if (!race.empty() && race != "NONE" &&
            std::find(c.races.begin(), c.races.end(), race) == c.races.end()) {
            add(s, "TRIGGER_RACE", "'" + race + "' is no race of the prefix map (exactly)");
        }
        const std::string ship = t.ReadString(s, "TRIGGER_LOOSE_SHIP", "");
        if (!ship.empty() && !c.HasShip(ship)) {
            add(s, "TRIGGER_LOOSE_SHIP", "'" + ship + "' is no ship class of the prefix map (exactly)");
        }
        const struct {
            const char* key;
            const std::set<std::string>& names;
            const char* what;
        } items[] = {{"TRIGGER_GAIN_DEV", known.devices, "device"},
                     {"TRIGGER_LOOSE_DEV", known.devices, "device"},
                     {"TRIGGER_GAIN_VIP", known.vips, "VIP"},
                     {"TRIGGER_LOOSE_VIP", known.vips, "VIP"}};
        for (const auto& item : items) {
            const std::string name = t.ReadString(s, item.key, "");
            if (!name.empty() && !item.names.contains(name)) {
                add(s, item.key,
                    "'" + name + "' is no " + item.what + " that a planet, fleet or event gives (exactly)");
            }
        }
        const int states = t.ReadInteger(s, "TRIGGER_ON_STATE", 0);
        for (int k = 1; k <= states && k <= 10000; ++k) {
            const std::string key = "TRIGGER_ON_STATE" + std::to_string(k);
            if (!t.ValueExists(s, key)) {
                add(s, key, "missing, but TRIGGER_ON_STATE counts it");
            } else if (!lowerHas(known.states, t.ReadString(s, key, ""))) {
                add(s, key, "'" + t.ReadString(s, key, "") + "' is a state that nothing sets");
            }
        }
    }

    // A trigger that teleports the player into another one's place, which teleports it back, would
    // throw it back and forth at every entry.
    const std::vector<std::string> sections = t.ReadSections();
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const Jump a = PlayerJump(c, events, t.ReadString(sections[i], "TRIGGER_EVENT", ""));
        for (std::size_t j = i + 1; a.any && j < sections.size(); ++j) {
            const Jump b = PlayerJump(c, events, t.ReadString(sections[j], "TRIGGER_EVENT", ""));
            if (b.any && HoldsAt(t, sections[j], a) && HoldsAt(t, sections[i], b)) {
                add(sections[j], "TRIGGER_EVENT",
                    "teleports the player back into [" + sections[i] + "], which teleports it here again");
            }
        }
    }
}

} // namespace zt::gamedata::check
