// Trade with a partner (a character or a race): opening the trade window, the partner's terms, buying
// and selling ships, blueprints and fuel, hiring crew; the new ship groups and the lost ones, which the
// fleet screen and logistics share; and the list cursors of the trade window and logistics.
#include "game/campaign/ztGameMain.h"

#include "common/Numbers.h"
#include "game/campaign/ztGameMainDates.h"
#include "game/campaign/ztGameMainTrade.h"
#include "game/core/GameFolder.h"
#include "game/core/GameParts.h"
#include "game/core/IMainForm.h"
#include "game/core/Screens.h"

#include <algorithm>

namespace zt {

namespace {

constexpr uint8_t kNext = 3;
constexpr uint8_t kPrevious = 2;
constexpr int64_t kBlueprintFactor = 5;

// Direction 3 moves the cursor on while it is below the last item, 2 back while above the first.
void MoveCursor(int32_t& Cursor, int32_t Count, uint8_t Direction) {
    if (Direction == kNext && Cursor < Count - 1) {
        ++Cursor;
    } else if (Direction == kPrevious && Cursor > 0) {
        --Cursor;
    }
}

int32_t Add(int32_t a, int64_t b) {
    return SaturateToInt32(SaturatingAdd(a, b));
}

// The price of a class=price line.
int64_t LinePrice(const TStringList& Lines, int Index) {
    return StrToInt(Lines.ValueFromIndex(Index));
}

bool Indexes(const TStringList& Lines, int32_t Index) {
    return Index >= 0 && Index < Lines.Count();
}

} // namespace

void TGameMain::RefuelFull() {
    TFleet& player = Fleet(0);
    player.Fuel = player.MaxFuel;
}

const TTradeInfo* TGameMain::Terms() const {
    return TradeInfos.Find(TradeKey);
}

TShip* TGameMain::CursorGroup(const TFleet& Fleet) const {
    return ShipCursor >= 0 && ShipCursor < Fleet.Ships.Count() ? &Fleet.Ship(ShipCursor) : nullptr;
}

bool TGameMain::OpenTrade(uint8_t Kind, uint8_t Mode) {
    const bool open = Mode == 0;
    if (open) {
        Signal = SignalTarget = 100;
    }
    std::string race;
    std::string partner;
    if (Kind == 0) {
        const TFleet& fleet = Fleet(SelFleet);
        race = fleet.Race;
        partner = fleet.Cmdr;
    } else {
        const TLocation& location = Location(SelLocation);
        race = location.Race;
        partner = "NONE";
        const std::string& planet = location.Planets.Key(SelPlanet);
        for (int i = 0; i < Characters.Count(); ++i) {
            if (Characters[i].Planet == planet) {
                partner = Characters.Key(i);
            }
        }
    }
    const TCharacter* character = Characters.Find(partner);
    TradeKey = character != nullptr ? partner : race;
    if (open) {
        const std::string coms = parts_.Folder.CampaignsDir + CampaignFolder + "coms\\";
        LoadShownPicture(coms + (character != nullptr ? character->Image : race + "0") + ".img", "com_pic",
                         0);
        SetSpeed(0);
        RaceLines.Clear();
        if (const TRaceInfo* info = Races.Find(race)) {
            RaceLines.Add(info->DisplayName);
            RaceLines.Add("Race homeworld : " + info->RHomeworld);
            RaceLines.Add("Species : " + info->Species);
            RaceLines.Add("Class : " + info->RaceClass);
            RaceLines.Add("Species homeworld : " + info->SHomeworld);
            RaceLines.Add("Government : " + info->Government);
        }
        TradeRace = race;
        ShipCursor = ShipScroll = OfferCursor = OfferScroll = EntryCursor = EntryScroll = 0;
        form_.CampaignView = CampaignView::Trade;
    }
    const TTradeInfo* terms = Terms();
    return terms != nullptr && terms->Active;
}

void TGameMain::AddNewGroup(TFleet& Fleet, std::string_view ShipClass) {
    const TShipInfo& info = ShipInfoByName(ShipClass);
    TShip& group = Fleet.Ships.Add("SHIP" + std::to_string(Fleet.Ships.Count() + 1));
    group.ShipClass = std::string(ShipClass);
    group.Count = 1;
    group.Hull = info.Structure;
    if (Fleet.Crew >= info.Crew) {
        group.Crew = info.Crew;
        Fleet.Crew -= info.Crew;
    } else {
        group.Crew = Fleet.Crew;
        Fleet.Crew = 0;
    }
}

bool TGameMain::LoseCursorGroup(TShip& Lost) {
    TFleet& player = Fleet(0);
    const TShip* group = CursorGroup(player);
    if (group == nullptr || player.Ships.Count() < 2) {
        return false;
    }
    // The events the triggers run may change the groups: the group is followed, not its position.
    FireTriggers(&TTrigger::LooseShip, std::string(group->ShipClass));
    const int at = player.Ships.IndexOf(*group);
    if (at < 0 || player.Ships.Count() < 2) {
        return false;
    }
    Lost = *group;
    player.Ships.Delete(at);
    ShipCursor = std::min(ShipCursor, player.Ships.Count() - 1);
    return true;
}

void TGameMain::BuyShip() {
    const TTradeInfo* terms = Terms();
    if (terms == nullptr || !Indexes(terms->ShipOffers, OfferCursor)) {
        return;
    }
    TFleet& player = Fleet(0);
    const std::string shipClass(terms->ShipOffers.Name(OfferCursor));
    const int64_t price = LinePrice(terms->ShipOffers, OfferCursor);
    if (price <= player.RU) {
        AddNewGroup(player, shipClass);
        player.RU = Add(player.RU, -price);
    }
}

void TGameMain::SellShip() {
    const TTradeInfo* terms = Terms();
    TShip lost;
    if (terms == nullptr || !LoseCursorGroup(lost)) {
        return;
    }
    // One ship's value, whatever the group's count.
    TFleet& player = Fleet(0);
    player.RU = Add(player.RU, ShipSaleValue(lost.Hull, terms->BuyShipVal));
    player.Crew = Add(player.Crew, lost.Crew);
}

void TGameMain::BuyBlueprint() {
    const TTradeInfo* terms = Terms();
    if (terms == nullptr || !Indexes(terms->Blueprints, EntryCursor)) {
        return;
    }
    TFleet& player = Fleet(0);
    const std::string shipClass(terms->Blueprints.Name(EntryCursor));
    const int64_t price = LinePrice(terms->Blueprints, EntryCursor);
    const int64_t cost = SaturatingMul(kBlueprintFactor, price);
    if (cost > player.RU) {
        return;
    }
    // A design already owned is replaced only by a cheaper one.
    const int owned = Designs.IndexOfName(shipClass);
    if (owned >= 0) {
        if (LinePrice(Designs, owned) <= price) {
            return;
        }
        Designs.Delete(owned);
    }
    Designs.Add(shipClass + "=" + std::to_string(price));
    player.RU = Add(player.RU, -cost);
}

void TGameMain::BuyFuel() {
    const TTradeInfo* terms = Terms();
    TFleet& player = Fleet(0);
    const int64_t amount = std::min<int64_t>(int64_t{player.MaxFuel} - player.Fuel, 100);
    // Without a price, or without RU, the partial purchase below has nothing to divide by or pay with.
    if (terms == nullptr || amount <= 0 || terms->SellFuel <= 0 || player.RU <= 0) {
        return;
    }
    const double rate = terms->SellFuel / 100.0;
    const int64_t cost = Round64(static_cast<double>(amount) * rate);
    if (player.RU >= cost) {
        player.Fuel = Add(player.Fuel, amount);
        player.RU = Add(player.RU, -cost);
    } else {
        player.Fuel = Add(player.Fuel, Round64(player.RU / rate));
        player.RU = 0;
    }
}

void TGameMain::SellFuel() {
    const TTradeInfo* terms = Terms();
    TFleet& player = Fleet(0);
    const int32_t amount = std::min(player.Fuel, 100);
    if (terms == nullptr || amount <= 0) {
        return;
    }
    player.RU = Add(player.RU, Round64(amount * (terms->BuyFuel / 100.0)));
    player.Fuel -= amount;
}

void TGameMain::HireCrew() {
    const TTradeInfo* terms = Terms();
    TFleet& player = Fleet(0);
    if (terms != nullptr && player.RU >= terms->SellCrew) {
        player.RU = Add(player.RU, -int64_t{terms->SellCrew});
        player.Crew = Add(player.Crew, 1);
    }
}

void TGameMain::ScrollFleetShips(uint8_t Direction, uint8_t Own) {
    const TFleet& fleet = Fleet(Own != 0 ? 0 : SelFleet);
    MoveCursor(ShipCursor, fleet.Ships.Count(), Direction);
    ShowFleetShipEntry(ShipCursor, Own);
}

void TGameMain::ScrollTradeShips(uint8_t Direction) {
    if (const TTradeInfo* terms = Terms()) {
        MoveCursor(OfferCursor, terms->ShipOffers.Count(), Direction);
    }
}

void TGameMain::ScrollTradeBlueprints(uint8_t Direction) {
    if (const TTradeInfo* terms = Terms()) {
        MoveCursor(EntryCursor, terms->Blueprints.Count(), Direction);
    }
}

void TGameMain::ScrollDesigns(uint8_t Direction) {
    MoveCursor(OfferCursor, Designs.Count(), Direction);
}

void TGameMain::BuildShip() {
    if (!Indexes(Designs, OfferCursor)) {
        return;
    }
    TFleet& player = Fleet(0);
    const int64_t price = LinePrice(Designs, OfferCursor);
    if (player.RU >= price) {
        AddNewGroup(player, Designs.Name(OfferCursor));
        player.RU = Add(player.RU, -price);
    }
}

void TGameMain::ScrapShip() {
    TShip lost;
    if (LoseCursorGroup(lost)) {
        TFleet& player = Fleet(0);
        player.RU = Add(player.RU, lost.Hull);
        player.Crew = Add(player.Crew, lost.Crew);
    }
}

} // namespace zt
