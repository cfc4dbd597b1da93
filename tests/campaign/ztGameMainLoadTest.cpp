// Creation over campaign folders written from tables: what each loader makes of its file, the start
// the controller takes, and every refusal of data the campaign could not use.
#include "game/campaign/ztGameMainDates.h"
#include "game/core/NameArrays.h"
#include "game/core/Screens.h"
#include "platform/PictureList.h"
#include "tests/campaign/CampaignFixture.h"

#include <cmath>

namespace zt::test {
namespace {

TEST_F(CampaignTest, AFreshCampaignStartsAtItsDateOnThePlayersLocation) {
    plan.locations = {{"Sol", 100, 100, 0, 0, 0, "SES", {}, ""}, {"Vega", 900, 700, 0, 0, 0, "NONE", {}, ""}};
    plan.fleets = {{"Player", "Vega", 0, 0, "SES", {"SCOUT;1;0;0;"}, ""},
                   {"Other", "Vega", 0, 0, "NONE", {}, ""}};
    plan.misc = "STAR_DATE=2;3;2292;\nCOM_RANGE=7\nCAN_MINE=1\n";
    form.CampaignView = 5;
    const auto campaign = Create("", "A Title");
    EXPECT_EQ(campaign->Title, "A Title");
    EXPECT_EQ(campaign->SaveFolder, "");
    EXPECT_EQ(campaign->StarDate, ParseDate("2;3;2292;"));
    EXPECT_EQ(campaign->LastStep, campaign->StarDate);
    EXPECT_EQ(campaign->ComRange, 7);
    EXPECT_EQ(campaign->ScanRange, 30);
    EXPECT_EQ(campaign->SensorRange, 200);
    EXPECT_EQ(campaign->InterceptRange, 45);
    EXPECT_TRUE(campaign->CanMine);
    EXPECT_FALSE(campaign->CanTrade);
    EXPECT_EQ(campaign->Speed, 1);
    EXPECT_EQ(form.CampaignView, CampaignView::StarMap);
    EXPECT_EQ(campaign->SelLocation, 1);
    EXPECT_EQ(campaign->SelFleet, 0);
    EXPECT_EQ(campaign->MapX, 400 - 900);
    EXPECT_EQ(campaign->MapY, -400);
    EXPECT_FALSE(campaign->GameOver);
    EXPECT_EQ(campaign->Location(1).FleetNames[0], "Player");
    EXPECT_EQ(campaign->Location(1).FleetNames[1], "Other");
    EXPECT_TRUE(parts.Errors.Reports().empty()) << parts.Errors.Reports().front();
}

TEST_F(CampaignTest, TheMapIsCentredWithinItsEdges) {
    struct Case {
        int x, y;
        int32_t mapX, mapY;
    };
    for (const Case& c :
         std::vector<Case>{{100, 100, 0, 0}, {2000, 1500, -954, -600}, {500, 400, -100, -100}}) {
        plan.locations = {{"Sol", c.x, c.y, 0, 0, 0, "SES", {}, ""}};
        const auto campaign = Create();
        EXPECT_EQ(campaign->MapX, c.mapX) << c.x;
        EXPECT_EQ(campaign->MapY, c.mapY) << c.y;
    }
}

TEST_F(CampaignTest, ClassesWeaponsAndRacesComeFromTheDataFileTheirPrefixNames) {
    plan.ships = {{"SCOUT", "#NONE"}, {"RAIDER", "#none"}, {"MINER", "far_"}};
    plan.weapons = {{"LASER", "#NONE"}, {"RAM", "far_"}};
    plan.races = {{"SES", "#NONE"}, {"ALN", "far_"}};
    plan.fleets[0].ships = {"SCOUT;2;0;0;", "RAIDER;1;0;0;", "MINER;1;5;0;"};
    parts.WriteText("data/add-ons/#noneships.kvl", "[RAIDER]\nDISP_NAME=Raider\nSTRUCTURE=33\nCREW=3\n");
    parts.WriteText("data/add-ons/far_ships.kvl",
                    "[MINER]\nDISP_NAME=Miner\nSTRUCTURE=70\nCREW=12\nENERGY=9\nMAX_SPEED=125\nTURN_RATE=4\n"
                    "ENERGY_R=250\nTHRUSTERS=75\nBMP_IMAGE=miner\nWEAPON1=RAM\nWEAPON2=NONE\nSTARBASE=1\n");
    parts.WriteText("data/weapons.kvl",
                    "[LASER]\nDisplay=Laser\nPrimalDamage=3\nReloadTime=4\nEnergyUsage=2\n"
                    "LifeSpan=30\nTurret=1\nAIDriven=0\nWeaponArc=90\n");
    parts.WriteText("data/add-ons/far_weapons.kvl", "[RAM]\nDisplay=Ram\nAIDriven=1\n");
    parts.WriteText("data/add-ons/far_races.kvl",
                    "[ALN]\nDISPLAY_NAME=Aliens\nSHORT_NAME=Al\nFULL_BMP=logo_aln\n"
                    "COLOR=$FF8000\nS_HOMEWROLD=Out\nR_HOMEWROLD=There\n"
                    "SPECIES=Grey\nCLASS=Odd\nGOVERNMENT=Hive\n");
    parts.WriteBitmap("graphics/logo_aln_small.img", 5, 5, 0x102030);
    plan.mapTail += "[RACE_SECT]\nSES=friend\naln=alien\nNONE=nobody\n";
    const auto campaign = Create();

    ASSERT_EQ(campaign->ShipInfos.Count(), 3);
    EXPECT_EQ(campaign->ShipInfoByName("raider").DispName, "Raider");
    const TShipInfo& miner = campaign->ShipInfoByName("MINER");
    EXPECT_EQ(miner.DispName, "Miner");
    EXPECT_EQ(miner.Structure, 70);
    EXPECT_EQ(miner.Crew, 12);
    EXPECT_EQ(miner.Energy, 9);
    EXPECT_EQ(miner.MaxSpeed, 1.25);
    EXPECT_EQ(miner.TurnRate, 4);
    EXPECT_EQ(miner.EnergyRate, 2.5);
    EXPECT_EQ(miner.Thrusters, 0.75);
    EXPECT_EQ(miner.BmpImage, "miner");
    EXPECT_EQ(miner.Weapon1, "RAM");
    EXPECT_EQ(miner.Weapon2, "NONE");
    EXPECT_TRUE(miner.Starbase);
    EXPECT_EQ(campaign->ShipInfoByName("SCOUT").Structure, 20);

    const TWeapInfo& laser = campaign->WeapInfoByName("laser");
    EXPECT_EQ(laser.Display, "Laser");
    EXPECT_EQ(laser.PrimalDamage, 3);
    EXPECT_EQ(laser.ReloadTime, 4);
    EXPECT_EQ(laser.EnergyUsage, 2);
    EXPECT_EQ(laser.LifeSpan, 30);
    EXPECT_TRUE(laser.Turret);
    EXPECT_FALSE(laser.AIDriven);
    EXPECT_EQ(laser.WeaponArc, 90);
    EXPECT_TRUE(campaign->WeapInfoByName("RAM").AIDriven);

    ASSERT_EQ(campaign->Races.Count(), 3);
    const TRaceInfo& alien = campaign->Race(1);
    EXPECT_EQ(alien.DisplayName, "Aliens");
    EXPECT_EQ(alien.ShortName, "Al");
    EXPECT_EQ(alien.FullBmp, "logo_aln");
    EXPECT_EQ(alien.Color, 0xFF8000);
    EXPECT_EQ(alien.SHomeworld, "Out");
    EXPECT_EQ(alien.RHomeworld, "There");
    EXPECT_EQ(alien.Species, "Grey");
    EXPECT_EQ(alien.RaceClass, "Odd");
    EXPECT_EQ(alien.Government, "Hive");
    EXPECT_EQ(alien.RaceSect, "alien");
    EXPECT_EQ(campaign->Race(0).Color, 0xFFFF00); // clAqua
    EXPECT_EQ(campaign->Races.Key(2), "NONE");
    EXPECT_EQ(campaign->Race(2).DisplayName, "None");
    EXPECT_EQ(campaign->Race(2).Color, 8421504);
    EXPECT_EQ(campaign->Race(2).RaceSect, "nobody");
    EXPECT_GE(parts.DXImageListMG.IndexOf("SES_small"), 0);
    EXPECT_GE(parts.DXImageListMG.IndexOf("ALN_small"), 0);
}

TEST_F(CampaignTest, LocationsPlanetsAndFleetsAsTheMapFileGivesThem) {
    plan.locations = {
        {"Sol",
         100,
         200,
         0,
         2,
         3,
         "SES",
         {"Terra;1;120;5000;1;3;Relic;Envoy;", "Mars;2;40;0;0;7;;;", "Extra;0;0;0;0;1;;;"},
         "SPECTRA=G2\nASTEROIDS=3\nSTARBASE=cruiser\n"},
        {"Dwarf", 10, 20, 0, 0, 5, "NONE", {}, "KNOWN=0\n"},
        {"Mid", 30, 40, 4, 1, 0, "NONE", {}, "SPECTRA=Sol\n"},
    };
    plan.locations[0].extra += "PLANETS=2\n"; // no key numbered above the count is read
    plan.fleets = {{"Player",
                    "Sol",
                    999,
                    999,
                    "SES",
                    {"SCOUT;2;0;0;", "CRUISER;1;15;3;"},
                    "FUEL=40\nRU=7\nCREW=5\nCMDR=Vance\nMAXFUEL=80\nWARPMOD=2\nVIPS=2\nVIP1=Ambassador\nVIP2="
                    "Doctor\nVIP3=Ignored\nDEVICES=1\nDEVICE1=Scanner\n"},
                   {"Drifter", "", 333, 444, "NONE", {}, "DSYSTEM=Sol\nDX=5\nPATROL=1\nTRADER=1\n"}};
    const auto campaign = Create();

    ASSERT_EQ(campaign->Locations.Count(), 4); // three of the map and one flight
    const TLocation& sol = campaign->LocationByName("sol");
    EXPECT_EQ(sol.Name, "Sol");
    EXPECT_EQ(sol.StarImage, "White_star");
    EXPECT_EQ(sol.Width, 13);
    EXPECT_EQ(sol.Height, 13);
    EXPECT_EQ(sol.Spectra, "G2");
    EXPECT_EQ(sol.Asteroids, 3);
    EXPECT_EQ(sol.Starbase, "cruiser");
    EXPECT_TRUE(sol.Known);
    ASSERT_EQ(sol.Planets.Count(), 2);
    const TPlanet& terra = sol.PlanetByName("TERRA");
    EXPECT_EQ(terra.Atmosphere, 1);
    EXPECT_EQ(terra.Resources, 120);
    EXPECT_EQ(terra.Population, 5000);
    EXPECT_EQ(terra.Access, 1);
    EXPECT_EQ(terra.Image, 3);
    EXPECT_EQ(terra.Artifact, "Relic");
    EXPECT_EQ(terra.Vip, "Envoy");
    EXPECT_EQ(sol.Planet(1).Artifact, "");
    const TLocation& dwarf = campaign->Location(1);
    EXPECT_EQ(dwarf.StarImage, "Green_star");
    EXPECT_EQ(dwarf.Width, 7);
    EXPECT_FALSE(dwarf.Known);
    EXPECT_EQ(campaign->Location(2).LocType, 4);
    EXPECT_EQ(campaign->Location(2).Width, 10);

    const TFleet& player = campaign->Fleet(0);
    EXPECT_EQ(player.X, 100); // the location's place, whatever X and Y say
    EXPECT_EQ(player.Y, 200);
    EXPECT_EQ(player.Fuel, 40);
    EXPECT_EQ(player.RU, 7);
    EXPECT_EQ(player.Crew, 5);
    EXPECT_EQ(player.Cmdr, "Vance");
    EXPECT_EQ(player.MaxFuel, 80);
    EXPECT_EQ(player.WarpMod, 2);
    EXPECT_EQ(player.DX, -1);
    EXPECT_EQ(player.DSystem, "");
    ASSERT_EQ(player.Vips.Count(), 2);
    EXPECT_EQ(player.Vips[1], "Doctor");
    ASSERT_EQ(player.Devices.Count(), 1);
    EXPECT_EQ(player.Devices[0], "Scanner");
    ASSERT_EQ(player.Ships.Count(), 2);
    EXPECT_EQ(player.Ships.Key(1), "SHIP2");
    EXPECT_EQ(player.Ship(0).Hull, 20); // 0 gives the class's full hull and crew
    EXPECT_EQ(player.Ship(0).Crew, 8);
    EXPECT_EQ(player.Ship(0).Count, 2);
    EXPECT_EQ(player.Ship(1).Hull, 15);
    EXPECT_EQ(player.Ship(1).Crew, 3);
    EXPECT_EQ(campaign->WarpSpeed(player), 2 + 2);

    const TFleet& drifter = campaign->FleetByName("drifter");
    EXPECT_EQ(drifter.Cmdr, "Unknown");
    EXPECT_EQ(drifter.MaxFuel, 50);
    EXPECT_EQ(drifter.DX, 5);
    EXPECT_EQ(drifter.DY, -1);
    EXPECT_TRUE(drifter.Patrol);
    EXPECT_TRUE(drifter.Trader);
    const TLocation& flight = campaign->Location(3);
    EXPECT_EQ(campaign->Locations.Key(3), "Drifter");
    EXPECT_EQ(flight.LocType, LocType::Flight);
    EXPECT_EQ(flight.X, 333);
    EXPECT_EQ(flight.Y, 444);
    EXPECT_EQ(flight.Width, 5);
    EXPECT_EQ(flight.Height, 5);
    EXPECT_EQ(flight.Color, 0x1FFFFFFF);
    EXPECT_EQ(flight.Race, "NONE");
    EXPECT_EQ(flight.StarImage, "");
    EXPECT_FALSE(flight.Known);
    ASSERT_EQ(flight.FleetNames.Count(), 1);
    EXPECT_EQ(flight.FleetNames[0], "Drifter");
    EXPECT_EQ(campaign->FindFleetLocation(1), 3);
    EXPECT_EQ(campaign->FindFleetLocation(0), 0);
}

TEST_F(CampaignTest, TheListSectionsKeepEveryLineInFileOrder) {
    plan.mapTail = "[RELATIONS]\nSES=080\nNONE=50\nses=10\nVRK=hostile\n"
                   "[STATES]\nMet=1\nMet=1\nDocked=0\n"
                   "[DB]\nSHIP@SCOUT=1\nRACE@SES=1\nSHIP@SCOUT=1\n"
                   "[DESIGNS]\nSCOUT=100\nSCOUT=100\nCRUISER=900\n"
                   "[LOG]\nFirst=Arrived at Sol\nSecond=a=b\n";
    const auto campaign = Create();
    EXPECT_EQ(std::vector<std::string>(campaign->Relations.begin(), campaign->Relations.end()),
              (std::vector<std::string>{"SES=080", "NONE=50", "ses=10", "VRK=hostile"}));
    EXPECT_EQ(std::vector<std::string>(campaign->States.begin(), campaign->States.end()),
              (std::vector<std::string>{"Met", "Met", "Docked"}));
    EXPECT_EQ(campaign->KnownEntries.Count(), 3);
    EXPECT_EQ(campaign->KnownEntries[1], "RACE@SES");
    EXPECT_EQ(std::vector<std::string>(campaign->Designs.begin(), campaign->Designs.end()),
              (std::vector<std::string>{"SCOUT=100", "SCOUT=100", "CRUISER=900"}));
    EXPECT_EQ(campaign->Logs.Value("second"), "a=b");

    // A relation written with a leading zero is its number; one missing or not a number reads 50,
    // reported once for its race.
    EXPECT_EQ(campaign->RelationOf("ses"), 80);
    EXPECT_EQ(campaign->RelationOf("NONE"), 50);
    EXPECT_TRUE(parts.Errors.Reports().empty());
    EXPECT_EQ(campaign->RelationOf("VRK"), 50);
    EXPECT_EQ(campaign->RelationOf("KTH"), 50);
    EXPECT_EQ(campaign->RelationOf("vrk"), 50);
    ASSERT_EQ(parts.Errors.Reports().size(), 2u);
    EXPECT_EQ(parts.Errors.Reports()[0], "Race 'VRK' has no valid relation; it is taken as 50");
}

TEST_F(CampaignTest, TriggersTradeCharactersAndDatabaseEntries) {
    plan.triggers = "[Arrival]\nTRIGGER_EVENT=Welcome\nTRIGGER_TIME=3;4;2292;\nTRIGGER_X=10\nTRIGGER_Y=20\n"
                    "TRIGGER_RADIUS=30\nTRIGGER_CHAR=Vance\nTRIGGER_RACE=SES\nTRIGGER_GAIN_DEV=A\n"
                    "TRIGGER_LOOSE_DEV=B\nTRIGGER_GAIN_VIP=C\nTRIGGER_LOOSE_VIP=D\nTRIGGER_CTYPE=1\n"
                    "TRIGGER_EXEC_TIMES=3\nTRIGGER_SYSTEM=Sol\nTRIGGER_KILL_FLEET=Pirates\n"
                    "TRIGGER_ON_STATE=2\nTRIGGER_ON_STATE1=Met\nTRIGGER_ON_STATE2=Docked\n"
                    "TRIGGER_ON_STATE3=Ignored\nCOORD_TRIG=1\nSYS_TRIG=1\nTRIGGER_LOOSE_SHIP=SCOUT\n"
                    "[Bare]\n";
    plan.trade = "[SES]\nBUY_FUEL=2\nSELL_FUEL=3\nSELL_CREW=4\nBUY_SHIP_VAL=50\nACTIVE=1\nBLUEPRINTS=1\n"
                 "BLUEPRINT1=CRUISER;0900;\nSHIPS=2\nSHIP1=SCOUT;100;\nSHIP2=CRUISER;$10;\n[Vance]\n";
    plan.chars = "[Vance]\nIMAGE=vance\nDIALOG=heroes_ses\nCURRENT_SECTION=HELLO\nPLANET=Terra\n";
    plan.desc = "[MISC@Beacon]\nREF=Beacon\nTITLE=The beacon\nIMAGE=beacon\nLINES=1\nLINE1=x\n"
                "[ART@Relic]\nART=Relic\nTITLE=A relic\n[SHIP@SCOUT]\nLINES=0\n[MISC@NoRef]\nTITLE=x\n";
    const auto campaign = Create();

    ASSERT_EQ(campaign->Triggers.Count(), 2);
    const TTrigger& t = campaign->Triggers.ByKey("arrival");
    EXPECT_EQ(t.Event, "Welcome");
    EXPECT_EQ(t.Time, ParseDate("3;4;2292;"));
    EXPECT_EQ(t.X, 10);
    EXPECT_EQ(t.Y, 20);
    EXPECT_EQ(t.Radius, 30);
    EXPECT_EQ(t.Char, "Vance");
    EXPECT_EQ(t.Race, "SES");
    EXPECT_EQ(t.GainDev, "A");
    EXPECT_EQ(t.LooseDev, "B");
    EXPECT_EQ(t.GainVip, "C");
    EXPECT_EQ(t.LooseVip, "D");
    EXPECT_EQ(t.CType, 1);
    EXPECT_EQ(t.ExecTimes, 3);
    EXPECT_EQ(t.System, "Sol");
    EXPECT_EQ(t.KillFleet, "Pirates");
    ASSERT_EQ(t.OnStates.Count(), 2);
    EXPECT_EQ(t.OnStates[1], "Docked");
    EXPECT_TRUE(t.CoordLatch);
    EXPECT_TRUE(t.SysLatch);
    EXPECT_EQ(t.LooseShip, "SCOUT");
    // Without its keys a trigger can fire once, on 27 May 1976, at the point (-1, -1).
    const TTrigger& bare = campaign->Triggers.Object(1);
    EXPECT_EQ(bare.ExecTimes, 1);
    EXPECT_EQ(bare.X, -1);
    EXPECT_EQ(bare.Y, -1);
    EXPECT_EQ(bare.Time, ParseDate("27;05;1976;"));

    ASSERT_EQ(campaign->TradeInfos.Count(), 2);
    const TTradeInfo& ses = campaign->TradeInfoByName("ses");
    EXPECT_EQ(ses.BuyFuel, 2);
    EXPECT_EQ(ses.SellFuel, 3);
    EXPECT_EQ(ses.SellCrew, 4);
    EXPECT_EQ(ses.BuyShipVal, 50);
    EXPECT_TRUE(ses.Active);
    EXPECT_EQ(std::vector<std::string>(ses.Blueprints.begin(), ses.Blueprints.end()),
              std::vector<std::string>{"CRUISER=900"});
    EXPECT_EQ(std::vector<std::string>(ses.ShipOffers.begin(), ses.ShipOffers.end()),
              (std::vector<std::string>{"SCOUT=100", "CRUISER=16"}));
    EXPECT_FALSE(campaign->TradeInfo(1).Active);

    const TCharacter& vance = campaign->Characters.ByKey("VANCE");
    EXPECT_EQ(vance.Image, "vance");
    EXPECT_EQ(vance.Dialog, "heroes_ses");
    EXPECT_EQ(vance.CurrentSection, "HELLO");
    EXPECT_EQ(vance.Planet, "Terra");

    ASSERT_EQ(campaign->MiscEntries.Count(), 1);
    EXPECT_EQ(campaign->MiscEntries.Key(0), "Beacon");
    EXPECT_EQ(campaign->MiscEntries.Object(0).Title, "The beacon");
    EXPECT_EQ(campaign->MiscEntries.Object(0).Image, "beacon");
    ASSERT_EQ(campaign->ArtEntries.Count(), 1);
    EXPECT_EQ(campaign->ArtEntries.ByKey("relic").Title, "A relic");
}

TEST_F(CampaignTest, ALoadedGameReadsItsStateFromTheSlotAndTheRestFromTheCampaign) {
    plan.trade = "[SES]\nSELL_FUEL=1\n";
    WriteCampaign(parts, "camp", plan);
    CampaignPlan slot = plan;
    slot.locations[0].name = "Saved";
    slot.fleets[0].system = "Saved";
    slot.fleets[0].ships = {"CRUISER;2;0;0;"}; // crew and hull 0 as saved: back full
    slot.misc = "STAR_DATE=21;5;2309;\n";
    slot.mapTail += "[RACE_SECT]\nSES=saved\nNONE=also\n";
    slot.trade = "[SES]\nSELL_FUEL=9\n";
    slot.chars = "[Vance]\nCURRENT_SECTION=LATER\n";
    WriteSlot(parts, "save2", slot);
    const auto campaign = std::make_unique<TGameMain>(parts.Parts, form, "camp\\", "SAVE2\\", "Saved game");
    EXPECT_EQ(campaign->SaveFolder, "SAVE2\\");
    EXPECT_EQ(campaign->Location(0).Name, "Saved");
    EXPECT_EQ(campaign->Fleet(0).Ship(0).Crew, 40);
    EXPECT_EQ(campaign->Fleet(0).Ship(0).Hull, 90);
    EXPECT_EQ(campaign->StarDate, ParseDate("21;5;2309;"));
    EXPECT_EQ(campaign->Race(0).RaceSect, "saved");
    EXPECT_EQ(campaign->Race(1).RaceSect, "also");
    EXPECT_EQ(campaign->TradeInfo(0).SellFuel, 9);
    EXPECT_EQ(campaign->Characters.ByKey("Vance").CurrentSection, "LATER");
    EXPECT_EQ(campaign->ShipInfoByName("CRUISER").Structure, 90); // the campaign's definitions
}

// Text of the sections name + 1 to name + n, each with the given lines.
std::string Sections(const std::string& name, int n, const std::string& lines = "") {
    std::string text;
    for (int i = 1; i <= n; ++i) {
        text += "[" + name + std::to_string(i) + "]\n" + lines;
    }
    return text;
}

// Lines stem + 1 to stem + n.
std::string Keys(const std::string& stem, int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) {
        text += stem + std::to_string(i) + "=x\n";
    }
    return text;
}

// Data the campaign cannot use ends creation with the file, section and key at fault.
TEST_F(CampaignTest, DataTheCampaignCannotUseIsRefusedByName) {
    struct Case {
        const char* name;
        std::function<void(CampaignPlan&)> change;
        std::string error;
    };
    const std::string map = "data\\camp\\map.kvl";
    const std::vector<Case> cases = {
        {"location count", [](CampaignPlan& s) { s.misc = "TOTAL_LOCATIONS=10001\n"; },
         map + " [MISC] TOTAL_LOCATIONS: count 10001 is above 10000"},
        {"fleet count", [](CampaignPlan& s) { s.misc = "TOTAL_FLEETS=2000000000\n"; },
         map + " [MISC] TOTAL_FLEETS: count 2000000000 is above 10000"},
        {"planet count", [](CampaignPlan& s) { s.locations[0].extra = "PLANETS=99999\n"; },
         map + " [LOCATION1] PLANETS: count 99999 is above 10000"},
        {"group count", [](CampaignPlan& s) { s.fleets[0].extra = "TOTAL_SHIPS=10001\n"; },
         map + " [FLEET1] TOTAL_SHIPS: count 10001 is above 10000"},
        {"VIP count", [](CampaignPlan& s) { s.fleets[0].extra = "VIPS=10001\n"; },
         map + " [FLEET1] VIPS: count 10001 is above 10000"},
        {"state count", [](CampaignPlan& s) { s.triggers = "[T]\nTRIGGER_ON_STATE=10001\n"; },
         "data\\camp\\triggers.kvl [T] TRIGGER_ON_STATE: count 10001 is above 10000"},
        {"trade count", [](CampaignPlan& s) { s.trade = "[SES]\nSHIPS=10001\n"; },
         "data\\camp\\trade.kvl [SES] SHIPS: count 10001 is above 10000"},
        // A key a count names must be there: a few bytes must not make ten thousand empty entries.
        {"planet key", [](CampaignPlan& s) { s.locations[0].extra = "PLANETS=1\n"; },
         map + " [LOCATION1] PLANET1: missing, but PLANETS counts it"},
        {"VIP key", [](CampaignPlan& s) { s.fleets[0].extra = "VIPS=5\n" + Keys("VIP", 4); },
         map + " [FLEET1] VIP5: missing, but VIPS counts it"},
        {"device key", [](CampaignPlan& s) { s.fleets[0].extra = "DEVICES=10000\n"; },
         map + " [FLEET1] DEVICE1: missing, but DEVICES counts it"},
        {"group key", [](CampaignPlan& s) { s.fleets[0].extra = "TOTAL_SHIPS=2\n"; },
         map + " [FLEET1] SHIP2: missing, but TOTAL_SHIPS counts it"},
        {"state key",
         [](CampaignPlan& s) {
             s.triggers = "[T]\nTRIGGER_ON_STATE=3\nTRIGGER_ON_STATE1=A\nTRIGGER_ON_STATE3=C\n";
         },
         "data\\camp\\triggers.kvl [T] TRIGGER_ON_STATE2: missing, but TRIGGER_ON_STATE counts it"},
        {"blueprint key", [](CampaignPlan& s) { s.trade = "[SES]\nBLUEPRINTS=1\n"; },
         "data\\camp\\trade.kvl [SES] BLUEPRINT1: missing, but BLUEPRINTS counts it"},
        {"offer key", [](CampaignPlan& s) { s.trade = "[SES]\nSHIPS=2\nSHIP1=SCOUT;1;\n"; },
         "data\\camp\\trade.kvl [SES] SHIP2: missing, but SHIPS counts it"},
        // Files of one record per section hold at most as many as a count may give.
        {"trigger sections", [](CampaignPlan& s) { s.triggers = Sections("T", 10001); },
         "data\\camp\\triggers.kvl: 10001 sections are above 10000"},
        {"trade sections", [](CampaignPlan& s) { s.trade = Sections("P", 10001); },
         "data\\camp\\trade.kvl: 10001 sections are above 10000"},
        {"character sections", [](CampaignPlan& s) { s.chars = Sections("C", 10001); },
         "data\\camp\\chars.kvl: 10001 sections are above 10000"},
        {"database sections", [](CampaignPlan& s) { s.desc = Sections("MISC@", 10001, "REF=x\n"); },
         "data\\camp\\desc.kvl: 10001 sections are above 10000"},
        // A record is found by its section's name: a second section of that name, in any case, could only
        // read the first one's keys, and saving would merge the two.
        {"trigger twice",
         [](CampaignPlan& s) {
             s.triggers = "[Arrival]\nTRIGGER_EVENT=A\n[Other]\n[arrival]\nTRIGGER_EVENT=B\n";
         },
         "data\\camp\\triggers.kvl [arrival]: a section of this name is there already (names ignore "
         "letter case)"},
        {"trade partner twice", [](CampaignPlan& s) { s.trade = "[SES]\nSELL_FUEL=1\n[SES]\nSELL_FUEL=2\n"; },
         "data\\camp\\trade.kvl [SES]: a section of this name is there already (names ignore letter case)"},
        {"character twice", [](CampaignPlan& s) { s.chars = "[Vance]\nIMAGE=a\n[VANCE]\nIMAGE=b\n"; },
         "data\\camp\\chars.kvl [VANCE]: a section of this name is there already (names ignore letter "
         "case)"},
        {"flight type", [](CampaignPlan& s) { s.locations[0].type = 6; },
         map + " [LOCATION1] LOC_TYPE: 6 is outside 0..5"},
        {"negative type", [](CampaignPlan& s) { s.locations[0].type = -1; },
         map + " [LOCATION1] LOC_TYPE: -1 is outside 0..5"},
        {"colour", [](CampaignPlan& s) { s.locations[0].color = 6; },
         map + " [LOCATION1] LOC_COLOR: 6 is outside 0..5"},
        {"size", [](CampaignPlan& s) { s.locations[0].size = 3; },
         map + " [LOCATION1] LOC_SIZE: 3 is outside 0..2"},
        {"atmosphere", [](CampaignPlan& s) { s.locations[0].planets = {"Terra;3;0;0;0;1;;;"}; },
         map + " [LOCATION1] PLANET1: atmosphere 3 is outside 0..2"},
        {"planet number", [](CampaignPlan& s) { s.locations[0].planets = {"Terra;1;lots;0;0;1;;;"}; },
         map + " [LOCATION1] PLANET1: 'lots' is not a valid integer value"},
        {"group class",
         [](CampaignPlan& s) {
             s.fleets[0].ships = {"SCOUT;1;0;0;", "GHOST;1;5;5;"};
         },
         map + " [FLEET1] SHIP2: 'GHOST' is no ship class of the campaign"},
        {"group number", [](CampaignPlan& s) { s.fleets[0].ships = {"SCOUT;one;0;0;"}; },
         map + " [FLEET1] SHIP1: 'one' is not a valid integer value"},
        {"starbase", [](CampaignPlan& s) { s.locations[0].extra = "STARBASE=FORT\n"; },
         map + " [LOCATION1] STARBASE: 'FORT' is no ship class of the campaign"},
        {"system", [](CampaignPlan& s) { s.fleets[0].system = "Nowhere"; },
         map + " [FLEET1] SYSTEM: 'Nowhere' is no location of the campaign"},
        {"system of a flight",
         [](CampaignPlan& s) {
             s.fleets.push_back({"Drifter", "", 5, 5, "NONE", {}, ""});
             s.fleets.push_back({"Follower", "Drifter", 0, 0, "NONE", {}, ""});
         },
         map + " [FLEET3] SYSTEM: 'Drifter' is no location of the campaign"},
        {"design", [](CampaignPlan& s) { s.mapTail += "[DESIGNS]\nSCOUT=10\nGHOST=20\n"; },
         map + " [DESIGNS] GHOST: 'GHOST' is no ship class of the campaign"},
        {"blueprint", [](CampaignPlan& s) { s.trade = "[SES]\nBLUEPRINTS=1\nBLUEPRINT1=GHOST;10;\n"; },
         "data\\camp\\trade.kvl [SES] BLUEPRINT1: 'GHOST' is no ship class of the campaign"},
        {"offer price", [](CampaignPlan& s) { s.trade = "[SES]\nSHIPS=1\nSHIP1=SCOUT;cheap;\n"; },
         "data\\camp\\trade.kvl [SES] SHIP1: 'cheap' is not a valid integer value"},
        {"patrol class",
         [](CampaignPlan& s) {
             s.campRace = "[SES]\nMIN_PATROLERS=1\nMAJOR_PAT_CRAFT=SCOUT\nMINOR_PAT_CRAFT=GHOST\n";
         },
         "data\\camp\\camp_race.kvl [SES] MINOR_PAT_CRAFT: 'GHOST' is no ship class of the campaign"},
        {"star date", [](CampaignPlan& s) { s.misc = "STAR_DATE=31;02;2309;\n"; },
         map + " [MISC] STAR_DATE: '31;2;2309;' is not a valid date"},
        {"trigger date", [](CampaignPlan& s) { s.triggers = "[T]\nTRIGGER_TIME=x;5;2309;\n"; },
         "data\\camp\\triggers.kvl [T] TRIGGER_TIME: 'x' is not a valid integer value"},
        {"race colour", [](CampaignPlan& s) { s.racesData = "[SES]\nFULL_BMP=logo_ses\nCOLOR=purple\n"; },
         "data\\races.kvl [SES] COLOR: 'purple' is not a valid integer value"},
        {"location section", [](CampaignPlan& s) { s.misc = "TOTAL_LOCATIONS=2\n"; },
         map + " [LOCATION2]: missing, but TOTAL_LOCATIONS counts it"},
        {"fleet section", [](CampaignPlan& s) { s.misc = "TOTAL_FLEETS=3\n"; },
         map + " [FLEET2]: missing, but TOTAL_FLEETS counts it"},
        {"no fleet", [](CampaignPlan& s) { s.fleets.clear(); },
         map + " [MISC] TOTAL_FLEETS: no fleet, but the first fleet (FLEET1) is the player's"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plan = CampaignPlan();
        c.change(plan);
        form.CampaignView = 9;
        EXPECT_EQ(CreationError(), c.error);
        EXPECT_EQ(form.CampaignView, 9);
    }
}

TEST_F(CampaignTest, WhatTheCampaignStillAccepts) {
    struct Case {
        const char* name;
        std::function<void(CampaignPlan&)> change;
    };
    const std::vector<Case> cases = {
        {"a patrol race without patrols names no classes",
         [](CampaignPlan& s) { s.campRace = "[SES]\nMIN_PATROLERS=0\nMAJOR_PAT_CRAFT=GHOST\n"; }},
        {"negative counts read nothing", [](CampaignPlan& s) { s.locations[0].extra = "PLANETS=-5\n"; }},
        {"a count of exactly 10000",
         [](CampaignPlan& s) { s.fleets[0].extra = "DEVICES=10000\n" + Keys("DEVICE", 10000); }},
        {"a counted key with an empty value", [](CampaignPlan& s) { s.fleets[0].extra = "VIPS=1\nVIP1=\n"; }},
        {"exactly 10000 triggers", [](CampaignPlan& s) { s.triggers = Sections("T", 10000); }},
        {"sections of the same name in different files",
         [](CampaignPlan& s) {
             s.trade = "[Vance]\n";
             s.chars = "[Vance]\n";
         }},
        {"a class named in another case", [](CampaignPlan& s) { s.fleets[0].ships = {"scout;1;0;0;"}; }},
        {"a value without its last fields",
         [](CampaignPlan& s) { s.locations[0].planets = {"Terra;1;2;3;4;15"}; }},
        {"the player in open space", [](CampaignPlan& s) { s.fleets[0].system = ""; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plan = CampaignPlan();
        c.change(plan);
        EXPECT_EQ(CreationError(), "");
    }
}

TEST_F(CampaignTest, AMissingCampaignFolderOrSlotIsNamed) {
    WriteCampaign(parts, "camp", plan);
    struct Case {
        const char* folder;
        const char* save;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"gone\\", "", "Campaign folder data\\gone\\ not found"},
        {"..\\data\\camp\\", "", "Campaign folder data\\..\\data\\camp\\ not found"},
        {"/tmp\\", "", "Campaign folder data\\/tmp\\ not found"},
        {"camp\\", "SAVE7\\", "Cannot open file saves\\SAVE7\\map.kvl"},
    };
    for (const Case& c : cases) {
        std::string error;
        try {
            TGameMain campaign(parts.Parts, form, c.folder, c.save, "x");
        } catch (const std::exception& e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.error);
    }
}

TEST_F(CampaignTest, ARacePictureThatCannotBeReadEndsCreation) {
    WriteCampaign(parts, "camp", plan);
    std::filesystem::remove(parts.Path("graphics/logo_ses_small.img"));
    try {
        TGameMain campaign(parts.Parts, form, "camp\\", "", "x");
        ADD_FAILURE() << "created without its race's picture";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot open file " + parts.Path("graphics/logo_ses_small.img").string());
    }
}

TEST_F(CampaignTest, AFieldWithoutItsClosingSemicolonLosesItsLastCharacter) {
    plan.locations[0].planets = {"Terra;1;2;3;4;15"};
    plan.fleets[0].ships = {"SCOUT;3;12;70"};
    const auto campaign = Create();
    const TPlanet& terra = campaign->Location(0).Planet(0);
    EXPECT_EQ(terra.Image, 1);
    EXPECT_EQ(terra.Artifact, "");
    EXPECT_EQ(terra.Vip, "");
    EXPECT_EQ(campaign->Fleet(0).Ship(0).Crew, 7);
}

TEST(ShippedTutorial, TheBuiltGameFolderStartsTheTutorialWithoutErrors) {
    GamePartsFixture parts;
    parts.CopyBuiltGameFolder();
    FakeMainForm form;
    TGameMain tutorial(parts.Parts, form, "", "", "");
    EXPECT_TRUE(parts.Errors.Reports().empty()) << parts.Errors.Reports().front();
    EXPECT_GE(tutorial.Locations.Count(), 3);
    EXPECT_EQ(tutorial.Fleet(0).Race, "SES");
    EXPECT_EQ(tutorial.Location(tutorial.SelLocation).FleetNames[0], tutorial.Fleets.Key(0));
    EXPECT_EQ(tutorial.RelationOf("SES"), 90);
    EXPECT_EQ(tutorial.RelationOf("NONE"), 50);
    EXPECT_TRUE(parts.Errors.Reports().empty());
}

} // namespace
} // namespace zt::test
