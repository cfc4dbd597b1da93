// Creation's definition loaders: the ship classes, weapons and races the prefix map names (from the
// game's data files or an add-on's), the races' patrol data, and the database's misc and artifact
// entries. They read the campaign folder also for a loaded game.
#include "game/campaign/ztGameMain.h"

#include "common/ColorNames.h"
#include "game/campaign/ztGameMainFiles.h"
#include "game/core/GameFolder.h"
#include "game/core/GameParts.h"
#include "game/core/basicsLoad.h"

#include <map>
#include <system_error>

namespace zt {

namespace {

constexpr int32_t kGrey = 8421504;

// The game's data files, each read once however many classes it serves.
class DataFiles {
public:
    explicit DataFiles(const TGameParts& parts) : parts_(parts) {}

    // The base file for "#NONE" (exact: "#none" is an add-on's prefix), else the add-on's.
    const TCampaignFile& For(const std::string& prefix, std::string_view name) {
        const std::string relative =
            parts_.Folder.DataDir + (prefix == "#NONE" ? "" : "add-ons\\" + prefix) + std::string(name);
        return files_.try_emplace(relative, parts_, relative).first->second;
    }

private:
    const TGameParts& parts_;
    std::map<std::string, TCampaignFile> files_;
};

} // namespace

std::string TGameMain::CampaignFile(std::string_view Name) const {
    return parts_.Folder.DataDir + CampaignFolder + std::string(Name);
}

std::string TGameMain::StateFile(std::string_view Name) const {
    const std::string file = std::string(Name) + ".kvl";
    return SaveFolder.empty() ? CampaignFile(file) : parts_.Folder.SavesDir + SaveFolder + file;
}

// A save naming a campaign folder that is gone (or that reaches outside the data folder) is told as such
// rather than as the first file its data misses.
void TGameMain::CheckCampaignFolder() const {
    std::error_code ec;
    if (!std::filesystem::is_directory(parts_.File(CampaignFile("")), ec)) {
        throw Error(FormatMessage("Campaign folder %s not found", CampaignFile("")));
    }
}

void TGameMain::CheckShipClass(const TCampaignFile& File, std::string_view Section, std::string_view Key,
                               std::string_view Name) const {
    if (!ShipInfos.Contains(Name)) {
        File.Fail(Section, Key, NoShipClass(Name));
    }
}

void TGameMain::LoadShipInfos() {
    const TCampaignFile prefixMap(parts_, CampaignFile("prefixmap.kvl"));
    DataFiles files(parts_);
    for (const IniFile::KeyValue& line : prefixMap.Lines("SHIPS")) {
        const TCampaignFile& data = files.For(line.value, "ships.kvl");
        const std::string& k = line.key;
        TShipInfo& info = ShipInfos.Add(k);
        info.DispName = data.ReadString(k, "DISP_NAME", "");
        info.Structure = data.ReadInteger(k, "STRUCTURE", 0);
        info.Crew = data.ReadInteger(k, "CREW", 0);
        info.Energy = data.ReadInteger(k, "ENERGY", 0);
        info.MaxSpeed = data.ReadInteger(k, "MAX_SPEED", 0) / 100.0;
        info.TurnRate = data.ReadInteger(k, "TURN_RATE", 0);
        info.EnergyRate = data.ReadInteger(k, "ENERGY_R", 0) / 100.0;
        info.Thrusters = data.ReadInteger(k, "THRUSTERS", 0) / 100.0;
        info.BmpImage = data.ReadString(k, "BMP_IMAGE", "");
        info.Weapon1 = data.ReadString(k, "WEAPON1", "");
        info.Weapon2 = data.ReadString(k, "WEAPON2", "");
        info.Starbase = data.ReadBool(k, "STARBASE", false);
    }
}

void TGameMain::LoadWeapInfos() {
    const TCampaignFile prefixMap(parts_, CampaignFile("prefixmap.kvl"));
    DataFiles files(parts_);
    for (const IniFile::KeyValue& line : prefixMap.Lines("WEAPONS")) {
        const TCampaignFile& data = files.For(line.value, "weapons.kvl");
        const std::string& k = line.key;
        TWeapInfo& info = WeapInfos.Add(k);
        info.Display = data.ReadString(k, "Display", "");
        info.PrimalDamage = data.ReadInteger(k, "PrimalDamage", 0);
        info.ReloadTime = data.ReadInteger(k, "ReloadTime", 0);
        info.EnergyUsage = data.ReadInteger(k, "EnergyUsage", 0);
        info.LifeSpan = data.ReadInteger(k, "LifeSpan", 0);
        info.Turret = data.ReadBool(k, "Turret", false);
        info.AIDriven = data.ReadBool(k, "AIDriven", false);
        info.WeaponArc = data.ReadInteger(k, "WeaponArc", 0);
    }
}

void TGameMain::LoadRaces(const TCampaignFile& MapFile) {
    const TCampaignFile prefixMap(parts_, CampaignFile("prefixmap.kvl"));
    const TCampaignFile patrols(parts_, CampaignFile("camp_race.kvl"));
    const std::vector<IniFile::KeyValue> sects = MapFile.Lines("RACE_SECT");
    const auto raceSect = [&sects](std::string_view key) {
        for (const IniFile::KeyValue& line : sects) {
            if (SameText(line.key, key)) {
                return line.value;
            }
        }
        return std::string();
    };
    DataFiles files(parts_);
    for (const IniFile::KeyValue& line : prefixMap.Lines("RACES")) {
        const std::string& k = line.key;
        const TCampaignFile& data = files.For(line.value, "races.kvl");
        TRaceInfo& race = Races.Add(k);
        race.DisplayName = data.ReadString(k, "DISPLAY_NAME", "");
        race.ShortName = data.ReadString(k, "SHORT_NAME", "");
        const std::string color = data.ReadString(k, "COLOR", "clGray");
        data.InContext(k, "COLOR", [&] { race.Color = StringToColor(color); });
        race.FullBmp = data.ReadString(k, "FULL_BMP", "");
        race.SHomeworld = data.ReadString(k, "S_HOMEWROLD", "");
        race.Species = data.ReadString(k, "SPECIES", "");
        race.RaceClass = data.ReadString(k, "CLASS", "");
        race.RHomeworld = data.ReadString(k, "R_HOMEWROLD", "");
        race.Government = data.ReadString(k, "GOVERNMENT", "");

        race.MinPatrolers = patrols.ReadInteger(k, "MIN_PATROLERS", 0);
        race.MajorPatCraft = patrols.ReadString(k, "MAJOR_PAT_CRAFT", "");
        race.MinorPatCraft = patrols.ReadString(k, "MINOR_PAT_CRAFT", "");
        race.MajorPatMax = patrols.ReadInteger(k, "MAJOR_PAT_MAX", 0);
        race.MinorPatMax = patrols.ReadInteger(k, "MINOR_PAT_MAX", 0);
        race.PatName = patrols.ReadString(k, "PAT_NAME", "");
        // A race that sends out patrols builds them of these classes at every step.
        if (race.MinPatrolers > 0) {
            CheckShipClass(patrols, k, "MAJOR_PAT_CRAFT", race.MajorPatCraft);
            CheckShipClass(patrols, k, "MINOR_PAT_CRAFT", race.MinorPatCraft);
        }

        LoadImage(parts_.DXImageListMG, parts_.File(parts_.Folder.GraphicsDir + race.FullBmp + "_small.img"),
                  k + "_small", 0);
        race.RaceSect = raceSect(k);
    }
    TRaceInfo& none = Races.Add("NONE");
    none.DisplayName = "None";
    none.Color = kGrey;
    none.RaceSect = raceSect("NONE");
}

void TGameMain::LoadMiscEntries(const TCampaignFile& Desc) {
    for (const std::string& section : Desc.Sections()) {
        const std::string ref = Desc.ReadString(section, "REF");
        if (!ref.empty()) {
            TDBMiscEnt& entry = MiscEntries.Add(ref);
            entry.Title = Desc.ReadString(section, "TITLE");
            entry.Image = Desc.ReadString(section, "IMAGE");
        }
    }
}

void TGameMain::LoadArtEntries(const TCampaignFile& Desc) {
    for (const std::string& section : Desc.Sections()) {
        const std::string art = Desc.ReadString(section, "ART");
        if (!art.empty()) {
            ArtEntries.Add(art).Title = Desc.ReadString(section, "TITLE");
        }
    }
}

} // namespace zt
