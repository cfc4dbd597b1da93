// Creation's state loaders: the map file (MISC values, states, locations, fleets with their groups,
// known entries, relations, designs, logs), the triggers, trade and characters files, from the save
// slot for a loaded game and from the campaign folder for a fresh one.
#include "game/campaign/ztGameMain.h"

#include "game/campaign/ztGameMainDates.h"
#include "game/campaign/ztGameMainFiles.h"
#include "game/core/NameArrays.h"
#include "game/core/basics.h"

namespace zt {

namespace {

constexpr std::string_view kMisc = "MISC";

std::string Numbered(std::string_view stem, int n) {
    return std::string(stem) + std::to_string(n);
}

// The picture size and click half-size of a star of this size.
int32_t StarBox(int32_t size) {
    return size == 0 ? 7 : size == 1 ? 10 : 13;
}

// Keys only (values ignored), or key=value lines, in file order with repeats.
void ReadKeys(const TCampaignFile& file, std::string_view section, TStringList& list) {
    for (const IniFile::KeyValue& line : file.Lines(section)) {
        list.Add(line.key);
    }
}

void ReadLines(const TCampaignFile& file, std::string_view section, TStringList& list) {
    for (const IniFile::KeyValue& line : file.Lines(section)) {
        list.Add(line.key + "=" + line.value);
    }
}

std::string FirstField(std::string text) {
    std::string token;
    ExtractToken(text, ";", token);
    return token;
}

} // namespace

void TGameMain::LoadMap(const TCampaignFile& MapFile) {
    ComRange = MapFile.ReadInteger(kMisc, "COM_RANGE", 5);
    ScanRange = MapFile.ReadInteger(kMisc, "SCAN_RANGE", 30);
    SensorRange = MapFile.ReadInteger(kMisc, "SENSOR_RANGE", 200);
    InterceptRange = MapFile.ReadInteger(kMisc, "INTERCEPT_RANGE", 45);
    CanTrade = MapFile.ReadBool(kMisc, "CAN_TRADE");
    CanMine = MapFile.ReadBool(kMisc, "CAN_MINE");
    CanBuild = MapFile.ReadBool(kMisc, "CAN_BUILD");
    CanRecycle = MapFile.ReadBool(kMisc, "CAN_RECYCLE");
    CanLand = MapFile.ReadBool(kMisc, "CAN_LAND");
    StarDate = MapFile.ReadDate(kMisc, "STAR_DATE", "21;05;2309;");
    LastStep = StarDate;
    ReadKeys(MapFile, "STATES", States);

    const int32_t total = MapFile.ReadCount(kMisc, "TOTAL_LOCATIONS");
    for (int n = 1; n <= total; ++n) {
        const std::string section = Numbered("LOCATION", n);
        MapFile.RequireSection(section, "TOTAL_LOCATIONS");
        std::string name = MapFile.ReadString(section, "LOC_NAME");
        auto location = std::make_unique<TLocation>();
        location->Name = name;
        location->X = MapFile.ReadInteger(section, "LOC_X");
        location->Y = MapFile.ReadInteger(section, "LOC_Y");
        // Type 6 is a fleet in flight, which only a fleet makes; colour, size and atmosphere index the
        // name arrays.
        location->LocType =
            static_cast<uint8_t>(MapFile.ReadRange(section, "LOC_TYPE", 0, LocType::LastSaved));
        location->Size = MapFile.ReadRange(section, "LOC_SIZE", 0, 2);
        location->Color = MapFile.ReadRange(section, "LOC_COLOR", 0, 5);
        location->Spectra = MapFile.ReadString(section, "SPECTRA");
        location->Known = MapFile.ReadBool(section, "KNOWN");
        location->Starbase = MapFile.ReadString(section, "STARBASE");
        if (!location->Starbase.empty()) {
            CheckShipClass(MapFile, section, "STARBASE", location->Starbase);
        }
        location->Asteroids = MapFile.ReadInteger(section, "ASTEROIDS");
        location->Race = MapFile.ReadString(section, "RACE", "NONE");
        location->StarImage = std::string(StarColorName(location->Color)) + "_star";
        location->Width = StarBox(location->Size);
        location->Height = location->Width;
        for (const IniFile::KeyValue& planet : MapFile.ReadList(section, "PLANETS", "PLANET")) {
            MapFile.InContext(section, planet.key, [&] {
                location->AddPlanet(planet.value);
                const int32_t atmosphere = location->Planet(location->Planets.Count() - 1).Atmosphere;
                if (atmosphere < 0 || atmosphere > 2) {
                    throw Error("atmosphere " + OutsideRange(atmosphere, 0, 2));
                }
            });
        }
        Locations.Add(std::move(name), std::move(location));
    }
}

void TGameMain::LoadFleets(const TCampaignFile& MapFile) {
    const int32_t total = MapFile.ReadCount(kMisc, "TOTAL_FLEETS");
    for (int n = 1; n <= total; ++n) {
        const std::string section = Numbered("FLEET", n);
        MapFile.RequireSection(section, "TOTAL_FLEETS");
        TFleet& fleet = Fleets.Add(MapFile.ReadString(section, "NAME"));
        const int index = Fleets.Count() - 1;
        fleet.X = MapFile.ReadInteger(section, "X");
        fleet.Y = MapFile.ReadInteger(section, "Y");
        fleet.Fuel = MapFile.ReadInteger(section, "FUEL");
        fleet.RU = MapFile.ReadInteger(section, "RU");
        fleet.Crew = MapFile.ReadInteger(section, "CREW");
        fleet.Race = MapFile.ReadString(section, "RACE", "NONE");
        fleet.System = MapFile.ReadString(section, "SYSTEM");
        fleet.Cmdr = MapFile.ReadString(section, "CMDR", "Unknown");
        fleet.DSystem = MapFile.ReadString(section, "DSYSTEM");
        fleet.DX = MapFile.ReadInteger(section, "DX", -1);
        fleet.DY = MapFile.ReadInteger(section, "DY", -1);
        fleet.Patrol = MapFile.ReadBool(section, "PATROL");
        fleet.Trader = MapFile.ReadBool(section, "TRADER");
        fleet.MaxFuel = MapFile.ReadInteger(section, "MAXFUEL", 50);
        fleet.WarpMod = MapFile.ReadInteger(section, "WARPMOD", 0);
        for (const IniFile::KeyValue& vip : MapFile.ReadList(section, "VIPS", "VIP")) {
            fleet.Vips.Add(vip.value);
        }
        for (const IniFile::KeyValue& device : MapFile.ReadList(section, "DEVICES", "DEVICE")) {
            fleet.Devices.Add(device.value);
        }

        if (!fleet.System.empty()) {
            // A fleet is at a location of the map, never at another fleet's flight.
            const int at = Locations.IndexOf(fleet.System);
            if (at < 0 || Location(at).LocType == LocType::Flight) {
                MapFile.Fail(section, "SYSTEM", NoLocation(fleet.System));
            }
            TLocation& location = Location(at);
            location.FleetNames.Add(Fleets.Key(index));
            fleet.X = location.X;
            fleet.Y = location.Y;
        } else {
            MakeFlightLocation(index);
        }

        const std::vector<IniFile::KeyValue> ships = MapFile.ReadList(section, "TOTAL_SHIPS", "SHIP");
        for (std::size_t k = 0; k < ships.size(); ++k) {
            const IniFile::KeyValue& ship = ships[k];
            // Every group's class is looked up at every step and frame that shows or moves it.
            CheckShipClass(MapFile, section, ship.key, FirstField(ship.value));
            MapFile.InContext(section, ship.key,
                              [&] { AddShipGroup(fleet, static_cast<int>(k) + 1, ship.value); });
        }
    }
}

void TGameMain::AddShipGroup(TFleet& Fleet, int Number, std::string Text) {
    std::string shipClass, count, hull, crew;
    ExtractToken(Text, ";", shipClass);
    ExtractToken(Text, ";", count);
    ExtractToken(Text, ";", hull);
    ExtractToken(Text, ";", crew);
    auto ship = std::make_unique<TShip>();
    ship->ShipClass = shipClass;
    ship->Count = StrToInt(count);
    ship->Hull = StrToInt(hull);
    ship->Crew = StrToInt(crew);
    // A group saved without hull or crew comes back full.
    if (ship->Hull == 0) {
        ship->Hull = ShipInfoByName(shipClass).Structure;
    }
    if (ship->Crew == 0) {
        ship->Crew = ShipInfoByName(shipClass).Crew;
    }
    Fleet.Ships.Add(Numbered("SHIP", Number), std::move(ship));
}

void TGameMain::CheckPlayerFleet(const TCampaignFile& MapFile) const {
    if (!Fleets.Empty()) {
        return;
    }
    // Without its map file (a slot that was never written) a campaign has nothing to start with.
    if (!MapFile.Exists()) {
        throw Error(FormatMessage(CannotOpenFile, MapFile.Name()));
    }
    MapFile.Fail(kMisc, "TOTAL_FLEETS", "no fleet, but the first fleet (FLEET1) is the player's");
}

void TGameMain::LoadKnownEntries(const TCampaignFile& MapFile) {
    ReadKeys(MapFile, "DB", KnownEntries);
}

void TGameMain::LoadRelations(const TCampaignFile& MapFile) {
    ReadLines(MapFile, "RELATIONS", Relations);
}

void TGameMain::LoadDesigns(const TCampaignFile& MapFile) {
    for (const IniFile::KeyValue& line : MapFile.Lines("DESIGNS")) {
        CheckShipClass(MapFile, "DESIGNS", line.key, line.key);
        Designs.Add(line.key + "=" + line.value);
    }
}

void TGameMain::LoadLogs(const TCampaignFile& MapFile) {
    ReadLines(MapFile, "LOG", Logs);
}

void TGameMain::LoadTriggers(const TCampaignFile& File) {
    for (const std::string& section : File.RecordSections()) {
        TTrigger& trigger = Triggers.Add(section);
        trigger.Event = File.ReadString(section, "TRIGGER_EVENT");
        trigger.Time = File.ReadDate(section, "TRIGGER_TIME", "27;05;1976;");
        trigger.X = File.ReadInteger(section, "TRIGGER_X", -1);
        trigger.Y = File.ReadInteger(section, "TRIGGER_Y", -1);
        trigger.Radius = File.ReadInteger(section, "TRIGGER_RADIUS", 0);
        trigger.Char = File.ReadString(section, "TRIGGER_CHAR");
        trigger.Race = File.ReadString(section, "TRIGGER_RACE");
        trigger.GainDev = File.ReadString(section, "TRIGGER_GAIN_DEV");
        trigger.LooseDev = File.ReadString(section, "TRIGGER_LOOSE_DEV");
        trigger.GainVip = File.ReadString(section, "TRIGGER_GAIN_VIP");
        trigger.LooseVip = File.ReadString(section, "TRIGGER_LOOSE_VIP");
        trigger.CType = static_cast<uint8_t>(File.ReadInteger(section, "TRIGGER_CTYPE", 0));
        trigger.ExecTimes = File.ReadInteger(section, "TRIGGER_EXEC_TIMES", 1);
        trigger.System = File.ReadString(section, "TRIGGER_SYSTEM");
        trigger.KillFleet = File.ReadString(section, "TRIGGER_KILL_FLEET");
        for (const IniFile::KeyValue& state :
             File.ReadList(section, "TRIGGER_ON_STATE", "TRIGGER_ON_STATE")) {
            trigger.OnStates.Add(state.value);
        }
        trigger.CoordLatch = File.ReadBool(section, "COORD_TRIG");
        trigger.SysLatch = File.ReadBool(section, "SYS_TRIG");
        trigger.LooseShip = File.ReadString(section, "TRIGGER_LOOSE_SHIP");
    }
}

void TGameMain::LoadTrade(const TCampaignFile& File) {
    for (const std::string& section : File.RecordSections()) {
        TTradeInfo& trade = TradeInfos.Add(section);
        trade.BuyFuel = File.ReadInteger(section, "BUY_FUEL");
        trade.SellFuel = File.ReadInteger(section, "SELL_FUEL");
        trade.SellCrew = File.ReadInteger(section, "SELL_CREW");
        trade.BuyShipVal = File.ReadInteger(section, "BUY_SHIP_VAL");
        trade.Active = File.ReadBool(section, "ACTIVE");
        const auto addLines = [&](std::string_view countKey, std::string_view stem, auto add) {
            for (const IniFile::KeyValue& line : File.ReadList(section, countKey, stem)) {
                CheckShipClass(File, section, line.key, FirstField(line.value));
                File.InContext(section, line.key, [&] { (trade.*add)(line.value); });
            }
        };
        addLines("BLUEPRINTS", "BLUEPRINT", &TTradeInfo::AddBlueprint);
        addLines("SHIPS", "SHIP", &TTradeInfo::AddShipOffer);
    }
}

void TGameMain::LoadCharacters(const TCampaignFile& File) {
    for (const std::string& section : File.RecordSections()) {
        TCharacter& character = Characters.Add(section);
        character.Image = File.ReadString(section, "IMAGE");
        character.Dialog = File.ReadString(section, "DIALOG");
        character.CurrentSection = File.ReadString(section, "CURRENT_SECTION");
        character.Planet = File.ReadString(section, "PLANET");
    }
}

} // namespace zt
