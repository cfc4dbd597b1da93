// The data-set test: the built game folder holds every file its data and lists name, in the sizes and
// key colours the screens rely on, and the data sets agree with each other.
#include "GameFiles.h"

#include "common/ColorNames.h"
#include "common/IniFile.h"
#include "common/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zt::gamedata {
namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

constexpr Pixel Black{0, 0, 0};
constexpr Pixel Red{255, 0, 0};

// A picture the folder must hold; fails the test (with the name) when it is missing or not 24-bit.
std::optional<Bitmap> Picture(const std::string& relative) {
    const auto path = Find(relative);
    if (!path) {
        ADD_FAILURE() << "missing picture " << relative;
        return std::nullopt;
    }
    std::string error;
    auto bmp = ReadBitmap(*path, error);
    if (!bmp) {
        ADD_FAILURE() << relative << ": " << error;
    }
    return bmp;
}

void ExpectSize(const std::string& relative, int width, int height) {
    if (const auto bmp = Picture(relative)) {
        EXPECT_EQ(bmp->width, width) << relative;
        EXPECT_EQ(bmp->height, height) << relative;
    }
}

// Pixels that look red without being the key: a fringe of edges smoothed against the red key.
long NearRed(const Bitmap& bmp) {
    return std::count_if(bmp.pixels.begin(), bmp.pixels.end(),
                         [](Pixel p) { return !(p == Red) && p.r >= 200 && p.g <= 40 && p.b <= 40; });
}

// A cut-out on its key colour: the corners are exactly the key, and on a red key no pixel comes near
// red without being it (antialiased edges would show as a red fringe).
void ExpectKeyed(const std::string& relative, const Bitmap& bmp, Pixel key) {
    for (auto [x, y] :
         {std::pair{0, 0}, {bmp.width - 1, 0}, {0, bmp.height - 1}, {bmp.width - 1, bmp.height - 1}}) {
        EXPECT_EQ(bmp.At(x, y), key) << relative << " corner " << x << "," << y;
    }
    if (key == Red) {
        EXPECT_EQ(NearRed(bmp), 0) << relative << " has pixels close to the red key";
    }
}

void ExpectSound(const std::string& relative) {
    const auto path = Find(relative);
    if (!path) {
        ADD_FAILURE() << "missing sound " << relative;
        return;
    }
    std::string error;
    const auto wave = ReadWave(*path, error);
    ASSERT_TRUE(wave) << relative << ": " << error;
    EXPECT_EQ(wave->bitsPerSample, 16) << relative;
    EXPECT_GT(wave->dataBytes, 0u) << relative;
    EXPECT_TRUE(wave->sampleRate == 22050 || wave->sampleRate == 44100) << relative;
}

// One data set: the base data (empty prefix) or an add-on ("add-ons\" + its prefix word).
struct DataSet {
    std::string prefix;
    IniFile ships;
    IniFile races;
};

std::vector<DataSet> DataSets() {
    std::vector<std::string> prefixes{""};
    const IniFile addOns = Load("data\\add-ons\\add-ons.kvl");
    for (const std::string& section : addOns.ReadSections()) {
        prefixes.push_back("add-ons\\" + addOns.ReadString(section, "PREFIX", ""));
    }
    std::vector<DataSet> sets;
    for (const std::string& prefix : prefixes) {
        sets.push_back(
            {prefix, Load("data\\" + prefix + "ships.kvl"), Load("data\\" + prefix + "races.kvl")});
    }
    return sets;
}

std::vector<std::string> OfferedShips(const DataSet& set) {
    std::vector<std::string> offered;
    for (const std::string& ship : set.ships.ReadSections()) {
        if (set.ships.ReadBool(ship, "DF_INCLUDE", true)) {
            offered.push_back(ship);
        }
    }
    return offered;
}

TEST(GameData, RacesShipsAndPlanetsTheScreensSelect) {
    const std::vector<std::string> planets = Load("data\\planets.kvl").ReadSections();
    ASSERT_FALSE(planets.empty());
    EXPECT_EQ(planets.back(), "NOPLANET");
    EXPECT_GE(planets.size(), 5u) << "at least four planets besides NOPLANET";
    const IniFile races = Load("data\\races.kvl");
    EXPECT_TRUE(races.SectionExists("TFG")) << "the dogfight set-up selects TFG";
    EXPECT_TRUE(races.SectionExists("SES")) << "the campaign's player race";
    size_t raceCount = 0, shipCount = 0;
    for (const DataSet& set : DataSets()) {
        raceCount += set.races.ReadSections().size();
        shipCount += OfferedShips(set).size();
    }
    EXPECT_GE(raceCount, 4u);
    EXPECT_GE(shipCount, 4u);
}

// The dogfight set-up keeps planets, ships and races of every data set in one list keyed by section name
// without regard to case, and finds the first entry of a key: a name used twice would make the screen
// select or show the wrong entry.
TEST(GameData, CarouselKeysAreDistinctOverAllDataSets) {
    std::map<std::string, std::string> seen; // lower-case key -> where it was first found
    const auto add = [&](const std::string& key, const std::string& where) {
        const auto [at, inserted] = seen.emplace(Lower(key), where);
        EXPECT_TRUE(inserted) << key << " in " << where << " is also a key in " << at->second;
    };
    for (const std::string& planet : Load("data\\planets.kvl").ReadSections()) {
        add(planet, "the planets list");
    }
    for (const DataSet& set : DataSets()) {
        for (const std::string& ship : OfferedShips(set)) {
            add(ship, "data\\" + set.prefix + "ships.kvl");
        }
        for (const std::string& race : set.races.ReadSections()) {
            add(race, "data\\" + set.prefix + "races.kvl");
        }
    }
}

TEST(GameData, AddOnsHaveNameAndPrefix) {
    const IniFile addOns = Load("data\\add-ons\\add-ons.kvl");
    EXPECT_FALSE(addOns.ReadSections().empty()) << "the add-on path is exercised by one add-on";
    for (const std::string& section : addOns.ReadSections()) {
        EXPECT_FALSE(addOns.ReadString(section, "NAME", "").empty()) << section << ": the selector shows it";
        const std::string prefix = addOns.ReadString(section, "PREFIX", "");
        EXPECT_FALSE(prefix.empty()) << section << ": an empty prefix names the base data's files";
        EXPECT_EQ(prefix.find_first_of("\\/."), std::string::npos) << section << " PREFIX=" << prefix;
    }
}

TEST(GameData, OfferedShipsAndRacesBelongTogether) {
    const std::vector<DataSet> sets = DataSets();
    std::set<std::string> allRaces, racesWithShips;
    for (const DataSet& set : sets) {
        for (const std::string& race : set.races.ReadSections()) {
            allRaces.insert(race);
        }
    }
    for (const DataSet& set : sets) {
        for (const std::string& ship : OfferedShips(set)) {
            const std::string race = set.ships.ReadString(ship, "RACE", "");
            EXPECT_TRUE(allRaces.count(race)) << ship << " of data set '" << set.prefix << "' names race '"
                                              << race << "', which no races file has";
            racesWithShips.insert(race);
        }
    }
    for (const std::string& race : allRaces) {
        EXPECT_TRUE(racesWithShips.count(race)) << "race " << race << " has no offered ship";
    }
}

TEST(GameData, ShipClassesGiveEveryKeyWithSensibleValues) {
    const char* booleans[] = {"STARBASE", "CYBERNETIC",  "ORGANIC",  "RESILIANT",
                              "GRAV",     "DAMAGE_FLEE", "ROTATING", "DF_INCLUDE"};
    const char* positive[] = {"TURN_RATE", "THRUSTERS", "STRUCTURE", "CREW",
                              "ENERGY",    "ENERGY_R",  "MAX_SPEED"};
    for (const DataSet& set : DataSets()) {
        const IniFile& ships = set.ships;
        for (const std::string& ship : ships.ReadSections()) {
            for (const char* key : {"DISP_NAME", "BMP_IMAGE", "RACE", "WEAPON1", "WEAPON2"}) {
                EXPECT_FALSE(ships.ReadString(ship, key, "").empty()) << ship << " " << key;
            }
            for (const char* key : booleans) {
                const std::string value = ships.ReadString(ship, key, "");
                EXPECT_TRUE(value == "0" || value == "1") << ship << " " << key << "=" << value;
            }
            for (const char* key : positive) {
                int32_t value = 0;
                EXPECT_TRUE(ParseIniInteger(ships.ReadString(ship, key, ""), value) && value > 0)
                    << ship << " " << key << " must be a whole number above 0";
            }
            // Thrust stays far below a ThrustPower of 35 (3500 here), where the computer pilot's planet
            // look-ahead, Round(175 / (ThrustPower x 10)) frames, is gone.
            EXPECT_LT(ships.ReadInteger(ship, "THRUSTERS", 0), 340) << ship;
            // The status panels draw structure and energy bars one pixel per point from x 100 rightward
            // and from x 700 leftward, and crew icons 7 pixels apart from x 100 and x 693: the two
            // panels' bars and icons must not run into each other.
            EXPECT_LE(ships.ReadInteger(ship, "STRUCTURE", 0), 300) << ship;
            EXPECT_LE(ships.ReadInteger(ship, "ENERGY", 0), 300) << ship;
            EXPECT_LE(ships.ReadInteger(ship, "CREW", 0), 42) << ship;
            // A heading unit is 1.411 degrees: beyond 32 a ship turns half round in four frames.
            EXPECT_LE(ships.ReadInteger(ship, "TURN_RATE", 0), 32) << ship;
            EXPECT_TRUE(set.races.SectionExists(ships.ReadString(ship, "RACE", "")) ||
                        !ships.ReadBool(ship, "DF_INCLUDE", true))
                << ship << " names a race of another data set";
        }
    }
}

TEST(GameData, ShipPicturesPointUpAtThreeTimesTheirSize) {
    for (const DataSet& set : DataSets()) {
        for (const std::string& ship : set.ships.ReadSections()) {
            const std::string base = "ships\\" + set.ships.ReadString(ship, "BMP_IMAGE", "");
            const auto bmp = Picture(base + ".img");
            if (!bmp) {
                continue;
            }
            EXPECT_EQ(bmp->width % 3, 0) << base;
            EXPECT_EQ(bmp->height % 3, 0) << base;
            EXPECT_GE(bmp->height, bmp->width * 2 / 3) << base << " should be drawn nose up";
            ExpectKeyed(base, *bmp, Black);
            if (Find(base + "_fr.img")) {
                ExpectSize(base + "_fr.img", bmp->width, bmp->height);
            }
        }
    }
}

TEST(GameData, RacePicturesFitTheirBoxes) {
    for (const DataSet& set : DataSets()) {
        for (const std::string& race : set.races.ReadSections()) {
            const IniFile& races = set.races;
            for (const char* key : {"DISPLAY_NAME", "FULL_BMP", "PROF", "SHORT_NAME", "R_HOMEWROLD",
                                    "S_HOMEWROLD", "SPECIES", "CLASS", "GOVERNMENT"}) {
                EXPECT_FALSE(races.ReadString(race, key, "").empty()) << race << " " << key;
            }
            EXPECT_NO_THROW(StringToColor(races.ReadString(race, "COLOR", "clGray"))) << race;
            const std::string logo = "graphics\\" + races.ReadString(race, "FULL_BMP", "");
            // The battle's intro and results screens frame the logo at 200 x 200; the status panels and
            // the carousel show the small one at 50 x 46 between the panel's edge and its ship name.
            ExpectSize(logo + ".img", 200, 200);
            ExpectSize(logo + "_small.img", 50, 46);
            if (const auto bmp = Picture(logo + ".img")) {
                ExpectKeyed(logo, *bmp, Black);
            }
            ExpectSize("graphics\\" + races.ReadString(race, "PROF", "na") + ".img", 88, 88);
        }
    }
    ExpectSize("graphics\\na.img", 88, 88);
}

TEST(GameData, PlanetsHaveCarouselAndBattlePictures) {
    const IniFile planets = Load("data\\planets.kvl");
    for (const std::string& planet : planets.ReadSections()) {
        const std::string picture = planets.ReadString(planet, "PLANET_BMP", "");
        EXPECT_EQ(Lower(picture), Lower(planet)) << "the battle loads a planet's picture by its section name";
        int32_t gravity = -1;
        EXPECT_TRUE(ParseIniInteger(planets.ReadString(planet, "GRAVITY", ""), gravity) && gravity >= 0)
            << planet;
        if (const auto bmp = Picture("graphics\\" + picture + ".img")) {
            ExpectKeyed(picture, *bmp, Black);
        }
    }
    // The campaign cuts the planet sheet into 5 x 5 frames of 40 x 40.
    ExpectSize("graphics\\planets.img", 200, 200);
}

TEST(GameData, AnimationSheetsAreGridsOfTheirFrames) {
    const IniFile list = Load("graphics\\animations\\animations.kvl");
    for (const std::string& name : list.ReadSections()) {
        const int32_t columns = list.ReadInteger(name, "X_COUNT", 0),
                      rows = list.ReadInteger(name, "Y_COUNT", 0);
        const int32_t w = list.ReadInteger(name, "X", 0), h = list.ReadInteger(name, "Y", 0);
        EXPECT_TRUE(columns > 0 && rows > 0 && w > 0 && h > 0) << name;
        ExpectSize("graphics\\animations\\" + name + ".img", columns * w, rows * h);
    }
    ASSERT_TRUE(list.SectionExists("explosion6")) << "the ship explosion";
    EXPECT_GE(list.ReadInteger("explosion6", "X_COUNT", 0) * list.ReadInteger("explosion6", "Y_COUNT", 0),
              12);
}

TEST(GameData, ProjectilePicturesHaveTheirKeyColours) {
    const IniFile list = Load("graphics\\projectiles\\projs.kvl");
    const std::vector<std::string> keys = list.ReadSection("PROJECTILES");
    EXPECT_FALSE(keys.empty());
    for (const std::string& key : keys) {
        int32_t colour = 0;
        ASSERT_NO_THROW(colour = StringToColor(list.ReadString("PROJECTILES", key, "clBlack"))) << key;
        const Pixel keyPixel{static_cast<uint8_t>(colour & 255), static_cast<uint8_t>((colour >> 8) & 255),
                             static_cast<uint8_t>((colour >> 16) & 255)};
        if (const auto bmp = Picture("graphics\\projectiles\\" + key + ".img")) {
            ExpectKeyed(key, *bmp, keyPixel);
        }
    }
    // The battle lays these over a shielded or flashing ship.
    for (const char* shield : {"color_shield", "green_shield"}) {
        EXPECT_TRUE(list.ValueExists("PROJECTILES", shield)) << shield;
    }
}

TEST(GameData, BattleBackgroundsFillTheScreen) {
    ExpectSize("graphics\\bbattle.img", 800, 600);
    ExpectSize("graphics\\abattle.img", 800, 600);
    // The results screen puts the small logos (50 x 46) at (101, 33) and (649, 33); their cut-out
    // corners show the background, which is a dark recess there, not the panel's lit edge.
    if (const auto bmp = Picture("graphics\\abattle.img"); bmp && bmp->width == 800 && bmp->height == 600) {
        for (int left : {101, 649}) {
            int lit = 0;
            for (int y = 33; y < 33 + 46; ++y) {
                for (int x = left; x < left + 50; ++x) {
                    const Pixel p = bmp->At(x, y);
                    lit += std::max({p.r, p.g, p.b}) > 24;
                }
            }
            EXPECT_EQ(lit, 0) << "logo box at x " << left;
        }
        // The cards' structure and crew figures are dark blue and dark green: where the first rows of
        // both grids write them, the background is light.
        for (int cardX : {60, 120, 180, 50, 110, 170, 610, 670, 730}) {
            for (int cardY : {150, 210, 270}) {
                int dark = 0;
                for (int y = cardY - 10; y < cardY + 11; ++y) {
                    for (int x = cardX + 25; x < cardX + 40; ++x) {
                        const Pixel p = bmp->At(x, y);
                        dark += (p.r * 299 + p.g * 587 + p.b * 114) / 1000 < 100;
                    }
                }
                EXPECT_EQ(dark, 0) << "card figures at (" << cardX << ", " << cardY << ")";
            }
        }
    }
}

TEST(GameData, SoundsAndMusicLoad) {
    {
        const IniFile sounds = Load("sounds\\sounds.kvl");
        const std::vector<std::string> keys = sounds.ReadSection("SOUNDS");
        EXPECT_TRUE(sounds.ValueExists("SOUNDS", "click")) << "the shell plays click on every button";
        EXPECT_TRUE(sounds.ValueExists("SOUNDS", "explosion1")) << "the ship explosion's sound";
        for (const std::string& key : keys) {
            ExpectSound("sounds\\" + key + ".wav");
        }
    }
    const IniFile music = Load("sounds\\music\\music.kvl");
    const std::vector<std::string> tracks = music.ReadSection("BATTLE");
    EXPECT_GE(tracks.size(), 2u);
    for (const std::string& track : tracks) {
        ExpectSound("sounds\\music\\" + track + ".wav");
    }
    ExpectSound("sounds\\music\\intro.wav");
    ExpectSound("sounds\\music\\loop.wav");
}

TEST(GameData, IntroHasFourPanelsOfText) {
    const IniFile intro = Load("data\\intro.kvl");
    for (int panel = 1; panel <= 4; ++panel) {
        const std::string section = "INTRO" + std::to_string(panel);
        const int32_t lines = intro.ReadInteger(section, "LINES", 0);
        EXPECT_GT(lines, 0) << section;
        // The panel's text stands beside its picture from x 340 to the screen's edge, 15 pixels a line,
        // between the intro's black bars.
        EXPECT_LE(lines, 22) << section;
        for (int i = 1; i <= lines; ++i) {
            const std::string key = "L" + std::to_string(i);
            EXPECT_TRUE(intro.ValueExists(section, key)) << section << " " << key;
            EXPECT_LE(intro.ReadString(section, key, "").size(), 64u) << section << " " << key;
        }
    }
}

struct Box {
    const char* file;
    int width, height;
};

// Pictures the shell screens draw unscaled where their layout expects them, at the size of that place:
// buttons at their button's box, backgrounds over the whole screen.
constexpr Box ShellBoxes[] = {
    {"graphics\\lgamemenu.img", 800, 600},
    {"graphics\\credits.img", 800, 600},
    {"graphics\\lgui.img", 800, 600},
    {"graphics\\lgui_mask.img", 800, 600},
    {"graphics\\options.img", 800, 600},
    {"graphics\\builtin\\dximagelistmain\\start.img", 113, 23},
    {"graphics\\builtin\\dximagelistmain\\men_load.img", 113, 23},
    {"graphics\\builtin\\dximagelistmain\\dog.img", 113, 23},
    {"graphics\\builtin\\dximagelistmain\\credits.img", 113, 23},
    {"graphics\\builtin\\dximagelistmain\\men_options.img", 113, 23},
    {"graphics\\builtin\\dximagelistmain\\exit.img", 113, 23},
    {"graphics\\builtin\\dximagelistmain\\back.img", 59, 23},
    {"graphics\\builtin\\dximagelistmain\\op1.img", 243, 23},
    {"graphics\\builtin\\dximagelistmain\\op2.img", 243, 23},
    {"graphics\\builtin\\dximagelistmain\\op3.img", 243, 23},
    {"graphics\\builtin\\dximagelistmain\\op4.img", 163, 23},
    {"graphics\\builtin\\dximagelistmain\\op5.img", 163, 23},
    {"graphics\\builtin\\dximagelistmain\\op6.img", 163, 23},
    {"graphics\\builtin\\dximagelistmain\\op7.img", 163, 23},
    {"graphics\\builtin\\dximagelistmain\\op8.img", 163, 23},
    {"graphics\\builtin\\dximagelistmain\\op9.img", 243, 23},
    {"graphics\\builtin\\dximagelistmain\\op10.img", 243, 23},
    {"graphics\\builtin\\dximagelistmain\\op11.img", 243, 23},
    {"graphics\\builtin\\dximagelistmain\\opa_l.img", 24, 23},
    {"graphics\\builtin\\dximagelistmain\\opa_r.img", 24, 23},
    {"graphics\\builtin\\dximagelistmain\\cont_but.img", 73, 18},
    {"graphics\\builtin\\dximagelistmain\\canc_but.img", 73, 18},
    {"graphics\\builtin\\dximagelistmain\\scroll_up.img", 236, 12},
    {"graphics\\builtin\\dximagelistmain\\scroll_down.img", 236, 12},
    {"graphics\\builtin\\dximagelistdf\\a_right.img", 12, 54},
    {"graphics\\builtin\\dximagelistdf\\a_left.img", 12, 54},
    {"graphics\\builtin\\dximagelistdf\\a_right_big.img", 12, 104},
    {"graphics\\builtin\\dximagelistdf\\a_left_big.img", 12, 104},
    {"graphics\\builtin\\dximagelistdf\\opa_l.img", 24, 23},
    {"graphics\\builtin\\dximagelistdf\\opa_r.img", 24, 23},
    {"graphics\\builtin\\dximagelistdf\\plus.img", 26, 11},
    {"graphics\\builtin\\dximagelistdf\\minus.img", 26, 11},
    {"graphics\\builtin\\dximagelistdf\\plus1.img", 26, 11},
    {"graphics\\builtin\\dximagelistdf\\minus1.img", 26, 11},
    {"graphics\\builtin\\dximagelistdf\\AI.img", 73, 34},
    {"graphics\\builtin\\dximagelistdf\\noAI.img", 73, 34},
    {"graphics\\builtin\\dximagelistdf\\bback.img", 59, 23},
    {"graphics\\builtin\\dximagelistdf\\bstart.img", 59, 23},
    {"graphics\\builtin\\dximagelistdf\\mod_selector.img", 221, 23},
};

TEST(GameData, ShellPicturesHaveTheirBoxSizes) {
    for (const Box& box : ShellBoxes) {
        ExpectSize(box.file, box.width, box.height);
    }
    // The intro background scrolls up by 400 lines under the 800 x 600 screen.
    ExpectSize("graphics\\lgamemenu_blank.img", 800, 1000);
    // The maker's logo stands at (100, 150) above the intro's lower bar.
    if (const auto bmp = Picture("graphics\\brevadon.img")) {
        EXPECT_LE(100 + bmp->width, 800);
        EXPECT_LE(150 + bmp->height, 500);
    }
    // The selector's frame at (270, 150) holds its list and buttons (up to x 527, y 431); the heading at
    // (290, 170) stands above the scroll button at y 218, within the list's width.
    if (const auto bmp = Picture("graphics\\selector.img")) {
        EXPECT_TRUE(270 + bmp->width >= 527 && 270 + bmp->width <= 800) << bmp->width;
        EXPECT_TRUE(150 + bmp->height >= 431 && 150 + bmp->height <= 600) << bmp->height;
    }
    for (const char* heading : {"tit_new_camp", "tit_load", "tit_save", "tit_new_mod"}) {
        if (const auto bmp = Picture(std::string("graphics\\") + heading + ".img")) {
            EXPECT_LE(bmp->width, 236) << heading;
            EXPECT_LE(170 + bmp->height, 218) << heading;
        }
    }
    // Each intro panel's picture stands at (20, 150), left of the text at x 340, above the lower bar.
    for (int panel = 1; panel <= 4; ++panel) {
        if (const auto bmp = Picture("graphics\\art" + std::to_string(panel) + ".img")) {
            EXPECT_LE(bmp->width, 320) << panel;
            EXPECT_LE(bmp->height, 350) << panel;
        }
    }
}

// The campaign's buttons and map icons, and the battle's status-panel icons, at the boxes they are drawn
// in: crew icons stand 7 pixels apart at y 33, above the ship's name at y 50.
constexpr Box CampaignAndBattleBoxes[] = {
    {"graphics\\builtin\\dximagelistmg\\speed0.img", 24, 11},
    {"graphics\\builtin\\dximagelistmg\\speed1.img", 24, 11},
    {"graphics\\builtin\\dximagelistmg\\speed2.img", 24, 11},
    {"graphics\\builtin\\dximagelistmg\\speed3.img", 24, 11},
    {"graphics\\builtin\\dximagelistmg\\but_small.img", 101, 11},
    {"graphics\\builtin\\dximagelistmg\\but_close.img", 41, 8},
    {"graphics\\builtin\\dximagelistmg\\scroll_up.img", 236, 12},
    {"graphics\\builtin\\dximagelistmg\\scroll_down.img", 236, 12},
    {"graphics\\builtin\\dximagelistmg\\scroll_left.img", 15, 11},
    {"graphics\\builtin\\dximagelistmg\\scroll_right.img", 15, 11},
    {"graphics\\builtin\\dximagelistmg\\but_small_res.img", 39, 11},
    {"graphics\\builtin\\dximagelistmg\\respond.img", 546, 11},
    {"graphics\\builtin\\dximagelistmg\\plus.img", 26, 11},
    {"graphics\\builtin\\dximagelistmg\\minus.img", 26, 11},
    {"graphics\\builtin\\dximagelistmg\\launch.img", 73, 73},
    {"graphics\\builtin\\dximagelistmg\\sb_icon.img", 9, 9},
    {"graphics\\builtin\\dximagelistmg\\der_icon.img", 9, 9},
    {"graphics\\builtin\\dximagelistmg\\bhole_icon.img", 9, 9},
    {"graphics\\builtin\\dximagelistmg\\whole_icon.img", 9, 9},
    {"graphics\\builtin\\dximagelistmg\\phenom_icon.img", 9, 9},
    {"graphics\\builtin\\dximagelistm\\cybernetic.img", 15, 15},
    {"graphics\\builtin\\dximagelistm\\organic.img", 15, 15},
    {"graphics\\builtin\\dximagelistm\\resiliant.img", 15, 15},
};

TEST(GameData, CampaignAndBattleIconsHaveTheirBoxSizes) {
    for (const Box& box : CampaignAndBattleBoxes) {
        ExpectSize(box.file, box.width, box.height);
    }
    for (const char* crew : {"man_alive", "man_alive_not", "man_marine"}) {
        if (const auto bmp = Picture(std::string("graphics\\builtin\\dximagelistm\\") + crew + ".img")) {
            EXPECT_LE(bmp->width, 7) << crew;
            EXPECT_LE(bmp->height, 50 - 33) << crew;
        }
    }
}

// The campaign screen's window pictures at their sizes: the map exactly (the scroll limits rely on it),
// the side panel to the screen's right edge, each window holding the texts, lists and buttons drawn on it.
constexpr Box CampaignWindowBoxes[] = {
    {"graphics\\map.img", 1754, 1200},    {"graphics\\sidemenu1.img", 154, 600},
    {"graphics\\pmenu.img", 626, 290},    {"graphics\\plmenu.img", 626, 570},
    {"graphics\\logs.img", 600, 290},     {"graphics\\pbmenu.img", 600, 290},
    {"graphics\\flmenu.img", 600, 460},   {"graphics\\commenu.img", 600, 380},
    {"graphics\\dse_menu.img", 240, 190}, {"graphics\\combatmenu.img", 600, 520},
    {"graphics\\logeng.img", 420, 390},   {"graphics\\dbmenu.img", 600, 460},
    {"graphics\\findastar.img", 300, 95}, {"graphics\\tradescreen.img", 610, 530},
};

TEST(GameData, CampaignWindowPicturesHaveTheirSizes) {
    for (const Box& box : CampaignWindowBoxes) {
        ExpectSize(box.file, box.width, box.height);
    }
}

// The key colour the generator made each picture for, from its manifest: path (lower case, "/") -> key.
std::map<std::string, std::string> ManifestKeys() {
    std::map<std::string, std::string> keys;
    std::ifstream manifest(ZT_ARTGEN_MANIFEST);
    for (std::string line; std::getline(manifest, line);) {
        std::istringstream fields(line);
        std::string kind, path, key;
        int width = 0, height = 0;
        if (fields >> kind >> path >> width >> height >> key && kind == "picture") {
            keys[Lower(path)] = key;
        }
    }
    return keys;
}

std::string ManifestPath(std::string relative) {
    std::replace(relative.begin(), relative.end(), '\\', '/');
    return Lower(relative);
}

struct Keyed {
    std::string file;
    Pixel key;
};

// Every picture the main form carries, in its list's folder, with the key colour the game draws it with;
// and the pictures the shell screens load by fixed names.
std::vector<Keyed> PicturesWithFixedKeys() {
    const struct {
        const char* list;
        Pixel key;
        std::vector<const char*> names;
    } carried[] = {
        {"dximagelistmg", Black, {"red_star",    "white_star", "blue_star",  "yellow_star", "green_star",
                                  "orange_star", "yellow_big", "orange_big", "red_big",     "white_big",
                                  "blue_big",    "green_big",  "but_close",  "respond",     "but_small_res",
                                  "sb_icon",     "der_icon",   "bhole_icon", "whole_icon",  "phenom_icon",
                                  "debree",      "bhole",      "whole",      "phenom"}},
        {"dximagelistmg",
         Red,
         {"speed0", "speed1", "speed2", "speed3", "but_small", "scroll_up", "scroll_down", "scroll_left",
          "scroll_right", "plus", "minus", "launch", "map_p1", "map_p2", "map_p3", "map_p4"}},
        {"dximagelistdf",
         Red,
         {"a_right", "a_left", "a_right_big", "a_left_big", "bback", "bstart", "plus", "minus", "plus1",
          "minus1", "AI", "noAI", "opa_l", "opa_r", "mod_selector"}},
        {"dximagelistmain", Red, {"start", "men_load", "dog",      "credits",  "men_options", "exit",
                                  "back",  "op1",      "op2",      "op3",      "op4",         "op5",
                                  "op6",   "op7",      "op8",      "op9",      "op10",        "op11",
                                  "opa_l", "opa_r",    "cont_but", "canc_but", "scroll_up",   "scroll_down"}},
        {"dximagelistmain", Black, {"cursor"}},
        {"dximagelistm",
         Black,
         {"star1", "star2", "star3", "star4", "asteroid1", "asteroid2", "asteroid3", "asteroid4", "asteroid5",
          "man_alive", "man_alive_not", "man_marine", "cybernetic", "organic", "resiliant"}},
    };
    std::vector<Keyed> pictures;
    for (const auto& group : carried) {
        for (const char* name : group.names) {
            pictures.push_back(
                {std::string("graphics\\builtin\\") + group.list + "\\" + name + ".img", group.key});
        }
    }
    for (const char* name : {"brevadon", "lgamemenu_blank", "lgamemenu", "credits", "tit_new_camp",
                             "tit_load", "tit_save", "tit_new_mod", "bbattle", "abattle", "planets"}) {
        pictures.push_back({std::string("graphics\\") + name + ".img", Black});
    }
    for (const char* name : {"art1", "art2", "art3", "art4", "options", "selector", "lgui", "lgui_mask"}) {
        pictures.push_back({std::string("graphics\\") + name + ".img", Red});
    }
    for (const Box& window : CampaignWindowBoxes) {
        pictures.push_back({window.file, Red});
    }
    return pictures;
}

// The game draws these with fixed key colours: each must be a picture made for that key (its smoothed
// edges thresholded against it), and a red-keyed one keeps no reddish fringe.
TEST(GameData, CarriedAndScreenPicturesHaveTheGamesKeyColours) {
    const std::map<std::string, std::string> made = ManifestKeys();
    for (const Keyed& picture : PicturesWithFixedKeys()) {
        const auto bmp = Picture(picture.file);
        if (!bmp) {
            continue;
        }
        const auto entry = made.find(ManifestPath(picture.file));
        const std::string key = picture.key == Red ? "red" : "black";
        EXPECT_TRUE(entry != made.end() && entry->second == key)
            << picture.file << " is drawn keyed " << key << " but was made for "
            << (entry == made.end() ? "no key" : entry->second);
        if (picture.key == Red) {
            EXPECT_EQ(NearRed(*bmp), 0) << picture.file << " has pixels close to the red key";
        }
    }
    ExpectSound("sounds\\snapshot.wav");
}

TEST(GameData, CampaignsListStartsWithTheTutorial) {
    const IniFile campaigns = Load("data\\campaigns.kvl");
    const std::vector<std::string> sections = campaigns.ReadSections();
    ASSERT_FALSE(sections.empty());
    EXPECT_EQ(campaigns.ReadString(sections.front(), "FOLDER", ""), "tutorial\\");
    for (const std::string& section : sections) {
        EXPECT_FALSE(campaigns.ReadString(section, "TITLE", "").empty()) << section;
        const std::string folder = campaigns.ReadString(section, "FOLDER", "");
        EXPECT_TRUE(!folder.empty() && folder.back() == '\\') << section << " FOLDER=" << folder;
    }
}

TEST(GameData, SavesIndexAgreesWithItsFolders) {
    const IniFile index = Load("saves\\saves.kvl");
    const std::vector<std::string> sections = index.ReadSections();
    ASSERT_FALSE(sections.empty());
    std::set<std::string> listed;
    for (size_t i = 0; i < sections.size(); ++i) {
        const std::string slot = "SAVE" + std::to_string(i + 1);
        EXPECT_EQ(sections[i], slot) << "slots are listed in order from 1";
        EXPECT_FALSE(index.ValueExists(sections[i], "NAME")) << slot << " holds a saved game";
        listed.insert(Lower(slot));
        const auto dir = Paths::Resolve(GameDir(), "saves\\" + Lower(slot));
        EXPECT_TRUE(dir && std::filesystem::is_directory(*dir)) << "no folder for " << slot;
    }
    for (const auto& entry : std::filesystem::directory_iterator(GameDir() / "saves")) {
        if (entry.is_directory()) {
            EXPECT_TRUE(listed.count(Lower(entry.path().filename().string())))
                << entry.path().filename() << " is not in the index";
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory(GameDir() / "screenshots"));
}

// The game finds every name without regard to case: two entries of one folder that differ only in case
// would leave it to chance which one it loads.
TEST(GameData, NoTwoFilesDifferOnlyInCase) {
    std::map<std::string, std::string> seen;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GameDir())) {
        const std::string path = std::filesystem::relative(entry.path(), GameDir()).generic_string();
        const auto [at, inserted] = seen.emplace(Lower(path), path);
        EXPECT_TRUE(inserted) << path << " and " << at->second;
    }
}

// Every file the generator's manifest names is in the folder as described; a red-keyed picture keeps no
// reddish fringe where its cut-out's edges were smoothed.
TEST(GameData, GeneratedFilesMatchTheManifest) {
    std::ifstream manifest(ZT_ARTGEN_MANIFEST);
    ASSERT_TRUE(manifest) << "no manifest at " << ZT_ARTGEN_MANIFEST;
    int pictures = 0, sounds = 0;
    for (std::string line; std::getline(manifest, line);) {
        std::istringstream fields(line);
        std::string kind, path, key;
        int width = 0, height = 0;
        fields >> kind >> path;
        if (kind == "picture") {
            fields >> width >> height >> key;
            ++pictures;
            if (const auto bmp = Picture(path)) {
                EXPECT_EQ(bmp->width, width) << path;
                EXPECT_EQ(bmp->height, height) << path;
                if (key == "red") {
                    EXPECT_EQ(NearRed(*bmp), 0) << path << " has pixels close to the red key";
                }
            }
        } else if (kind == "sound") {
            ++sounds;
            ExpectSound(path);
        }
    }
    EXPECT_GT(pictures, 0);
    EXPECT_GT(sounds, 0);
}

} // namespace
} // namespace zt::gamedata
