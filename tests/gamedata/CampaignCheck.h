#pragma once

// The campaign checker: reads a campaign folder of a game folder the way the campaign reads it and
// lists every place where its data breaks a rule the campaign relies on (names, references, numbers,
// relations, dialogs, classes, pictures, events), and, for the tutorial, every item of its coverage list
// that the files no longer hold. Each fault names the file, the section and the key.

#include "common/IniFile.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zt::gamedata::check {

struct Fault {
    std::string file; // as the game names it: "data\tutorial\map.kvl"
    std::string section;
    std::string key;
    std::string text;
};

// "data\tutorial\map.kvl [LOCATION2] LOC_TYPE: 7 is outside 0..5"
std::string Describe(const Fault& fault);

class Report {
public:
    void Add(std::string file, std::string section, std::string key, std::string text);
    const std::vector<Fault>& Faults() const { return faults_; }
    // Every fault on a line of its own.
    std::string Text() const;
    // Whether a fault's description holds every one of the fragments.
    bool Has(std::initializer_list<std::string_view> fragments) const;

private:
    std::vector<Fault> faults_;
};

// A file of the game folder, by the name the game gives it; a missing one reads as empty.
struct File {
    std::string name;
    IniFile ini;
    bool exists = false;
};

struct Planet {
    std::string key; // "PLANET3"
    std::string name;
    int atmosphere = 0, resources = 0, population = 0, access = 0, image = 0;
    std::string artifact, vip;
};

struct Location {
    std::string section; // "LOCATION2"
    std::string name;
    int x = 0, y = 0, type = 0, size = 0, color = 0, asteroids = 0;
    bool known = false;
    std::string spectra, starbase, race;
    std::vector<Planet> planets;
};

struct Group {
    std::string key; // "SHIP1"
    std::string shipClass;
    int count = 0;
};

struct Fleet {
    std::string section; // "FLEET1"
    std::string name, race, system, cmdr, dsystem;
    int x = 0, y = 0, warpMod = 0;
    bool patrol = false, trader = false;
    std::vector<std::string> vips, devices;
    std::vector<Group> groups;
};

struct Character {
    std::string name, image, dialog, section, planet;
};

struct Campaign {
    std::filesystem::path gameDir;
    std::string folder; // "tutorial\"
    File prefixMap, campRace, randomChars, desc, events, map, trade, triggers, chars;
    std::map<std::string, File> dialogs;            // by lower-case file name without folder and extension
    std::vector<std::string> ships, weapons, races; // prefix map keys, in its order
    std::map<std::string, File> dataFiles;          // the ship, weapon and race files by game name
    std::map<std::string, std::string> dataFileOf;  // "SHIPS@" + key (any map section) -> game name
    std::vector<Location> locations;
    std::vector<Fleet> fleets;
    std::vector<Character> characters;
    std::vector<IniFile::KeyValue> relations;

    // Game names of the campaign's own files and pictures: "data\tutorial\" + name, and
    // "graphics\campaigns\tutorial\" + name.
    std::string DataName(std::string_view name) const;
    std::string PictureName(std::string_view name) const;
    // The data file section of a prefix map key ("SHIPS", "WEAPONS" or "RACES"); null when the key is
    // not in the prefix map or its data file has no such section.
    const IniFile* Data(std::string_view mapSection, std::string_view key) const;

    const Location* FindLocation(std::string_view name) const; // letter case aside
    const Fleet* FindFleet(std::string_view name) const;       // letter case aside
    const Character* FindCharacter(std::string_view name) const;
    bool HasShip(std::string_view key) const;   // in the prefix map, exactly as the campaign compares
    bool HasWeapon(std::string_view key) const; // letter case aside, as the lookups
    bool HasRace(std::string_view key) const;   // a prefix map race or "NONE", letter case aside
    // The relation line of a race (letter case aside), or null.
    const IniFile::KeyValue* Relation(std::string_view race) const;
    bool IsLast(const Location& location) const { return &location == &locations.back(); }
};

// What follows "@" in an event key, or what a race key of row 22 names.
enum class Target { None, Fleet, Race, Partner, Character };

// One key of an event, placed by the row of the events table that reads it.
struct EventKey {
    std::string key, value;
    int row = -1;     // 1 to 61; 0 for the parts of row 1 and of the checks; -1 for no key of an event
    std::string form; // the row's key as the table writes it: "GET_SHIP" + k + "@" + fleet
    Target kind = Target::None;
    std::string target;   // the name after "@" (for row 22 the race key itself)
    int item = -1;        // k of a numbered key
    bool count = false;   // the count key of a counted row
    std::string countKey; // for a numbered key: the count key that reads it ("GET_SHIPS@Vanguard")
};

struct Event {
    std::string name;
    std::vector<EventKey> keys;
    // The first key of that name, letter case aside (as the game reads it).
    const EventKey* Find(std::string_view key) const;
    std::string Value(std::string_view key) const;
    int Int(std::string_view key) const; // 0 when missing or no number
};

// The events file's sections, each key placed (CampaignCheckEventKeys.cpp).
std::vector<Event> ParseEvents(const Campaign& c);
// The forms of rows 1 to 61 as the table writes them.
std::string RowForm(int row);

// The names the campaign's files give to devices, VIPs, states and commanders, as written
// (CampaignCheckEvents.cpp): what a trigger or a check may wait for.
struct Known {
    std::set<std::string> devices, vips, states, commanders;
};
Known CollectKnown(const Campaign& c, const std::vector<Event>& events);

// A dialog the game can open: its file and the first sections it opens at, what opens it (the file,
// section and key of the partner), and the partner's portrait (CampaignCheckDialogs.cpp).
struct DialogEntry {
    std::string file; // "fleet_VRK": the name in dialogs\ without extension
    std::vector<std::string> sections;
    std::string fromFile, fromSection, fromKey;
    int kind = 0; // 0 a fleet, 1 a planet, 2 an internal dialog
    const Character* character = nullptr;
    std::string portrait; // "coms\VRK0"
};
std::vector<DialogEntry> DialogEntries(const Campaign& c, const std::vector<Event>& events);
// The sections of a dialog file that its responses reach from the given first sections, these included.
std::set<std::string> Reachable(const File& dialog, const std::vector<std::string>& first);
const File* DialogFile(const Campaign& c, std::string_view name);

// Reads the campaign folder ("tutorial\") of the game folder; what cannot be read at all is reported.
Campaign LoadCampaign(const std::filesystem::path& gameDir, std::string folder, Report& report);

// One group of rules each (CampaignCheckMap.cpp, CampaignCheckEvents.cpp, CampaignCheckDialogs.cpp,
// CampaignCheckClasses.cpp).
void CheckMap(const Campaign& c, Report& report);
void CheckTriggers(const Campaign& c, Report& report);
void CheckEvents(const Campaign& c, Report& report);
void CheckDialogs(const Campaign& c, Report& report);
void CheckClassesAndPictures(const Campaign& c, Report& report);
void CheckDatabase(const Campaign& c, Report& report);

// Every rule over the campaign folder.
Report CheckCampaign(const std::filesystem::path& gameDir, std::string_view folder);
// The tutorial's coverage list (CampaignCoverage.cpp).
Report CheckCoverage(const std::filesystem::path& gameDir, std::string_view folder);

// The coverage list in two parts: the map, fleets, trade, battles, expeditions, database and logs
// (CampaignCoverage.cpp); triggers, events and dialogs (CampaignCoverageScript.cpp).
void CoverWorld(const Campaign& c, const std::vector<Event>& events, Report& report);
void CoverScript(const Campaign& c, const std::vector<Event>& events, Report& report);

// Helpers the rules share (CampaignCheckLoad.cpp).
std::string Lower(std::string_view text);
// The fields of a compound value, each closed by ";"; false when the value does not end with its
// closing ";" or has another number of fields than expected.
bool SplitFields(std::string_view value, std::size_t expected, std::vector<std::string>& fields);
bool ToInt(std::string_view text, int& value);
// A point value: "x" "x" "y" of "SEND@", closed by a further "x" for "TELEPORT@".
bool ValidPoint(std::string_view value, bool closed);
// Names of campaign things: ASCII letters, digits, blanks and "_", no blank at either end.
bool IsPlainName(std::string_view name);

} // namespace zt::gamedata::check
