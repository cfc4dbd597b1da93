// The keys of an event, in the order they are processed: the screen, the checks, resources, devices
// and VIPs, relations, logs, the map, designs, trade terms, the database, states, ranges and
// permissions, removed fleets and dialogs. The fleets' keys are in ztGameMainEventFleets.cpp.
#include "game/campaign/ztGameMainEventRun.h"

#include "common/Numbers.h"
#include "common/Text.h"
#include "game/campaign/ztGameMainDates.h"
#include "game/campaign/ztGameMainFiles.h"
#include "game/core/GameFolder.h"
#include "game/core/GameParts.h"
#include "game/core/IMainForm.h"
#include "game/core/Screens.h"
#include "game/core/basics.h"
#include "platform/ErrorReporter.h"

#include <algorithm>
#include <vector>

namespace zt {

namespace {

int32_t Plus(int32_t a, int32_t b) {
    return SaturateToInt32(int64_t{a} + b);
}

// The compound value's fields, each closed by ";".
std::vector<std::string> Fields(std::string value, int n) {
    std::vector<std::string> fields(static_cast<size_t>(n));
    for (std::string& field : fields) {
        ExtractToken(value, ";", field);
    }
    return fields;
}

// Deletes the first line that is exactly Line.
void RemoveLine(TStringList& list, const std::string& line) {
    const auto at = std::find(list.begin(), list.end(), line);
    if (at != list.end()) {
        list.Delete(static_cast<int>(at - list.begin()));
    }
}

// A name=value list's line for name: replaced, or appended when there is none.
void SetLine(TStringList& list, std::string_view name, const std::string& value) {
    const int i = list.IndexOfName(name);
    const std::string line = std::string(i >= 0 ? list.Name(i) : name) + "=" + value;
    if (i >= 0) {
        list[i] = line;
    } else {
        list.Add(line);
    }
}

using Row = void (TEventRun::*)();

} // namespace

TEventRun::TEventRun(TGameMain& Game, std::string_view Name, const TCampaignFile& File)
    : g_(Game), name_(Name) {
    for (IniFile::KeyValue& line : File.Lines(Name)) {
        values_.emplace(LowerAscii(line.key), std::move(line.value));
    }
}

void TEventRun::Run() {
    static constexpr Row kRows[] = {
        &TEventRun::ShowScreen,     &TEventRun::Checks,         &TEventRun::Resources,
        &TEventRun::DevicesAndVips, &TEventRun::RelationsRow,   &TEventRun::GameOverRow,
        &TEventRun::LogsRow,        &TEventRun::KnownRow,       &TEventRun::PlanetItems,
        &TEventRun::Captures,       &TEventRun::WarpMod,        &TEventRun::GetShips,
        &TEventRun::LooseShips,     &TEventRun::RemoveAllShips, &TEventRun::Teleports,
        &TEventRun::Sends,          &TEventRun::RaceSections,   &TEventRun::FuelCap,
        &TEventRun::AddBlues,       &TEventRun::TradeTerms,     &TEventRun::DatabaseRow,
        &TEventRun::StatesRow,      &TEventRun::Ranges,         &TEventRun::DestroyFleets,
        &TEventRun::CharSections,   &TEventRun::InvokeDialog,
    };
    for (Row row : kRows) {
        (this->*row)();
    }
}

bool TEventRun::Has(const std::string& Key) {
    key_ = Key;
    return values_.contains(LowerAscii(Key));
}

std::string TEventRun::Text(const std::string& Key) {
    key_ = Key;
    const auto at = values_.find(LowerAscii(Key));
    return at == values_.end() ? std::string() : at->second;
}

int32_t TEventRun::Int(const std::string& Key, int32_t Default) {
    int32_t value = Default;
    const auto at = values_.find(LowerAscii(Key));
    key_ = Key;
    if (at != values_.end() && !ParseIniInteger(at->second, value)) {
        value = Default;
    }
    return value;
}

bool TEventRun::Flag(const std::string& Key, bool Default) {
    return Int(Key, Default ? 1 : 0) != 0;
}

int32_t TEventRun::Count(const std::string& Key) {
    const int32_t n = Int(Key);
    if (n > MaxCount) {
        g_.parts_.Errors.Report("Event '" + name_ + "', key '" + Key + "': " + std::to_string(n) +
                                " is more than " + std::to_string(MaxCount) + "; " +
                                std::to_string(MaxCount) + " are read");
        return MaxCount;
    }
    return n;
}

void TEventRun::ShowScreen() {
    if (!Flag("SHOW_EVENT_SCREEN")) {
        return;
    }
    const int32_t n = Count("TEXT_LINES");
    for (int32_t k = 1; n >= 0 && k <= n + 1; ++k) {
        g_.EventLines.Add(Text("TEXT" + std::to_string(k)));
    }
    const std::string image = Text("IMAGE");
    g_.LoadPlayPicture(g_.parts_.Folder.CampaignsDir + g_.CampaignFolder + image + ".img", "event_pic");
    g_.SetSpeed(0);
    g_.form_.CampaignView = CampaignView::Event;
}

void TEventRun::Check(const std::string& Key, bool Fails) {
    key_ = Key;
    if (Fails) {
        const std::string fail = Text("FAIL_EVENT");
        g_.RunEvent(fail);
    }
}

void TEventRun::Checks() {
    const TFleet& p = g_.Fleet(0);
    Check("GIVE_RU", p.RU < Int("GIVE_RU"));
    Check("GIVE_CREW", p.Crew < Int("GIVE_CREW"));
    Check("GIVE_FUEL", p.Fuel < Int("GIVE_FUEL"));
    const std::string device = Text("GIVE_DEVICE");
    Check("GIVE_DEVICE", !device.empty() && p.Devices.IndexOf(device) < 0);
    const std::string vip = Text("GIVE_VIP");
    Check("GIVE_VIP", !vip.empty() && p.Vips.IndexOf(vip) < 0);
}

void TEventRun::Resources() {
    TFleet& p = g_.Fleet(0);
    p.RU = Plus(p.RU, Int("GET_RU"));
    const int32_t ru = Int("GIVE_RU");
    if (p.RU >= ru) {
        p.RU = SaturateToInt32(int64_t{p.RU} - ru);
    }
    if (Int("GIVE_ALL_RU") == 1) {
        p.RU = 0;
    }
    p.Crew = Plus(p.Crew, Int("GET_CREW"));
    const int32_t crew = Int("GIVE_CREW");
    if (p.Crew >= crew) {
        p.Crew = SaturateToInt32(int64_t{p.Crew} - crew);
    }
    if (Int("GIVE_ALL_CREW") == 1) {
        p.Crew = 0;
    }
    p.Fuel = Plus(p.Fuel, Int("GET_FUEL"));
    if (p.Fuel > p.MaxFuel) {
        p.Fuel = p.MaxFuel;
    }
    const int32_t fuel = Int("GIVE_FUEL");
    if (p.Fuel >= fuel) {
        p.Fuel = SaturateToInt32(int64_t{p.Fuel} - fuel);
    }
    if (p.Fuel < 0) {
        p.Fuel = 0;
    }
    if (Int("GIVE_ALL_FUEL") == 1) {
        p.Fuel = 0;
    }
}

void TEventRun::DevicesAndVips() {
    const std::string get = Text("GET_DEVICE");
    if (!get.empty()) {
        g_.GainDevice(get);
    }
    const std::string give = Text("GIVE_DEVICE");
    if (!give.empty() && g_.Fleet(0).Devices.IndexOf(give) >= 0) {
        g_.LoseDevice(give);
    }
    if (Int("GIVE_ALL_DEVICES") == 1) {
        while (!g_.Fleet(0).Devices.Empty()) {
            const std::string first = g_.Fleet(0).Devices[0];
            g_.LoseDevice(first);
        }
    }
    const std::string vip = Text("GET_VIP");
    if (!vip.empty()) {
        g_.GainVip(vip);
    }
    const std::string lose = Text("GIVE_VIP");
    if (!lose.empty() && g_.Fleet(0).Vips.IndexOf(lose) >= 0) {
        g_.LoseVip(lose);
    }
    if (Int("GIVE_ALL_VIPS") == 1) {
        while (!g_.Fleet(0).Vips.Empty()) {
            const std::string first = g_.Fleet(0).Vips[0];
            g_.LoseVip(first);
        }
    }
}

void TEventRun::RelationsRow() {
    TStringList& relations = g_.Relations;
    for (int i = 0; i < relations.Count(); ++i) {
        const std::string race(relations.Name(i));
        if (!Has(race)) {
            continue;
        }
        int32_t current = 0;
        ParseIniInteger(relations.ValueFromIndex(i), current);
        relations[i] = race + "=" + std::to_string(Int(race, current));
    }
}

void TEventRun::GameOverRow() {
    if (Int("GAME_OVER") == 1) {
        g_.GameOver = true;
    }
}

void TEventRun::LogsRow() {
    ForEach("ADD_LOGS", "ADD_LOG", "", [&](const std::string& value) {
        const std::vector<std::string> f = Fields(value, 2);
        SetLine(g_.Logs, f[0], f[1]);
    });
}

void TEventRun::KnownRow() {
    ForEach("MAKE_KNOWNS", "MAKE_KNOWN", "",
            [&](const std::string& value) { g_.LocationByName(value).Known = true; });
}

void TEventRun::PlanetItems() {
    ForEach("ADD_DEVICE_TO_PLANETS", "ADD_DEVICE_TO_PLANET", "", [&](const std::string& value) {
        const std::vector<std::string> f = Fields(value, 3);
        g_.LocationByName(f[1]).PlanetByName(f[2]).Artifact = f[0];
    });
    ForEach("ADD_VIP_TO_PLANETS", "ADD_VIP_TO_PLANET", "", [&](const std::string& value) {
        const std::vector<std::string> f = Fields(value, 3);
        g_.LocationByName(f[1]).PlanetByName(f[2]).Vip = f[0];
    });
}

void TEventRun::Captures() {
    ForEach("CAPTURE_SYSTEMS", "CAPTURE_SYSTEM", "", [&](const std::string& value) {
        const std::vector<std::string> f = Fields(value, 2);
        g_.LocationByName(f[0]).Race = f[1];
    });
}

void TEventRun::WarpMod() {
    const int32_t mod = Int("WARP_SPEED_MOD");
    if (mod != 0) {
        g_.Fleet(0).WarpMod = Plus(g_.Fleet(0).WarpMod, mod);
    }
}

void TEventRun::RaceSections() {
    for (int i = 0; i < g_.Races.Count(); ++i) {
        const std::string word = Text("RACE@" + g_.Races.Key(i));
        if (!word.empty()) {
            g_.Race(i).RaceSect = word;
        }
    }
}

void TEventRun::FuelCap() {
    const int32_t mod = Int("FUEL_CAP_MOD");
    if (mod != 0) {
        g_.Fleet(0).MaxFuel = Plus(g_.Fleet(0).MaxFuel, mod);
    }
}

void TEventRun::AddBlues() {
    ForEach("ADD_BLUES", "ADD_BLUE", "", [&](const std::string& value) {
        const std::vector<std::string> f = Fields(value, 2);
        g_.ShipInfoByName(f[0]);
        g_.Designs.Add(f[0] + "=" + f[1]);
    });
}

void TEventRun::TradeTerms() {
    for (int i = 0; i < g_.TradeInfos.Count(); ++i) {
        const std::string at = "@" + g_.TradeInfos.Key(i);
        TTradeInfo& t = g_.TradeInfo(i);
        t.Active = Flag("TRADE_ACTIVE" + at, t.Active);
        t.SellCrew = Int("TRADE_SELL_CREW" + at, t.SellCrew);
        t.SellFuel = Int("TRADE_SELL_FUEL" + at, t.SellFuel);
        t.BuyFuel = Int("TRADE_BUY_FUEL" + at, t.BuyFuel);
        t.BuyShipVal = Int("TRADE_ADD_VALUE" + at, t.BuyShipVal);
        ForEach("TRADE_REMOVE_SHIPS" + at, "TRADE_REMOVE_SHIP", at,
                [&](const std::string& line) { RemoveLine(t.ShipOffers, line); });
        ForEach("TRADE_REMOVE_BLUES" + at, "TRADE_REMOVE_BLUE", at,
                [&](const std::string& line) { RemoveLine(t.Blueprints, line); });
        ForEach("TRADE_ADD_SHIPS" + at, "TRADE_ADD_SHIP", at, [&](const std::string& value) {
            g_.ShipInfoByName(Fields(value, 1)[0]);
            t.AddShipOffer(value);
        });
        ForEach("TRADE_ADD_BLUES" + at, "TRADE_ADD_BLUE", at, [&](const std::string& value) {
            g_.ShipInfoByName(Fields(value, 1)[0]);
            t.AddBlueprint(value);
        });
    }
}

void TEventRun::DatabaseRow() {
    const int32_t n = Count("DB_ENTRIES");
    for (int32_t i = 0; n >= 0 && i <= n; ++i) {
        g_.KnownEntries.Add(Text("DB_ENTRY" + std::to_string(i)));
    }
}

void TEventRun::StatesRow() {
    const std::string add = Text("ADD_STATE");
    if (!add.empty() && g_.States.IndexOf(add) < 0) {
        g_.States.Add(add);
    }
    const std::string remove = Text("REMOVE_STATE");
    const int at = remove.empty() ? -1 : g_.States.IndexOf(remove);
    if (at >= 0) {
        g_.States.Delete(at);
    }
}

void TEventRun::Ranges() {
    g_.ScanRange = Int("VAR_SCAN_RANGE", g_.ScanRange);
    g_.ComRange = Int("VAR_COM_RANGE", g_.ComRange);
    g_.SensorRange = Int("VAR_DETECT_RANGE", g_.SensorRange);
    g_.InterceptRange = Int("VAR_INT_RANGE", g_.InterceptRange);
    g_.CanTrade = Flag("VAR_CAN_TRADE", g_.CanTrade);
    g_.CanMine = Flag("VAR_CAN_MINE", g_.CanMine);
    g_.CanLand = Flag("VAR_CAN_LAND", g_.CanLand);
    g_.CanBuild = Flag("VAR_CAN_BUILD", g_.CanBuild);
    g_.CanRecycle = Flag("VAR_CAN_SCRAP", g_.CanRecycle);
}

void TEventRun::CharSections() {
    for (int i = 0; i < g_.Characters.Count(); ++i) {
        const std::string section = Text("CHARS@" + g_.Characters.Key(i));
        if (!section.empty()) {
            g_.Characters.Object(i).CurrentSection = section;
        }
    }
}

void TEventRun::InvokeDialog() {
    const std::string name = Text("ENVOKE_DIALOG");
    if (!name.empty()) {
        g_.StartDialog(2, name);
    }
}

} // namespace zt
