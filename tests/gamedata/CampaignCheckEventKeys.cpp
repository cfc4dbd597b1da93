// The keys of an event placed by the row of the events table that reads them: plain keys, counted
// lists, keys of a fleet, race, trade partner or character after "@", and the race keys of the
// relations. A key no row reads does nothing in the game, so the checker names it.
#include "CampaignCheck.h"

#include <array>
#include <cctype>

namespace zt::gamedata::check {

namespace {

struct Plain {
    const char* key;
    int row;
};

constexpr Plain kPlain[] = {
    {"SHOW_EVENT_SCREEN", 1}, {"IMAGE", 0},           {"FAIL_EVENT", 0},
    {"GIVE_RU", 2},           {"GIVE_CREW", 3},       {"GIVE_FUEL", 4},
    {"GIVE_DEVICE", 5},       {"GIVE_VIP", 6},        {"GET_RU", 7},
    {"GIVE_ALL_RU", 9},       {"GET_CREW", 10},       {"GIVE_ALL_CREW", 12},
    {"GET_FUEL", 13},         {"GIVE_ALL_FUEL", 15},  {"GET_DEVICE", 16},
    {"GIVE_ALL_DEVICES", 18}, {"GET_VIP", 19},        {"GIVE_ALL_VIPS", 21},
    {"GAME_OVER", 23},        {"WARP_SPEED_MOD", 29}, {"REMOVE_ALL_SHIPS", 32},
    {"FUEL_CAP_MOD", 36},     {"ADD_STATE", 48},      {"REMOVE_STATE", 49},
    {"VAR_SCAN_RANGE", 50},   {"VAR_COM_RANGE", 51},  {"VAR_DETECT_RANGE", 52},
    {"VAR_INT_RANGE", 53},    {"VAR_CAN_TRADE", 54},  {"VAR_CAN_MINE", 55},
    {"VAR_CAN_LAND", 56},     {"VAR_CAN_BUILD", 57},  {"VAR_CAN_SCRAP", 58},
    {"ENVOKE_DIALOG", 61},
};

// A counted list: the count key, and the stem of its numbered keys; with a target both end in "@" +
// the name ("GET_SHIPS@" + fleet, "GET_SHIP" + k + "@" + fleet).
struct Counted {
    const char* count;
    const char* stem;
    int row;
    Target kind;
};

constexpr Counted kCounted[] = {
    {"TEXT_LINES", "TEXT", 0, Target::None},
    {"ADD_LOGS", "ADD_LOG", 24, Target::None},
    {"MAKE_KNOWNS", "MAKE_KNOWN", 25, Target::None},
    {"ADD_DEVICE_TO_PLANETS", "ADD_DEVICE_TO_PLANET", 26, Target::None},
    {"ADD_VIP_TO_PLANETS", "ADD_VIP_TO_PLANET", 27, Target::None},
    {"CAPTURE_SYSTEMS", "CAPTURE_SYSTEM", 28, Target::None},
    {"GET_SHIPS@", "GET_SHIP", 30, Target::Fleet},
    {"LOOSE_SHIPS@", "LOOSE_SHIP", 31, Target::Fleet},
    {"ADD_BLUES", "ADD_BLUE", 37, Target::None},
    {"TRADE_REMOVE_SHIPS@", "TRADE_REMOVE_SHIP", 43, Target::Partner},
    {"TRADE_REMOVE_BLUES@", "TRADE_REMOVE_BLUE", 44, Target::Partner},
    {"TRADE_ADD_SHIPS@", "TRADE_ADD_SHIP", 45, Target::Partner},
    {"TRADE_ADD_BLUES@", "TRADE_ADD_BLUE", 46, Target::Partner},
    {"DB_ENTRIES", "DB_ENTRY", 47, Target::None},
};

struct Targeted {
    const char* key;
    int row;
    Target kind;
};

constexpr Targeted kTargeted[] = {
    {"TELEPORT@", 33, Target::Fleet},
    {"SEND@", 34, Target::Fleet},
    {"RACE@", 35, Target::Race},
    {"TRADE_ACTIVE@", 38, Target::Partner},
    {"TRADE_SELL_CREW@", 39, Target::Partner},
    {"TRADE_SELL_FUEL@", 40, Target::Partner},
    {"TRADE_BUY_FUEL@", 41, Target::Partner},
    {"TRADE_ADD_VALUE@", 42, Target::Partner},
    {"DESTROY_FLEET@", 59, Target::Fleet},
    {"CHARS@", 60, Target::Character},
};

std::string Upper(std::string_view text) {
    std::string s(text);
    for (char& ch : s) {
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
    return s;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// Digits at the front of text: their number and how many there are (0 when none).
std::size_t Digits(std::string_view text, int& number) {
    std::size_t n = 0;
    number = 0;
    while (n < text.size() && n < 6 && std::isdigit(static_cast<unsigned char>(text[n]))) {
        number = number * 10 + (text[n] - '0');
        ++n;
    }
    return n;
}

std::string TargetWord(Target kind) {
    switch (kind) {
    case Target::Fleet:
        return "fleet";
    case Target::Race:
        return "race";
    case Target::Partner:
        return "partner";
    case Target::Character:
        return "character";
    case Target::None:
        break;
    }
    return "";
}

void Place(const Campaign& c, EventKey& k) {
    const std::string up = Upper(k.key);
    for (const Plain& p : kPlain) {
        if (up == p.key) {
            k.row = p.row;
            k.form = p.key;
            return;
        }
    }
    for (const Counted& l : kCounted) {
        const bool targeted = l.kind != Target::None;
        const std::string tail = targeted ? " + \"@\" + " + TargetWord(l.kind) : "";
        const std::string count =
            targeted ? std::string(l.count, std::string_view(l.count).size() - 1) : l.count;
        if (targeted ? StartsWith(up, l.count) : up == l.count) {
            k.row = l.row;
            k.count = true;
            k.kind = l.kind;
            k.target = targeted ? k.key.substr(std::string_view(l.count).size()) : "";
            k.form = "\"" + count + "\"" + tail;
            return;
        }
        int number = 0;
        if (!StartsWith(up, l.stem)) {
            continue;
        }
        const std::string rest = up.substr(std::string_view(l.stem).size());
        const std::size_t digits = Digits(rest, number);
        if (digits == 0 ||
            (targeted ? (digits >= rest.size() || rest[digits] != '@') : digits != rest.size())) {
            continue;
        }
        k.row = l.row;
        k.item = number;
        k.kind = l.kind;
        k.target = targeted ? k.key.substr(std::string_view(l.stem).size() + digits + 1) : "";
        k.countKey = count + (targeted ? "@" + k.target : "");
        k.form = "\"" + std::string(l.stem) + "\" + k" + tail;
        return;
    }
    for (const Targeted& t : kTargeted) {
        if (StartsWith(up, t.key)) {
            k.row = t.row;
            k.kind = t.kind;
            k.target = k.key.substr(std::string_view(t.key).size());
            k.form = "\"" + std::string(t.key) + "\" + " + TargetWord(t.kind);
            return;
        }
    }
    if (c.Relation(k.key) != nullptr) {
        k.row = 22;
        k.kind = Target::Race;
        k.target = k.key;
        k.form = "race";
    }
}

} // namespace

std::string RowForm(int row) {
    static const std::array<std::string, 62> forms = [] {
        std::array<std::string, 62> f;
        for (const Plain& p : kPlain) {
            if (p.row > 0) {
                f[static_cast<std::size_t>(p.row)] = p.key;
            }
        }
        for (const Counted& l : kCounted) {
            if (l.row > 0) {
                f[static_cast<std::size_t>(l.row)] = l.count;
            }
        }
        for (const Targeted& t : kTargeted) {
            f[static_cast<std::size_t>(t.row)] = t.key;
        }
        f[8] = "GIVE_RU (the amount)";
        f[11] = "GIVE_CREW (the amount)";
        f[14] = "GIVE_FUEL (the amount)";
        f[17] = "GIVE_DEVICE (the device)";
        f[20] = "GIVE_VIP (the VIP)";
        f[22] = "a race of the relations";
        return f;
    }();
    return row >= 1 && row <= 61 ? forms[static_cast<std::size_t>(row)] : "";
}

const EventKey* Event::Find(std::string_view key) const {
    const std::string low = Lower(key);
    for (const EventKey& k : keys) {
        if (Lower(k.key) == low) {
            return &k;
        }
    }
    return nullptr;
}

std::string Event::Value(std::string_view key) const {
    const EventKey* k = Find(key);
    return k != nullptr ? k->value : std::string();
}

int Event::Int(std::string_view key) const {
    int value = 0;
    return ToInt(Value(key), value) ? value : 0;
}

std::vector<Event> ParseEvents(const Campaign& c) {
    std::vector<Event> events;
    for (const std::string& section : c.events.ini.ReadSections()) {
        Event e;
        e.name = section;
        for (const IniFile::KeyValue& line : c.events.ini.ReadSectionLines(section)) {
            EventKey k;
            k.key = line.key;
            k.value = line.value;
            Place(c, k);
            e.keys.push_back(std::move(k));
        }
        events.push_back(std::move(e));
    }
    return events;
}

} // namespace zt::gamedata::check
