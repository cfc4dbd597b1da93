#pragma once

// A player at the whole main form: reads what the game shows from its objects (screen, campaign view,
// the campaign's fields) and acts only with the keys and clicks a player gives. Buttons are clicked in
// the middle of their boxes, locations at their map points after the map has been scrolled to them by
// the pointer at the screen's edge. Battles are fought by the computer pilot on both sides.

#include "tests/support/ShellFixture.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zt {
class TGameMain;
struct TRespond;
} // namespace zt

namespace zt::test {

class PlayDriver {
public:
    // What to do with an encounter menu: the fleet met is the game's SelFleet.
    // Leave: a course to Choices::leaveFor, picked from the menu.
    enum class Meet { Attack, Hail, Cancel, Leave };
    // How the player's ships fight: flown by the computer pilot, or left without a pilot (the player
    // sits at the keys and does nothing).
    enum class Pilots { Computer, Idle };

    // The choices the player makes when the game asks.
    struct Choices {
        // The encounter menu with this fleet (name).
        std::function<Meet(const std::string& fleet)> meet = [](const std::string&) { return Meet::Attack; };
        // The response to give (0 to 2) to a dialog section showing these replies and responses.
        std::function<int(const std::vector<std::string>& replies, const std::vector<std::string>& responses)>
            respond = [](const std::vector<std::string>&, const std::vector<std::string>&) { return 0; };
        std::string leaveFor;
        // A trade window that a dialog opened: what to do in it (it must close it); empty: closed.
        std::function<void(PlayDriver&)> trade;
        Pilots pilots = Pilots::Computer;
        // The most ships committed to a battle (the ratio may allow fewer).
        int ships = 3;
    };

    explicit PlayDriver(ShellFixture& f) : f_(f) {}

    // A response chooser: the first response whose text is one of these, else the first response.
    static std::function<int(const std::vector<std::string>&, const std::vector<std::string>&)>
    Prefer(std::vector<std::string> texts);

    TfmMain& Form() { return f_.Form(); }
    TGameMain& Game();
    uint8_t Screen() { return Form().ActiveScreen; }
    uint8_t View() { return Form().CampaignView; }

    Choices Choose;
    // What the game showed, in order: "event: <first line>", "encounter: <fleet>", "dialog: <reply>",
    // "battle: <winner>", ... for failure messages and checks.
    std::vector<std::string> Seen;
    int Battles = 0;
    int64_t Frames = 0;

    // Input, as the frame loop hands it over.
    void Tick(int frames = 1);
    void Key(uint16_t key);
    void Click(int x, int y);
    // Frames until a fade that is under way has switched the screen.
    void Settle();

    // The shell's screens.
    void LeaveIntro();
    void StartNewCampaign(); // main menu: start, then continue on the new-campaign list
    void OpenOptions();      // Escape
    void SaveIntoRow(int row);
    void LoadFromRow(int row);
    void BackToMainMenu(); // the options' main menu button

    // The campaign screen.
    void ClickButton(std::string_view name);
    void SetSpeed(int speed); // 0, 1, 5 or 10 by its button
    // Scrolls the map with the pointer at its edges until the location's map point lies in the open
    // part of the map (left of the side panel), and says where that point is on the screen.
    void ScrollTo(std::string_view location, int& x, int& y);
    void ScrollToPoint(int mapX, int mapY, int& x, int& y);
    void SelectLocation(std::string_view location); // a click on it in the star map
    void PickCourse(std::string_view location);     // key M and a click on it
    // The same for a fleet in flight, which may reach a location meanwhile: false then.
    bool TryPickCourse(std::string_view location);
    void PickPoint(int x, int y); // key M and a click on a map point in open space
    void CloseWindow();           // close_menu of the open window
    // The fleet's information from the side panel's list of the player's location.
    void OpenFleet(std::string_view fleet);
    // Hails the fleet and talks until the dialog closes, answering what follows.
    void Hail(std::string_view fleet);
    // A planet of the player's location in its planet menu, from the side panel.
    void OpenPlanet(std::string_view planet);
    // From the planet menu: a landing party or a mining run, played at speed 10 to its report's end;
    // a hail, talked through as Hail does. Each ends back on the star map.
    void Land();
    void Mine();
    void HailPlanet();
    // The logistics window of the player's fleet, from the fleet screen.
    void OpenLogistics();
    // The logistics window: these buttons pressed in turn, then closed.
    void Logistics(const std::vector<std::string>& buttons);
    // In the logistics window: a group of the class scrapped, a ship of the design built; each moves
    // its list's cursor there first by the scroll buttons.
    void Scrap(std::string_view shipClass);
    void Build(std::string_view design);
    // Opens trade with the fleet, presses these trade buttons in turn and closes the window.
    void Trade(std::string_view fleet, const std::vector<std::string>& buttons);

    // Plays on at speed 10, answering whatever the game shows (events, encounters, dialogs, the combat
    // set-up and its battles) by the choices, until done() holds in the star map or frames run out.
    // False when they ran out.
    bool PlayUntil(const std::function<bool()>& done, int frames = 20000);
    // Answers what the game shows now, if anything: true when it did.
    bool React();
    // Answers until the game shows nothing more that asks (every action from the map starts so).
    void AnswerAll();
    // Flies to the location and plays until the player's fleet is there.
    bool FlyTo(const std::string& location, int frames = 20000);

    // The single answers React is made of.
    void CloseEvent();
    void AnswerEncounter();
    void AnswerDialog();
    // Commits what the ratio allows and launches, battle after battle, until the set-up closes (the
    // enemy is gone, or the player's last ship is lost).
    void FightOut();
    void FightBattle();

private:
    ShellFixture& f_;
    int MoveCursorTo(int group);
    std::string TradeKeyShown();
    void Expedition(std::string_view button, uint8_t report);
    void TalkThrough();
};

} // namespace zt::test
