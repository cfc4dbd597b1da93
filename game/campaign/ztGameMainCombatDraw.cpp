// The combat set-up window (view 10): the slot buttons the forces ratio allows, the enemy's line-up drawn
// at random, the ships in the slots, the player's ship groups and the facts of the battle location. What
// the window changes (alphas, the enemy line-up, the list's scroll, pictures loaded on first use) is
// worked out before it paints.
#include "game/campaign/ztGameMain.h"

#include "common/ColorNames.h"
#include "common/Rng.h"
#include "game/core/GameFolder.h"
#include "game/core/GameParts.h"
#include "game/core/basics.h"
#include "game/core/basicsLoad.h"
#include "platform/ICanvas.h"
#include "platform/PictureList.h"

#include <algorithm>

namespace zt {

namespace {

constexpr int32_t kBlack = RGB(0, 0, 0);
constexpr int32_t kWhite = RGB(255, 255, 255);
constexpr int32_t kGrey = RGB(131, 133, 157);
constexpr int32_t kShipBox = 43;
constexpr int32_t kListRows = 6;

struct SlotPlace {
    int32_t TGameMain::*slot;
    bool own;
    int32_t x, y; // the picture's centre
    int32_t nameY;
};

const SlotPlace kSlots[] = {
    {&TGameMain::PlayerFlagship, true, 344, 236, 250}, {&TGameMain::PlayerSupport1, true, 418, 273, 287},
    {&TGameMain::PlayerSupport2, true, 492, 309, 323}, {&TGameMain::EnemyFlagship, false, 344, 495, 466},
    {&TGameMain::EnemySupport1, false, 418, 458, 429}, {&TGameMain::EnemySupport2, false, 492, 422, 393},
};

int32_t Filled(std::initializer_list<int32_t> slots) {
    return static_cast<int32_t>(std::count_if(slots.begin(), slots.end(), [](int32_t s) { return s >= 0; }));
}

// A group the draw can take: a ship left and a crew.
bool Drawable(const TFleet& fleet) {
    for (int i = 0; i < fleet.Ships.Count(); ++i) {
        const TShip& group = fleet.Ship(i);
        if (group.Count >= 1 && group.Crew != 0) {
            return true;
        }
    }
    return false;
}

} // namespace

// The enemy's slots as many as the ratio asks; a draw with no group to take leaves its slot empty.
void TGameMain::DrawEnemyLineUp(int32_t H) {
    TFleet& enemy = Fleet(SelFleet);
    if (H == 0) {
        for (int32_t* slot : {&EnemyFlagship, &EnemySupport1, &EnemySupport2}) {
            ClearBattleSlot(*slot, false);
        }
        return;
    }
    const int32_t committed = Filled({PlayerFlagship, PlayerSupport1, PlayerSupport2});
    const int32_t m = BattleSlots(H, committed).Enemy;
    const int32_t t = Filled({EnemyFlagship, EnemySupport1, EnemySupport2});
    if (!((t < m && enemy.TotalShips() > 0) || t > m)) {
        return;
    }
    for (int32_t* slot : {&EnemyFlagship, &EnemySupport1, &EnemySupport2}) {
        ClearBattleSlot(*slot, false);
    }
    const auto fill = [&](int32_t& slot) {
        while (Drawable(enemy) && !AssignBattleSlot(slot, parts_.Random.Random(enemy.Ships.Count()), false)) {
        }
    };
    fill(EnemyFlagship);
    if (m >= 2 && enemy.TotalShips() > 0) {
        fill(EnemySupport1);
    }
    if (m >= 3 && enemy.TotalShips() > 0) {
        fill(EnemySupport2);
    }
}

// "ship_" + the class's picture name in the dogfight list, loaded from the ships folder when the
// dogfight did not load it (starbases, classes it does not offer).
void TGameMain::LoadSlotPicture(int32_t Slot, const TFleet& Fleet) {
    if (Slot < 0 || Slot >= Fleet.Ships.Count()) {
        return;
    }
    Guard([&] {
        const std::string& image = ShipInfoByName(Fleet.Ship(Slot).ShipClass).BmpImage;
        const std::string name = "ship_" + image;
        if (parts_.DXImageListDF.IndexOf(name) < 0) {
            LoadImage(parts_.DXImageListDF, parts_.File(parts_.Folder.ShipsDir + image + ".img"), name, 0);
        }
    });
}

void TGameMain::DrawSlotShip(int32_t Slot, const TFleet& Fleet, int32_t X, int32_t Y) {
    if (Slot < 0 || Slot >= Fleet.Ships.Count()) {
        return;
    }
    Guard([&] {
        const std::string name = "ship_" + ShipInfoByName(Fleet.Ship(Slot).ShipClass).BmpImage;
        const Picture& picture = parts_.DXImageListDF.Find(name);
        int32_t width = picture.Width();
        int32_t height = picture.Height();
        FitSize(width, height, kShipBox, kShipBox);
        DrawImage(Canvas(), picture, X, Y, width, height, 0, 255);
    });
}

void TGameMain::PrepareCombatSetup(int32_t H) {
    for (std::string_view b : {"Plus1", "Minus1", "Plus2", "Minus2", "Plus3", "Minus3"}) {
        SetAlpha(b, true);
    }
    if (H < -2) {
        for (std::string_view b : {"Plus2", "Minus2", "Plus3", "Minus3"}) {
            SetAlpha(b, false);
        }
    }
    if (H == -2 || H == 2) {
        SetAlpha("Plus3", false);
        SetAlpha("Minus3", false);
    }
    // Without a ratio there is nothing to commit against, and nothing to launch.
    SetAlpha("launch", H != 0);
    if (H == 0) {
        for (std::string_view b : {"Plus1", "Plus2", "Plus3"}) {
            SetAlpha(b, false);
        }
    }
    DrawEnemyLineUp(H);
    const TFleet& player = Fleet(0);
    const TFleet& enemy = Fleet(SelFleet);
    for (const SlotPlace& s : kSlots) {
        LoadSlotPicture(this->*s.slot, s.own ? player : enemy);
    }
    if (ShipCursor + ShipScroll > kListRows - 1) {
        --ShipScroll;
    }
    if (ShipCursor + ShipScroll < 0) {
        ++ShipScroll;
    }
}

void TGameMain::DrawCombatSetup() {
    const TFleet& player = Fleet(0);
    const TFleet& enemy = Fleet(SelFleet);
    const TLocation& l = Location(SelLocation);
    const int32_t P = player.TotalShips() + Filled({PlayerFlagship, PlayerSupport1, PlayerSupport2});
    const int32_t E = enemy.TotalShips() + Filled({EnemyFlagship, EnemySupport1, EnemySupport2});
    const int32_t h = ForcesRatio(P, E);
    PrepareCombatSetup(h);

    Place("combat_menu", 10, 10);
    DrawButtons({"combat_scroll_up", "combat_scroll_down"});
    DrawButtons({"Plus1", "Minus1", "Plus2", "Minus2", "Plus3", "Minus3", "launch"});
    Place(enemy.Race + "_small", 525, 85);
    for (const SlotPlace& s : kSlots) {
        DrawSlotShip(this->*s.slot, s.own ? player : enemy, s.x, s.y);
    }

    SetFont(7, kGrey);
    for (int i = 0; i < player.Ships.Count(); ++i) {
        const int64_t r = int64_t{i} + ShipScroll;
        if (r < 0 || r >= kListRows) {
            continue;
        }
        const TShip& group = player.Ship(i);
        const bool committed = i == PlayerFlagship || i == PlayerSupport1 || i == PlayerSupport2;
        Canvas().font.color = committed ? kWhite : kGrey;
        const int32_t y = 78 + 14 * static_cast<int32_t>(r);
        Guard([&] { Write(50, y, ShipInfoByName(group.ShipClass).DispName); });
        Write(180, y, std::to_string(group.Count));
        Write(220, y, std::to_string(group.Hull) + "/" + std::to_string(group.Crew));
    }
    const int64_t c = int64_t{ShipCursor} + ShipScroll;
    if (c >= 0 && c < kListRows) {
        const int32_t top = 78 + 14 * static_cast<int32_t>(c);
        Canvas().pen = {kGrey, 1};
        Canvas().brush.style = BrushStyle::Clear;
        Canvas().Rectangle(45, top, 270, top + 13);
    }

    const bool star = l.LocType == LocType::Star;
    SetFont(8, kGrey);
    Write(310, 66, std::string("Planet : ") + (star && !l.Planets.Empty() ? "Present" : "Not present"));
    Write(310, 78, "Asteroid density : " + std::string(star ? AsteroidDensityName(l.Asteroids) : "None"));
    if (h == 0) {
        Write(310, 90, "Forces ratio : -");
    } else if (h > 0) {
        Write(310, 90, "Forces ratio : " + std::to_string(h) + " to 1");
    } else {
        Write(310, 90, "Forces ratio :  1 to " + std::to_string(-int64_t{h}));
    }
    Guard([&] {
        Write(310, 102,
              "Enemy forces : " + std::to_string(E) + " " + RaceByName(enemy.Race).ShortName + " ship(s)");
    });
    Write(310, 126,
          "Location : " + (star ? l.Name + " star system"
                                : "Deep space (" + std::to_string(l.X) + "x" + std::to_string(l.Y) + ")"));

    SetFont(8, kBlack);
    Write(324, 263, "Flagship");
    Write(324, 453, "Flagship");
    Write(398, 300, "Support");
    Write(473, 336, "Support");
    Write(473, 380, "Support");
    Write(398, 416, "Support");
    for (const SlotPlace& s : kSlots) {
        const int32_t slot = this->*s.slot;
        const TFleet& fleet = s.own ? player : enemy;
        if (slot >= 0 && slot < fleet.Ships.Count()) {
            Guard([&] { Write(110, s.nameY, ShipInfoByName(fleet.Ship(slot).ShipClass).DispName); });
        }
    }
}

} // namespace zt
