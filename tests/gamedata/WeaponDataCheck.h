// The rules a game folder's ship and weapon files keep so that every weapon works, looks right and is
// used by the computer pilot, checked over the base data and every installed add-on. Each rule group
// returns its faults; a fault names the file, the section and the key. Run on the built game folder by
// the data-set test and on small bad folders by its own tests.
#pragma once

#include "common/IniFile.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zt::gamedata {

struct DataFault {
    std::string file; // as the data names it ("data\weapons.kvl")
    std::string section;
    std::string key;
    std::string why;

    // "data\weapons.kvl [Laser] LifeSpan: why".
    std::string Text() const;
};

// All of them, one per line (for a test's failure message).
std::string Describe(const std::vector<DataFault>& faults);

// A ship class's slot and the weapon in it.
struct WeaponSlot {
    std::string prefix; // the data set's ("" or "add-ons\ossuan_")
    std::string shipClass;
    std::string race;
    std::string slot; // "WEAPON1" or "WEAPON2"
    std::string weapon;
    std::string keyword; // the section's "Class"
    bool offered = false;
    bool launched = false; // some launcher of its data set launches the class
};

class WeaponDataCheck {
public:
    // Reads the game folder's data sets now: the base data and every add-on the add-on list names.
    explicit WeaponDataCheck(const std::filesystem::path& gameDir);

    // Every weapon a ship names has its section; every section's Class is a keyword of the battle's
    // table, spelled exactly, and it has the Display the set-up shows.
    std::vector<DataFault> Sections() const;
    // Every picture (frames included) and sound a weapon section names is listed and its file exists.
    std::vector<DataFault> PicturesAndSounds() const;
    // Triggers, the computer's fire test, mines, shuttles and the other values a class needs.
    std::vector<DataFault> Values() const;
    // A launched class is in its launcher's ship file, never offered, and launches nothing itself.
    std::vector<DataFault> LaunchedClasses() const;
    // The ship side: a disguised ship's other weapon reloads, every flown class can move.
    std::vector<DataFault> Ships() const;
    // All of the above.
    std::vector<DataFault> All() const;

    // Every keyword of the table has a section carried by an offered or a launched class.
    std::vector<DataFault> Coverage() const;
    // Together the sections use every flag of the weapon keys (homing, remote detonation, each
    // WeaponDir and BeamType ...).
    std::vector<DataFault> FlagCoverage() const;

    // Every filled slot of every ship class, the data sets in order.
    std::vector<WeaponSlot> Slots() const;

    struct DataSet {
        std::string prefix;
        std::string shipsFile; // as the data names them
        std::string weaponsFile;
        IniFile ships;
        IniFile weapons;
    };
    const std::vector<DataSet>& DataSets() const { return sets_; }

private:
    std::filesystem::path dir_;
    std::vector<DataSet> sets_;
    std::vector<DataFault> missingFiles_;
    // Lower-case picture and sound names, with the file each needs ("" when it is there).
    std::map<std::string, std::string> pictures_;
    std::map<std::string, std::string> sounds_;

    bool Exists(std::string_view relative) const;
    IniFile Read(const std::string& relative);
};

// Whether the checker has the rules of every keyword of the battle's table, and of no other.
bool EveryKeywordHasItsRules();

// The pictures a weapon section can ask for, with the key that names each: the shot (its animation
// frames, or a mine's frames) and the explosion (its picture, or its numbered frames).
std::vector<std::pair<std::string, std::string>> PicturesAskedFor(const IniFile& weapons,
                                                                  const std::string& section);

} // namespace zt::gamedata
