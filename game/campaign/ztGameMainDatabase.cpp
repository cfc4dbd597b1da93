// The database of races, vessels, weapons, artifacts, characters and the rest: the categories of the
// known entries, the cursor, and each entry's text lines and picture (which the fleet screen's group
// entry shares); and the pictures a window shows for its entry or partner.
#include "game/campaign/ztGameMain.h"

#include "common/ColorNames.h"
#include "game/campaign/ztGameMainFiles.h"
#include "game/core/GameFolder.h"
#include "game/core/GameParts.h"
#include "game/core/IMainForm.h"
#include "game/core/basicsLoad.h"
#include "platform/PictureList.h"
#include "platform/Surface.h"

#include <array>
#include <exception>

namespace zt {

namespace {

constexpr int32_t kBlackKey = 0;
constexpr int32_t kCyanKey = RGB(0, 255, 255);
constexpr uint8_t kNext = 3;
constexpr uint8_t kPrevious = 2;

// Whether an entry of the category shows a picture, which an empty entry view clears.
constexpr bool kWithPicture = true;
constexpr bool kTextOnly = false;

constexpr std::array<std::string_view, 6> kPrefixes = {"RACE@", "SHIP@", "WEAPON@", "ART@", "CHAR@", "MISC@"};

using ShowRoutine = void (TGameMain::*)(int32_t);
constexpr std::array<ShowRoutine, 6> kShowRoutines = {
    &TGameMain::ShowRaceEntry,     &TGameMain::ShowVesselEntry,    &TGameMain::ShowWeaponEntry,
    &TGameMain::ShowArtifactEntry, &TGameMain::ShowCharacterEntry, &TGameMain::ShowMiscEntry};

std::string_view Prefix(uint8_t Category) {
    return Category < kPrefixes.size() ? kPrefixes[Category] : std::string_view();
}

} // namespace

void TGameMain::LoadShownPicture(const std::string& File, std::string_view Name, int32_t TransparentColor) {
    try {
        LoadImage(parts_.DXImageListMG, parts_.File(File), Name, TransparentColor);
    } catch (const std::exception& e) {
        ClearShownPicture(Name);
        ReportOnce(e.what());
    }
}

void TGameMain::ClearShownPicture(std::string_view Name) {
    parts_.DXImageListMG.FindOrAdd(Name).SetImage(Surface());
}

void TGameMain::PlaceShown(std::string_view Name, int32_t X, int32_t Y) {
    const int i = parts_.DXImageListMG.IndexOf(Name);
    if (i >= 0 && parts_.DXImageListMG[static_cast<size_t>(i)].Width() > 0) {
        Place(Name, X, Y);
    }
}

void TGameMain::LoadEntryLines(std::string_view Section) {
    DescLines.Clear();
    const TCampaignFile desc(parts_, CampaignFile("desc.kvl"));
    const int32_t lines = desc.ReadCount(Section, "LINES");
    for (int32_t k = 1; k <= lines; ++k) {
        DescLines.Add(desc.ReadString(Section, "LINE" + std::to_string(k)));
    }
}

bool TGameMain::EntryName(int32_t Index, std::string& Name) const {
    if (Index < 0 || Index >= CategoryEntries.Count()) {
        return false;
    }
    Name = CategoryEntries[Index];
    return true;
}

void TGameMain::OpenDatabaseCategory(uint8_t Category, int32_t Index) {
    form_.DatabaseCategory = Category;
    const std::string_view prefix = Prefix(Category);
    CategoryEntries.Clear();
    if (!prefix.empty()) {
        for (const std::string& key : KnownEntries) {
            if (key.find(prefix) != std::string::npos) {
                CategoryEntries.Add(key.substr(prefix.size()));
            }
        }
    }
    ShipScroll = 0;
    if (Category < kShowRoutines.size()) {
        (this->*kShowRoutines[Category])(Index);
    }
}

void TGameMain::ScrollDatabase(uint8_t Direction) {
    if (Direction == kNext && EntryCursor < CategoryEntries.Count() - 1) {
        ++EntryCursor;
    } else if (Direction == kPrevious && EntryCursor > 0) {
        --EntryCursor;
    }
    if (form_.DatabaseCategory < kShowRoutines.size()) {
        (this->*kShowRoutines[form_.DatabaseCategory])(EntryCursor);
    }
}

// An index that is no row of the list shows nothing: no lines and, in the categories with one, no picture.
bool TGameMain::SelectEntry(int32_t Index, std::string& Name, bool HasPicture) {
    EntryCursor = Index;
    if (!EntryName(Index, Name)) {
        DescLines.Clear();
        if (HasPicture) {
            ClearShownPicture("blueprint");
        }
        return false;
    }
    return true;
}

void TGameMain::ShowRaceEntry(int32_t Index) {
    RaceLines.Clear();
    std::string name;
    if (!SelectEntry(Index, name, kWithPicture)) {
        return;
    }
    LoadEntryLines("RACE@" + name);
    const TRaceInfo& race = RaceByName(name);
    LoadShownPicture(parts_.Folder.GraphicsDir + race.FullBmp + ".img", "blueprint", kBlackKey);
    RaceLines.Add("Race homeworld : " + race.RHomeworld);
    RaceLines.Add("Species : " + race.Species);
    RaceLines.Add("Class : " + race.RaceClass);
    RaceLines.Add("Species homeworld : " + race.SHomeworld);
    RaceLines.Add("Government : " + race.Government);
}

void TGameMain::ShowVesselEntry(int32_t Index) {
    std::string name;
    if (!SelectEntry(Index, name, kWithPicture)) {
        return;
    }
    LoadEntryLines("SHIP@" + name);
    LoadShownPicture(parts_.Folder.CampaignsDir + CampaignFolder + "schematics\\" +
                         ShipInfoByName(name).BmpImage + ".img",
                     "blueprint", kBlackKey);
}

void TGameMain::ShowWeaponEntry(int32_t Index) {
    std::string name;
    if (!SelectEntry(Index, name, kTextOnly)) {
        return;
    }
    LoadEntryLines("WEAPON@" + name);
}

void TGameMain::ShowArtifactEntry(int32_t Index) {
    std::string name;
    if (!SelectEntry(Index, name, kTextOnly)) {
        return;
    }
    LoadEntryLines("ART@" + name);
}

void TGameMain::ShowCharacterEntry(int32_t Index) {
    std::string name;
    if (!SelectEntry(Index, name, kWithPicture)) {
        return;
    }
    LoadEntryLines("CHAR@" + name);
    LoadShownPicture(parts_.Folder.CampaignsDir + CampaignFolder + "coms\\" + Characters.ByKey(name).Image +
                         ".img",
                     "blueprint", kCyanKey);
}

void TGameMain::ShowMiscEntry(int32_t Index) {
    std::string name;
    if (!SelectEntry(Index, name, kWithPicture)) {
        return;
    }
    LoadEntryLines("MISC@" + name);
    LoadShownPicture(parts_.Folder.CampaignsDir + CampaignFolder + MiscEntries.ByKey(name).Image + ".img",
                     "blueprint", kCyanKey);
}

void TGameMain::ShowFleetShipEntry(int32_t Index, uint8_t Own) {
    ShipCursor = Index;
    const int fleet = Own != 0 ? 0 : SelFleet;
    const TShip* group = fleet >= 0 && fleet < Fleets.Count() ? CursorGroup(Fleet(fleet)) : nullptr;
    if (group == nullptr) {
        DescLines.Clear();
        ClearShownPicture("blueprint");
        return;
    }
    LoadEntryLines("SHIP@" + group->ShipClass);
    LoadShownPicture(parts_.Folder.CampaignsDir + CampaignFolder + "schematics\\" +
                         ShipInfoByName(group->ShipClass).BmpImage + ".img",
                     "blueprint", kBlackKey);
}

} // namespace zt
