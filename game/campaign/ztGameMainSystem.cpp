// The star-system window (view 2): the location's data, its picture, and the orbit diagram with the
// planets to the left and the fleets to the right; and the starbase picture it shows.
#include "game/campaign/ztGameMain.h"

#include "common/ColorNames.h"
#include "game/core/GameFolder.h"
#include "game/core/GameParts.h"
#include "game/core/NameArrays.h"
#include "game/core/basicsLoad.h"
#include "platform/ICanvas.h"

#include <algorithm>
#include <array>

namespace zt {

namespace {

constexpr int32_t kText = RGB(130, 130, 130);
constexpr int32_t kOrbit = RGB(34, 34, 34);
constexpr int32_t kCentreX = 320;
constexpr int32_t kCentreY = 280;

// The centre pictures of locations of types 1 to 5.
constexpr std::array<std::string_view, 5> kCentrePictures = {"starbase", "debree", "bhole", "whole",
                                                             "phenom"};

// Star sizes 0 to 2 (dwarf, giant, supergiant).
int32_t BigStarSize(int32_t size) {
    return size <= 0 ? 82 : size == 1 ? 102 : 122;
}

} // namespace

void TGameMain::LoadStarbasePicture(std::string_view ShipClass) {
    LoadImage(parts_.DXImageListMG,
              parts_.File(parts_.Folder.ShipsDir + ShipInfoByName(ShipClass).BmpImage + ".img"), "starbase",
              0);
}

void TGameMain::DrawSystemInfo() {
    const TLocation& l = Location(SelLocation);
    // An arrival can move the selection onto another starbase while the window is open.
    if (l.LocType == LocType::Starbase && starbaseLocation_ != l.Name) {
        starbaseLocation_ = l.Name;
        Guard([&] { LoadStarbasePicture(l.Starbase); });
    }

    Place("plmenu", 10, 10);
    if (l.LocType == LocType::Star) {
        const int32_t size = BigStarSize(l.Size);
        Centre(std::string(StarColorName(l.Color)) + "_big", kCentreX, kCentreY, size, size);
    } else if (l.LocType >= 1 && l.LocType <= 5) {
        Centre(kCentrePictures[l.LocType - 1], kCentreX, kCentreY, 100, 100);
    }

    SetFont(7, kText, false, true);
    Write(40, 50, "Star system :");
    Write(40, 405, "Plantes :");
    Write(520, 405, "Fleets :");
    Write(520, 50, "Fortifications :");
    SetFont(7, kText);
    const std::string place = "X : " + std::to_string(l.X) + " Y : " + std::to_string(l.Y);
    if (l.LocType == LocType::Star) {
        Write(40, 65, "Name : " + l.Name);
        Write(40, 77,
              "Star type : " + std::string(StarColorName(l.Color)) + " " + std::string(StarSizeName(l.Size)));
        Write(40, 89, "Spectra : " + l.Spectra);
        Write(40, 101, place);
        Write(40, 113, "Number of planets : " + std::to_string(l.Planets.Count()));
        Write(40, 125, "Number of fleets : " + std::to_string(l.FleetNames.Count()));
    } else if (l.LocType == LocType::Starbase || l.LocType == LocType::Flight) {
        Write(40, 65, "Name : " + l.Name);
        Write(40, 77, place);
    }
    Guard([&] {
        const std::string& owner = RaceByName(l.Race).ShortName;
        Write(520, 65, owner.empty() ? "Owner : None" : "Owner : " + owner);
    });
    if (l.Starbase.empty()) {
        Write(520, 77, "Starbase : None");
    } else {
        Guard([&] { Write(520, 77, ShipInfoByName(l.Starbase).DispName); });
    }
    Write(520, 89, "Ast density : " + std::string(AsteroidDensityName(l.Asteroids)));

    ICanvas& canvas = Canvas();
    const int n = std::max(l.Planets.Count(), l.FleetNames.Count());
    canvas.pen = {kOrbit, 1};
    for (int i = 0; i < n; ++i) {
        Circle(kCentreX, kCentreY, 70 + 20 * i);
    }
    // Numbers alternate above and below the axis; side -1 is the planets', +1 the fleets'.
    const auto leader = [&](int i, int32_t side) {
        const int32_t x = kCentreX + side * (70 + 20 * i);
        const int32_t y = i % 2 == 0 ? 260 : 300;
        canvas.pen = {kText, 1};
        canvas.MoveTo(x, kCentreY);
        canvas.LineTo(x + side * 10, y);
        canvas.LineTo(x + side * 15, y);
        Write(x + side * 25, y - 5, std::to_string(i + 1));
        return x;
    };
    for (int i = 0; i < l.Planets.Count(); ++i) {
        const int32_t x = leader(i, -1);
        Write(40, 420 + 12 * i, std::to_string(i + 1) + " - " + l.Planets.Key(i));
        Centre("planet_" + std::to_string(l.Planet(i).Image), x, kCentreY, 15, 15);
    }
    for (int i = 0; i < l.FleetNames.Count(); ++i) {
        const int32_t x = leader(i, 1);
        Write(520, 420 + 12 * i, std::to_string(i + 1) + " - " + l.FleetNames[i]);
        Guard([&] { Centre(FleetByName(l.FleetNames[i]).Race + "_small", x, kCentreY, 15, 15); });
    }
    DrawButtons({"close_menu"});
}

} // namespace zt
