// The database window (view 17): the categories, the list of the open category's known entries around
// the cursor, and the shown entry's text, figures and picture; and a class's figures, which the fleet
// screen shows the same way.
#include "game/campaign/ztGameMain.h"

#include "common/ColorNames.h"
#include "common/FloatText.h"
#include "game/campaign/ztGameMainCursor.h"
#include "game/core/IMainForm.h"
#include "platform/ICanvas.h"

#include <array>

namespace zt {

namespace {

constexpr int32_t kBlack = RGB(0, 0, 0);
constexpr int32_t kGrey = RGB(131, 133, 157);
constexpr int32_t kEntryText = RGB(120, 149, 129);
constexpr int32_t kListRows = 4;
constexpr int32_t kTextTop = 225;
constexpr int32_t kPitch = 12;

enum Category : uint8_t { kRaces, kVessels, kWeapons, kArtifacts, kCharacters, kMisc };

// Where the entry's text lines start, by category.
constexpr std::array<int32_t, 6> kTextLeft = {300, 360, 70, 70, 315, 260};

// Row m below the entry's n text lines.
int32_t Row(int n, int m) {
    return kTextTop + kPitch * (n + m);
}

struct CategoryLabel {
    std::string_view text;
    int32_t y;
};
constexpr CategoryLabel kCategoryLabels[] = {{"Races", 49},     {"Vessels", 61},    {"Weapons", 73},
                                             {"Artifacts", 85}, {"Characters", 97}, {"Misc", 109}};

} // namespace

void TGameMain::CursorBox(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) {
    ICanvas& canvas = Canvas();
    canvas.pen = {kGrey, 1};
    canvas.brush.style = BrushStyle::Clear;
    canvas.Rectangle(Left, Top, Right, Bottom);
}

void TGameMain::DrawClassRows(const TShipInfo& Info) {
    const int n = DescLines.Count();
    Write(360, Row(n, 1), "Max speed " + FloatToStr(Info.MaxSpeed));
    Write(440, Row(n, 1), "Thrusters " + FloatToStr(Info.Thrusters));
    Write(360, Row(n, 2), "Structure " + std::to_string(Info.Structure));
    Write(440, Row(n, 2), "Crew " + std::to_string(Info.Crew));
    Write(360, Row(n, 3), "Energy " + std::to_string(Info.Energy));
    Write(440, Row(n, 3), "Energy rate " + FloatToStr(Info.EnergyRate));
    Write(360, Row(n, 4), "Turn rate " + std::to_string(Info.TurnRate));
    Write(360, Row(n, 6), "Weapons");
    int m = 7;
    for (const std::string* weapon : {&Info.Weapon1, &Info.Weapon2}) {
        // A class whose data names no weapon there shows none, as for "EMPTY".
        if (*weapon != "EMPTY" && !weapon->empty()) {
            const int row = m;
            Guard([&] { Write(360, Row(n, row), WeapInfoByName(*weapon).Display); });
        }
        ++m;
    }
}

std::string TGameMain::EntryTitle(const std::string& Name) const {
    switch (form_.DatabaseCategory) {
    case kRaces:
        return RaceByName(Name).DisplayName;
    case kVessels:
        return ShipInfoByName(Name).DispName;
    case kWeapons:
        return WeapInfoByName(Name).Display;
    case kArtifacts:
        return ArtEntries.ByKey(Name).Title;
    case kMisc:
        return MiscEntries.ByKey(Name).Title;
    default:
        return Name;
    }
}

void TGameMain::DrawDatabase() {
    const uint8_t category = form_.DatabaseCategory;
    const TCursorList list{CategoryEntries.Count(), EntryCursor, kListRows - 1};
    list.Follow(ShipScroll);
    std::string shown;
    const bool entry = EntryName(EntryCursor, shown);

    Place("dbmenu", 10, 10);
    DrawButtons({"races", "vessels", "weapons", "artifacts", "chars", "misc"});
    SetFont(8, kBlack);
    for (const CategoryLabel& label : kCategoryLabels) {
        Write(58, label.y, std::string(label.text));
    }

    SetFont(8, kGrey);
    list.ForEachRow(ShipScroll, [&](int32_t i, int32_t r) {
        Guard([&] { Write(180, 52 + 14 * r, EntryTitle(CategoryEntries[i])); });
    });
    if (entry) {
        const int32_t k = list.CursorRow(ShipScroll);
        CursorBox(170, 52 + 14 * k, 393, 67 + 14 * k);
    }

    if (entry && category < kTextLeft.size()) {
        SetFont(7, kEntryText);
        const int n = DescLines.Count();
        for (int i = 0; i < n; ++i) {
            Write(kTextLeft[category], kTextTop + kPitch * i, DescLines[i]);
        }
        if (category == kWeapons) {
            Guard([&] {
                const TWeapInfo& w = WeapInfoByName(shown);
                Write(70, Row(n, 1), "Energy usage " + std::to_string(w.EnergyUsage));
                Write(70, Row(n, 2), "Reload time " + std::to_string(w.ReloadTime));
                Write(70, Row(n, 3), "Damage " + std::to_string(w.PrimalDamage));
                Write(70, Row(n, 4), "Range " + std::to_string(w.LifeSpan));
                Write(70, Row(n, 5), w.AIDriven ? "Guided Yes" : "Guided No");
                Write(70, Row(n, 6), w.Turret ? "Turret Yes" : "Turret No");
                if (w.Turret) {
                    Write(70, Row(n, 7), "Turret arc " + std::to_string(w.WeaponArc));
                }
            });
        } else if (category == kVessels) {
            Guard([&] { DrawClassRows(ShipInfoByName(shown)); });
        } else if (category == kRaces) {
            for (int i = 0; i < RaceLines.Count(); ++i) {
                Write(300, Row(n, i + 1), RaceLines[i]);
            }
        }
        if (category != kWeapons && category != kArtifacts) {
            PlaceShown("blueprint", 50, 228);
        }
    }
    DrawButtons({"close_menu", "db_scroll_up", "db_scroll_down"});
}

} // namespace zt
