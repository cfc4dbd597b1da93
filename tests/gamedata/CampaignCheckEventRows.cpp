// The rules of events: every key is one the game reads, names what exists when the campaign starts,
// holds a value in range and, in a counted list, is one its count reads; one check per event with its
// failure event; no course or teleport the game cannot follow.
#include "CampaignCheck.h"

#include <algorithm>

namespace zt::gamedata::check {

namespace {

class EventRules {
public:
    EventRules(const Campaign& c, Report& report)
        : c_(c), report_(report), events_(ParseEvents(c)), known_(CollectKnown(c, events_)) {}

    void Run() {
        for (const Event& e : events_) {
            e_ = &e;
            std::set<std::string> seen;
            for (const EventKey& k : e.keys) {
                if (!seen.insert(Lower(k.key)).second) {
                    Add(k, "given twice in the event; the game reads the first");
                    continue;
                }
                Key(k);
            }
            Counts(e);
            Checks(e);
            if (e.Int("SHOW_EVENT_SCREEN") != 0 && e.Value("IMAGE").empty()) {
                Add("SHOW_EVENT_SCREEN", "the event screen needs its picture (IMAGE)");
            }
        }
        if (!c_.events.ini.SectionExists("DEATH")) {
            report_.Add(c_.events.name, "DEATH", "",
                        "missing: a battle that leaves the player no ship runs it");
        }
        const std::set<std::string> run = RunEvents();
        for (const Event& e : events_) {
            if (!run.contains(Lower(e.name))) {
                report_.Add(c_.events.name, e.name, "", "no trigger, response or check runs the event");
            }
        }
    }

    // The events something runs: triggers, dialog responses, failed checks, and DEATH.
    std::set<std::string> RunEvents() const {
        std::set<std::string> run{"death"};
        for (const std::string& t : c_.triggers.ini.ReadSections()) {
            run.insert(Lower(c_.triggers.ini.ReadString(t, "TRIGGER_EVENT", "")));
        }
        for (const Event& e : events_) {
            run.insert(Lower(e.Value("FAIL_EVENT")));
        }
        for (const auto& [name, file] : c_.dialogs) {
            for (const std::string& s : file.ini.ReadSections()) {
                for (const IniFile::KeyValue& line : file.ini.ReadSectionLines(s)) {
                    std::vector<std::string> f;
                    if (SplitFields(line.value, 4, f)) {
                        run.insert(Lower(f[3]));
                    }
                }
            }
        }
        return run;
    }

private:
    const Campaign& c_;
    Report& report_;
    std::vector<Event> events_;
    Known known_;
    const Event* e_ = nullptr;

    void Add(const EventKey& k, const std::string& text) {
        report_.Add(c_.events.name, e_->name, k.key, text);
    }
    void Add(const std::string& key, const std::string& text) {
        report_.Add(c_.events.name, e_->name, key, text);
    }

    bool Number(const EventKey& k, int low, int high) {
        int v = 0;
        if (!ToInt(k.value, v)) {
            Add(k, "'" + k.value + "' is not a whole number");
            return false;
        }
        if (v < low || v > high) {
            Add(k, std::to_string(v) + " is outside " + std::to_string(low) + ".." + std::to_string(high));
            return false;
        }
        return true;
    }

    void Name(const EventKey& k, const std::string& name, const std::string& what) {
        if (!IsPlainName(name)) {
            Add(k, what + " '" + name + "' is no plain name (letters, digits, blanks and _)");
        }
    }

    void LocationName(const EventKey& k, const std::string& name) {
        const Location* l = c_.FindLocation(name);
        if (l == nullptr) {
            Add(k, "'" + name + "' is no location");
        }
    }

    void ShipClass(const EventKey& k, const std::string& name) {
        if (!c_.HasShip(name)) {
            Add(k, "'" + name + "' is no ship class of the prefix map");
        }
    }

    void ClassAndPrice(const EventKey& k) {
        std::vector<std::string> f;
        int price = 0;
        if (!SplitFields(k.value, 2, f)) {
            Add(k, "'" + k.value + "' is not class; price;");
        } else {
            ShipClass(k, f[0]);
            if (!ToInt(f[1], price) || price <= 0) {
                Add(k, "the price '" + f[1] + "' must be a whole number above 0");
            }
        }
    }

    bool TargetExists(const EventKey& k) {
        switch (k.kind) {
        case Target::Fleet:
            return c_.FindFleet(k.target) != nullptr;
        case Target::Race:
            return c_.HasRace(k.target);
        case Target::Partner:
            return c_.trade.ini.SectionExists(k.target);
        case Target::Character:
            return c_.FindCharacter(k.target) != nullptr;
        case Target::None:
            break;
        }
        return true;
    }

    const Fleet* TargetFleet(const EventKey& k) const { return c_.FindFleet(k.target); }
    bool IsPlayer(const Fleet* f) const { return f != nullptr && f == &c_.fleets.front(); }

    void Key(const EventKey& k) {
        if (k.row < 0) {
            Add(k, "no key of an event: the game reads nothing here");
            return;
        }
        if (!TargetExists(k)) {
            Add(k, "'" + k.target + "' is no " +
                       std::string(k.kind == Target::Fleet     ? "fleet of the map"
                                   : k.kind == Target::Race    ? "race"
                                   : k.kind == Target::Partner ? "trade partner of " + c_.trade.name
                                                               : "character of " + c_.chars.name));
            return;
        }
        if (k.count) {
            Number(k, k.row == 47 ? -1 : 0, 1000);
            return;
        }
        if (k.item >= 0) {
            Item(k);
            return;
        }
        Value(k);
    }

    // A numbered key: read only when its count reaches it.
    void Item(const EventKey& k) {
        const std::string countKey = !k.countKey.empty() ? k.countKey : CountOf(k);
        const int n = e_->Int(countKey);
        const int first = k.row == 47 ? 0 : 1;
        const int last = k.row == 0 ? n + 1 : n;
        if (k.item < first || k.item > last) {
            Add(k, "is not read: " + countKey + " is " + std::to_string(n));
            return;
        }
        std::vector<std::string> f;
        switch (k.row) {
        case 24:
            if (!SplitFields(k.value, 2, f)) {
                Add(k, "'" + k.value + "' is not name; text; (a ';' in the text cuts it)");
            } else {
                Name(k, f[0], "the log");
            }
            break;
        case 25:
            LocationName(k, k.value);
            break;
        case 26:
        case 27:
            if (!SplitFields(k.value, 3, f)) {
                Add(k, "'" + k.value + "' is not item; location; planet;");
            } else if (const Location* l = c_.FindLocation(f[1]); l == nullptr) {
                Add(k, "'" + f[1] + "' is no location");
            } else {
                Name(k, f[0], k.row == 26 ? "the device" : "the VIP");
                const auto planet = std::find_if(l->planets.begin(), l->planets.end(), [&](const Planet& p) {
                    return Lower(p.name) == Lower(f[2]);
                });
                if (planet == l->planets.end()) {
                    Add(k, "'" + f[2] + "' is no planet of " + l->name);
                } else if (planet->access == 0) {
                    Add(k, "'" + f[2] + "' has no access: no landing party reaches what lies there");
                }
            }
            break;
        case 28:
            if (!SplitFields(k.value, 2, f)) {
                Add(k, "'" + k.value + "' is not location; race;");
            } else {
                LocationName(k, f[0]);
                if (!c_.HasRace(f[1])) {
                    Add(k, "'" + f[1] + "' is no race");
                } else if (c_.Relation(f[1]) == nullptr) {
                    Add(k, "the race '" + f[1] + "' has no relation in " + c_.map.name);
                }
            }
            break;
        case 30:
        case 31:
            ShipClass(k, k.value);
            break;
        case 37:
        case 45:
        case 46:
            ClassAndPrice(k);
            break;
        case 43:
        case 44: {
            const std::size_t eq = k.value.find('=');
            int price = 0;
            if (eq == std::string::npos || !ToInt(k.value.substr(eq + 1), price)) {
                Add(k, "'" + k.value + "' is not a whole offer line class=price");
            } else {
                ShipClass(k, k.value.substr(0, eq));
            }
            break;
        }
        default:
            break;
        }
    }

    std::string CountOf(const EventKey& k) const {
        static const std::pair<int, const char*> counts[] = {
            {0, "TEXT_LINES"},          {24, "ADD_LOGS"},
            {25, "MAKE_KNOWNS"},        {26, "ADD_DEVICE_TO_PLANETS"},
            {27, "ADD_VIP_TO_PLANETS"}, {28, "CAPTURE_SYSTEMS"},
            {37, "ADD_BLUES"},          {47, "DB_ENTRIES"}};
        for (const auto& [row, key] : counts) {
            if (row == k.row) {
                return key;
            }
        }
        return "";
    }

    void Value(const EventKey& k) {
        switch (k.row) {
        case 1:
        case 9:
        case 12:
        case 15:
        case 18:
        case 21:
        case 23:
        case 32:
        case 38:
        case 54:
        case 55:
        case 56:
        case 57:
        case 58:
        case 59:
            Number(k, 0, 1);
            break;
        case 2:
        case 3:
        case 4:
        case 39:
        case 40:
        case 41:
        case 42:
        case 50:
        case 51:
        case 52:
        case 53:
            Number(k, 0, 1000000);
            break;
        case 7:
        case 10:
        case 13:
        case 29:
        case 36:
            Number(k, -1000000, 1000000);
            break;
        case 22:
            Number(k, 0, 100);
            break;
        case 5:
        case 16:
            Name(k, k.value, "the device");
            if (k.row == 5 && !known_.devices.contains(k.value)) {
                Add(k, "'" + k.value + "' is no device that a planet, fleet or event gives");
            }
            break;
        case 6:
        case 19:
            Name(k, k.value, "the VIP");
            if (k.row == 6 && !known_.vips.contains(k.value)) {
                Add(k, "'" + k.value + "' is no VIP that a planet, fleet or event gives");
            }
            break;
        case 48:
        case 49:
            Name(k, k.value, "the state");
            break;
        case 61:
            if (c_.FindCharacter(k.value) == nullptr) {
                Add(k, "'" + k.value + "' is no character of " + c_.chars.name);
            }
            break;
        case 35:
        case 60:
            Name(k, k.value, "the section word");
            break;
        case 33:
        case 34:
            Course(k);
            break;
        case 0:
            if (Lower(k.key) == "fail_event" &&
                (!c_.events.ini.SectionExists(k.value) || Lower(k.value) == Lower(e_->name))) {
                Add(k, "'" + k.value + "' is no other event of " + c_.events.name);
            }
            break;
        default:
            break;
        }
        if (k.row == 59 && k.value == "1" && IsPlayer(TargetFleet(k))) {
            Add(k, "the player's fleet is never removed");
        }
    }

    // "TELEPORT@" and "SEND@": a location, or a point; never a fleet for a teleport or a computer
    // fleet's course, never a point for a trader, never the last location.
    void Course(const EventKey& k) {
        const bool teleport = k.row == 33;
        const Fleet* fleet = TargetFleet(k);
        if (!k.value.empty() && k.value.front() == '#') {
            const std::string name = k.value.substr(1);
            const Location* l = c_.FindLocation(name);
            if (l != nullptr) {
                if (c_.IsLast(*l)) {
                    Add(k, "the last location is never a destination");
                }
            } else if (c_.FindFleet(name) != nullptr) {
                if (teleport) {
                    Add(k, "'" + name + "' is a fleet: a teleport goes to a location");
                } else if (!IsPlayer(fleet)) {
                    Add(k, "'" + name + "' is a fleet: a computer fleet is never sent to a fleet");
                }
            } else {
                Add(k, "'" + name + "' is no location");
            }
            return;
        }
        if (!ValidPoint(k.value, teleport)) {
            Add(k, "'" + k.value + "' is neither \"#\" + a location nor a point (x" +
                       std::string(teleport ? "\"x\"y\"x\")" : "\"x\"y)"));
        } else if (fleet != nullptr && fleet->trader) {
            Add(k, "a trader is never sent or teleported to a point");
        }
    }

    void Counts(const Event& e) {
        for (const EventKey& k : e.keys) {
            if (!k.count || k.row < 0) {
                continue;
            }
            const int n = e.Int(k.key);
            const std::string stem = StemOf(k);
            const std::string tail = k.kind != Target::None ? "@" + k.target : "";
            const int first = k.row == 47 ? 0 : 1;
            const int last = k.row == 0 ? n + 1 : n;
            for (int i = first; i <= last && i <= 1000; ++i) {
                if (e.Find(stem + std::to_string(i) + tail) == nullptr) {
                    Add(k, stem + std::to_string(i) + tail + " is missing, but " + k.key + " counts it");
                }
            }
        }
    }

    static std::string StemOf(const EventKey& k) {
        std::string form = k.form; // "\"GET_SHIPS\" + ..." -> GET_SHIP
        form = form.substr(1, form.find('"', 1) - 1);
        static const std::pair<const char*, const char*> stems[] = {
            {"TEXT_LINES", "TEXT"},
            {"DB_ENTRIES", "DB_ENTRY"},
            {"ADD_DEVICE_TO_PLANETS", "ADD_DEVICE_TO_PLANET"}};
        for (const auto& [count, stem] : stems) {
            if (form == count) {
                return stem;
            }
        }
        return form.substr(0, form.size() - 1);
    }

    // One check per event, and its failure event: without one, a failed check runs the event of no
    // name, which clears the event's text and adds an empty database entry.
    void Checks(const Event& e) {
        int checks = 0;
        for (const char* key : {"GIVE_RU", "GIVE_CREW", "GIVE_FUEL", "GIVE_DEVICE", "GIVE_VIP"}) {
            checks += e.Find(key) != nullptr ? 1 : 0;
        }
        if (checks > 1) {
            Add("GIVE_RU", std::to_string(checks) + " checks (GIVE_ keys) in one event; one at most, since a "
                                                    "failed check does not stop the others");
        }
        if (checks > 0 && e.Find("FAIL_EVENT") == nullptr) {
            Add("FAIL_EVENT", "missing: the event's check runs it when it fails");
        }
        if (checks == 0 && e.Find("FAIL_EVENT") != nullptr) {
            Add("FAIL_EVENT", "no check (GIVE_ key) of the event runs it");
        }
    }
};

} // namespace

void CheckEvents(const Campaign& c, Report& report) {
    EventRules(c, report).Run();
}

} // namespace zt::gamedata::check
