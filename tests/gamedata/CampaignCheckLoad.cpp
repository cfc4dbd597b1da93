// Reading a campaign folder for the checker: the files by the names the game gives them, the prefix
// map's data files, the map's locations and fleets, the characters and the relations.
#include "CampaignCheck.h"

#include "common/Paths.h"

#include <algorithm>
#include <charconv>

namespace zt::gamedata::check {

namespace {

File Open(const std::filesystem::path& gameDir, std::string name) {
    File file;
    file.name = std::move(name);
    const auto path = Paths::Resolve(gameDir, file.name);
    file.exists = path && std::filesystem::is_regular_file(*path);
    if (file.exists) {
        file.ini = IniFile(*path);
    }
    return file;
}

int Int(const File& file, const std::string& section, std::string_view key, int def, Report& report) {
    const std::string text = file.ini.ReadString(section, key, "");
    if (!file.ini.ValueExists(section, key)) {
        return def;
    }
    int value = 0;
    if (!ToInt(text, value)) {
        report.Add(file.name, section, std::string(key), "'" + text + "' is not a whole number");
        return def;
    }
    return value;
}

// The values of a counted list; a count that its keys do not match is reported.
std::vector<IniFile::KeyValue> List(const File& file, const std::string& section, const std::string& countKey,
                                    const std::string& stem, Report& report) {
    const int count = Int(file, section, countKey, 0, report);
    std::vector<IniFile::KeyValue> values;
    for (int k = 1; k <= count && k <= 10000; ++k) {
        const std::string key = stem + std::to_string(k);
        if (!file.ini.ValueExists(section, key)) {
            report.Add(file.name, section, key, "missing, but " + countKey + " counts it");
            continue;
        }
        values.push_back({key, file.ini.ReadString(section, key, "")});
    }
    for (const IniFile::KeyValue& line : file.ini.ReadSectionLines(section)) {
        const std::string key = Lower(line.key);
        const std::string lowStem = Lower(stem);
        if (key.size() > lowStem.size() && key.compare(0, lowStem.size(), lowStem) == 0) {
            int k = 0;
            if (ToInt(key.substr(lowStem.size()), k) && (k < 1 || k > count)) {
                report.Add(file.name, section, line.key,
                           "is not read: " + countKey + " is " + std::to_string(count));
            }
        }
    }
    return values;
}

void LoadLocations(Campaign& c, Report& report) {
    const File& map = c.map;
    const int total = Int(map, "MISC", "TOTAL_LOCATIONS", 0, report);
    for (int n = 1; n <= total && n <= 10000; ++n) {
        Location l;
        l.section = "LOCATION" + std::to_string(n);
        if (!map.ini.SectionExists(l.section)) {
            report.Add(map.name, l.section, "", "missing, but TOTAL_LOCATIONS counts it");
            continue;
        }
        l.name = map.ini.ReadString(l.section, "LOC_NAME", "");
        l.x = Int(map, l.section, "LOC_X", 0, report);
        l.y = Int(map, l.section, "LOC_Y", 0, report);
        l.type = Int(map, l.section, "LOC_TYPE", 0, report);
        l.size = Int(map, l.section, "LOC_SIZE", 0, report);
        l.color = Int(map, l.section, "LOC_COLOR", 0, report);
        l.asteroids = Int(map, l.section, "ASTEROIDS", 0, report);
        l.known = Int(map, l.section, "KNOWN", 0, report) != 0;
        l.spectra = map.ini.ReadString(l.section, "SPECTRA", "");
        l.starbase = map.ini.ReadString(l.section, "STARBASE", "");
        l.race = map.ini.ReadString(l.section, "RACE", "NONE");
        for (const IniFile::KeyValue& value : List(map, l.section, "PLANETS", "PLANET", report)) {
            Planet p;
            p.key = value.key;
            std::vector<std::string> f;
            if (!SplitFields(value.value, 8, f)) {
                report.Add(map.name, l.section, value.key,
                           "'" + value.value + "' is not eight fields each closed by ';'");
                continue;
            }
            p.name = f[0];
            int* numbers[] = {&p.atmosphere, &p.resources, &p.population, &p.access, &p.image};
            for (std::size_t i = 0; i < 5; ++i) {
                if (!ToInt(f[i + 1], *numbers[i])) {
                    report.Add(map.name, l.section, value.key,
                               "field " + std::to_string(i + 2) + " '" + f[i + 1] +
                                   "' is not a whole number");
                }
            }
            p.artifact = f[6];
            p.vip = f[7];
            l.planets.push_back(std::move(p));
        }
        c.locations.push_back(std::move(l));
    }
}

void LoadFleets(Campaign& c, Report& report) {
    const File& map = c.map;
    const int total = Int(map, "MISC", "TOTAL_FLEETS", 0, report);
    for (int n = 1; n <= total && n <= 10000; ++n) {
        Fleet f;
        f.section = "FLEET" + std::to_string(n);
        if (!map.ini.SectionExists(f.section)) {
            report.Add(map.name, f.section, "", "missing, but TOTAL_FLEETS counts it");
            continue;
        }
        f.name = map.ini.ReadString(f.section, "NAME", "");
        f.race = map.ini.ReadString(f.section, "RACE", "NONE");
        f.system = map.ini.ReadString(f.section, "SYSTEM", "");
        f.cmdr = map.ini.ReadString(f.section, "CMDR", "Unknown");
        f.dsystem = map.ini.ReadString(f.section, "DSYSTEM", "");
        f.x = Int(map, f.section, "X", 0, report);
        f.y = Int(map, f.section, "Y", 0, report);
        f.warpMod = Int(map, f.section, "WARPMOD", 0, report);
        f.patrol = Int(map, f.section, "PATROL", 0, report) != 0;
        f.trader = Int(map, f.section, "TRADER", 0, report) != 0;
        for (const IniFile::KeyValue& v : List(map, f.section, "VIPS", "VIP", report)) {
            f.vips.push_back(v.value);
        }
        for (const IniFile::KeyValue& v : List(map, f.section, "DEVICES", "DEVICE", report)) {
            f.devices.push_back(v.value);
        }
        for (const IniFile::KeyValue& v : List(map, f.section, "TOTAL_SHIPS", "SHIP", report)) {
            std::vector<std::string> fields;
            Group g;
            g.key = v.key;
            if (!SplitFields(v.value, 4, fields)) {
                report.Add(map.name, f.section, v.key,
                           "'" + v.value + "' is not four fields (class; count; hull; crew;)");
                continue;
            }
            g.shipClass = fields[0];
            int hull = 0, crew = 0;
            if (!ToInt(fields[1], g.count) || !ToInt(fields[2], hull) || !ToInt(fields[3], crew)) {
                report.Add(map.name, f.section, v.key, "count, hull and crew must be whole numbers");
            } else if (g.count < 1 || hull < 0 || crew < 0) {
                report.Add(map.name, f.section, v.key,
                           "a group holds one ship or more, with a hull and crew of 0 (full) or more");
            }
            f.groups.push_back(std::move(g));
        }
        c.fleets.push_back(std::move(f));
    }
}

} // namespace

std::string Lower(std::string_view text) {
    std::string s(text);
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char ch) { return static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch + 32 : ch); });
    return s;
}

bool SplitFields(std::string_view value, std::size_t expected, std::vector<std::string>& fields) {
    fields.clear();
    std::size_t start = 0;
    while (start < value.size()) {
        const std::size_t end = value.find(';', start);
        if (end == std::string_view::npos) {
            return false;
        }
        fields.emplace_back(value.substr(start, end - start));
        start = end + 1;
    }
    return fields.size() == expected;
}

bool ToInt(std::string_view text, int& value) {
    int32_t v = 0;
    if (!ParseIniInteger(text, v)) {
        return false;
    }
    value = v;
    return true;
}

bool IsPlainName(std::string_view name) {
    if (name.empty() || name.front() == ' ' || name.back() == ' ') {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
               ch == ' ' || ch == '_';
    });
}

std::string Campaign::DataName(std::string_view name) const {
    return "data\\" + folder + std::string(name);
}

std::string Campaign::PictureName(std::string_view name) const {
    return "graphics\\campaigns\\" + folder + std::string(name);
}

const IniFile* Campaign::Data(std::string_view mapSection, std::string_view key) const {
    const auto file = dataFileOf.find(std::string(mapSection) + "@" + std::string(key));
    if (file == dataFileOf.end()) {
        return nullptr;
    }
    const IniFile& ini = dataFiles.at(file->second).ini;
    return ini.SectionExists(key) ? &ini : nullptr;
}

const Location* Campaign::FindLocation(std::string_view name) const {
    for (const Location& l : locations) {
        if (Lower(l.name) == Lower(name)) {
            return &l;
        }
    }
    return nullptr;
}

const Fleet* Campaign::FindFleet(std::string_view name) const {
    for (const Fleet& f : fleets) {
        if (Lower(f.name) == Lower(name)) {
            return &f;
        }
    }
    return nullptr;
}

const Character* Campaign::FindCharacter(std::string_view name) const {
    for (const Character& ch : characters) {
        if (Lower(ch.name) == Lower(name)) {
            return &ch;
        }
    }
    return nullptr;
}

bool Campaign::HasShip(std::string_view key) const {
    return std::find(ships.begin(), ships.end(), key) != ships.end();
}

bool Campaign::HasWeapon(std::string_view key) const {
    return std::any_of(weapons.begin(), weapons.end(),
                       [&](const std::string& w) { return Lower(w) == Lower(key); });
}

bool Campaign::HasRace(std::string_view key) const {
    return Lower(key) == "none" || std::any_of(races.begin(), races.end(),
                                               [&](const std::string& r) { return Lower(r) == Lower(key); });
}

const IniFile::KeyValue* Campaign::Relation(std::string_view race) const {
    for (const IniFile::KeyValue& line : relations) {
        if (Lower(line.key) == Lower(race)) {
            return &line;
        }
    }
    return nullptr;
}

Campaign LoadCampaign(const std::filesystem::path& gameDir, std::string folder, Report& report) {
    Campaign c;
    c.gameDir = gameDir;
    c.folder = std::move(folder);
    File* files[] = {&c.prefixMap, &c.campRace, &c.randomChars, &c.desc, &c.events,
                     &c.map,       &c.trade,    &c.triggers,    &c.chars};
    const char* names[] = {"prefixmap", "camp_race", "random_chars", "desc", "events",
                           "map",       "trade",     "triggers",     "chars"};
    for (std::size_t i = 0; i < std::size(files); ++i) {
        *files[i] = Open(gameDir, c.DataName(std::string(names[i]) + ".kvl"));
        if (!files[i]->exists) {
            report.Add(files[i]->name, "", "", "missing");
        }
    }
    if (const auto dir = Paths::Resolve(gameDir, c.DataName("dialogs"));
        dir && std::filesystem::is_directory(*dir)) {
        for (const auto& entry : std::filesystem::directory_iterator(*dir)) {
            const std::string file = entry.path().filename().string();
            if (Lower(entry.path().extension().string()) == ".kvl") {
                c.dialogs[Lower(entry.path().stem().string())] =
                    Open(gameDir, c.DataName("dialogs\\" + file));
            }
        }
    }

    const struct {
        const char* section;
        const char* file;
        std::vector<std::string>* keys;
    } maps[] = {{"SHIPS", "ships.kvl", &c.ships},
                {"WEAPONS", "weapons.kvl", &c.weapons},
                {"RACES", "races.kvl", &c.races}};
    for (const auto& m : maps) {
        for (const IniFile::KeyValue& line : c.prefixMap.ini.ReadSectionLines(m.section)) {
            m.keys->push_back(line.key);
            const std::string name =
                "data\\" + (line.value == "#NONE" ? std::string() : "add-ons\\" + line.value) + m.file;
            if (!c.dataFiles.contains(name)) {
                c.dataFiles[name] = Open(gameDir, name);
            }
            c.dataFileOf[std::string(m.section) + "@" + line.key] = name;
        }
    }
    c.relations = c.map.ini.ReadSectionLines("RELATIONS");
    LoadLocations(c, report);
    LoadFleets(c, report);
    for (const std::string& section : c.chars.ini.ReadSections()) {
        const IniFile& ini = c.chars.ini;
        c.characters.push_back(
            {section, ini.ReadString(section, "IMAGE", ""), ini.ReadString(section, "DIALOG", ""),
             ini.ReadString(section, "CURRENT_SECTION", ""), ini.ReadString(section, "PLANET", "")});
    }
    return c;
}

std::string Describe(const Fault& fault) {
    std::string where = fault.file;
    if (!fault.section.empty()) {
        where += " [" + fault.section + "]";
    }
    if (!fault.key.empty()) {
        where += " " + fault.key;
    }
    return where + ": " + fault.text;
}

void Report::Add(std::string file, std::string section, std::string key, std::string text) {
    faults_.push_back({std::move(file), std::move(section), std::move(key), std::move(text)});
}

std::string Report::Text() const {
    std::string text;
    for (const Fault& fault : faults_) {
        text += Describe(fault) + "\n";
    }
    return text;
}

bool Report::Has(std::initializer_list<std::string_view> fragments) const {
    return std::any_of(faults_.begin(), faults_.end(), [&](const Fault& fault) {
        const std::string line = Describe(fault);
        return std::all_of(fragments.begin(), fragments.end(),
                           [&](std::string_view f) { return line.find(f) != std::string::npos; });
    });
}

Report CheckCampaign(const std::filesystem::path& gameDir, std::string_view folder) {
    Report report;
    const Campaign c = LoadCampaign(gameDir, std::string(folder), report);
    CheckMap(c, report);
    CheckTriggers(c, report);
    CheckEvents(c, report);
    CheckDialogs(c, report);
    CheckClassesAndPictures(c, report);
    CheckDatabase(c, report);
    return report;
}

} // namespace zt::gamedata::check
