#pragma once

// The campaign controller (screen 0): the whole state of a campaign, its creation from the campaign's
// files or a save slot, saving, and the work the main form hands it on the campaign screen.

#include "game/campaign/ztGameMainLists.h"
#include "game/campaign/ztGameMainModel.h"
#include "game/core/basicsButton.h"
#include "platform/GameLoop.h"

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace zt {

class IMainForm;
class IniWriter;
class TCampaignFile;
struct TGameParts;

class TGameMain {
public:
    // Reads the campaign folder's files, and the four state files from the save folder when one is
    // given. An empty campaign folder and title mean the tutorial. Creation is all or nothing: a file
    // the campaign cannot use raises an error naming it, and no controller is made.
    TGameMain(const TGameParts& parts, IMainForm& form, std::string CampaignFolder, std::string SaveFolder,
              std::string Title);
    TGameMain(const TGameMain&) = delete;
    TGameMain& operator=(const TGameMain&) = delete;
    ~TGameMain();

    TKeyedList<TLocation> Locations;
    TKeyedList<TFleet> Fleets;
    TKeyedList<TRaceInfo> Races;
    TKeyedList<TShipInfo> ShipInfos;
    TKeyedList<TWeapInfo> WeapInfos;
    TButtonList Buttons;
    TStringList EventLines;
    TStringList States;
    TKeyedList<TDBMiscEnt> MiscEntries;
    TKeyedList<TDBArtEnt> ArtEntries;
    int32_t MapX = 0;
    int32_t MapY = 0;
    int32_t SelLocation = 0;
    TDateTime StarDate = 0;
    TDateTime LastStep = 0;
    int32_t Speed = 0;
    int32_t SelPlanet = 0;
    int32_t SelFleet = 0;
    int32_t ShipCursor = 0;
    int32_t EntryCursor = 0;
    int32_t ShipScroll = 0;
    int32_t OfferCursor = 0;
    int32_t OfferScroll = 0;
    int32_t EntryScroll = 0;
    TStringList DescLines;
    int32_t PlayerFlagship = 0;
    int32_t PlayerSupport1 = 0;
    int32_t PlayerSupport2 = 0;
    int32_t EnemyFlagship = 0;
    int32_t EnemySupport1 = 0;
    int32_t EnemySupport2 = 0;
    TStringList ReplyLines;
    TKeyedList<TRespond> Responses;
    TStringList RaceLines;
    TKeyedList<TTrigger> Triggers;
    TStringList KnownEntries;
    TStringList CategoryEntries;
    int32_t Signal = 0;
    int32_t SignalTarget = 0;
    TKeyedList<TCharacter> Characters;
    TStringList Designs;
    TKeyedList<TTradeInfo> TradeInfos;
    TStringList Relations;
    TStringList Logs;
    bool GameOver = false;
    int32_t LastFuel = 0;
    std::string DialogFile;
    std::string CampaignFolder;
    std::string SaveFolder;
    std::string Title;
    std::string PlayerStarbase;
    std::string EnemyStarbase;
    int32_t ExpeditionTime = 0;
    int32_t MiningStep = 0;
    int32_t MiningChunk = 0;
    int32_t MiningRest = 0;
    int32_t Casualties = 0;
    int32_t PendingCasualties = 0;
    int32_t PartySize = 0;
    std::string FoundArtifact;
    std::string FoundVip;
    std::string ResistanceText;
    std::array<int32_t, 10> MiningChunks{};
    std::string FindText;
    int32_t CaretCounter = 0;
    uint8_t DialogKind = 0;
    int32_t ComRange = 0;
    int32_t ScanRange = 0;
    int32_t SensorRange = 0;
    int32_t InterceptRange = 0;
    bool CanTrade = false;
    bool CanMine = false;
    bool CanBuild = false;
    bool CanRecycle = false;
    bool CanLand = false;
    std::string TradeKey;
    std::string TradeRace;
    int32_t LogPage = 0;
    int32_t LogPages = 0;

    // Lookups: by key the first entry whose key matches without regard to case; by index the entry.
    // A missing key or an index outside raises "List index out of bounds (%d)".
    TLocation& Location(int Index) const { return Locations.Object(Index); }
    TLocation& LocationByName(std::string_view Name) const { return Locations.ByKey(Name); }
    TFleet& Fleet(int Index) const { return Fleets.Object(Index); }
    TFleet& FleetByName(std::string_view Name) const { return Fleets.ByKey(Name); }
    TRaceInfo& Race(int Index) const { return Races.Object(Index); }
    TRaceInfo& RaceByName(std::string_view Key) const { return Races.ByKey(Key); }
    TShipInfo& ShipInfo(int Index) const { return ShipInfos.Object(Index); }
    TShipInfo& ShipInfoByName(std::string_view Key) const { return ShipInfos.ByKey(Key); }
    TWeapInfo& WeapInfo(int Index) const { return WeapInfos.Object(Index); }
    TWeapInfo& WeapInfoByName(std::string_view Key) const { return WeapInfos.ByKey(Key); }
    TTradeInfo& TradeInfo(int Index) const { return TradeInfos.Object(Index); }
    TTradeInfo& TradeInfoByName(std::string_view Key) const { return TradeInfos.ByKey(Key); }
    TButton& Button(int Index) { return Buttons.Button(Index); }
    TButton& ButtonByName(std::string_view Name) { return Buttons.ButtonByName(Name); }

    void SelectLocation(std::string_view Name);
    double WarpSpeed(const TFleet& Fleet) const { return Fleet.WarpSpeed(ShipInfos); }
    // The race's relation to the player; a missing or non-integer line reads 50 (neutral), which is
    // reported once per race.
    int32_t RelationOf(std::string_view Race);

    // Placement (ztGameMainFleets.cpp): a fleet in open space gets a flight location of its own.
    void MakeFlightLocation(int FleetIndex);
    // The last location listing the fleet (exact name), or -1.
    int FindFleetLocation(int FleetIndex) const;
    void SetSpeed(int32_t NewSpeed);
    void CenterMapOn(int LocationIndex);
    void CenterMapOnPlayer();

    void Activate();
    // The frame handler's campaign work: before the fade step (triggers, clock, simulation step), and
    // after the back surface is cleared (scrolling, map, overlays, side panel, the view's window).
    void FrameBeforeDraw();
    void FrameDraw();

    // Input on screen 0, before the shell's own handling. KeyDown says whether the key's handling
    // ends here (the three Ctrl+Alt debug keys); CoursePickMouseDown takes every click of view 7;
    // MouseDown takes the other left clicks.
    bool KeyDown(uint16_t& Key, const ShiftState& Shift);
    void CoursePickMouseDown(MouseButton Button, int X, int Y);
    void MouseDown(int X, int Y);

    // The outcome of the battle just closed (NoBattle: none was fought).
    void ApplyBattleOutcome(bool NoBattle);

    // Saving (ztGameMainSave.cpp) into the slot of the saves index's section Section ("SAVE" + N, the
    // folder "save" + N below the saves folder): the four state files all or none, then the index entry.
    // Raises "Unable to write to %s"; the slot and the index are then as they were.
    void SaveGame(std::string_view Section);
    void SaveLocations(IniWriter& File) const;
    void SaveFleets(IniWriter& File) const;
    void SaveMisc(IniWriter& File) const;
    void SaveTrade(IniWriter& File) const;
    void SaveCharacters(IniWriter& File) const;
    void SaveTriggers(IniWriter& File) const;

    // Dimmed buttons are never hit, and a button of another view than the current one neither.
    void HitTest(int X, int Y, std::string& Name) const;

private:
    const TGameParts& parts_;
    IMainForm& form_;
    std::set<std::string> relationReported_; // lower-case race keys

    // Loading (ztGameMainLoad.cpp, ztGameMainLoadState.cpp), in the order of creation.
    std::string CampaignFile(std::string_view Name) const; // data folder + campaign folder + name
    std::string StateFile(std::string_view Name) const;    // the slot's file, else the campaign's
    void CheckCampaignFolder() const;
    void LoadShipInfos();
    void LoadWeapInfos();
    void LoadRaces(const TCampaignFile& MapFile);
    void LoadMap(const TCampaignFile& MapFile);
    void LoadFleets(const TCampaignFile& MapFile);
    void AddShipGroup(TFleet& Fleet, int Number, std::string Text);
    void LoadKnownEntries(const TCampaignFile& MapFile);
    void LoadRelations(const TCampaignFile& MapFile);
    void LoadDesigns(const TCampaignFile& MapFile);
    void LoadLogs(const TCampaignFile& MapFile);
    void LoadTriggers(const TCampaignFile& File);
    void LoadTrade(const TCampaignFile& File);
    void LoadCharacters(const TCampaignFile& File);
    void LoadMiscEntries(const TCampaignFile& Desc);
    void LoadArtEntries(const TCampaignFile& Desc);
    void CheckShipClass(const TCampaignFile& File, std::string_view Section, std::string_view Key,
                        std::string_view Name) const;
    void CheckPlayerFleet(const TCampaignFile& MapFile) const;
};

} // namespace zt
