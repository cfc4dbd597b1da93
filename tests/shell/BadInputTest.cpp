// Bad input on every shell screen: the built game folder damaged one way per case (a missing or broken
// picture, sound or list file, absurd numbers, names reaching outside the folder, a directory where a
// file belongs), then the game started and driven through the intro, menu, credits, options, the
// selector lists and the dogfight set-up into a battle, and closed. Nothing may crash or hang, every
// error must be one of the game's clear texts, and no file the game does not write may change or go.

#include "common/IniFile.h"
#include "common/VirtualKeys.h"
#include "tests/support/ShellFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace zt::test {
namespace {

namespace fs = std::filesystem;

// Pictures and sounds of the copy are links into the build: damage replaces the link, never its target.
void Put(const ShellFixture& f, std::string_view relative, std::string_view bytes) {
    std::error_code ec;
    fs::remove(f.Path(relative), ec);
    f.WriteText(relative, bytes);
}

void Remove(const ShellFixture& f, std::string_view relative) {
    std::error_code ec;
    fs::remove(f.Path(relative), ec);
}

// A named pipe: opening it for reading waits for a writer that never comes.
void PipeFor(const ShellFixture& f, std::string_view relative) {
    Remove(f, relative);
    ASSERT_EQ(::mkfifo(f.Path(relative).c_str(), 0644), 0);
}

void DirectoryFor(const ShellFixture& f, std::string_view relative) {
    Remove(f, relative);
    fs::create_directories(f.Path(relative) / "inside");
}

std::string Junk(size_t size) {
    std::string bytes;
    uint32_t x = 12345;
    for (size_t i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        bytes.push_back(static_cast<char>(x >> 16));
    }
    return bytes;
}

void PutLE(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

struct BitmapHeader {
    int32_t width = 16, height = 16;
    uint16_t bits = 24;
    uint32_t compression = 0;
    uint32_t colorsUsed = 0;
    uint32_t pixelOffset = 54;
    uint16_t planes = 1;
};

// A bitmap header as given, followed by a few bytes of pixels (or palette) only.
std::string HeaderBitmap(const BitmapHeader& h, std::string_view rest = std::string(12, '\x40')) {
    std::string bmp = "BM";
    PutLE(bmp, 54 + static_cast<uint32_t>(rest.size()), 4);
    PutLE(bmp, 0, 4);
    PutLE(bmp, h.pixelOffset, 4);
    PutLE(bmp, 40, 4);
    PutLE(bmp, static_cast<uint32_t>(h.width), 4);
    PutLE(bmp, static_cast<uint32_t>(h.height), 4);
    PutLE(bmp, h.planes, 2);
    PutLE(bmp, h.bits, 2);
    PutLE(bmp, h.compression, 4);
    PutLE(bmp, static_cast<uint32_t>(rest.size()), 4);
    PutLE(bmp, 0, 4);
    PutLE(bmp, 0, 4);
    PutLE(bmp, h.colorsUsed, 4);
    PutLE(bmp, 0, 4);
    bmp += rest;
    return bmp;
}

std::string ClaimingBitmap(int32_t width, int32_t height) {
    return HeaderBitmap({.width = width, .height = height});
}

// A wave of the given format tag, channels, block size and bits, with a few bytes of data.
std::string FormatWave(uint16_t tag, uint16_t channels, uint16_t blockAlign, uint16_t bits,
                       uint32_t fmtSize = 16) {
    std::string wave = "RIFF";
    PutLE(wave, 4 + 8 + fmtSize + 8 + 64, 4);
    wave += "WAVEfmt ";
    PutLE(wave, fmtSize, 4);
    PutLE(wave, tag, 2);
    PutLE(wave, channels, 2);
    PutLE(wave, 22050, 4);
    PutLE(wave, 22050u * blockAlign, 4);
    PutLE(wave, blockAlign, 2);
    PutLE(wave, bits, 2);
    for (uint32_t i = 16; i < fmtSize && i < 64; ++i) {
        wave.push_back(static_cast<char>(0xFF));
    }
    wave += "data";
    PutLE(wave, 64, 4);
    wave += Junk(64);
    return wave;
}

// A wave whose header promises far more data than it holds.
std::string LyingWave() {
    std::string wave = "RIFF";
    PutLE(wave, 0xFFFFFFF0u, 4);
    wave += "WAVEfmt ";
    PutLE(wave, 16, 4);
    PutLE(wave, 1, 2);
    PutLE(wave, 0, 2); // no channels
    PutLE(wave, 0, 4); // rate 0
    PutLE(wave, 0, 4);
    PutLE(wave, 0, 2);
    PutLE(wave, 16, 2);
    wave += "data";
    PutLE(wave, 0x7FFFFFF0u, 4);
    wave.append(8, '\0');
    return wave;
}

// What the player may be shown: the platform's own texts (begins with, ends with).
bool ClearText(const std::string& text) {
    static const std::vector<std::pair<std::string_view, std::string_view>> texts = {
        {"Image '", "' not found"},
        {"Wave '", "' not found"},
        {"Cannot open file ", ""},
        {"Cannot create file ", ""},
        {"Unable to write to ", ""},
        {"Bitmap image is not valid", ""},
        {"Wave is invalid", ""},
        {"'", "' is not a valid integer value"},
        {"Sprite sheet '", "' is too small for its frames"},
        // A campaign that cannot be created: its folder, or the file, section and key at fault.
        {"Campaign folder ", " not found"},
        {"data\\", ""},
        {"saves\\", ""},
        // The battle's: a ship it cannot build, a weapon slot it fills with the empty weapon.
        {"Ship class '", ""},
        {"Ship '", ""},
        {"Weapon '", ""},
    };
    for (const auto& [begin, end] : texts) {
        if (text.size() >= begin.size() + end.size() && text.starts_with(begin) && text.ends_with(end) &&
            (!end.empty() || text.size() > begin.size() || begin.back() != ' ')) {
            return true;
        }
    }
    return false;
}

// What the game writes; everything else in the folder must come out as it went in.
bool WrittenByGame(const std::string& relative) {
    return relative == "config.ini" || relative == "battle.kvl" || relative == "outcome.kvl" ||
           relative.rfind("screenshots", 0) == 0;
}

uint64_t Fnv(std::string_view bytes) {
    uint64_t h = 1469598103934665603ULL;
    for (char c : bytes) {
        h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ULL;
    }
    return h;
}

// Every entry below the folder with a checksum of its contents (directories marked as such).
std::map<std::string, uint64_t> Snapshot(const fs::path& dir) {
    std::map<std::string, uint64_t> out;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const std::string relative = fs::relative(entry.path(), dir).generic_string();
        if (WrittenByGame(relative)) {
            continue;
        }
        if (!entry.is_regular_file()) {
            out[relative] = entry.is_directory() ? 0 : 2; // a pipe is never read
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        out[relative] = Fnv(bytes) | 1;
    }
    return out;
}

constexpr std::string_view Config = "[MISC]\nGAME_SPEED=30\nSFX_VOLUME=-400\nMUSIC_VOLUME=-800\nGAMMA=0\n"
                                    "DRAW_POINTERS=1\n[PLAYER1]\nCON_TYPE=0\nTURN_LEFT=65\nTURN_RIGHT=68\n"
                                    "[PLAYER2]\nCON_TYPE=1\nTHRUST=38\nLOCK=96\n";

struct Case {
    std::string name;
    std::function<void(ShellFixture&)> damage;
    std::string error; // a text that must be among the errors reported ("" for none in particular)
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

Case Missing(std::string name, std::string file, std::string error) {
    return {std::move(name), [file](ShellFixture& f) { Remove(f, file); }, std::move(error)};
}

Case Replaced(std::string name, std::string file, std::string bytes, std::string error) {
    return {std::move(name), [file, bytes](ShellFixture& f) { Put(f, file, bytes); }, std::move(error)};
}

// The list files, each missing, empty, as junk and as a directory.
void AddListFileCases(std::vector<Case>& cases) {
    const std::vector<std::pair<std::string, std::string>> lists = {
        {"Animations", "graphics/animations/animations.kvl"},
        {"Projectiles", "graphics/projectiles/projs.kvl"},
        {"Sounds", "sounds/sounds.kvl"},
        {"Music", "sounds/music/music.kvl"},
        {"Intro", "data/intro.kvl"},
        {"Planets", "data/planets.kvl"},
        {"Ships", "data/ships.kvl"},
        {"Races", "data/races.kvl"},
        {"Campaigns", "data/campaigns.kvl"},
        {"AddOns", "data/add-ons/add-ons.kvl"},
        {"AddOnShips", "data/add-ons/ossuan_ships.kvl"},
        {"Saves", "saves/saves.kvl"},
    };
    for (const auto& [name, file] : lists) {
        cases.push_back(Missing(name + "ListMissing", file, ""));
        cases.push_back(Replaced(name + "ListEmpty", file, "", ""));
        cases.push_back(Replaced(name + "ListJunk", file, Junk(70000), ""));
        cases.push_back({name + "ListIsADirectory", [file](ShellFixture& f) { DirectoryFor(f, file); }, ""});
    }
}

std::vector<Case> Cases() {
    std::vector<Case> cases = {
        {"Undamaged", [](ShellFixture&) {}, ""},
        // Pictures of each kind.
        Missing("MenuBackgroundMissing", "graphics/lgamemenu.img", "Cannot open file"),
        Missing("DogfightBackgroundMissing", "graphics/lgui.img", "Cannot open file"),
        Missing("OptionsBackgroundMissing", "graphics/options.img", "Cannot open file"),
        Missing("SelectorFrameMissing", "graphics/selector.img", "Cannot open file"),
        Missing("SelectorHeadingMissing", "graphics/tit_load.img", "Cannot open file"),
        Missing("MenuButtonMissing", "graphics/builtin/dximagelistmain/start.img", "Cannot open file"),
        Missing("CursorMissing", "graphics/builtin/dximagelistmain/cursor.img", "Image 'cursor' not found"),
        Missing("DogfightButtonMissing", "graphics/builtin/dximagelistdf/bstart.img", "Cannot open file"),
        Missing("CarouselPlanetMissing", "graphics/sylvar.img", "Cannot open file"),
        Missing("CarouselRaceMissing", "graphics/logo_tfg_small.img", "Cannot open file"),
        Missing("CarouselShipMissing", "ships/tfg_lancer.img", "Cannot open file"),
        Missing("RacePortraitMissing", "graphics/prof_tfg.img", "Cannot open file"),
        Missing("PlanetSheetMissing", "graphics/planets.img", "Cannot open file"),
        Missing("BattleBackgroundMissing", "graphics/bbattle.img", "Cannot open file"),
        Replaced("ZeroLengthPicture", "graphics/lgamemenu.img", "", "Bitmap image is not valid"),
        Replaced("GarbagePicture", "graphics/lgui.img", Junk(5000), "Bitmap image is not valid"),
        Replaced("GarbageButton", "graphics/builtin/dximagelistdf/plus.img", "BM" + Junk(100),
                 "Bitmap image is not valid"),
        Replaced("HugeBitmapHeader", "graphics/options.img", ClaimingBitmap(1000000, 1000000),
                 "Bitmap image is not valid"),
        Replaced("LargeBitmapHeaderFewPixels", "graphics/lgamemenu.img", ClaimingBitmap(8000, 8000),
                 "Bitmap image is not valid"),
        Replaced("NegativeBitmapHeader", "graphics/credits.img", ClaimingBitmap(-2147483647 - 1, 16),
                 "Bitmap image is not valid"),
        Replaced("HugePlanetSheetHeader", "graphics/planets.img", ClaimingBitmap(40000, 40000),
                 "Bitmap image is not valid"),
        Replaced("RunLengthJunk", "graphics/art1.img", HeaderBitmap({.bits = 8, .compression = 1}, Junk(300)),
                 ""),
        Replaced("RunLength4Junk", "graphics/art2.img",
                 HeaderBitmap({.bits = 4, .compression = 2}, Junk(300)), ""),
        Replaced("PaletteCountHuge", "graphics/art3.img",
                 HeaderBitmap({.bits = 8, .colorsUsed = 0xFFFFFFFFu}), ""),
        Replaced("BitFieldsWithoutMasks", "graphics/art4.img", HeaderBitmap({.bits = 32, .compression = 3}),
                 ""),
        Replaced("ZeroBitsZeroPlanes", "graphics/selector.img", HeaderBitmap({.bits = 0, .planes = 0}), ""),
        Replaced("PixelsPastTheEnd", "graphics/lgui_mask.img", HeaderBitmap({.pixelOffset = 0x7FFFFFF0u}),
                 ""),
        Replaced("TopDownTruncated", "graphics/credits.img", HeaderBitmap({.width = 300, .height = -200}),
                 ""),
        Replaced("JpegInside", "graphics/builtin/dximagelistmain/cursor.img", "BM\xFF\xD8" + Junk(200), ""),
        {"ThinCarouselPictures",
         [](ShellFixture& f) {
             for (const auto& [file, w, h] : std::vector<std::tuple<std::string, int, int>>{
                      {"ships/tfg_lancer.img", 1, 60000},
                      {"graphics/sylvar.img", 60000, 1},
                      {"graphics/logo_tfg_small.img", 1, 1},
                      {"graphics/prof_tfg.img", 1, 1},
                      {"graphics/lgui.img", 1, 1},
                      {"graphics/builtin/dximagelistdf/plus.img", 1, 30000}}) {
                 Remove(f, file);
                 f.WriteBitmap(file, w, h, 0x102030);
             }
         },
         ""},
        {"OversizedPictures",
         [](ShellFixture& f) {
             for (const auto& [file, w, h] : std::vector<std::tuple<std::string, int, int>>{
                      {"graphics/prof_tfg.img", 2500, 1500},
                      {"graphics/lgamemenu.img", 1700, 1900},
                      {"graphics/builtin/dximagelistmain/cursor.img", 900, 700},
                      {"graphics/builtin/dximagelistdf/bstart.img", 1200, 300},
                      {"ships/tfg_lancer.img", 1500, 1500},
                      {"graphics/tit_load.img", 1000, 1000}}) {
                 Remove(f, file);
                 f.WriteBitmap(file, w, h, 0x405060);
             }
         },
         ""},
        {"PictureIsAPipe", [](ShellFixture& f) { PipeFor(f, "graphics/credits.img"); }, "Cannot open file"},
        {"SoundIsAPipe", [](ShellFixture& f) { PipeFor(f, "sounds/click.wav"); }, "Cannot open file"},
        {"ListFileIsAPipe", [](ShellFixture& f) { PipeFor(f, "data/planets.kvl"); }, ""},
        {"ConfigIsAPipe", [](ShellFixture& f) { PipeFor(f, "config.ini"); }, "Unable to write to"},
        {"FilesAreDevices",
         [](ShellFixture& f) {
             for (const char* file : {"data/ships.kvl", "graphics/options.img", "sounds/explosion1.wav"}) {
                 Remove(f, file);
                 fs::create_symlink("/dev/zero", f.Path(file));
             }
         },
         "Cannot open file"},
        Replaced("NamesTooLong", "graphics/projectiles/projs.kvl",
                 "[PROJECTILES]\n" + std::string(5000, 'p') + "=clBlack\n" + std::string(300, 'q') + "\\" +
                     std::string(300, 'r') + "=clRed\n",
                 "Cannot open file"),
        Replaced("AddOnPrefixTooLong", "data/add-ons/add-ons.kvl",
                 "[LONG]\nNAME=Long\nPREFIX=" + std::string(2040, 'x') + "\n", ""),
        {"PictureIsADirectory", [](ShellFixture& f) { DirectoryFor(f, "graphics/lgamemenu_blank.img"); },
         "Cannot open file"},
        // Sounds.
        Missing("MenuMusicMissing", "sounds/music/intro.wav", "Wave 'MenuMusic' not found"),
        Missing("LoopMusicMissing", "sounds/music/loop.wav", ""),
        Missing("ClickMissing", "sounds/click.wav", "Wave 'click' not found"),
        Missing("SnapshotMissing", "sounds/snapshot.wav", ""),
        Replaced("GarbageMenuMusic", "sounds/music/intro.wav", Junk(3000), "Wave is invalid"),
        Replaced("ZeroLengthClick", "sounds/click.wav", "", "Wave is invalid"),
        Replaced("LyingClickHeader", "sounds/click.wav", LyingWave(), ""),
        Replaced("AdpcmZeroBlock", "sounds/click.wav", FormatWave(0x11, 2, 0, 4), ""),
        Replaced("MsAdpcmJunk", "sounds/music/intro.wav", FormatWave(0x02, 1, 256, 4, 50), ""),
        Replaced("ExtensibleJunk", "sounds/music/loop.wav", FormatWave(0xFFFE, 8, 16, 16, 40), ""),
        Replaced("ManyChannels", "sounds/explosion1.wav", FormatWave(1, 65535, 0xFFFF, 16), ""),
        Replaced("FloatOddBits", "sounds/explosion2.wav", FormatWave(3, 1, 3, 24), ""),
        Replaced("FmtChunkHuge", "sounds/explosion3.wav", FormatWave(1, 1, 2, 16, 0x7FFFFFFF), ""),
        Missing("BattleMusicMissing", "sounds/music/battle1.wav", ""),
        // Absurd numbers.
        Replaced("AnimationCountsNegative", "graphics/animations/animations.kvl",
                 "[explosion1]\nX_COUNT=-4\nY_COUNT=-2147483648\nX=36\nY=36\n", ""),
        Replaced("AnimationCountsHuge", "graphics/animations/animations.kvl",
                 "[explosion1]\nX_COUNT=2000000000\nY_COUNT=2000000000\nX=1\nY=1\n", "too small"),
        Replaced("AnimationFramesZero", "graphics/animations/animations.kvl",
                 "[explosion1]\nX_COUNT=4\nY_COUNT=3\nX=0\nY=0\n", "too small"),
        Replaced("AnimationFramesHuge", "graphics/animations/animations.kvl",
                 "[explosion1]\nX_COUNT=4\nY_COUNT=3\nX=100000\nY=100000\n", "too small"),
        Replaced("AnimationFramesNegative", "graphics/animations/animations.kvl",
                 "[explosion1]\nX_COUNT=4\nY_COUNT=3\nX=-36\nY=-2147483648\n", "too small"),
        Replaced("IntroLinesHuge", "data/intro.kvl", "[INTRO1]\nLINES=2000000000\nL1=a\n[INTRO2]\nLINES=-5\n",
                 ""),
        Replaced("ProjectileColourWord", "graphics/projectiles/projs.kvl", "[PROJECTILES]\nmissile=purple\n",
                 "'purple' is not a valid integer value"),
        Replaced("ProjectileColourHuge", "graphics/projectiles/projs.kvl",
                 "[PROJECTILES]\nmissile=99999999999999999999\nlaser_red=-2147483648\n", ""),
        Replaced("PlanetGravityHuge", "data/planets.kvl",
                 "[Sylvar]\nPLANET_BMP=Sylvar\nGRAVITY=2147483647\n[Maradun]\nPLANET_BMP=Maradun\n"
                 "GRAVITY=-2147483648\n[Kryos]\nPLANET_BMP=Kryos\n[Ashkar]\nPLANET_BMP=Ashkar\n"
                 "[NOPLANET]\nPLANET_BMP=noplanet\n",
                 ""),
        Missing("IntroPanelMissing", "graphics/art2.img", "Cannot open file"),
        Replaced("IntroPanelJunk", "graphics/art3.img",
                 HeaderBitmap({.bits = 8, .compression = 1}, Junk(300)), ""),
        Replaced("IntroTextJunk", "data/intro.kvl",
                 "[INTRO1]\nLINES=3\nL1=" + std::string(2100, 'W') +
                     "\nL2=\xC3\x28\xFF\xFE\xED\xA0\x80\nL3=" + Junk(400) + "\n",
                 ""),
        Replaced(
            "ShipNamesJunk", "data/ships.kvl",
            "[TFG_LANCER]\nDISP_NAME=\xF0\x28\x8C\xBC" + std::string(3000, 'M') +
                "\nRACE=TFG\nBMP_IMAGE=tfg_lancer\nWEAPON1=\xFF\xFF\n[B]\nDISP_NAME=" + Junk(300) +
                "\nRACE=TFG\nBMP_IMAGE=tfg_bulwark\n[C]\nBMP_IMAGE=tfg_lancer\n[D]\nBMP_IMAGE=tfg_lancer\n",
            ""),
        Replaced("FewPlanets", "data/planets.kvl", "[NOPLANET]\nPLANET_BMP=noplanet\n", ""),
        Replaced("OneShipNoRaces", "data/ships.kvl",
                 "[TFG_LANCER]\nDISP_NAME=Lancer\nRACE=TFG\nBMP_IMAGE=tfg_lancer\nWEAPON1=NONE\n", ""),
        // Names reaching outside the folder.
        Replaced("AnimationNameOutside", "graphics/animations/animations.kvl",
                 "[..\\..\\..\\explosion1]\nX_COUNT=1\nY_COUNT=1\nX=4\nY=4\n[/etc/passwd]\nX_COUNT=1\n", ""),
        Replaced("ProjectileNameOutside", "graphics/projectiles/projs.kvl",
                 "[PROJECTILES]\n..\\..\\graphics\\lgui=clBlack\n/etc/hostname=clBlack\n",
                 "\\..\\..\\graphics\\lgui.img"),
        Replaced("SoundNameOutside", "sounds/sounds.kvl",
                 "[SOUNDS]\nclick=1\n..\\sounds\\click=1\n/dev/zero=1\n", "sounds\\..\\sounds\\click.wav"),
        Replaced("PlanetPictureOutside", "data/planets.kvl",
                 "[Sylvar]\nPLANET_BMP=..\\graphics\\sylvar\n[Maradun]\nPLANET_BMP=/dev/zero\n[Kryos]\n"
                 "PLANET_BMP=C:\\kryos\n[Ashkar]\nPLANET_BMP=Ashkar\n[NOPLANET]\nPLANET_BMP=noplanet\n",
                 "graphics\\..\\graphics\\sylvar.img"),
        Replaced("AddOnPrefixOutside", "data/add-ons/add-ons.kvl",
                 "[OSSUAN]\nNAME=Ossuan\nPREFIX=..\\..\\..\\..\\etc\\\n[ABS]\nNAME=Abs\nPREFIX=/etc/\n", ""),
        Replaced("SavesNameMissingSlots", "saves/saves.kvl",
                 "[SAVE1]\nNAME=Ghost\nCNAME=..\\..\\tutorial\\\nDATE=1;1;1;\n[SAVE99]\nNAME=Nowhere\n"
                 "[/etc]\nNAME=Abs\n",
                 ""),
        {"ManySavesAndAddOns",
         [](ShellFixture& f) {
             std::string saves;
             std::string addOns;
             for (int i = 0; i < 20000; ++i) {
                 saves += "[SAVE" + std::to_string(i) + "]\nNAME=Game\n";
             }
             for (int i = 0; i < 300; ++i) {
                 addOns += "[A" + std::to_string(i) + "]\nNAME=A\nPREFIX=ossuan_\n";
             }
             f.WriteText("saves/saves.kvl", saves);
             f.WriteText("data/add-ons/add-ons.kvl", addOns);
         },
         ""},
        // Folders and the settings file.
        {"ConfigIsADirectory", [](ShellFixture& f) { DirectoryFor(f, "config.ini"); }, "Unable to write to"},
        Replaced("ConfigJunk", "config.ini", Junk(5000), ""),
        Replaced("ConfigAbsurdNumbers", "config.ini",
                 "[MISC]\nGAME_SPEED=-2147483648\nSFX_VOLUME=2147483647\nMUSIC_VOLUME=-2147483648\n"
                 "GAMMA=2147483647\n[PLAYER1]\nTURN_LEFT=999999\nTHRUST=-1\n[PLAYER2]\nLOCK=65536\n",
                 ""),
        {"ScreenshotsMissing", [](ShellFixture& f) { fs::remove_all(f.Path("screenshots")); },
         "Cannot create file"},
        {"ScreenshotsIsAFile",
         [](ShellFixture& f) {
             fs::remove_all(f.Path("screenshots"));
             f.WriteText("screenshots", "not a folder");
         },
         "Cannot create file"},
        {"BattleFileIsADirectory", [](ShellFixture& f) { DirectoryFor(f, "battle.kvl"); }, ""},
        {"DataFolderMissing", [](ShellFixture& f) { fs::remove_all(f.Path("data")); }, ""},
        {"GraphicsFolderMissing", [](ShellFixture& f) { fs::remove_all(f.Path("graphics")); },
         "Cannot open file"},
        {"SoundsFolderMissing", [](ShellFixture& f) { fs::remove_all(f.Path("sounds")); }, "Wave"},
    };
    AddListFileCases(cases);
    return cases;
}

class BadInputTest : public ::testing::TestWithParam<Case> {
protected:
    ShellFixture f;

    void SetUp() override { f.UseText(); }

    std::set<int> visited; // the screens the drive has been on

    void ClickAt(int x, int y, int ticks) {
        f.Click(x, y);
        f.Tick(ticks);
        visited.insert(f.Form().ActiveScreen);
    }

    // Continue on the selector; when that enters the campaign, back to the menu through the options.
    void LeaveTheCampaign() {
        ClickAt(490, 422, 10);
        f.Key(static_cast<uint16_t>(vk::Escape)); // nothing on the selector
        f.Tick(10);
        ClickAt(414, 501, 10); // op10: the main menu (nothing there on the selector)
    }

    // Through every screen by the buttons' places, as a player would; screens that failed to come up
    // just take the clicks.
    void Drive(bool wholeIntro) {
        // The intro's panels and their texts come after 400 frames; it ends itself after 4500.
        f.Tick(wholeIntro ? 4600 : 3);
        f.Key(static_cast<uint16_t>(vk::Space)); // leaves the intro
        f.Tick(12);
        f.Key(static_cast<uint16_t>(vk::F(9))); // a screenshot on the menu
        f.Tick(1);
        ClickAt(431, 412, 10); // credits
        ClickAt(79, 41, 10);   // back
        ClickAt(431, 439, 10); // options
        for (const auto& [x, y] : std::vector<std::pair<int, int>>{{524, 339},
                                                                   {472, 339},
                                                                   {472, 366},
                                                                   {524, 366},
                                                                   {472, 393},
                                                                   {524, 393},
                                                                   {524, 420},
                                                                   {472, 420},
                                                                   {524, 447},
                                                                   {472, 447}}) {
            ClickAt(x, y, 4);
        }
        ClickAt(414, 285, 10); // op2: the load list
        ClickAt(326, 422, 10); // cancel: back to the options
        ClickAt(414, 312, 4);  // op3 and op9, dimmed when opened from the menu
        ClickAt(414, 474, 4);
        ClickAt(414, 258, 10); // op1: back
        ClickAt(431, 331, 10); // start: new campaign list
        ClickAt(408, 405, 4);  // scroll down
        ClickAt(408, 224, 4);  // scroll up
        LeaveTheCampaign();
        ClickAt(326, 422, 10); // cancel (nothing there on the menu)
        ClickAt(431, 358, 10); // load list
        for (int i = 0; i < 3; ++i) {
            ClickAt(408, 405, 4);
        }
        for (int i = 0; i < 3; ++i) {
            ClickAt(408, 224, 4);
        }
        LeaveTheCampaign(); // a named first slot is loaded
        ClickAt(326, 422, 10);
        ClickAt(431, 385, 10); // dogfight
        for (const auto& [x, y] : std::vector<std::pair<int, int>>{
                 {756, 137}, {328, 137}, {285, 114}, {285, 114}, {48, 114},  {285, 218}, {285, 218},
                 {48, 218},  {265, 499}, {265, 499}, {139, 499}, {551, 305}, {625, 342}, {699, 378},
                 {551, 469}, {625, 432}, {699, 396}, {653, 342}, {725, 274}, {725, 501}}) {
            ClickAt(x, y, 8);
        }
        ClickAt(166, 529, 10); // add-ons list
        ClickAt(408, 405, 4);
        ClickAt(490, 422, 10); // continue: back to the dogfight set-up
        ClickAt(739, 36, 4);   // start: the battle's intro
        f.Tick(5);
    }
};

TEST_P(BadInputTest, GameRunsOnWithClearErrorsAndLosesNoFile) {
    f.CopyBuiltGameFolder();
    f.WriteText("config.ini", Config);
    const Case& c = GetParam();
    c.damage(f);
    const auto before = Snapshot(f.Dir());

    f.Start();
    // The cases of the intro's own files watch it to its end.
    Drive(c.name.starts_with("Intro"));
    f.Close();

    for (const std::string& text : f.Errors.Reports()) {
        EXPECT_TRUE(ClearText(text)) << "unclear error: " << text;
    }
    if (!c.error.empty()) {
        bool found = false;
        for (const std::string& text : f.Errors.Reports()) {
            found = found || text.find(c.error) != std::string::npos;
        }
        EXPECT_TRUE(found) << "no error with \"" << c.error << "\"";
    }
    if (c.name == "Undamaged") {
        // Until the shipped data has a weapon file, its ships' weapon slots are reported and left empty.
        std::vector<std::string> others;
        for (const std::string& text : f.Errors.Reports()) {
            if (!text.starts_with("Weapon '")) {
                others.push_back(text);
            }
        }
        EXPECT_EQ(others, std::vector<std::string>{});
        EXPECT_EQ(f.Errors.ReportCount(), f.Errors.Reports().size());
        EXPECT_EQ(f.Form().ActiveScreen, Screen::Battle) << "the drive did not reach the battle";
        EXPECT_EQ(visited, (std::set<int>{0, 2, 3, 4, 5, 6, 7})) << "the drive missed a screen";
    }

    const auto after = Snapshot(f.Dir());
    for (const auto& [file, sum] : before) {
        const auto found = after.find(file);
        if (found == after.end()) {
            ADD_FAILURE() << file << " was lost";
        } else {
            EXPECT_EQ(found->second, sum) << file << " was changed";
        }
    }
    for (const auto& [file, sum] : after) {
        EXPECT_TRUE(before.contains(file)) << file << " was left behind";
    }

    // The players' keys survive the settings written at exit.
    if (fs::is_regular_file(f.Path("config.ini")) && c.name.rfind("Config", 0) != 0) {
        const IniFile config(f.Path("config.ini"));
        EXPECT_EQ(config.ReadInteger("PLAYER1", "TURN_LEFT", 0), 65);
        EXPECT_EQ(config.ReadInteger("PLAYER1", "TURN_RIGHT", 0), 68);
        EXPECT_EQ(config.ReadInteger("PLAYER2", "CON_TYPE", 0), 1);
        EXPECT_EQ(config.ReadInteger("PLAYER2", "LOCK", 0), 96);
    }
    if (c.name == "ConfigAbsurdNumbers") {
        const IniFile config(f.Path("config.ini"));
        EXPECT_EQ(config.ReadInteger("PLAYER1", "TURN_LEFT", 0), 999999);
        EXPECT_EQ(config.ReadInteger("PLAYER2", "LOCK", 0), 65536);
    }
}

INSTANTIATE_TEST_SUITE_P(Damage, BadInputTest, ::testing::ValuesIn(Cases()), CaseName);

} // namespace
} // namespace zt::test
