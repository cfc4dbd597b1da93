// The rules of classes, pictures and the database: every class a fleet can hold is in the prefix map
// with its data, schematic, ship picture and database entry; every class, weapon and race of the
// prefix map has its data; portraits, event pictures and database pictures are there at their sizes
// and key colours; every known database entry names something that exists and has its text.
#include "CampaignCheck.h"
#include "GameFiles.h"

#include "common/Paths.h"

#include <algorithm>

namespace zt::gamedata::check {

namespace {

constexpr Pixel kBlack{0, 0, 0};
constexpr Pixel kRed{255, 0, 0};
constexpr Pixel kCyan{0, 255, 255};

enum class Keyed { Black, Cyan, Portrait };

struct Shape {
    int width, height;
    bool exact;
    Keyed key;
};

constexpr Shape kEventPicture{300, 240, false, Keyed::Black};
constexpr Shape kSchematic{300, 170, false, Keyed::Black};
constexpr Shape kMiscPicture{200, 200, false, Keyed::Cyan};
constexpr Shape kPortrait{251, 192, true, Keyed::Portrait};

struct Origin {
    std::string file, section, key;
};

class ClassRules {
public:
    ClassRules(const Campaign& c, Report& report) : c_(c), report_(report), events_(ParseEvents(c)) {}

    void Run() {
        PrefixMap();
        Classes();
        Portraits();
        EventPictures();
    }

    void Add(const Origin& o, const std::string& text) { report_.Add(o.file, o.section, o.key, text); }

    // The picture the data names, at its shape and key colour.
    void Picture(const Origin& o, const std::string& name, const Shape& shape, const std::string& what) {
        const auto path = Paths::Resolve(c_.gameDir, name);
        if (!path || !std::filesystem::is_regular_file(*path)) {
            Add(o, what + " " + name + " is missing");
            return;
        }
        std::string error;
        const auto bmp = ReadBitmap(*path, error);
        if (!bmp) {
            Add(o, what + " " + name + ": " + error);
            return;
        }
        const std::string size = std::to_string(bmp->width) + " x " + std::to_string(bmp->height);
        const std::string want = std::to_string(shape.width) + " x " + std::to_string(shape.height);
        if (shape.exact ? bmp->width != shape.width || bmp->height != shape.height
                        : bmp->width > shape.width || bmp->height > shape.height) {
            Add(o, what + " " + name + " is " + size + ", not " + (shape.exact ? "" : "at most ") + want);
        }
        const Pixel corners[] = {bmp->At(0, 0), bmp->At(bmp->width - 1, 0), bmp->At(0, bmp->height - 1),
                                 bmp->At(bmp->width - 1, bmp->height - 1)};
        const auto anyCorner = [&](Pixel p) {
            return std::find(std::begin(corners), std::end(corners), p) != std::end(corners);
        };
        const auto count = [&](Pixel p) { return std::count(bmp->pixels.begin(), bmp->pixels.end(), p); };
        switch (shape.key) {
        case Keyed::Black:
            if (anyCorner(kRed) || anyCorner(kCyan)) {
                Add(o, what + " " + name + " is cut out on red or cyan; the game keys it black");
            }
            break;
        case Keyed::Cyan:
            if (anyCorner(kRed) || anyCorner(kBlack)) {
                Add(o, what + " " + name + " is cut out on red or black; the game keys it cyan");
            } else if (!std::all_of(std::begin(corners), std::end(corners),
                                    [](Pixel p) { return p == kCyan; }) &&
                       count(kCyan) > 0) {
                Add(o, what + " " + name + " holds pure cyan (0, 255, 255), which the game leaves out");
            }
            break;
        case Keyed::Portrait:
            if (count(kBlack) > 0 || count(kCyan) > 0) {
                Add(o, what + " " + name +
                           " holds pure black or pure cyan; the game keys a portrait black in "
                           "dialogs and cyan in the database");
            }
            break;
        }
    }

private:
    const Campaign& c_;
    Report& report_;
    std::vector<Event> events_;

    void PrefixMap() {
        const std::string& file = c_.prefixMap.name;
        for (const std::string& ship : c_.ships) {
            const IniFile* data = c_.Data("SHIPS", ship);
            if (data == nullptr) {
                Add({file, "SHIPS", ship},
                    "its data file " + c_.dataFileOf.at("SHIPS@" + ship) + " has no section");
                continue;
            }
            for (const char* key : {"WEAPON1", "WEAPON2"}) {
                const std::string weapon = data->ReadString(ship, key, "");
                if (!weapon.empty() && weapon != "EMPTY" && !c_.HasWeapon(weapon)) {
                    Add({file, "SHIPS", ship},
                        std::string(key) + " '" + weapon +
                            "' is no weapon of the prefix map (the database shows it)");
                }
            }
        }
        for (const std::string& weapon : c_.weapons) {
            if (c_.Data("WEAPONS", weapon) == nullptr) {
                Add({file, "WEAPONS", weapon},
                    "its data file " + c_.dataFileOf.at("WEAPONS@" + weapon) + " has no section");
            }
        }
        for (const std::string& race : c_.races) {
            const IniFile* data = c_.Data("RACES", race);
            if (data == nullptr) {
                Add({file, "RACES", race},
                    "its data file " + c_.dataFileOf.at("RACES@" + race) + " has no section");
                continue;
            }
            const std::string logo = "graphics\\" + data->ReadString(race, "FULL_BMP", "");
            for (const std::string& name : {logo + ".img", logo + "_small.img"}) {
                const auto path = Paths::Resolve(c_.gameDir, name);
                if (!path || !std::filesystem::is_regular_file(*path)) {
                    Add({file, "RACES", race}, "the race's picture " + name + " is missing");
                }
            }
        }
        for (const auto* list : {&c_.ships, &c_.weapons, &c_.races}) {
            for (const std::string& key : *list) {
                if (!IsPlainName(key)) {
                    Add({file, "", key}, "'" + key + "' is no plain name");
                }
            }
        }
    }

    // Every class a fleet can hold, with the place that first names it.
    std::vector<std::pair<std::string, Origin>> FleetClasses() const {
        std::vector<std::pair<std::string, Origin>> classes;
        const auto add = [&](const std::string& name, Origin o) {
            if (std::none_of(classes.begin(), classes.end(),
                             [&](const auto& e) { return e.first == name; })) {
                classes.emplace_back(name, std::move(o));
            }
        };
        for (const Fleet& f : c_.fleets) {
            for (const Group& g : f.groups) {
                add(g.shipClass, {c_.map.name, f.section, g.key});
            }
        }
        for (const Location& l : c_.locations) {
            if (!l.starbase.empty()) {
                add(l.starbase, {c_.map.name, l.section, "STARBASE"});
            }
        }
        for (const IniFile::KeyValue& line : c_.map.ini.ReadSectionLines("DESIGNS")) {
            add(line.key, {c_.map.name, "DESIGNS", line.key});
        }
        for (const std::string& race : c_.races) {
            if (c_.campRace.ini.ReadInteger(race, "MIN_PATROLERS", 0) > 0) {
                for (const char* key : {"MAJOR_PAT_CRAFT", "MINOR_PAT_CRAFT"}) {
                    add(c_.campRace.ini.ReadString(race, key, ""), {c_.campRace.name, race, key});
                }
            }
        }
        for (const std::string& partner : c_.trade.ini.ReadSections()) {
            for (const IniFile::KeyValue& line : c_.trade.ini.ReadSectionLines(partner)) {
                std::vector<std::string> f;
                const std::string key = Lower(line.key);
                if ((key.rfind("blueprint", 0) == 0 || key.rfind("ship", 0) == 0) && key != "blueprints" &&
                    key != "ships" && SplitFields(line.value, 2, f)) {
                    add(f[0], {c_.trade.name, partner, line.key});
                }
            }
        }
        for (const Event& e : events_) {
            for (const EventKey& k : e.keys) {
                std::vector<std::string> f;
                if (k.item > 0 && k.row == 30) {
                    add(k.value, {c_.events.name, e.name, k.key});
                } else if (k.item > 0 && (k.row == 37 || k.row == 45 || k.row == 46) &&
                           SplitFields(k.value, 2, f)) {
                    add(f[0], {c_.events.name, e.name, k.key});
                }
            }
        }
        // What the classes launch in battle.
        for (std::size_t i = 0; i < classes.size(); ++i) {
            const std::string ship = classes[i].first;
            const IniFile* data = c_.Data("SHIPS", ship);
            for (const char* key : {"WEAPON1", "WEAPON2"}) {
                const std::string weapon = data != nullptr ? data->ReadString(ship, key, "") : "";
                const IniFile* w = c_.Data("WEAPONS", weapon);
                if (w == nullptr) {
                    continue;
                }
                const std::string kind = w->ReadString(weapon, "Class", "");
                if (kind == "FIGHTER" || kind == "RELEASE") {
                    add(w->ReadString(weapon, "ImageName", ""),
                        {c_.dataFileOf.at("WEAPONS@" + weapon), weapon, "ImageName"});
                }
            }
        }
        return classes;
    }

    void Classes() {
        for (const auto& [ship, origin] : FleetClasses()) {
            if (!c_.HasShip(ship)) {
                Add(origin, "'" + ship + "' is no ship class of the prefix map " + c_.prefixMap.name);
                continue;
            }
            const IniFile* data = c_.Data("SHIPS", ship);
            if (data == nullptr) {
                continue; // the prefix map's rule names it
            }
            const std::string image = data->ReadString(ship, "BMP_IMAGE", "");
            if (Lower(image) != Lower(ship)) {
                Add({c_.dataFileOf.at("SHIPS@" + ship), ship, "BMP_IMAGE"},
                    "'" + image + "' is not the class key " + ship + " (letter case aside)");
            }
            Picture(origin, c_.PictureName("schematics\\" + image + ".img"), kSchematic,
                    "the schematic of " + ship);
            const auto path = Paths::Resolve(c_.gameDir, "ships\\" + image + ".img");
            if (!path || !std::filesystem::is_regular_file(*path)) {
                Add(origin, "the ship picture ships\\" + image + ".img of " + ship + " is missing");
            }
            if (!c_.desc.ini.SectionExists("SHIP@" + ship)) {
                Add(origin, "the database has no entry SHIP@" + ship + " in " + c_.desc.name);
            }
        }
    }

    void Portraits() {
        std::set<std::string> seen;
        for (const DialogEntry& d : DialogEntries(c_, events_)) {
            if (d.character == nullptr && seen.insert(Lower(d.portrait)).second) {
                Picture({d.fromFile, d.fromSection, d.fromKey}, c_.PictureName(d.portrait + ".img"),
                        kPortrait, "the portrait");
            }
        }
        for (const Character& ch : c_.characters) {
            if (!ch.image.empty()) {
                Picture({c_.chars.name, ch.name, "IMAGE"}, c_.PictureName("coms\\" + ch.image + ".img"),
                        kPortrait, "the portrait");
            }
        }
    }

    void EventPictures() {
        for (const Event& e : events_) {
            if (e.Int("SHOW_EVENT_SCREEN") != 0 && !e.Value("IMAGE").empty()) {
                Picture({c_.events.name, e.name, "IMAGE"}, c_.PictureName(e.Value("IMAGE") + ".img"),
                        kEventPicture, "the event picture");
            }
        }
    }
};

constexpr const char* kCategories[] = {"RACE@", "SHIP@", "WEAPON@", "ART@", "CHAR@", "MISC@"};

// The category of a database key ("SHIP@" ...), or empty.
std::string Category(const std::string& key) {
    for (const char* cat : kCategories) {
        if (key.rfind(cat, 0) == 0) {
            return cat;
        }
    }
    return "";
}

bool EntryExists(const Campaign& c, const std::string& category, const std::string& id) {
    const IniFile& desc = c.desc.ini;
    const auto valued = [&](const char* key) {
        for (const std::string& s : desc.ReadSections()) {
            if (Lower(desc.ReadString(s, key, "")) == Lower(id)) {
                return true;
            }
        }
        return false;
    };
    if (category == "RACE@") {
        return c.HasRace(id);
    }
    if (category == "SHIP@") {
        return std::any_of(c.ships.begin(), c.ships.end(),
                           [&](const std::string& s) { return Lower(s) == Lower(id); });
    }
    if (category == "WEAPON@") {
        return c.HasWeapon(id);
    }
    if (category == "ART@") {
        return valued("ART");
    }
    if (category == "CHAR@") {
        return c.FindCharacter(id) != nullptr;
    }
    return valued("REF");
}

} // namespace

void CheckClassesAndPictures(const Campaign& c, Report& report) {
    ClassRules(c, report).Run();
}

void CheckDatabase(const Campaign& c, Report& report) {
    std::vector<std::pair<std::string, Origin>> known;
    for (const IniFile::KeyValue& line : c.map.ini.ReadSectionLines("DB")) {
        known.push_back({line.key, {c.map.name, "DB", line.key}});
    }
    for (const Event& e : ParseEvents(c)) {
        for (const EventKey& k : e.keys) {
            if (k.row == 47 && k.item >= 0) {
                known.push_back({k.value, {c.events.name, e.name, k.key}});
            }
        }
    }
    for (const auto& [key, o] : known) {
        const std::string category = Category(key);
        const std::string id = key.substr(category.size());
        if (category.empty()) {
            report.Add(o.file, o.section, o.key,
                       "'" + key +
                           "' is no database entry (RACE@, SHIP@, WEAPON@, ART@, CHAR@ or MISC@ + id)");
        } else if (!IsPlainName(id)) {
            report.Add(o.file, o.section, o.key, "the id '" + id + "' is no plain name");
        } else if (!EntryExists(c, category, id)) {
            report.Add(o.file, o.section, o.key,
                       "'" + id + "' is no " + category.substr(0, category.size() - 1) +
                           " of the campaign, so the database cannot show it");
        } else if (!c.desc.ini.SectionExists(key)) {
            report.Add(o.file, o.section, o.key,
                       "the database text [" + key + "] is missing in " + c.desc.name);
        }
    }

    const IniFile& desc = c.desc.ini;
    ClassRules pictures(c, report);
    std::set<std::string> seen;
    for (const std::string& s : desc.ReadSections()) {
        const std::string category = Category(s);
        const std::string id = s.substr(category.size());
        if (!seen.insert(Lower(s)).second) {
            report.Add(c.desc.name, s, "", "an entry of this name is there already");
        }
        if (category.empty()) {
            report.Add(c.desc.name, s, "",
                       "no database entry (RACE@, SHIP@, WEAPON@, ART@, CHAR@ or MISC@ + id)");
            continue;
        }
        const int lines = desc.ReadInteger(s, "LINES", 0);
        if (lines < 1) {
            report.Add(c.desc.name, s, "LINES", "the entry has no text");
        }
        for (int k = 1; k <= lines && k <= 1000; ++k) {
            if (!desc.ValueExists(s, "LINE" + std::to_string(k))) {
                report.Add(c.desc.name, s, "LINE" + std::to_string(k), "missing, but LINES counts it");
            }
        }
        const bool misc = category == "MISC@", art = category == "ART@";
        if (misc || art) {
            const char* ref = misc ? "REF" : "ART";
            if (desc.ReadString(s, ref, "") != id) {
                report.Add(c.desc.name, s, ref,
                           "'" + desc.ReadString(s, ref, "") + "' is not the entry's id " + id);
            }
            if (desc.ReadString(s, "TITLE", "").empty()) {
                report.Add(c.desc.name, s, "TITLE", "the list shows the entry by its title");
            }
        } else if (!EntryExists(c, category, id)) {
            report.Add(c.desc.name, s, "",
                       "'" + id + "' is no " + category.substr(0, category.size() - 1) + " of the campaign");
        }
        if (misc) {
            const std::string image = desc.ReadString(s, "IMAGE", "");
            if (image.empty()) {
                report.Add(c.desc.name, s, "IMAGE", "a miscellaneous entry shows a picture");
            } else {
                pictures.Picture({c.desc.name, s, "IMAGE"}, c.PictureName(image + ".img"), kMiscPicture,
                                 "the database picture");
            }
        }
    }
}

} // namespace zt::gamedata::check
