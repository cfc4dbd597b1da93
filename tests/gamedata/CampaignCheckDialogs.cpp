// The rules of dialogs, characters and trade: every partner the player can hail finds its first
// section (all three attitudes for a race, the current section for a character), every response
// leads to a section of its file or a target the game knows and runs an event that exists, internal
// dialogs change no relation, and every partner trade can reach has its terms.
#include "CampaignCheck.h"

#include <algorithm>
#include <deque>

namespace zt::gamedata::check {

namespace {

constexpr const char* kAttitudes[] = {"HOSTILE_", "NEUTRAL_", "FRIENDLY_"};
constexpr const char* kSpecial[] = {"#END", "#BATTLE", "#COMBAT", "#TRADE", "#JOIN"};

bool PartnerAct(const std::string& target) {
    return target == "#BATTLE" || target == "#COMBAT" || target == "#TRADE" || target == "#JOIN";
}

// The section words a race's generic dialogs can open with: its RACE_SECT and every "RACE@" word.
std::vector<std::string> Words(const Campaign& c, const std::vector<Event>& events, const std::string& race) {
    std::vector<std::string> words;
    for (const IniFile::KeyValue& line : c.map.ini.ReadSectionLines("RACE_SECT")) {
        if (Lower(line.key) == Lower(race)) {
            words.push_back(line.value);
            break;
        }
    }
    if (words.empty()) {
        words.emplace_back();
    }
    for (const Event& e : events) {
        for (const EventKey& k : e.keys) {
            if (k.row == 35 && Lower(k.target) == Lower(race) && !k.value.empty()) {
                words.push_back(k.value);
            }
        }
    }
    return words;
}

// The sections a character's dialogs open at: its current section and every "CHARS@" word.
std::vector<std::string> CharacterSections(const Character& ch, const std::vector<Event>& events) {
    std::vector<std::string> sections{ch.dialog + "_" + ch.section + "_000"};
    for (const Event& e : events) {
        for (const EventKey& k : e.keys) {
            if (k.row == 60 && Lower(k.target) == Lower(ch.name) && !k.value.empty()) {
                sections.push_back(ch.dialog + "_" + k.value + "_000");
            }
        }
    }
    return sections;
}

std::vector<std::string> Generic(const Campaign& c, const std::vector<Event>& events,
                                 const std::string& race) {
    std::vector<std::string> sections;
    for (const std::string& word : Words(c, events, race)) {
        for (const char* attitude : kAttitudes) {
            sections.push_back(std::string(attitude) + "GENERIC_" + word + "_000");
        }
    }
    return sections;
}

// The races a location can carry: its own, and those events capture it for.
std::vector<std::string> LocationRaces(const Location& l, const std::vector<Event>& events) {
    std::vector<std::string> races{l.race};
    for (const Event& e : events) {
        for (const EventKey& k : e.keys) {
            std::vector<std::string> f;
            if (k.row == 28 && k.item > 0 && SplitFields(k.value, 2, f) && Lower(f[0]) == Lower(l.name)) {
                races.push_back(f[1]);
            }
        }
    }
    return races;
}

} // namespace

const File* DialogFile(const Campaign& c, std::string_view name) {
    const auto at = c.dialogs.find(Lower(name));
    return at != c.dialogs.end() ? &at->second : nullptr;
}

std::vector<DialogEntry> DialogEntries(const Campaign& c, const std::vector<Event>& events) {
    std::vector<DialogEntry> entries;
    for (std::size_t i = 1; i < c.fleets.size(); ++i) {
        const Fleet& f = c.fleets[i];
        DialogEntry d;
        d.fromFile = c.map.name;
        d.fromSection = f.section;
        d.kind = 0;
        d.character = c.FindCharacter(f.cmdr);
        if (d.character != nullptr) {
            d.fromKey = "CMDR";
            d.file = "heroes_" + f.race;
            d.sections = CharacterSections(*d.character, events);
            d.portrait = "coms\\" + d.character->image;
        } else {
            d.fromKey = "RACE";
            d.file = "fleet_" + f.race;
            d.sections = Generic(c, events, f.race);
            d.portrait = "coms\\" + f.race + "0";
        }
        entries.push_back(std::move(d));
    }
    for (const std::string& race : c.races) {
        int patrols = 0;
        ToInt(c.campRace.ini.ReadString(race, "MIN_PATROLERS", "0"), patrols);
        if (patrols > 0) {
            entries.push_back({"fleet_" + race, Generic(c, events, race), c.campRace.name, race,
                               "MIN_PATROLERS", 0, nullptr, "coms\\" + race + "0"});
        }
    }
    for (const Location& l : c.locations) {
        for (const Planet& p : l.planets) {
            if (p.access == 0 || p.population <= 0) {
                continue;
            }
            const Character* character = nullptr;
            for (const Character& ch : c.characters) {
                if (ch.planet == p.name) {
                    character = &ch;
                }
            }
            for (const std::string& race : LocationRaces(l, events)) {
                if (character != nullptr) {
                    entries.push_back({"heroes_" + race, CharacterSections(*character, events), c.map.name,
                                       l.section, p.key, 1, character, "coms\\" + character->image});
                } else {
                    entries.push_back({"planet_" + race, Generic(c, events, race), c.map.name, l.section,
                                       p.key, 1, nullptr, "coms\\" + race + "0"});
                }
            }
        }
    }
    for (const Event& e : events) {
        for (const EventKey& k : e.keys) {
            if (k.row == 61 && !k.value.empty()) {
                if (const Character* ch = c.FindCharacter(k.value)) {
                    entries.push_back({"heroes_internal", CharacterSections(*ch, events), c.events.name,
                                       e.name, k.key, 2, ch, "coms\\" + ch->image});
                }
            }
        }
    }
    return entries;
}

std::set<std::string> Reachable(const File& dialog, const std::vector<std::string>& first) {
    std::set<std::string> seen;
    std::deque<std::string> queue;
    for (const std::string& s : first) {
        if (dialog.ini.SectionExists(s) && seen.insert(Lower(s)).second) {
            queue.push_back(s);
        }
    }
    while (!queue.empty()) {
        const std::string s = queue.front();
        queue.pop_front();
        const int n = dialog.ini.ReadInteger(s, "RESPONDS", 0);
        for (int k = 1; k <= n && k <= 3; ++k) {
            std::vector<std::string> f;
            if (SplitFields(dialog.ini.ReadString(s, "RESPOND" + std::to_string(k), ""), 4, f) &&
                !f[1].empty() && f[1].front() != '#' && dialog.ini.SectionExists(f[1]) &&
                seen.insert(Lower(f[1])).second) {
                queue.push_back(f[1]);
            }
        }
    }
    return seen;
}

namespace {

class DialogRules {
public:
    DialogRules(const Campaign& c, Report& report) : c_(c), report_(report), events_(ParseEvents(c)) {}

    void Run() {
        Partners();
        for (const auto& [name, file] : c_.dialogs) {
            File(name, file);
        }
        Characters();
        Trade();
    }

private:
    const Campaign& c_;
    Report& report_;
    std::vector<Event> events_;

    void Partners() {
        std::map<std::string, std::set<std::string>> planetSections; // file -> sections a planet reaches
        std::map<std::string, std::set<std::string>> reached;        // file -> sections any partner reaches
        for (const DialogEntry& d : DialogEntries(c_, events_)) {
            const check::File* file = DialogFile(c_, d.file);
            if (file == nullptr) {
                report_.Add(d.fromFile, d.fromSection, d.fromKey,
                            "its dialog file " + c_.DataName("dialogs\\" + d.file + ".kvl") + " is missing");
                continue;
            }
            for (const std::string& s : Reachable(*file, d.sections)) {
                reached[Lower(d.file)].insert(s);
            }
            for (const std::string& s : d.sections) {
                if (!file->ini.SectionExists(s)) {
                    report_.Add(file->name, s, "",
                                "missing: [" + d.fromSection + "] " + d.fromKey + " of " + d.fromFile +
                                    " opens it");
                }
            }
            // Planet files and the internal file are checked whole (Response).
            if (d.kind != 0 && Lower(d.file).rfind("heroes_", 0) == 0 && Lower(d.file) != "heroes_internal") {
                for (const std::string& s : Reachable(*file, d.sections)) {
                    planetSections[Lower(d.file)].insert(s);
                }
            }
        }
        for (const auto& [name, file] : c_.dialogs) {
            for (const std::string& s : file.ini.ReadSections()) {
                if (!reached[name].contains(Lower(s))) {
                    report_.Add(file.name, s, "", "no partner's dialog reaches this section");
                }
            }
        }
        // Fighting, trading and joining act only in a dialog with a fleet.
        for (const auto& [name, sections] : planetSections) {
            const check::File& file = c_.dialogs.at(name);
            for (const std::string& s : file.ini.ReadSections()) {
                if (!sections.contains(Lower(s))) {
                    continue;
                }
                for (const auto& [key, target] : Targets(file, s)) {
                    if (PartnerAct(target)) {
                        report_.Add(file.name, s, key,
                                    target + " acts only in a dialog with a fleet; here it ends the dialog");
                    }
                }
            }
        }
    }

    std::vector<std::pair<std::string, std::string>> Targets(const check::File& file,
                                                             const std::string& s) const {
        std::vector<std::pair<std::string, std::string>> targets;
        const int n = file.ini.ReadInteger(s, "RESPONDS", 0);
        for (int k = 1; k <= n && k <= 3; ++k) {
            std::vector<std::string> f;
            const std::string key = "RESPOND" + std::to_string(k);
            if (SplitFields(file.ini.ReadString(s, key, ""), 4, f)) {
                targets.emplace_back(key, f[1]);
            }
        }
        return targets;
    }

    bool KnownFileName(const std::string& stem) const {
        if (stem == "heroes_internal") {
            return true;
        }
        for (const char* prefix : {"fleet_", "planet_", "heroes_"}) {
            const std::string p = prefix;
            if (stem.rfind(p, 0) == 0 && c_.HasRace(stem.substr(p.size()))) {
                return true;
            }
        }
        return false;
    }

    void File(const std::string& stem, const check::File& file) {
        if (!KnownFileName(stem)) {
            report_.Add(file.name, "", "",
                        "no dialog the game opens (fleet_, planet_, heroes_ + a race, heroes_internal)");
        }
        const bool internal = stem == "heroes_internal";
        const bool generic = stem.rfind("fleet_", 0) == 0 || stem.rfind("planet_", 0) == 0;
        const IniFile& ini = file.ini;
        std::set<std::string> words;
        for (const std::string& s : ini.ReadSections()) {
            for (const IniFile::KeyValue& line : ini.ReadSectionLines(s)) {
                const std::string key = Lower(line.key);
                int n = 0;
                const bool known = key == "reply_lines" || key == "responds" ||
                                   (key.rfind("reply", 0) == 0 && ToInt(key.substr(5), n)) ||
                                   (key.rfind("respond", 0) == 0 && ToInt(key.substr(7), n));
                if (!known) {
                    report_.Add(file.name, s, line.key, "no key of a dialog section");
                }
            }
            const int lines = ini.ReadInteger(s, "REPLY_LINES", 0);
            for (int k = 1; k <= lines && k <= 1000; ++k) {
                if (!ini.ValueExists(s, "REPLY" + std::to_string(k))) {
                    report_.Add(file.name, s, "REPLY" + std::to_string(k),
                                "missing, but REPLY_LINES counts it");
                }
            }
            const int responds = ini.ReadInteger(s, "RESPONDS", 0);
            if (responds < 1 || responds > 3) {
                report_.Add(file.name, s, "RESPONDS",
                            std::to_string(responds) +
                                " responses: the screen offers 1 to 3 (else no way on)");
            }
            for (int k = 1; k <= responds && k <= 1000; ++k) {
                Response(file, s, "RESPOND" + std::to_string(k), internal, stem.rfind("planet_", 0) == 0);
            }
            if (generic) {
                for (const char* attitude : kAttitudes) {
                    const std::string a = attitude + std::string("GENERIC_");
                    if (Lower(s).rfind(Lower(a), 0) == 0 && s.size() > a.size() + 4 &&
                        s.compare(s.size() - 4, 4, "_000") == 0) {
                        words.insert(s.substr(a.size(), s.size() - a.size() - 4));
                    }
                }
            }
        }
        // Relations move in play: every word of a race file has its three attitudes.
        for (const std::string& word : words) {
            for (const char* attitude : kAttitudes) {
                const std::string s = std::string(attitude) + "GENERIC_" + word + "_000";
                if (!ini.SectionExists(s)) {
                    report_.Add(file.name, s, "",
                                "missing: the race file's other attitudes to '" + word + "' are there");
                }
            }
        }
    }

    void Response(const check::File& file, const std::string& s, const std::string& key, bool internal,
                  bool planet) {
        const IniFile& ini = file.ini;
        if (!ini.ValueExists(s, key)) {
            report_.Add(file.name, s, key, "missing, but RESPONDS counts it");
            return;
        }
        const std::string value = ini.ReadString(s, key, "");
        std::vector<std::string> f;
        if (!SplitFields(value, 4, f)) {
            report_.Add(file.name, s, key, "'" + value + "' is not text; target; relation change; event;");
            return;
        }
        const std::string& target = f[1];
        if (target.empty()) {
            report_.Add(file.name, s, key, "the target is empty");
        } else if (target.front() == '#') {
            if (std::find(std::begin(kSpecial), std::end(kSpecial), target) == std::end(kSpecial)) {
                report_.Add(file.name, s, key,
                            "'" + target + "' is none of #END, #BATTLE, #COMBAT, #TRADE, #JOIN");
            }
        } else if (!ini.SectionExists(target)) {
            report_.Add(file.name, s, key, "the target '" + target + "' is no section of the file");
        }
        int delta = 0;
        if (!ToInt(f[2], delta)) {
            report_.Add(file.name, s, key, "the relation change '" + f[2] + "' is not a whole number");
        } else if (internal && delta != 0) {
            report_.Add(file.name, s, key,
                        "an internal dialog changes no relation (it would change the player's own)");
        }
        if (f[3] != "#NONE" && !c_.events.ini.SectionExists(f[3])) {
            report_.Add(file.name, s, key,
                        "the event '" + f[3] + "' is neither #NONE nor an event of " + c_.events.name);
        }
        if (PartnerAct(target) && (internal || planet)) {
            report_.Add(file.name, s, key,
                        target + " acts only in a dialog with a fleet; here it ends the dialog");
        }
    }

    void Characters() {
        const check::File& file = c_.chars;
        std::set<std::string> seen;
        for (const Character& ch : c_.characters) {
            if (!IsPlainName(ch.name)) {
                report_.Add(file.name, ch.name, "", "'" + ch.name + "' is no plain name");
            }
            if (!seen.insert(Lower(ch.name)).second) {
                report_.Add(file.name, ch.name, "", "a character of this name is there already");
            }
            for (const IniFile::KeyValue& line : file.ini.ReadSectionLines(ch.name)) {
                const std::string key = Lower(line.key);
                if (key != "image" && key != "dialog" && key != "current_section" && key != "planet") {
                    report_.Add(file.name, ch.name, line.key, "no key of a character");
                }
            }
            if (ch.image.empty()) {
                report_.Add(file.name, ch.name, "IMAGE", "a character needs a portrait");
            }
            if (!ch.planet.empty()) {
                bool found = false;
                for (const Location& l : c_.locations) {
                    for (const Planet& p : l.planets) {
                        found = found || p.name == ch.planet;
                    }
                }
                if (!found) {
                    report_.Add(file.name, ch.name, "PLANET",
                                "'" + ch.planet + "' is no planet (the name must match exactly)");
                }
            }
        }
    }

    void Trade() {
        const check::File& file = c_.trade;
        const IniFile& ini = file.ini;
        std::set<std::string> seen;
        for (const std::string& s : ini.ReadSections()) {
            if (!seen.insert(Lower(s)).second) {
                report_.Add(file.name, s, "", "a partner of this name is there already");
            }
            if (!c_.HasRace(s) && c_.FindCharacter(s) == nullptr) {
                report_.Add(file.name, s, "", "'" + s + "' is neither a race nor a character");
            }
            for (const IniFile::KeyValue& line : ini.ReadSectionLines(s)) {
                const std::string key = Lower(line.key);
                int n = 0;
                const bool term =
                    key == "buy_fuel" || key == "sell_fuel" || key == "sell_crew" || key == "buy_ship_val";
                const bool known = term || key == "active" || key == "blueprints" || key == "ships" ||
                                   (key.rfind("blueprint", 0) == 0 && ToInt(key.substr(9), n)) ||
                                   (key.rfind("ship", 0) == 0 && ToInt(key.substr(4), n));
                if (!known) {
                    report_.Add(file.name, s, line.key, "no key of trade terms");
                } else if (term && (!ToInt(line.value, n) || n < 0)) {
                    report_.Add(file.name, s, line.key, "a trade term is a whole number of 0 or more");
                }
            }
            for (const auto& [count, stem] :
                 {std::pair{"BLUEPRINTS", "BLUEPRINT"}, std::pair{"SHIPS", "SHIP"}}) {
                const int n = ini.ReadInteger(s, count, 0);
                for (int k = 1; k <= n && k <= 10000; ++k) {
                    const std::string key = stem + std::to_string(k);
                    std::vector<std::string> f;
                    int price = 0;
                    if (!ini.ValueExists(s, key)) {
                        report_.Add(file.name, s, key, std::string("missing, but ") + count + " counts it");
                    } else if (!SplitFields(ini.ReadString(s, key, ""), 2, f)) {
                        report_.Add(file.name, s, key,
                                    "'" + ini.ReadString(s, key, "") + "' is not class; price;");
                    } else {
                        if (!c_.HasShip(f[0])) {
                            report_.Add(file.name, s, key,
                                        "'" + f[0] + "' is no ship class of the prefix map");
                        }
                        if (!ToInt(f[1], price) || price <= 0) {
                            report_.Add(file.name, s, key,
                                        "the price '" + f[1] + "' must be a whole number above 0");
                        }
                    }
                }
                for (const IniFile::KeyValue& line : ini.ReadSectionLines(s)) {
                    int k = 0;
                    const std::string low = Lower(line.key), st = Lower(stem);
                    if (low.rfind(st, 0) == 0 && ToInt(low.substr(st.size()), k) && (k < 1 || k > n)) {
                        report_.Add(file.name, s, line.key,
                                    std::string("is not read: ") + count + " is " + std::to_string(n));
                    }
                }
            }
        }
        // Partners trade can reach: character commanders, and the races of fleets above 30.
        for (std::size_t i = 1; i < c_.fleets.size(); ++i) {
            const Fleet& f = c_.fleets[i];
            const Character* ch = c_.FindCharacter(f.cmdr);
            const std::string partner = ch != nullptr ? ch->name : f.race;
            if (!ini.SectionExists(partner) && (ch != nullptr || CanBeFriendly(f.race))) {
                report_.Add(c_.map.name, f.section, ch != nullptr ? "CMDR" : "RACE",
                            "the trade partner '" + partner + "' has no section in " + file.name);
            }
        }
    }

    bool CanBeFriendly(const std::string& race) const {
        int r = 0;
        const IniFile::KeyValue* line = c_.Relation(race);
        if (line != nullptr && ToInt(line->value, r) && r > 30) {
            return true;
        }
        for (const Event& e : events_) {
            for (const EventKey& k : e.keys) {
                if (k.row == 22 && Lower(k.target) == Lower(race) && ToInt(k.value, r) && r > 30) {
                    return true;
                }
            }
        }
        return false;
    }
};

} // namespace

void CheckDialogs(const Campaign& c, Report& report) {
    DialogRules(c, report).Run();
}

} // namespace zt::gamedata::check
