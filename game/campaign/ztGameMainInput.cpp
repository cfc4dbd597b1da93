// Keys and clicks on the campaign screen: the debug keys, the overlay toggles, the log pages, the find
// box, the letter commands, the course pick and the steps of a left click.
#include "game/campaign/ztGameMain.h"

#include "common/VirtualKeys.h"
#include "game/core/GameParts.h"
#include "game/core/IMainForm.h"
#include "game/core/Screens.h"
#include "platform/SoundList.h"

namespace zt {

namespace {

constexpr size_t kFindTextLength = 41;

} // namespace

bool TGameMain::KeyDown(uint16_t& Key, const ShiftState& Shift) {
    if (Shift.ctrl && Shift.alt) {
        if (Key == vk::F(3)) {
            RefuelFull();
            return true;
        }
        if (Key == vk::F(1)) {
            form_.GhostMode = !form_.GhostMode;
            return true;
        }
        if (Key == vk::F(2) && form_.CampaignView == CampaignView::CombatSetup) {
            ApplyBattleOutcome(true);
            return true;
        }
    }
    if (Key == vk::F(2)) {
        form_.ShowPatrols = !form_.ShowPatrols;
    }
    if (Key == vk::F(3)) {
        form_.ShowRanges = !form_.ShowRanges;
    }
    if (Key == vk::F(4)) {
        form_.ShowFuelRange = !form_.ShowFuelRange;
    }
    if (form_.CampaignView == CampaignView::LogBook) {
        if (Key == vk::Next && LogPage < LogPages - 1) {
            ++LogPage;
        }
        if (Key == vk::Prior && LogPage > 0) {
            --LogPage;
        }
    }
    if (form_.CampaignView == CampaignView::FindStar) {
        FindBoxKey(Key);
    } else {
        LetterCommand(Key);
    }
    FollowCombatSetup();
    return false;
}

void TGameMain::FindBoxKey(uint16_t Key) {
    if (Key == vk::Back) {
        if (!FindText.empty()) {
            FindText.pop_back();
        }
    }
    if (Key == vk::Return) {
        GoToFoundStar();
    }
    const bool digit = Key >= vk::Key0 && Key <= vk::Key0 + 9;
    const bool letter = Key >= vk::KeyA && Key <= vk::KeyA + 25;
    if ((Key == vk::Space || digit || letter) && FindText.size() < kFindTextLength) {
        FindText += static_cast<char>(Key);
    }
}

void TGameMain::LetterCommand(uint16_t Key) {
    const uint8_t view = form_.CampaignView;
    // The campaign's last screen leaves only by its close button, to the main menu: a letter that
    // opened another window would let the ended campaign run on.
    if (GameOver && view == CampaignView::Event) {
        return;
    }
    switch (Key) {
    case 'S':
        if (view != CampaignView::StarSystem) {
            OpenSystemWindow();
        }
        break;
    case 'P':
        if (view != CampaignView::PlanetList) {
            form_.CampaignView = CampaignView::PlanetList;
        }
        break;
    case 'D':
        if (view != CampaignView::Database) {
            OpenDatabase();
        }
        break;
    case 'F':
        FindText.clear();
        form_.CampaignView = CampaignView::FindStar;
        break;
    case 'M':
        form_.CampaignView = CampaignView::CoursePick;
        break;
    case 'L':
        if (view == CampaignView::LogBook) {
            form_.CampaignView = CampaignView::StarMap;
        } else {
            OpenLogBook();
        }
        break;
    case 'I':
        ShowPlayerFleet();
        break;
    case 'A':
        if (view != CampaignView::FleetList) {
            form_.CampaignView = CampaignView::FleetList;
        }
        break;
    default:
        break;
    }
}

void TGameMain::CoursePickMouseDown(MouseButton Button, int X, int Y) {
    if (Button == MouseButton::Right) {
        form_.CampaignView = CampaignView::StarMap;
        return;
    }
    if (Button != MouseButton::Left) {
        return;
    }
    std::string name;
    HitTestLocation(X, Y, name);
    // The player's own flight is no target: a pick on it sets a point there, as empty space does.
    if (!name.empty()) {
        const TLocation& picked = LocationByName(name);
        if (picked.LocType == LocType::Flight && !picked.FleetNames.Empty() &&
            picked.FleetNames[0] == Fleets.Key(0)) {
            name.clear();
        }
    }
    TFleet& player = Fleet(0);
    form_.CampaignView = CampaignView::StarMap;
    if (!name.empty()) {
        SelectLocation(name);
        player.DX = -1;
        player.DY = -1;
        player.DSystem = name;
    } else {
        player.DX = static_cast<int32_t>(int64_t{X} - MapX);
        player.DY = static_cast<int32_t>(int64_t{Y} - MapY);
        player.DSystem.clear();
    }
}

void TGameMain::MouseDown(int X, int Y) {
    std::string b;
    HitTest(X, Y, b);
    if (!b.empty()) {
        TButton& button = ButtonByName(b);
        button.Flash = button.FlashTime;
        Guard([&] { parts_.DXWaveList.Play("click"); });
    }
    if (form_.CampaignView == CampaignView::StarMap) {
        std::string location;
        HitTestLocation(X, Y, location);
        if (!location.empty()) {
            SelectLocation(location);
            return;
        }
    }
    if (b.empty()) {
        return;
    }
    AnyViewAction(b);
    FollowCombatSetup();
    if (b == "close_menu" && form_.CampaignView == CampaignView::Event) {
        if (GameOver) {
            form_.SetScreen(Screen::MainMenu, false);
        } else {
            form_.CampaignView = CampaignView::StarMap;
        }
    }
    const uint8_t view = form_.CampaignView;
    if (view == CampaignView::Communication || view == CampaignView::EncounterMenu ||
        view == CampaignView::CombatSetup || view == CampaignView::Event) {
        return;
    }
    WindowAction(b);
    FollowCombatSetup();
}

} // namespace zt
