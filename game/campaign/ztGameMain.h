#pragma once

// The campaign controller (screen 0): the whole state of a campaign, its creation from the campaign's
// files or a save slot, saving, and the work the main form hands it on the campaign screen.

#include "game/campaign/ztGameMainLists.h"
#include "game/campaign/ztGameMainModel.h"
#include "game/core/basicsButton.h"
#include "platform/GameLoop.h"

#include <array>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

class ICanvas;
class IMainForm;
class IniWriter;
class TCampaignFile;
struct TGameParts;

// The 14 window pictures creation loads from the graphics folder, red-keyed: file and picture name.
struct TWindowPicture {
    std::string_view file;
    std::string_view name;
};
std::span<const TWindowPicture> WindowPictures();

// The word for a location's asteroid density 0 to 4; empty for any other value.
std::string_view AsteroidDensityName(int32_t Asteroids);

// The forces ratio of P player ships to E enemy ships: h to 1 when h > 0, 1 to -h otherwise; 0 when a
// side has no ship (no ratio).
int32_t ForcesRatio(int32_t P, int32_t E);
// The slots the ratio lets the player use (1 to 3) and the ships the enemy fields, which for equal-ish
// forces follow the player's committed ships; both 0 without a ratio.
struct TBattleSlots {
    int32_t Player = 0;
    int32_t Enemy = 0;
};
TBattleSlots BattleSlots(int32_t H, int32_t Committed);
// The members a landing party loses for the casualty draw c (0 to 109): c x 0.05 rounded.
int32_t ExpeditionCasualties(int32_t C);

class TGameMain {
public:
    // Reads the campaign folder's files, and the four state files from the save folder when one is
    // given. An empty campaign folder and title mean the tutorial. Creation is all or nothing: a file
    // the campaign cannot use raises an error naming it, and no controller is made.
    TGameMain(const TGameParts& parts, IMainForm& form, std::string CampaignFolder, std::string SaveFolder,
              std::string Title);
    TGameMain(const TGameMain&) = delete;
    TGameMain& operator=(const TGameMain&) = delete;
    virtual ~TGameMain();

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
    // The speed, and the speed buttons: the current one dimmed, so that it cannot be chosen again.
    void SetSpeed(int32_t NewSpeed);
    // Closer to the player's fleet than Range.
    bool FleetInRange(const TFleet& Fleet, int32_t Range) const;
    bool LocationInRange(const TLocation& Location, int32_t Range) const;
    void CenterMapOn(int LocationIndex);
    void CenterMapOnPlayer();

    // The screen's buttons (ztGameMainButtons.cpp), made once at creation in the order of the table, which
    // is also the order of the hit test.
    void CreateButtons();
    void AddButton(int32_t X, int32_t Y, int32_t Width, int32_t Height, int32_t Alpha, int32_t FlashTime,
                   std::string ImageName, std::string Name, uint8_t Page);
    // The first button of page 0 or of the current view that holds the point strictly, is not flashing
    // and is not dimmed; empty when none.
    void HitTest(int X, int Y, std::string& Name) const;
    // The first star, known location or flight whose box holds the point strictly; empty when none.
    void HitTestLocation(int X, int Y, std::string& Name) const;

    void Activate();
    // The frame handler's campaign work: before the fade step (triggers, clock, simulation step), and
    // after the back surface is cleared (ztGameMainFrame.cpp: scrolling, map, overlays, course line, side
    // panel, the view's window). Each draw step runs on its own: what the data names but the game folder
    // lacks is reported the first time and left out, and the rest of the frame is drawn.
    void FrameBeforeDraw();
    void FrameDraw();
    // Direction 0 left, 1 right, 2 up, 3 down: the map picture moves the other way by 10.
    void ScrollMap(uint8_t Direction);
    void GoToFoundStar();
    void DrawSidePanel();

    // The star map and its overlays (ztGameMainMap.cpp).
    void DrawStarMap();
    void DrawInterceptRanges();
    void DrawSensorRanges();
    void DrawFuelRange();
    void DrawCoursePick();

    // The information windows (ztGameMainSystem.cpp, ztGameMainWindows.cpp).
    void DrawSystemInfo();
    void LoadStarbasePicture(std::string_view ShipClass);
    void DrawPlanetList();
    void DrawFleetList();
    void DrawPlanetMenu();
    void DrawEncounterMenu();
    void DrawLogBook();
    void DrawEvent();
    void DrawFindStar();

    // Input on screen 0, before the shell's own handling (ztGameMainInput.cpp). KeyDown says whether the
    // key's handling ends here (the three Ctrl+Alt debug keys); CoursePickMouseDown takes every click of
    // view 7; MouseDown takes the other left clicks.
    bool KeyDown(uint16_t& Key, const ShiftState& Shift);
    void CoursePickMouseDown(MouseButton Button, int X, int Y);
    void MouseDown(int X, int Y);
    // The ways into the windows that a button and a key share (ztGameMainActions.cpp): the star system
    // (with its starbase picture; nothing while no location is selected), the log book from its first
    // page, the player's fleet, and the database's first category.
    void OpenSystemWindow();
    void OpenLogBook();
    void ShowPlayerFleet();
    void OpenDatabase();

    // The operations of the windows still to come, which the input already calls. Until they are built
    // they do nothing (OpenTrade answers false); they are virtual so that the input tests can see which
    // of them an input calls.
    // Triggers and events (ztGameMainEvents.cpp): what the dialogs, trade, battle outcome and expeditions
    // share. FireTrigger takes a position in Triggers; the gains and losses fire the matching triggers.
    void FireTrigger(int Index);
    void GainDevice(std::string_view Name);
    void LoseDevice(std::string_view Name);
    void GainVip(std::string_view Name);
    void LoseVip(std::string_view Name);
    void RunEvent(std::string_view Name);
    // The one way a fleet leaves the campaign (events, merging, battle outcome); never fleet 0.
    void RemoveFleet(int FleetIndex);
    // The static of a communication picture: Signal drifts toward SignalTarget, then rows Top..Bottom
    // of columns Left..Right turn to noise (ztGameMainDialogs.cpp; the trade screen uses it too).
    void DrawSignalNoise(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
    // Every trigger present now whose Field equals Value exactly, in list order; an empty Value fires
    // none (an unnamed commander would otherwise fire every trigger without a character).
    void FireTriggers(std::string TTrigger::*Field, std::string_view Value);
    // Events run inside events (failures, triggers, dialogs) at most this deep; a deeper one is reported
    // and not run.
    static constexpr int MaxEventDepth = 16;
    // The trigger check, every campaign frame (ztGameMainEvents.cpp), and the simulation step
    // (ztGameMainClock.cpp, ztGameMainPatrols.cpp).
    void CheckTriggers();
    void AdvanceFleets();
    void UpdatePatrols();
    void UpdateTraders();
    void ReplenishPatrols();
    void SpawnPatrolFleet(int RaceIndex);
    // A dialog file's section as the current reply and responses; a missing file or section is empty.
    void LoadDialogSection(std::string_view FileName, std::string_view Section);
    // Source's ship groups join Target and Source leaves the campaign; Leave closes the dialog.
    void MergeFleets(int Target, int Source, bool Leave);
    // Dialogs (ztGameMainDialogs.cpp).
    virtual void StartDialog(uint8_t Kind, std::string_view Name);
    virtual void ChooseResponse(int Index);
    virtual void DrawCommunication();
    // Combat set-up and the battle's outcome (ztGameMainCombat.cpp); NoBattle: none was fought.
    virtual void StartCombatSetup();
    virtual bool AssignBattleSlot(int32_t& Slot, int32_t Index, bool Own);
    virtual void ClearBattleSlot(int32_t& Slot, bool Own);
    virtual void LaunchBattle();
    virtual void DrawCombatSetup();
    virtual void ApplyBattleOutcome(bool NoBattle);
    // Trade, the fleet screen and logistics (ztGameMainTrade.cpp). Directions: 3 next, 2 previous.
    virtual bool OpenTrade(uint8_t Kind, uint8_t Mode);
    virtual void BuyBlueprint();
    virtual void BuyShip();
    virtual void SellShip();
    virtual void SellFuel();
    virtual void BuyFuel();
    virtual void HireCrew();
    virtual void TransferCrew(uint8_t Op);
    virtual void TransferHull(uint8_t Op);
    virtual void ScrollFleetShips(uint8_t Direction, uint8_t Own);
    virtual void ScrollTradeShips(uint8_t Direction);
    virtual void ScrollTradeBlueprints(uint8_t Direction);
    virtual void ScrollDesigns(uint8_t Direction);
    virtual void BuildShip();
    virtual void ScrapShip();
    virtual void DrawFleetInfo();
    virtual void DrawLogistics();
    virtual void DrawTrade();
    // The player's fleet tanked up to its maximum fuel.
    void RefuelFull();
    // The database (ztGameMainDatabase.cpp).
    virtual void OpenDatabaseCategory(uint8_t Category, int32_t Index);
    virtual void ScrollDatabase(uint8_t Direction);
    virtual void ShowFleetShipEntry(int32_t Index, uint8_t Own);
    virtual void DrawDatabase();
    // Entry Index of the open category shown: EntryCursor := Index, its text lines and its picture.
    void ShowRaceEntry(int32_t Index);
    void ShowVesselEntry(int32_t Index);
    void ShowWeaponEntry(int32_t Index);
    void ShowArtifactEntry(int32_t Index);
    void ShowCharacterEntry(int32_t Index);
    void ShowMiscEntry(int32_t Index);
    // Landing and mining expeditions (ztGameMainExpeditions.cpp).
    virtual void StartLanding();
    virtual void StartMining();
    virtual void DrawLanding();
    virtual void DrawMining();
    void EndLanding();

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

private:
    const TGameParts& parts_;
    IMainForm& form_;
    std::set<std::string> relationReported_; // lower-case race keys
    std::set<std::string> drawReported_;     // what the frame's draw steps have reported
    std::string starbaseLocation_;           // the location whose starbase picture was loaded last

    void LoadWindowPictures();

    // Drawing helpers (ztGameMainDraw.cpp). What fn throws is reported the first time its text comes
    // up, and the frame goes on; a picture that is missing is left out the same way.
    template <typename Fn> void Guard(Fn&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            ReportOnce(e.what());
        }
    }
    void ReportOnce(const std::string& Text);
    ICanvas& Canvas() const;
    // Top-left corner at (X, Y), natural size; centred on (X, Y) at Width x Height.
    void Place(std::string_view Picture, int32_t X, int32_t Y);
    void Centre(std::string_view Picture, int32_t X, int32_t Y, int32_t Width, int32_t Height);
    void DrawButtons(std::initializer_list<std::string_view> Names);
    void SetAlpha(std::string_view Button, bool Enabled);
    // Arial at Size points with a clear brush.
    void SetFont(int Size, int32_t Color, bool Bold = false, bool Underline = false);
    void Write(int32_t X, int32_t Y, const std::string& Text);
    void Line(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
    void Circle(int32_t X, int32_t Y, int32_t Radius);
    // A point of the map in screen pixels: campaign coordinates plus MapX, MapY.
    int32_t MapXOf(int32_t X) const;
    int32_t MapYOf(int32_t Y) const;
    // Where the fleet is headed: the destination location's point, else its destination point.
    bool Destination(const TFleet& Fleet, int32_t& X, int32_t& Y) const;

    // Input helpers (ztGameMainInput.cpp, ztGameMainActions.cpp).
    bool AnyViewAction(const std::string& B);
    void WindowAction(const std::string& B);
    void LetterCommand(uint16_t Key);
    void FindBoxKey(uint16_t Key);
    bool HasSelectedLocation() const;

    // Play (ztGameMainClock.cpp, ztGameMainEvents.cpp, ztGameMainDialogs.cpp).
    friend class TEventRun;
    int eventDepth_ = 0;
    // Removes location Index. SelLocation stays on the same location; when it was the removed one it
    // becomes where FleetName's fleet is now, else the player's place. Destinations naming it are cleared.
    void DeleteLocation(int Index, std::string_view FleetName);
    // The player's place: the location named by its System, else its flight location; -1 when neither.
    int PlayerPlace() const;
    // A picture of the campaign's own folder; one that cannot be loaded is reported and the name then
    // shows nothing, not the picture it held before.
    void LoadPlayPicture(const std::string& File, std::string_view Name);
    void PlaySound(std::string_view Name);
    void StepFleet(int LocationIndex, int FleetIndex);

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

    // The combat set-up (ztGameMainCombat*.cpp): whom it is against and where, by name, and the starbase
    // groups that it and the outcomes of its battles added to either fleet. Leaving view 10 other than by
    // a launch, or losing the enemy from the battle location, cancels it: the committed ships return and
    // those starbase groups go.
    bool combatOpen_ = false;
    std::string combatEnemy_;
    std::string combatLocation_;
    std::vector<const TShip*> combatStarbases_;
    void FollowCombatSetup();
    void CancelCombatSetup();
    void ReturnCommittedShips();
    int CombatEnemy() const;
    void AddStarbaseGroup(TFleet& Fleet, const std::string& ShipClass);
    int LastCombatStarbase(const TFleet& Fleet, std::string_view ShipClass) const;
    void DropCombatStarbase(TFleet& Fleet, int Group);
    void PrepareCombatSetup(int32_t H);
    void DrawEnemyLineUp(int32_t H);
    void LoadSlotPicture(int32_t Slot, const TFleet& Fleet);
    void DrawSlotShip(int32_t Slot, const TFleet& Fleet, int32_t X, int32_t Y);
    bool WriteBattleFile();
    void ApplyOutcomeFile(const std::string& Name, int Enemy, bool& DeathRan);
    void SettleStarbase(const std::string& ShipClass, TLocation& Location, bool Enemy);
    // Landing and mining (ztGameMainExpeditions*.cpp).
    void RollResistance(const TPlanet& Planet, const TLocation& Location);
    void TakeCasualties();
    void DrawRoute(int From, int To);
    void PaintReportStart(int64_t T);
    void PaintLanding(int64_t T, bool Lost);
    void PaintMining(int64_t T, int64_t S, const bool (&Mined)[10]);
    // Trade, the fleet screen and logistics (ztGameMainTrade*.cpp).
    // The terms of the partner TradeKey names; null for a partner without terms, who trades nothing.
    const TTradeInfo* Terms() const;
    // The group of the fleet at ShipCursor; null when the cursor names none.
    TShip* CursorGroup(const TFleet& Fleet) const;
    // A new group of the class: Count 1, a full hull, and its crew from the fleet's free crew (all of it
    // when that is short).
    void AddNewGroup(TFleet& Fleet, std::string_view ShipClass);
    // The player's group at ShipCursor lost: the triggers of its class fire first, then the group is
    // removed and given back (its hull and crew are the caller's to pay out). Nothing when the fleet
    // would be left without a group, or when an event of the triggers removed the group itself.
    bool LoseCursorGroup(TShip& Lost);
    // The outline around a list's cursor row.
    void CursorBox(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
    // A class's figures and weapons below the entry's text lines (fleet screen and database).
    void DrawClassRows(const TShipInfo& Info);

    // The pictures the trade window and the entries show ("com_pic", "blueprint"): loaded, or, when the
    // file is missing, reported once and left out (so no earlier entry's picture shows in its place).
    void LoadShownPicture(const std::string& File, std::string_view Name, int32_t TransparentColor);
    void ClearShownPicture(std::string_view Name);
    void PlaceShown(std::string_view Name, int32_t X, int32_t Y);

    // The database (ztGameMainDatabase*.cpp): the entry's text lines from the description file; the
    // name of row Index of the open category (false when Index is no row).
    void LoadEntryLines(std::string_view Section);
    bool EntryName(int32_t Index, std::string& Name) const;
    // The opening of every Show...Entry: EntryCursor := Index and the name of its row; when Index is no
    // row, the entry view emptied (its text lines, and its picture when HasPicture) and false.
    bool SelectEntry(int32_t Index, std::string& Name, bool HasPicture);
    std::string EntryTitle(const std::string& Name) const;
};

} // namespace zt
