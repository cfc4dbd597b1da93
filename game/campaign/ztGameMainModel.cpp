#include "game/campaign/ztGameMainModel.h"

#include "common/Numbers.h"
#include "game/campaign/ztGameMainDates.h"
#include "game/core/basics.h"

namespace zt {

namespace {

std::string Field(std::string& text) {
    std::string token;
    ExtractToken(text, ";", token);
    return token;
}

int32_t IntegerField(std::string& text) {
    return StrToInt(Field(text));
}

// class; price; as the line class=price.
std::string PriceLine(std::string text) {
    std::string shipClass = Field(text);
    const int32_t price = IntegerField(text);
    return shipClass + "=" + std::to_string(price);
}

} // namespace

void TLocation::AddPlanet(std::string Text) {
    std::string name = Field(Text);
    auto planet = std::make_unique<TPlanet>();
    planet->Atmosphere = IntegerField(Text);
    planet->Resources = IntegerField(Text);
    planet->Population = IntegerField(Text);
    planet->Access = static_cast<uint8_t>(IntegerField(Text));
    planet->Image = IntegerField(Text);
    planet->Artifact = Field(Text);
    planet->Vip = Field(Text);
    Planets.Add(std::move(name), std::move(planet));
}

int TFleet::FindShip(std::string_view ShipClass) const {
    for (int i = Ships.Count() - 1; i >= 0; --i) {
        if (Ship(i).ShipClass == ShipClass) {
            return i;
        }
    }
    return -1;
}

int TFleet::TotalShips() const {
    int64_t total = 0;
    for (int i = 0; i < Ships.Count(); ++i) {
        total += Ship(i).Count;
    }
    return SaturateToInt32(total);
}

double TFleet::WarpSpeed(const TKeyedList<TShipInfo>& ShipInfos) const {
    double v = 999;
    for (int i = 0; i < Ships.Count(); ++i) {
        const double s = ShipInfos.ByKey(Ship(i).ShipClass).MaxSpeed;
        if (s < v) {
            v = Round(s);
        }
    }
    if (v < 1) {
        v = 1;
    }
    return v + WarpMod;
}

void TTradeInfo::AddBlueprint(std::string Text) {
    Blueprints.Add(PriceLine(std::move(Text)));
}

void TTradeInfo::AddShipOffer(std::string Text) {
    ShipOffers.Add(PriceLine(std::move(Text)));
}

} // namespace zt
