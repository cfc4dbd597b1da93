// The tutorial's coverage list, read from its files: every kind of trigger condition, every row of the
// events table, the forms of courses and teleports, the checks, the rows that strip the player, the
// two endings, and every kind of dialog, target and response.
#include "CampaignCheck.h"

#include <algorithm>
#include <functional>
#include <map>

namespace zt::gamedata::check {

namespace {

// The rows a key covers: a check's key is also the row that takes the amount.
std::vector<int> RowsOf(const EventKey& k) {
    switch (k.row) {
    case 2:
        return {2, 8};
    case 3:
        return {3, 11};
    case 4:
        return {4, 14};
    case 5:
        return {5, 17};
    case 6:
        return {6, 20};
    default:
        return {k.row};
    }
}

class Script {
public:
    Script(const Campaign& c, const std::vector<Event>& events, Report& report)
        : c_(c), events_(events), report_(report) {}

    void Run() {
        Triggers();
        Rows();
        Forms();
        Stripping();
        Endings();
        Dialogs();
    }

private:
    const Campaign& c_;
    const std::vector<Event>& events_;
    Report& report_;

    void Missing(const std::string& file, const std::string& key, const std::string& what) {
        report_.Add(file, "", key, "no " + what);
    }

    void Triggers() {
        const IniFile& t = c_.triggers.ini;
        const std::vector<std::string> all = t.ReadSections();
        const auto any = [&](auto&& pred) { return std::any_of(all.begin(), all.end(), pred); };
        const auto has = [&](const std::string& s, const char* key) {
            return !t.ReadString(s, key, "").empty();
        };
        const auto type = [&](const std::string& s) { return t.ReadInteger(s, "TRIGGER_CTYPE", 0); };
        const auto gated = [&](const std::string& s) { return t.ReadInteger(s, "TRIGGER_ON_STATE", 0) > 0; };
        const auto circle = [&](const std::string& s) { return t.ReadInteger(s, "TRIGGER_RADIUS", 0) > 0; };
        const struct {
            const char* key;
            const char* what;
            std::function<bool(const std::string&)> pred;
        } kinds[] = {
            {"TRIGGER_TIME", "trigger on a date",
             [&](const std::string& s) { return has(s, "TRIGGER_TIME"); }},
            {"TRIGGER_EXEC_TIMES", "trigger on a date running three times",
             [&](const std::string& s) {
                 return has(s, "TRIGGER_TIME") && t.ReadInteger(s, "TRIGGER_EXEC_TIMES", 1) == 3;
             }},
            {"TRIGGER_RADIUS", "trigger on entering a circle",
             [&](const std::string& s) { return circle(s) && type(s) == 0; }},
            {"TRIGGER_RADIUS", "trigger on leaving a circle",
             [&](const std::string& s) { return circle(s) && type(s) == 1; }},
            {"TRIGGER_SYSTEM", "trigger on arriving at a location",
             [&](const std::string& s) { return has(s, "TRIGGER_SYSTEM") && type(s) == 0; }},
            {"TRIGGER_SYSTEM", "trigger on being away from a location, gated by a state",
             [&](const std::string& s) { return has(s, "TRIGGER_SYSTEM") && type(s) == 1 && gated(s); }},
            {"TRIGGER_ON_STATE", "trigger at a location gated by a state",
             [&](const std::string& s) { return has(s, "TRIGGER_SYSTEM") && gated(s); }},
            {"TRIGGER_GAIN_DEV", "trigger on a device gained",
             [&](const std::string& s) { return has(s, "TRIGGER_GAIN_DEV"); }},
            {"TRIGGER_LOOSE_DEV", "trigger on a device lost",
             [&](const std::string& s) { return has(s, "TRIGGER_LOOSE_DEV"); }},
            {"TRIGGER_GAIN_VIP", "trigger on a VIP gained",
             [&](const std::string& s) { return has(s, "TRIGGER_GAIN_VIP"); }},
            {"TRIGGER_LOOSE_VIP", "trigger on a VIP lost",
             [&](const std::string& s) { return has(s, "TRIGGER_LOOSE_VIP"); }},
            {"TRIGGER_CHAR", "trigger on a dialog with a character",
             [&](const std::string& s) {
                 return c_.FindCharacter(t.ReadString(s, "TRIGGER_CHAR", "")) != nullptr;
             }},
            {"TRIGGER_CHAR", "trigger on hailing a planet without a character (NONE)",
             [&](const std::string& s) { return t.ReadString(s, "TRIGGER_CHAR", "") == "NONE"; }},
            {"TRIGGER_RACE", "trigger on a dialog with a race",
             [&](const std::string& s) { return has(s, "TRIGGER_RACE"); }},
            {"TRIGGER_LOOSE_SHIP", "trigger on a ship class lost",
             [&](const std::string& s) { return has(s, "TRIGGER_LOOSE_SHIP"); }},
            {"TRIGGER_KILL_FLEET", "trigger on a fleet removed",
             [&](const std::string& s) { return has(s, "TRIGGER_KILL_FLEET"); }},
        };
        for (const auto& kind : kinds) {
            if (!any(kind.pred)) {
                Missing(c_.triggers.name, kind.key, kind.what);
            }
        }
    }

    void Rows() {
        std::set<int> rows;
        for (const Event& e : events_) {
            for (const EventKey& k : e.keys) {
                for (int row : RowsOf(k)) {
                    rows.insert(row);
                }
            }
        }
        for (int row = 1; row <= 61; ++row) {
            if (!rows.contains(row)) {
                Missing(c_.events.name, RowForm(row),
                        "event with row " + std::to_string(row) + " of the events table");
            }
        }
    }

    // The location and point forms of courses and teleports, each in an event of its own; a shared
    // failure event.
    void Forms() {
        for (const auto& [row, key] : {std::pair{33, "TELEPORT@"}, std::pair{34, "SEND@"}}) {
            std::set<std::string> located, pointed;
            for (const Event& e : events_) {
                for (const EventKey& k : e.keys) {
                    if (k.row == row && !k.value.empty()) {
                        (k.value.front() == '#' ? located : pointed).insert(e.name);
                    }
                }
            }
            const bool apart = std::any_of(located.begin(), located.end(), [&](const std::string& a) {
                return std::any_of(pointed.begin(), pointed.end(),
                                   [&](const std::string& b) { return a != b; });
            });
            if (!apart) {
                Missing(c_.events.name, key,
                        std::string("pair of events using ") + key +
                            " with a location in one and a point in the other");
            }
        }
        std::map<std::string, int> failures;
        for (const Event& e : events_) {
            if (e.Find("FAIL_EVENT") != nullptr) {
                ++failures[Lower(e.Value("FAIL_EVENT"))];
            }
        }
        if (std::none_of(failures.begin(), failures.end(), [](const auto& f) { return f.second >= 2; })) {
            Missing(c_.events.name, "FAIL_EVENT", "failure event shared by two checks");
        }
    }

    static bool Final(const Event& e) { return e.Int("GAME_OVER") == 1; }

    // Rows that take all of something from the player belong to the endings, or to a story that gives
    // it back: some other event must give that kind again.
    void Stripping() {
        const std::string player = c_.fleets.empty() ? "" : Lower(c_.fleets.front().name);
        const struct {
            int row;
            int giveBack;
            const char* what;
        } strips[] = {{9, 7, "RU"},     {12, 10, "crew"},  {15, 13, "fuel"}, {18, 16, "devices"},
                      {21, 19, "VIPs"}, {32, 30, "ships"}, {31, 30, "ships"}};
        for (const Event& e : events_) {
            if (Final(e) || Lower(e.name) == "death") {
                continue;
            }
            for (const EventKey& k : e.keys) {
                for (const auto& strip : strips) {
                    const bool strips =
                        k.row == strip.row &&
                        (k.row == 31 ? k.item > 0 && Lower(k.target) == player : k.value == "1");
                    if (!strips) {
                        continue;
                    }
                    const bool givenBack =
                        std::any_of(events_.begin(), events_.end(), [&](const Event& other) {
                            return &other != &e &&
                                   std::any_of(other.keys.begin(), other.keys.end(), [&](const EventKey& g) {
                                       return g.row == strip.giveBack && !g.value.empty() && g.value != "0" &&
                                              (g.row != 30 || Lower(g.target) == player);
                                   });
                        });
                    if (!givenBack) {
                        report_.Add(c_.events.name, e.name, k.key,
                                    std::string("takes the player's ") + strip.what +
                                        " outside DEATH and the final event, and no event gives them back");
                    }
                }
            }
        }
    }

    void Endings() {
        const auto ending = [&](const Event& e, const std::string& what) {
            if (e.Int("SHOW_EVENT_SCREEN") != 1) {
                report_.Add(c_.events.name, e.name, "SHOW_EVENT_SCREEN", what + " shows its screen");
            }
            if (e.Int("GAME_OVER") != 1) {
                report_.Add(c_.events.name, e.name, "GAME_OVER", what + " ends the campaign");
            }
        };
        bool final = false;
        for (const Event& e : events_) {
            if (Lower(e.name) == "death") {
                ending(e, "DEATH");
            } else if (Final(e)) {
                final = true;
                ending(e, "the final event");
            }
        }
        if (!final) {
            Missing(c_.events.name, "GAME_OVER", "final event (a victory ending the campaign)");
        }
    }

    void Dialogs() {
        const std::vector<DialogEntry> entries = DialogEntries(c_, events_);
        const struct {
            const char* what;
            std::function<bool(const DialogEntry&)> pred;
        } kinds[] = {
            {"dialog with a fleet",
             [](const DialogEntry& d) { return d.kind == 0 && d.character == nullptr; }},
            {"dialog with a planet",
             [](const DialogEntry& d) { return d.kind == 1 && d.character == nullptr; }},
            {"character met on a fleet",
             [](const DialogEntry& d) { return d.kind == 0 && d.character != nullptr; }},
            {"character met on a planet",
             [](const DialogEntry& d) { return d.kind == 1 && d.character != nullptr; }},
            {"internal dialog (ENVOKE_DIALOG)", [](const DialogEntry& d) { return d.kind == 2; }},
        };
        for (const auto& kind : kinds) {
            if (std::none_of(entries.begin(), entries.end(), kind.pred)) {
                Missing(c_.DataName("dialogs\\"), "", kind.what);
            }
        }

        std::set<std::string> fleetTargets, allTargets;
        bool up = false, down = false, named = false, none = false, two = false, three = false;
        int longest = 0;
        for (const DialogEntry& d : entries) {
            const File* file = DialogFile(c_, d.file);
            if (file == nullptr) {
                continue;
            }
            for (const std::string& first : d.sections) {
                longest = std::max(longest, Chain(*file, first, {}));
            }
            for (const std::string& s : Reachable(*file, d.sections)) {
                const int n = file->ini.ReadInteger(s, "RESPONDS", 0);
                two = two || n == 2;
                three = three || n == 3;
                for (int k = 1; k <= n && k <= 3; ++k) {
                    std::vector<std::string> f;
                    int delta = 0;
                    if (!SplitFields(file->ini.ReadString(s, "RESPOND" + std::to_string(k), ""), 4, f)) {
                        continue;
                    }
                    if (d.kind == 0) {
                        fleetTargets.insert(f[1]);
                    }
                    allTargets.insert(f[1]);
                    ToInt(f[2], delta);
                    up = up || delta > 0;
                    down = down || delta < 0;
                    (f[3] == "#NONE" ? none : named) = true;
                }
            }
        }
        const std::string dialogs = c_.DataName("dialogs\\");
        if (!allTargets.contains("#END")) {
            Missing(dialogs, "RESPOND", "response with the target #END");
        }
        for (const char* target : {"#BATTLE", "#COMBAT", "#TRADE", "#JOIN"}) {
            if (!fleetTargets.contains(target)) {
                Missing(dialogs, "RESPOND",
                        std::string("response with the target ") + target + " in a fleet's dialog");
            }
        }
        const struct {
            bool held;
            const char* what;
        } items[] = {{longest >= 3, "chain of three sections or more"},
                     {up, "response raising a relation"},
                     {down, "response lowering a relation"},
                     {named, "response running an event"},
                     {none, "response running no event (#NONE)"},
                     {two, "section with two responses"},
                     {three, "section with three responses"}};
        for (const auto& item : items) {
            if (!item.held) {
                Missing(dialogs, "RESPOND", item.what);
            }
        }
    }

    // How many sections a player goes through from this one without coming back, counted up to three
    // (all the list asks for).
    int Chain(const File& file, const std::string& section, std::set<std::string> seen) const {
        if (!file.ini.SectionExists(section) || !seen.insert(Lower(section)).second) {
            return 0;
        }
        if (seen.size() >= 3) {
            return 1;
        }
        int best = 0;
        const int n = file.ini.ReadInteger(section, "RESPONDS", 0);
        for (int k = 1; k <= n && k <= 3; ++k) {
            std::vector<std::string> f;
            if (SplitFields(file.ini.ReadString(section, "RESPOND" + std::to_string(k), ""), 4, f) &&
                !f[1].empty() && f[1].front() != '#') {
                best = std::max(best, Chain(file, f[1], seen));
            }
        }
        return best + 1;
    }
};

} // namespace

void CoverScript(const Campaign& c, const std::vector<Event>& events, Report& report) {
    Script(c, events, report).Run();
}

} // namespace zt::gamedata::check
