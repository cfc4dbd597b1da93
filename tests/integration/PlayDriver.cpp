// The player at the campaign screen: input, buttons, the map, courses, windows, and answering what the
// game shows while it plays on.
#include "tests/integration/PlayDriver.h"

#include "common/VirtualKeys.h"
#include "game/campaign/ztGameMain.h"
#include "game/core/Screens.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zt::test {

namespace {

// The open part of the star map, left of the side panel and clear of the edges that scroll it.
constexpr int kLeft = 20, kRight = 626, kTop = 20, kBottom = 580;
// Where the pointer rests when it is not over something.
constexpr int kRestX = 320, kRestY = 300;

std::string Joined(const TStringList& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : " ") + line;
    }
    return text;
}

} // namespace

std::function<int(const std::vector<std::string>&, const std::vector<std::string>&)>
PlayDriver::Prefer(std::vector<std::string> texts) {
    return [texts](const std::vector<std::string>&, const std::vector<std::string>& responses) {
        for (size_t i = 0; i < responses.size(); ++i) {
            if (std::find(texts.begin(), texts.end(), responses[i]) != texts.end()) {
                return static_cast<int>(i);
            }
        }
        return 0;
    };
}

std::string PlayDriver::TradeKeyShown() {
    return Game().TradeKey;
}

TGameMain& PlayDriver::Game() {
    return *Form().Campaign;
}

void PlayDriver::Tick(int frames) {
    f_.Tick(frames);
    Frames += frames;
}

void PlayDriver::Key(uint16_t key) {
    f_.Key(key);
}

void PlayDriver::Click(int x, int y) {
    f_.Click(x, y);
    Form().Mouse = {kRestX, kRestY};
}

void PlayDriver::Settle() {
    for (int i = 0; i < 30 && Form().FadeOutStep < 5; ++i) {
        Tick();
    }
    Tick();
}

void PlayDriver::ClickButton(std::string_view name) {
    TButton& b = Game().ButtonByName(name);
    for (int wait = 0; wait < 10 && b.Flash > 0; ++wait) {
        Tick();
    }
    ASSERT_GT(b.Alpha, 100) << "button " << name << " is dimmed in view " << int{View()};
    const int x = b.X + b.Width / 2;
    const int y = b.Y + b.Height / 2;
    // In the star map a location under the button would take the click: the map moves on a little.
    std::string location;
    for (int scroll = 0; scroll < 10 && View() == CampaignView::StarMap; ++scroll) {
        Game().HitTestLocation(x, y, location);
        if (location.empty()) {
            break;
        }
        Form().Mouse = {kRestX, 2};
        Tick();
        Form().Mouse = {kRestX, kRestY};
    }
    Click(x, y);
}

void PlayDriver::SetSpeed(int speed) {
    if (Game().Speed == speed) {
        return;
    }
    const char* button = speed == 0 ? "speed0" : speed == 1 ? "speed1" : speed == 5 ? "speed2" : "speed3";
    ClickButton(button);
    EXPECT_EQ(Game().Speed, speed);
}

void PlayDriver::ScrollToPoint(int mapX, int mapY, int& x, int& y) {
    for (int frame = 0; frame < 200; ++frame) {
        x = mapX + Game().MapX;
        y = mapY + Game().MapY;
        const int px = x < kLeft ? 2 : x > kRight ? 797 : kRestX;
        const int py = y < kTop ? 2 : y > kBottom ? 597 : kRestY;
        if (px == kRestX && py == kRestY) {
            break;
        }
        Form().Mouse = {px, py};
        Tick();
    }
    Form().Mouse = {kRestX, kRestY};
    EXPECT_TRUE(x >= kLeft && x <= kRight && y >= kTop && y <= kBottom)
        << "(" << mapX << ", " << mapY << ") cannot be shown";
}

void PlayDriver::ScrollTo(std::string_view location, int& x, int& y) {
    const TLocation& l = Game().LocationByName(location);
    ScrollToPoint(l.X, l.Y, x, y);
    // A fleet in flight moves while the map scrolls: its point as it is now.
    const TLocation& now = Game().LocationByName(location);
    x = now.X + Game().MapX;
    y = now.Y + Game().MapY;
}

void PlayDriver::SelectLocation(std::string_view location) {
    AnswerAll();
    int x = 0, y = 0;
    ScrollTo(location, x, y);
    ASSERT_EQ(View(), CampaignView::StarMap);
    Click(x, y);
    ASSERT_EQ(Game().Locations.Key(Game().SelLocation), location);
}

bool PlayDriver::TryPickCourse(std::string_view location) {
    AnswerAll();
    int x = 0, y = 0;
    // A fleet in flight may still lie over another location (the one it has just left): the player
    // waits until it can be clicked apart, or until it is gone into a location.
    for (int frame = 0;; ++frame) {
        if (!Game().Locations.Contains(location)) {
            return false;
        }
        ScrollTo(location, x, y);
        std::string hit;
        Game().HitTestLocation(x, y, hit);
        if (hit == location) {
            break;
        }
        if (frame >= 200) {
            ADD_FAILURE() << location << " cannot be clicked apart from " << hit;
            return false;
        }
        Tick();
        AnswerAll();
    }
    Key('M');
    EXPECT_EQ(View(), CampaignView::CoursePick);
    Click(x, y);
    EXPECT_EQ(View(), CampaignView::StarMap);
    EXPECT_EQ(Game().Fleet(0).DSystem, location);
    Seen.push_back("course: " + std::string(location));
    return Game().Fleet(0).DSystem == location;
}

void PlayDriver::PickCourse(std::string_view location) {
    ASSERT_TRUE(TryPickCourse(location)) << "a course to " << location;
}

void PlayDriver::PickPoint(int mapX, int mapY) {
    AnswerAll();
    int x = 0, y = 0;
    ScrollToPoint(mapX, mapY, x, y);
    Key('M');
    ASSERT_EQ(View(), CampaignView::CoursePick);
    Click(x, y);
    ASSERT_EQ(View(), CampaignView::StarMap);
    ASSERT_TRUE(Game().Fleet(0).DSystem.empty()) << "a location lies at the point";
    ASSERT_EQ(Game().Fleet(0).DX, mapX);
    ASSERT_EQ(Game().Fleet(0).DY, mapY);
    Seen.push_back("course: (" + std::to_string(mapX) + ", " + std::to_string(mapY) + ")");
}

void PlayDriver::CloseWindow() {
    ClickButton("close_menu");
}

void PlayDriver::OpenFleet(std::string_view fleet) {
    AnswerAll();
    Key('I'); // the player's fleet, its location selected
    ASSERT_EQ(View(), CampaignView::FleetInfo);
    const TStringList& present = Game().Location(Game().SelLocation).FleetNames;
    const int n = present.IndexOf(fleet);
    ASSERT_GE(n, 0) << fleet << " is not where the player is";
    ASSERT_LT(n, 9) << fleet << " is below the side panel's list";
    ClickButton("fleet" + std::to_string(n + 1));
    ASSERT_EQ(Game().Fleets.Key(Game().SelFleet), fleet);
}

void PlayDriver::TalkThrough() {
    ASSERT_EQ(View(), CampaignView::Communication);
    for (int said = 0; said < 20 && View() == CampaignView::Communication; ++said) {
        AnswerDialog();
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        Tick();
    }
    ASSERT_NE(View(), CampaignView::Communication) << "the dialog ends";
    AnswerAll();
}

void PlayDriver::Hail(std::string_view fleet) {
    OpenFleet(fleet);
    ClickButton("hail_fleet");
    TalkThrough();
}

void PlayDriver::OpenPlanet(std::string_view planet) {
    AnswerAll();
    Key('I'); // the player's location selected
    const TLocation& here = Game().Location(Game().SelLocation);
    const int n = here.Planets.IndexOf(planet);
    ASSERT_GE(n, 0) << planet << " is not where the player is";
    ASSERT_LT(n, 9) << planet << " is below the side panel's list";
    ClickButton("planet" + std::to_string(n + 1));
    ASSERT_EQ(View(), CampaignView::PlanetMenu);
    Tick(); // the menu's buttons take their alphas
    Seen.push_back("planet: " + std::string(planet));
}

void PlayDriver::Expedition(std::string_view button, uint8_t report) {
    ASSERT_EQ(View(), CampaignView::PlanetMenu);
    SetSpeed(10); // the report runs on the clock
    ClickButton(button);
    ASSERT_EQ(View(), report);
    for (int frame = 0; frame < 3000 && View() == report; ++frame) {
        Tick();
    }
    ASSERT_NE(View(), report) << "the report ends";
    Seen.push_back(std::string(button) + ": " + std::to_string(Game().Casualties) + " lost");
    if (View() == CampaignView::PlanetMenu) {
        CloseWindow();
    }
    AnswerAll();
}

void PlayDriver::Land() {
    Expedition("land_plan", CampaignView::LandingReport);
}

void PlayDriver::Mine() {
    Expedition("mine_plan", CampaignView::MiningReport);
}

void PlayDriver::HailPlanet() {
    ASSERT_EQ(View(), CampaignView::PlanetMenu);
    ClickButton("hail_plan");
    TalkThrough();
}

void PlayDriver::OpenLogistics() {
    AnswerAll();
    Key('I');
    ClickButton("logeng_fleet");
    ASSERT_EQ(View(), CampaignView::Logistics);
    Tick();
}

void PlayDriver::Logistics(const std::vector<std::string>& buttons) {
    OpenLogistics();
    for (const std::string& button : buttons) {
        ClickButton(button);
        Seen.push_back("logistics: " + button);
        Tick();
    }
    CloseWindow();
    AnswerAll();
}

void PlayDriver::Trade(std::string_view fleet, const std::vector<std::string>& buttons) {
    OpenFleet(fleet);
    ClickButton("trade_fleet");
    ASSERT_EQ(View(), CampaignView::Trade);
    Seen.push_back("trade: " + TradeKeyShown());
    Tick();
    for (const std::string& button : buttons) {
        ClickButton(button);
        Seen.push_back("  " + button);
        Tick();
    }
    CloseWindow();
    ASSERT_EQ(View(), CampaignView::StarMap);
}

void PlayDriver::Scrap(std::string_view shipClass) {
    ASSERT_EQ(View(), CampaignView::Logistics);
    const TFleet& player = Game().Fleet(0);
    const int group = player.FindShip(shipClass);
    ASSERT_GE(group, 0) << "no " << shipClass << " to scrap";
    for (int step = 0; step < 40 && Game().ShipCursor != group; ++step) {
        ClickButton(Game().ShipCursor < group ? "prod_scroll_down2" : "prod_scroll_up2");
    }
    ASSERT_EQ(Game().ShipCursor, group);
    ClickButton("scrap");
    Seen.push_back("scrapped: " + std::string(shipClass));
    Tick();
}

void PlayDriver::Build(std::string_view design) {
    ASSERT_EQ(View(), CampaignView::Logistics);
    const int line = Game().Designs.IndexOfName(design);
    ASSERT_GE(line, 0) << "no design " << design;
    for (int step = 0; step < 40 && Game().OfferCursor != line; ++step) {
        ClickButton(Game().OfferCursor < line ? "prod_scroll_down1" : "prod_scroll_up1");
    }
    ASSERT_EQ(Game().OfferCursor, line);
    ClickButton("produce");
    Seen.push_back("built: " + std::string(design));
    Tick();
}

void PlayDriver::AnswerAll() {
    for (int answered = 0; answered < 50 && React(); ++answered) {
    }
}

bool PlayDriver::React() {
    if (Screen() == Screen::Battle) {
        FightBattle();
        return true;
    }
    if (Screen() != Screen::Campaign || !Form().Campaign) {
        return false;
    }
    switch (View()) {
    case CampaignView::Event:
        CloseEvent();
        return true;
    case CampaignView::EncounterMenu:
        AnswerEncounter();
        return true;
    case CampaignView::Communication:
        AnswerDialog();
        return true;
    case CampaignView::CombatSetup:
        FightOut();
        return true;
    case CampaignView::StarMap:
    case CampaignView::CoursePick:
        return false;
    case CampaignView::Trade:
        Seen.push_back("trade: " + TradeKeyShown());
        if (Choose.trade) {
            Choose.trade(*this);
        } else {
            CloseWindow();
        }
        EXPECT_NE(View(), CampaignView::Trade) << "the trade window closes";
        return View() != CampaignView::Trade;
    case CampaignView::LandingReport:
    case CampaignView::MiningReport: {
        // An expedition an event or dialog started: played to its end.
        const uint8_t report = View();
        SetSpeed(10);
        for (int frame = 0; frame < 3000 && View() == report; ++frame) {
            Tick();
        }
        EXPECT_NE(View(), report) << "the report ends";
        return true;
    }
    default:
        // A window the game opened by itself (a trade a dialog led to, a landing report): closed.
        const uint8_t window = View();
        Seen.push_back("window: " + std::to_string(window));
        CloseWindow();
        EXPECT_NE(View(), window) << "the window closes";
        return View() != window;
    }
}

bool PlayDriver::PlayUntil(const std::function<bool()>& done, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (::testing::Test::HasFatalFailure()) {
            return false;
        }
        if (React()) {
            continue;
        }
        if (Screen() != Screen::Campaign) {
            return done();
        }
        if (View() == CampaignView::StarMap && done()) {
            // The triggers of what just happened (an arrival) run at the next frame's check.
            Tick();
            if (View() == CampaignView::StarMap && Screen() == Screen::Campaign && done()) {
                return true;
            }
            continue;
        }
        SetSpeed(10);
        Tick();
    }
    return false;
}

bool PlayDriver::FlyTo(const std::string& location, int frames) {
    PickCourse(location);
    return PlayUntil([&] { return Game().Fleet(0).System == location; }, frames);
}

void PlayDriver::CloseEvent() {
    const bool over = Game().GameOver;
    const TStringList& lines = Game().EventLines;
    Seen.push_back(std::string(over ? "last event: " : "event: ") + (lines.Empty() ? "" : lines[0]));
    ClickButton("close_menu");
    if (over) {
        Settle();
        EXPECT_EQ(Screen(), Screen::MainMenu) << "the campaign ends on the main menu";
    } else {
        EXPECT_NE(View(), CampaignView::Event) << "the event screen closes";
    }
}

void PlayDriver::AnswerEncounter() {
    const std::string fleet = Game().Fleets.Key(Game().SelFleet);
    Seen.push_back("encounter: " + fleet);
    switch (Choose.meet(fleet)) {
    case Meet::Attack:
        ClickButton("attack_fleet_dse");
        ASSERT_EQ(View(), CampaignView::CombatSetup);
        break;
    case Meet::Hail:
        ClickButton("hail_fleet_dse");
        ASSERT_EQ(View(), CampaignView::Communication);
        break;
    case Meet::Cancel:
        ClickButton("cancel_fleet_dse");
        break;
    case Meet::Leave:
        PickCourse(Choose.leaveFor);
        break;
    }
}

void PlayDriver::AnswerDialog() {
    TGameMain& g = Game();
    std::vector<std::string> replies(g.ReplyLines.begin(), g.ReplyLines.end());
    std::vector<std::string> responses;
    for (int i = 0; i < g.Responses.Count(); ++i) {
        responses.push_back(g.Responses.Object(i).Text);
    }
    ASSERT_FALSE(responses.empty()) << "a dialog section without a response cannot be left: "
                                    << Joined(g.ReplyLines);
    const int choice = Choose.respond(replies, responses);
    ASSERT_TRUE(choice >= 0 && choice < static_cast<int>(responses.size()));
    Seen.push_back("dialog: " + Joined(g.ReplyLines) + " -> " + responses[static_cast<size_t>(choice)]);
    ClickButton("respond_" + std::to_string(choice + 1));
}

} // namespace zt::test
