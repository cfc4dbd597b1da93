// The star map: the map picture, courses, wormhole links, locations with their labels and race markers,
// the selection, the ghost tag, the low-fuel warning and the status line; the three range overlays and
// the course line of the course pick.
#include "game/campaign/ztGameMain.h"

#include "common/ColorNames.h"
#include "common/Numbers.h"
#include "game/core/GameParts.h"
#include "game/core/IMainForm.h"
#include "game/core/basics.h"
#include "platform/ICanvas.h"
#include "platform/SoundList.h"

#include <algorithm>
#include <array>
#include <vector>

namespace zt {

namespace {

constexpr int32_t kCourse = RGB(34, 34, 34);
constexpr int32_t kWormholeLink = RGB(68, 0, 2);
constexpr int32_t kGrey = RGB(131, 133, 157);
constexpr int32_t kRed = RGB(255, 0, 0);
constexpr int32_t kIntercept = RGB(128, 0, 0);
constexpr int32_t kSensor = RGB(223, 223, 223);
constexpr int32_t kScan = RGB(183, 183, 183);
constexpr int32_t kCoursePick = RGB(205, 205, 205);
constexpr int32_t kIconSize = 9;

// The icon of a known location of types 1 to 5.
constexpr std::array<std::string_view, 5> kIcons = {"sb_icon", "der_icon", "bhole_icon", "whole_icon",
                                                    "phenom_icon"};

} // namespace

void TGameMain::DrawStarMap() {
    const TFleet& player = Fleet(0);
    // The warning sounds once each time the fuel falls below a fifth of the maximum.
    const double threshold = player.MaxFuel / 100.0 * 20;
    const bool lowFuel = player.Fuel < threshold;
    if (lowFuel && LastFuel >= threshold) {
        Guard([&] { parts_.DXWaveList.Play("fuellow"); });
    }
    LastFuel = player.Fuel;

    ICanvas& canvas = Canvas();
    Place("map", MapX, MapY);

    const auto course = [&](const TFleet& fleet, int32_t fromX, int32_t fromY) {
        int32_t x = 0, y = 0;
        if (Destination(fleet, x, y)) {
            canvas.pen = {kCourse, 1};
            Line(MapXOf(fromX), MapYOf(fromY), MapXOf(x), MapYOf(y));
        }
    };
    Guard([&] { course(player, player.X, player.Y); });
    for (int i = 0; i < Locations.Count(); ++i) {
        const TLocation& l = Location(i);
        if (l.LocType == LocType::Flight && LocationInRange(l, SensorRange)) {
            Guard([&] { course(FleetByName(l.FleetNames[0]), l.X, l.Y); });
        }
    }
    for (int i = 0; i < Locations.Count(); ++i) {
        const TLocation& l = Location(i);
        if (l.LocType == LocType::Wormhole && l.Known) {
            Guard([&] {
                const TLocation& exit = LocationByName(l.Spectra);
                canvas.pen = {kWormholeLink, 1};
                Line(MapXOf(l.X), MapYOf(l.Y), MapXOf(exit.X), MapYOf(exit.Y));
            });
        }
    }

    for (int i = 0; i < Locations.Count(); ++i) {
        const TLocation& l = Location(i);
        Guard([&] {
            const int32_t x = MapXOf(l.X);
            const int32_t y = MapYOf(l.Y);
            const bool inRange = LocationInRange(l, SensorRange);
            if (l.LocType == LocType::Flight) {
                if (inRange) {
                    DrawArrowhead(canvas, {x - 4, y + 2},
                                  RaceByName(FleetByName(l.FleetNames[0]).Race).Color);
                }
                return;
            }
            const bool star = l.LocType == LocType::Star;
            if (star) {
                Centre(l.StarImage, x, y, l.Width, l.Height);
            } else if (l.Known) {
                Centre(kIcons[l.LocType - 1], x, y, kIconSize, kIconSize);
            }
            SetFont(7, RaceByName(l.Known ? std::string_view(l.Race) : "NONE").Color);
            const int32_t half = canvas.TextWidth(l.Name) / 2;
            const int32_t top = SaturateToInt32(int64_t{y} - l.Height);
            if (star || l.Known) {
                Write(x - half, SaturateToInt32(int64_t{top} - 10), l.Name);
            }
            if (!inRange) {
                return;
            }
            std::vector<std::string_view> races;
            for (const std::string& name : l.FleetNames) {
                const std::string& race = FleetByName(name).Race;
                if (std::find(races.begin(), races.end(), race) == races.end()) {
                    races.push_back(race);
                }
            }
            for (size_t k = 0; k < races.size(); ++k) {
                const int64_t markerX = int64_t{x} + half + 9 * static_cast<int64_t>(k) + 2;
                DrawArrowhead(canvas, {SaturateToInt32(markerX), SaturateToInt32(int64_t{top} - 3)},
                              RaceByName(races[k]).Color);
            }
        });
    }

    if (SelLocation >= 0 && SelLocation < Locations.Count()) {
        const TLocation& l = Location(SelLocation);
        DrawCornerBrackets(canvas, {MapXOf(l.X), MapYOf(l.Y)}, {l.Width, l.Height});
    }
    if (form_.GhostMode) {
        SetFont(7, kRed);
        Write(0, 590, "GHOST MODE");
    }
    SetFont(7, kGrey);
    Write(80, 3, "RUs : " + std::to_string(player.RU));
    Write(130, 3, "Crew : " + std::to_string(player.Crew));
    SetFont(7, lowFuel ? kRed : kGrey);
    Write(3, 3, "Fuel : " + std::to_string(player.Fuel) + "/" + std::to_string(player.MaxFuel));
}

void TGameMain::DrawInterceptRanges() {
    ICanvas& canvas = Canvas();
    SetFont(7, kIntercept);
    for (int i = 0; i < Fleets.Count(); ++i) {
        const TFleet& fleet = Fleet(i);
        if (fleet.Patrol && FleetInRange(fleet, SensorRange)) {
            const int32_t x = MapXOf(fleet.X);
            const int32_t y = MapYOf(fleet.Y);
            canvas.pen = {kIntercept, 1};
            Circle(x, y, InterceptRange);
            Write(x - 30, SaturateToInt32(int64_t{y} - InterceptRange - 14), "Intercept range");
        }
    }
}

void TGameMain::DrawSensorRanges() {
    ICanvas& canvas = Canvas();
    const TFleet& player = Fleet(0);
    const int32_t x = MapXOf(player.X);
    const int32_t y = MapYOf(player.Y);
    canvas.brush.style = BrushStyle::Clear;
    canvas.pen = {kSensor, 1};
    Circle(x, y, SensorRange);
    canvas.pen = {kScan, 1};
    Circle(x, y, ScanRange);
    SetFont(7, kScan);
    Write(x - 26, SaturateToInt32(int64_t{y} - SensorRange - 14), "Sensor range");
    Write(x - 20, SaturateToInt32(int64_t{y} - ScanRange - 14), "Scan range");
}

void TGameMain::DrawFuelRange() {
    ICanvas& canvas = Canvas();
    const TFleet& player = Fleet(0);
    const int32_t x = MapXOf(player.X);
    const int32_t y = MapYOf(player.Y);
    SetFont(7, kGrey);
    canvas.pen = {kGrey, 1};
    Circle(x, y, player.Fuel);
    Write(x - 20, SaturateToInt32(int64_t{y} - player.Fuel - 14), "Fuel range");
}

void TGameMain::DrawCoursePick() {
    const TFleet& player = Fleet(0);
    int32_t x = MapXOf(player.X);
    int32_t y = MapYOf(player.Y);
    if (!player.System.empty()) {
        const TLocation& at = LocationByName(player.System);
        x = MapXOf(at.X);
        y = MapYOf(at.Y);
    }
    const Point mouse = form_.Mouse;
    const double d = Distance(x, y, mouse.x, mouse.y);
    Canvas().pen = {player.Fuel >= d ? kCoursePick : kIntercept, 1};
    Line(x, y, mouse.x, mouse.y);
}

} // namespace zt
