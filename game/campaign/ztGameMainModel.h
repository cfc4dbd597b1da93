#pragma once

// The campaign's records. They never point at each other: a fleet names its location, a ship group its
// class, a location its race and starbase class, and each name is looked up in its owner's keyed list
// when it is needed. Every number starts at 0 and every text empty unless a constructor says otherwise.

#include "game/campaign/ztGameMainLists.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zt {

// A date: days since 30 December 1899, the time of day as the fraction.
using TDateTime = double;

struct TPlanet {
    int32_t Atmosphere = 0;
    int32_t Resources = 0;
    int32_t Population = 0;
    uint8_t Access = 0;
    int32_t Image = 0;
    std::string Artifact;
    std::string Vip;
};

struct TLocation {
    int32_t X = 0;
    int32_t Y = 0;
    std::string StarImage;
    uint8_t LocType = 0;
    std::string Name;
    int32_t Color = 0;
    int32_t Size = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    std::string Race;
    TKeyedList<TPlanet> Planets;
    std::string Spectra;
    TStringList FleetNames;
    bool Known = false;
    std::string Starbase;
    int32_t Asteroids = 0;

    TPlanet& Planet(int Index) const { return Planets.Object(Index); }
    TPlanet& PlanetByName(std::string_view Name) const { return Planets.ByKey(Name); }
    // One planet from its compound value: name; atmosphere; resources; population; access; image;
    // artifact; VIP; (the numbers converted strictly).
    void AddPlanet(std::string Text);
};

namespace LocType {
inline constexpr uint8_t Star = 0;
inline constexpr uint8_t Starbase = 1;
inline constexpr uint8_t Wormhole = 4;
inline constexpr uint8_t LastSaved = 5;
inline constexpr uint8_t Flight = 6;
} // namespace LocType

struct TShip {
    std::string ShipClass;
    int32_t Count = 0;
    int32_t Hull = 0;
    int32_t Crew = 0;
};

struct TShipInfo {
    std::string DispName;
    int32_t Structure = 0;
    int32_t Crew = 0;
    int32_t Energy = 0;
    int32_t TurnRate = 0;
    double EnergyRate = 0;
    double MaxSpeed = 0;
    double Thrusters = 0;
    std::string Weapon1;
    std::string Weapon2;
    std::string BmpImage;
    bool Starbase = false;
};

struct TFleet {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Fuel = 0;
    int32_t RU = 0;
    int32_t Crew = 0;
    TKeyedList<TShip> Ships;
    TStringList Devices;
    TStringList Vips;
    std::string Race;
    std::string Cmdr;
    std::string System;
    std::string DSystem;
    int32_t DX = 0;
    int32_t DY = 0;
    bool Patrol = false;
    bool Trader = false;
    int32_t MaxFuel = 0;
    int32_t WarpMod = 0;

    TShip& Ship(int Index) const { return Ships.Object(Index); }
    // The last group of exactly this class (letter case counts), or -1.
    int FindShip(std::string_view ShipClass) const;
    int TotalShips() const;
    // The slowest group's speed, rounded, at least 1, plus WarpMod; 999 + WarpMod without groups.
    double WarpSpeed(const TKeyedList<TShipInfo>& ShipInfos) const;
};

struct TWeapInfo {
    std::string Display;
    int32_t PrimalDamage = 0;
    int32_t ReloadTime = 0;
    int32_t EnergyUsage = 0;
    int32_t LifeSpan = 0;
    bool Turret = false;
    int32_t WeaponArc = 0;
    bool AIDriven = false;
};

struct TRaceInfo {
    std::string DisplayName;
    std::string ShortName;
    std::string FullBmp;
    std::string RHomeworld;
    std::string SHomeworld;
    std::string Species;
    std::string RaceClass;
    std::string Government;
    std::string RaceSect;
    int32_t Color = 0;
    int32_t MinPatrolers = 0;
    std::string MajorPatCraft;
    std::string MinorPatCraft;
    int32_t MajorPatMax = 0;
    int32_t MinorPatMax = 0;
    std::string PatName;
};

struct TTradeInfo {
    int32_t BuyFuel = 0;
    int32_t SellFuel = 0;
    int32_t SellCrew = 0;
    int32_t BuyShipVal = 0;
    TStringList Blueprints;
    TStringList ShipOffers;
    bool Active = false;

    // A line class=price from the compound value class; price; (the price converted strictly).
    void AddBlueprint(std::string Text);
    void AddShipOffer(std::string Text);
};

struct TTrigger {
    std::string Event;
    TDateTime Time = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Radius = 0;
    std::string Char;
    std::string Race;
    std::string GainDev;
    std::string LooseDev;
    std::string GainVip;
    std::string LooseVip;
    uint8_t CType = 0;
    int32_t ExecTimes = 0;
    std::string System;
    std::string KillFleet;
    TStringList OnStates;
    bool CoordLatch = false;
    bool SysLatch = false;
    std::string LooseShip;
};

struct TCharacter {
    std::string Image;
    std::string Dialog;
    std::string CurrentSection;
    std::string Planet;
};

struct TRespond {
    std::string Text;
    std::string Target;
    std::string Event;
    int32_t RelationDelta = 0;
};

struct TDBMiscEnt {
    std::string Title;
    std::string Image;
};

struct TDBArtEnt {
    std::string Title;
};

} // namespace zt
