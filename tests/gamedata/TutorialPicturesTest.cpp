// The tutorial's pictures against its data: every class of the base data has a schematic, every race
// that can be hailed and every character a portrait that neither key colour cuts holes in, and every
// event and miscellaneous database picture fits the place the game shows it.
#include "GameFiles.h"

#include "common/IniFile.h"
#include "common/Paths.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>

namespace zt::gamedata {
namespace {

const std::string kFolder = "graphics\\campaigns\\tutorial\\";

std::string Lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

std::optional<Bitmap> TutorialPicture(const std::string& name) {
    const auto path = Find(kFolder + name + ".img");
    if (!path) {
        ADD_FAILURE() << "missing picture " << kFolder << name << ".img";
        return std::nullopt;
    }
    std::string error;
    auto bmp = ReadBitmap(*path, error);
    if (!bmp) {
        ADD_FAILURE() << name << ": " << error;
    }
    return bmp;
}

void ExpectAtMost(const std::string& name, int width, int height) {
    if (const auto bmp = TutorialPicture(name)) {
        EXPECT_LE(bmp->width, width) << name;
        EXPECT_LE(bmp->height, height) << name;
        EXPECT_GT(bmp->width * bmp->height, 0) << name;
    }
}

// A portrait is keyed black in dialogs and trade and cyan in the database.
void ExpectPortrait(const std::string& name) {
    const auto bmp = TutorialPicture("coms\\" + name);
    if (!bmp) {
        return;
    }
    EXPECT_EQ(bmp->width, 251) << name;
    EXPECT_EQ(bmp->height, 192) << name;
    int black = 0, cyan = 0;
    for (const Pixel& p : bmp->pixels) {
        black += p == Pixel{0, 0, 0} ? 1 : 0;
        cyan += p == Pixel{0, 255, 255} ? 1 : 0;
    }
    EXPECT_EQ(black, 0) << name << " has pure black pixels";
    EXPECT_EQ(cyan, 0) << name << " has pure cyan pixels";
}

TEST(TutorialPictures, EveryClassOfTheBaseDataHasASchematic) {
    const IniFile ships = Load("data\\ships.kvl");
    for (const std::string& section : ships.ReadSections()) {
        const std::string image = ships.ReadString(section, "BMP_IMAGE", "");
        ASSERT_FALSE(image.empty()) << section;
        ExpectAtMost("schematics\\" + image, 300, 170);
    }
}

TEST(TutorialPictures, EveryHailedRaceAndEveryCharacterHasAPortrait) {
    std::set<std::string> races;
    const auto dialogs = Paths::Resolve(GameDir(), "data\\tutorial\\dialogs");
    ASSERT_TRUE(dialogs && std::filesystem::is_directory(*dialogs));
    for (const auto& entry : std::filesystem::directory_iterator(*dialogs)) {
        if (!entry.is_regular_file() || Lower(entry.path().extension().string()) != ".kvl") {
            continue;
        }
        const std::string stem = entry.path().stem().string();
        for (const std::string prefix : {"fleet_", "planet_"}) {
            if (Lower(stem).rfind(prefix, 0) == 0) {
                races.insert(stem.substr(prefix.size()));
            }
        }
    }
    EXPECT_TRUE(races.count("SES")) << "the player's own race is hailed too";
    for (const std::string& race : races) {
        SCOPED_TRACE("dialogs of race " + race);
        ExpectPortrait(race + "0");
    }
    const IniFile chars = Load("data\\tutorial\\chars.kvl");
    for (const std::string& name : chars.ReadSections()) {
        const std::string image = chars.ReadString(name, "IMAGE", "");
        EXPECT_FALSE(image.empty()) << "chars.kvl [" << name << "] names no IMAGE";
        if (!image.empty()) {
            ExpectPortrait(image);
        }
    }
}

TEST(TutorialPictures, EventAndMiscellaneousPicturesFitTheirPlaces) {
    const IniFile events = Load("data\\tutorial\\events.kvl");
    for (const std::string& event : events.ReadSections()) {
        const std::string image = events.ReadString(event, "IMAGE", "");
        if (!image.empty()) {
            ExpectAtMost(image, 300, 240);
        }
    }
    const IniFile desc = Load("data\\tutorial\\desc.kvl");
    for (const std::string& entry : desc.ReadSections()) {
        const std::string image = desc.ReadString(entry, "IMAGE", "");
        if (entry.rfind("MISC@", 0) == 0 && !image.empty()) {
            ExpectAtMost(image, 200, 200);
        }
    }
}

} // namespace
} // namespace zt::gamedata
