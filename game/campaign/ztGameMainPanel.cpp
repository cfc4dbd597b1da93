// The side panel on the right of the campaign screen: the selected location's data, its planets and
// fleets on their buttons, the controls, the star date and the speed buttons.
#include "game/campaign/ztGameMain.h"

#include "common/ColorNames.h"
#include "game/campaign/ztGameMainDates.h"
#include "game/core/NameArrays.h"
#include "game/core/basics.h"

#include <array>

namespace zt {

namespace {

constexpr int32_t kBlack = RGB(0, 0, 0);
constexpr int32_t kGrey = RGB(131, 133, 157);

constexpr std::array<std::string_view, 7> kControls = {"Show system",     "Show all planets", "Mission logs",
                                                       "Show your fleet", "Move your fleet",  "Find a star",
                                                       "Database"};

std::string TwoDigits(int32_t value) {
    const std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

} // namespace

std::string_view AsteroidDensityName(int32_t Asteroids) {
    constexpr std::array<std::string_view, 5> kNames = {"None", "Low", "Medium", "High", "Extreme"};
    return Asteroids >= 0 && Asteroids < 5 ? kNames[static_cast<size_t>(Asteroids)] : std::string_view();
}

void TGameMain::DrawSidePanel() {
    Place("sidemenu", 646, 0);
    DrawButtons({"planet1",    "planet2", "planet3",     "planet4",    "planet5",
                 "planet6",    "planet7", "planet8",     "planet9",    "fleet1",
                 "fleet2",     "fleet3",  "fleet4",      "fleet5",     "fleet6",
                 "fleet7",     "fleet8",  "fleet9",      "system_map", "show_planets",
                 "your_fleet", "logs",    "find_a_star", "move_fleet", "database"});
    if (!HasSelectedLocation()) {
        return;
    }
    const TLocation& l = Location(SelLocation);
    const bool star = l.LocType == LocType::Star;

    SetFont(8, kBlack, true);
    Write(673, 22, l.Name);
    SetFont(8, kGrey);
    if (star) {
        Write(673, 40, std::string(StarColorName(l.Color)) + " " + std::string(StarSizeName(l.Size)));
        Write(673, 52, "Spectra : " + l.Spectra);
    }
    Write(673, 64, "X : " + std::to_string(l.X) + " Y : " + std::to_string(l.Y));

    SetFont(8, kBlack);
    Write(672, 84, "Number of planets");
    Write(769, 84, std::to_string(l.Planets.Count()));
    for (int i = 0; i < l.Planets.Count(); ++i) {
        Write(680, 99 + 12 * i, l.Planets.Key(i));
    }

    Write(673, 216, "Military data");
    SetFont(7, kGrey);
    if (star && l.Known) {
        Guard([&] {
            std::string race;
            EllipsizeText(Canvas(), RaceByName(l.Race).DisplayName, 110, race);
            Write(673, 232, race);
        });
        Write(673, 244, "Ast density : " + std::string(AsteroidDensityName(l.Asteroids)));
        if (l.Starbase.empty()) {
            Write(673, 256, "No starbase");
        } else {
            Guard([&] { Write(673, 256, ShipInfoByName(l.Starbase).DispName); });
        }
    }

    SetFont(8, kBlack);
    Write(673, 274, "Fleets present");
    Write(769, 274, std::to_string(l.FleetNames.Count()));
    if (LocationInRange(l, SensorRange)) {
        for (int i = 0; i < l.FleetNames.Count(); ++i) {
            Write(680, 289 + 12 * i, l.FleetNames[i]);
        }
    }

    Write(673, 406, "Controls");
    for (size_t i = 0; i < kControls.size(); ++i) {
        Write(680, 420 + 12 * static_cast<int32_t>(i), std::string(kControls[i]));
    }

    Write(673, 515, "Stardate");
    int32_t year = 0, month = 0, day = 0;
    DecodeDate(StarDate, year, month, day);
    SetFont(8, kGrey);
    Write(693, 537, " " + TwoDigits(day) + "/" + TwoDigits(month) + "/" + std::to_string(year) + " ");

    DrawButtons({"speed0", "speed1", "speed2", "speed3"});
}

} // namespace zt
