// The carousels of the dogfight set-up: turning by one place, jumping a picture to the selection, and
// what the selection of one carousel does to the others.

#include "game/shell/ztDogfight.h"

#include <array>

namespace zt {

namespace {

struct Carousel {
    int32_t base; // x of position 0
    int32_t step; // pixels between two positions
};

// By kind: planets, races, ships.
constexpr std::array<Carousel, 3> kCarousels = {{{236, 103}, {7, 53}, {7, 53}}};

constexpr int32_t kSelection = 3;

} // namespace

int32_t TDogfight::CentrePosition(int Kind) const {
    return Kind >= 0 && Kind < static_cast<int>(kCarousels.size()) ? kSelection : -1;
}

int32_t& TDogfight::MaxOf(uint8_t kind) {
    switch (kind) {
    case TScreenObject::KindPlanet:
        return MaxPlanet;
    case TScreenObject::KindRace:
        return MaxRace;
    default:
        return MaxShip;
    }
}

void TDogfight::Rotate(uint8_t kind, bool direction) {
    const Carousel& c = kCarousels[kind];
    const int32_t max = MaxOf(kind);
    const int32_t step = direction ? c.step : -c.step;
    for (int i = 0; i < Objects.Count(); ++i) {
        TScreenObject& p = Objects.Object(i);
        if (p.Kind != kind) {
            continue;
        }
        p.Position += direction ? 1 : -1;
        if (p.Position > max) {
            p.Position = 0;
        }
        if (p.Position < 0) {
            p.Position = max;
        }
        p.TargetX += step;
        // A picture entering either end jumps there instead of sliding across the carousel.
        if (p.Position == 0) {
            p.X = p.TargetX = c.base;
        }
        if (p.Position == max) {
            p.X = p.TargetX = c.base + max * c.step;
        }
    }
}

void TDogfight::Jump(uint8_t kind, const TScreenObject& picture) {
    const Carousel& c = kCarousels[kind];
    const int32_t count = MaxOf(kind) + 1;
    if (count <= 0) {
        return;
    }
    const int32_t shift = picture.Position - kSelection;
    for (int i = 0; i < Objects.Count(); ++i) {
        TScreenObject& p = Objects.Object(i);
        if (p.Kind != kind) {
            continue;
        }
        // One wrap is all a carousel of four or more pictures needs; the remainder also keeps a
        // smaller one within its places.
        p.Position = ((p.Position - shift) % count + count) % count;
        p.X = p.TargetX = c.base + p.Position * c.step;
    }
}

void TDogfight::Pick(uint8_t kind, std::string& selection) const {
    for (int i = 0; i < Objects.Count(); ++i) {
        const TScreenObject& p = Objects.Object(i);
        if (p.Kind == kind && p.Position == kSelection) {
            selection = Objects.Key(i);
            return;
        }
    }
}

void TDogfight::PickPlanet() {
    Pick(TScreenObject::KindPlanet, SelPlanet);
}

void TDogfight::PickRace() {
    Pick(TScreenObject::KindRace, SelRace);
}

void TDogfight::PickShip() {
    Pick(TScreenObject::KindShip, SelShip);
}

void TDogfight::RotatePlanets(bool Direction) {
    Rotate(TScreenObject::KindPlanet, Direction);
    PickPlanet();
}

void TDogfight::RotateRaces(bool Direction) {
    Rotate(TScreenObject::KindRace, Direction);
    PickRace();
    AlignShipsToRace();
    ShowShipInfo(SelShip);
    ShowRaceInfo(SelRace);
}

void TDogfight::RotateShips(bool Direction) {
    Rotate(TScreenObject::KindShip, Direction);
    PickShip();
    SelectRace("");
    ShowShipInfo(SelShip);
    ShowRaceInfo(SelRace);
}

void TDogfight::SelectPlanet(std::string Key) {
    if (Key == SelPlanet) {
        return;
    }
    const TScreenObject* planet = Objects.Find(Key);
    if (planet == nullptr) {
        return;
    }
    Jump(TScreenObject::KindPlanet, *planet);
    PickPlanet();
}

void TDogfight::SelectRace(std::string Key) {
    std::string wanted = Key;
    if (Key.empty()) {
        const TScreenObject* ship = Objects.Find(SelShip);
        wanted = ship != nullptr ? ship->Race : "";
    }
    if (wanted == SelRace) {
        return;
    }
    for (int i = 1; i < Objects.Count(); ++i) {
        if (Objects.Key(i) != wanted) {
            continue;
        }
        Jump(TScreenObject::KindRace, Objects.Object(i));
        if (!Key.empty()) {
            PickShip();
            AlignShipsToRace();
        }
        PickRace();
        return;
    }
}

void TDogfight::AlignShipsToRace() {
    const TScreenObject* ship = Objects.Find(SelShip);
    // Planets and races have no race: with no race selected there is no ship to look for.
    if (SelRace.empty() || SelRace == (ship != nullptr ? ship->Race : "")) {
        return;
    }
    for (int i = 1; i < Objects.Count(); ++i) {
        if (Objects.Object(i).Race != SelRace) {
            continue;
        }
        Jump(TScreenObject::KindShip, Objects.Object(i));
        PickShip();
        return;
    }
}

} // namespace zt
