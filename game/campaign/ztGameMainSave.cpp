// Saving into a slot: the map file from three writers, then the trade, characters and triggers files,
// all four replaced together, then the slot's entry in the saves index.
#include "game/campaign/ztGameMain.h"

#include "common/Error.h"
#include "common/FileReplacement.h"
#include "common/IniFile.h"
#include "common/IniWriter.h"
#include "game/campaign/ztGameMainDates.h"
#include "game/core/GameFolder.h"
#include "game/core/GameParts.h"

#include <cstdio>
#include <ctime>

namespace zt {

namespace {

constexpr std::string_view kMisc = "MISC";

std::string Numbered(std::string_view stem, int n) {
    return std::string(stem) + std::to_string(n);
}

std::string Fields(std::initializer_list<std::string> fields) {
    std::string text;
    for (const std::string& field : fields) {
        text += field;
        text += ';';
    }
    return text;
}

// "SAVE" + digits, without regard to case: the name becomes the slot folder written into.
bool SlotSection(std::string_view section) {
    if (section.size() <= 4 || !SameText(section.substr(0, 4), "SAVE")) {
        return false;
    }
    for (const char c : section.substr(4)) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// The local clock as the index shows it: dd/mm/yyyy and hh:mm:ss.
void Now(std::string& date, std::string& time) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
    date = text;
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    time = text;
}

} // namespace

void TGameMain::SaveGame(std::string_view Section) {
    const std::string folder = parts_.Folder.SavesDir + std::string(Section) + "\\";
    if (!SlotSection(Section)) {
        throw Error(FormatMessage("Unable to write to %s", folder));
    }
    IniWriter map, trade, characters, triggers;
    SaveLocations(map);
    SaveFleets(map);
    SaveMisc(map);
    SaveTrade(trade);
    SaveCharacters(characters);
    SaveTriggers(triggers);

    // The slot folders come with the installation: the game never makes one.
    FileReplacement files;
    files.Add(parts_.File(folder + "map.kvl"), map.Text());
    files.Add(parts_.File(folder + "triggers.kvl"), triggers.Text());
    files.Add(parts_.File(folder + "trade.kvl"), trade.Text());
    files.Add(parts_.File(folder + "chars.kvl"), characters.Text());
    files.Commit();

    std::string date, time;
    Now(date, time);
    IniFile index(parts_.File(parts_.Folder.SavesDir + "saves.kvl"));
    index.WriteString(Section, "NAME", Title);
    index.WriteString(Section, "CNAME", CampaignFolder);
    index.WriteString(Section, "DATE", date);
    index.WriteString(Section, "TIME", time);
    try {
        index.UpdateFile();
    } catch (...) {
        files.Undo();
        throw;
    }
    files.Finish();
}

void TGameMain::SaveLocations(IniWriter& File) const {
    int n = 0;
    for (int i = 0; i < Locations.Count(); ++i) {
        const TLocation& location = Location(i);
        if (location.LocType == LocType::Flight) {
            continue;
        }
        const std::string section = Numbered("LOCATION", ++n);
        File.WriteInteger(section, "LOC_X", location.X);
        File.WriteInteger(section, "LOC_Y", location.Y);
        File.WriteString(section, "LOC_NAME", location.Name);
        File.WriteInteger(section, "LOC_TYPE", location.LocType);
        File.WriteInteger(section, "LOC_SIZE", location.Size);
        File.WriteInteger(section, "LOC_COLOR", location.Color);
        File.WriteString(section, "SPECTRA", location.Spectra);
        File.WriteBool(section, "KNOWN", location.Known);
        File.WriteString(section, "STARBASE", location.Starbase);
        File.WriteInteger(section, "ASTEROIDS", location.Asteroids);
        File.WriteString(section, "RACE", location.Race);
        File.WriteInteger(section, "PLANETS", location.Planets.Count());
        for (int k = 0; k < location.Planets.Count(); ++k) {
            const TPlanet& planet = location.Planet(k);
            File.WriteString(section, Numbered("PLANET", k + 1),
                             Fields({location.Planets.Key(k), std::to_string(planet.Atmosphere),
                                     std::to_string(planet.Resources), std::to_string(planet.Population),
                                     std::to_string(planet.Access), std::to_string(planet.Image),
                                     planet.Artifact, planet.Vip}));
        }
    }
    File.WriteInteger(kMisc, "TOTAL_LOCATIONS", n);
}

void TGameMain::SaveFleets(IniWriter& File) const {
    File.WriteInteger(kMisc, "TOTAL_FLEETS", Fleets.Count());
    for (int i = 0; i < Fleets.Count(); ++i) {
        const TFleet& fleet = Fleet(i);
        const std::string section = Numbered("FLEET", i + 1);
        File.WriteString(section, "NAME", Fleets.Key(i));
        File.WriteInteger(section, "X", fleet.X);
        File.WriteInteger(section, "Y", fleet.Y);
        File.WriteInteger(section, "FUEL", fleet.Fuel);
        File.WriteInteger(section, "RU", fleet.RU);
        File.WriteInteger(section, "CREW", fleet.Crew);
        File.WriteString(section, "RACE", fleet.Race);
        File.WriteString(section, "SYSTEM", fleet.System);
        File.WriteString(section, "CMDR", fleet.Cmdr);
        File.WriteInteger(section, "MAXFUEL", fleet.MaxFuel);
        File.WriteInteger(section, "WARPMOD", fleet.WarpMod);
        File.WriteString(section, "DSYSTEM", fleet.DSystem);
        File.WriteInteger(section, "DX", fleet.DX);
        File.WriteInteger(section, "DY", fleet.DY);
        File.WriteBool(section, "PATROL", fleet.Patrol);
        File.WriteBool(section, "TRADER", fleet.Trader);
        if (!fleet.Vips.Empty()) {
            File.WriteInteger(section, "VIPS", fleet.Vips.Count());
            for (int k = 0; k < fleet.Vips.Count(); ++k) {
                File.WriteString(section, Numbered("VIP", k + 1), fleet.Vips[k]);
            }
        }
        if (!fleet.Devices.Empty()) {
            File.WriteInteger(section, "DEVICES", fleet.Devices.Count());
            for (int k = 0; k < fleet.Devices.Count(); ++k) {
                File.WriteString(section, Numbered("DEVICE", k + 1), fleet.Devices[k]);
            }
        }
        // Groups are numbered afresh: keys left with gaps by removed groups close up.
        File.WriteInteger(section, "TOTAL_SHIPS", fleet.Ships.Count());
        for (int k = 0; k < fleet.Ships.Count(); ++k) {
            const TShip& ship = fleet.Ship(k);
            File.WriteString(section, Numbered("SHIP", k + 1),
                             Fields({ship.ShipClass, std::to_string(ship.Count), std::to_string(ship.Hull),
                                     std::to_string(ship.Crew)}));
        }
    }
}

void TGameMain::SaveMisc(IniWriter& File) const {
    File.WriteString(kMisc, "STAR_DATE", DateText(StarDate));
    File.WriteInteger(kMisc, "SENSOR_RANGE", SensorRange);
    File.WriteInteger(kMisc, "SCAN_RANGE", ScanRange);
    File.WriteInteger(kMisc, "INTERCEPT_RANGE", InterceptRange);
    File.WriteInteger(kMisc, "COM_RANGE", ComRange);
    File.WriteBool(kMisc, "CAN_TRADE", CanTrade);
    File.WriteBool(kMisc, "CAN_MINE", CanMine);
    File.WriteBool(kMisc, "CAN_BUILD", CanBuild);
    File.WriteBool(kMisc, "CAN_RECYCLE", CanRecycle);
    File.WriteBool(kMisc, "CAN_LAND", CanLand);
    for (int i = 0; i < Relations.Count(); ++i) {
        File.WriteString("RELATIONS", Relations.Name(i), Relations.ValueFromIndex(i));
    }
    for (const std::string& entry : KnownEntries) {
        if (!entry.empty()) {
            File.WriteString("DB", entry, "1");
        }
    }
    for (int i = 0; i < Designs.Count(); ++i) {
        File.WriteString("DESIGNS", Designs.Name(i), Designs.ValueFromIndex(i));
    }
    for (int i = 0; i < Races.Count(); ++i) {
        File.WriteString("RACE_SECT", Races.Key(i), Race(i).RaceSect);
    }
    for (const std::string& state : States) {
        File.WriteString("STATES", state, "1");
    }
    for (int i = 0; i < Logs.Count(); ++i) {
        File.WriteString("LOG", Logs.Name(i), Logs.ValueFromIndex(i));
    }
}

void TGameMain::SaveTrade(IniWriter& File) const {
    for (int i = 0; i < TradeInfos.Count(); ++i) {
        const TTradeInfo& trade = TradeInfo(i);
        const std::string& section = TradeInfos.Key(i);
        File.WriteInteger(section, "BUY_FUEL", trade.BuyFuel);
        File.WriteInteger(section, "SELL_FUEL", trade.SellFuel);
        File.WriteInteger(section, "SELL_CREW", trade.SellCrew);
        File.WriteInteger(section, "BUY_SHIP_VAL", trade.BuyShipVal);
        File.WriteBool(section, "ACTIVE", trade.Active);
        const auto writeLines = [&](std::string_view countKey, std::string_view stem,
                                    const TStringList& lines) {
            File.WriteInteger(section, countKey, lines.Count());
            for (int k = 0; k < lines.Count(); ++k) {
                File.WriteString(section, Numbered(stem, k + 1),
                                 Fields({std::string(lines.Name(k)), std::string(lines.ValueFromIndex(k))}));
            }
        };
        writeLines("BLUEPRINTS", "BLUEPRINT", trade.Blueprints);
        writeLines("SHIPS", "SHIP", trade.ShipOffers);
    }
}

void TGameMain::SaveCharacters(IniWriter& File) const {
    for (int i = 0; i < Characters.Count(); ++i) {
        const TCharacter& character = Characters.Object(i);
        const std::string& section = Characters.Key(i);
        File.WriteString(section, "IMAGE", character.Image);
        File.WriteString(section, "DIALOG", character.Dialog);
        File.WriteString(section, "CURRENT_SECTION", character.CurrentSection);
        File.WriteString(section, "PLANET", character.Planet);
    }
}

void TGameMain::SaveTriggers(IniWriter& File) const {
    for (int i = 0; i < Triggers.Count(); ++i) {
        const TTrigger& trigger = Triggers.Object(i);
        const std::string& section = Triggers.Key(i);
        File.WriteString(section, "TRIGGER_EVENT", trigger.Event);
        File.WriteString(section, "TRIGGER_TIME", DateText(trigger.Time));
        File.WriteInteger(section, "TRIGGER_X", trigger.X);
        File.WriteInteger(section, "TRIGGER_Y", trigger.Y);
        File.WriteInteger(section, "TRIGGER_RADIUS", trigger.Radius);
        File.WriteString(section, "TRIGGER_CHAR", trigger.Char);
        File.WriteString(section, "TRIGGER_RACE", trigger.Race);
        File.WriteString(section, "TRIGGER_GAIN_DEV", trigger.GainDev);
        File.WriteString(section, "TRIGGER_LOOSE_DEV", trigger.LooseDev);
        File.WriteString(section, "TRIGGER_GAIN_VIP", trigger.GainVip);
        File.WriteString(section, "TRIGGER_LOOSE_VIP", trigger.LooseVip);
        File.WriteInteger(section, "TRIGGER_CTYPE", trigger.CType);
        File.WriteInteger(section, "TRIGGER_EXEC_TIMES", trigger.ExecTimes);
        File.WriteString(section, "TRIGGER_SYSTEM", trigger.System);
        File.WriteString(section, "TRIGGER_KILL_FLEET", trigger.KillFleet);
        File.WriteInteger(section, "TRIGGER_ON_STATE", trigger.OnStates.Count());
        for (int k = 0; k < trigger.OnStates.Count(); ++k) {
            File.WriteString(section, Numbered("TRIGGER_ON_STATE", k + 1), trigger.OnStates[k]);
        }
        File.WriteBool(section, "COORD_TRIG", trigger.CoordLatch);
        File.WriteBool(section, "SYS_TRIG", trigger.SysLatch);
        File.WriteString(section, "TRIGGER_LOOSE_SHIP", trigger.LooseShip);
    }
}

} // namespace zt
