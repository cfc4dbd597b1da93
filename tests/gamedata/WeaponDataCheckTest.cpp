// The weapon checker on a small game folder that keeps every rule, and on copies of it with one fault
// each: the fault is found and its message names the file, the section and the key.
#include "WeaponDataCheck.h"

#include "tests/support/TempGameFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace zt::gamedata {
namespace {

const std::string Ships = "[TFG_A]\nRACE=TFG\nDF_INCLUDE=1\nTHRUSTERS=30\nMAX_SPEED=300\n"
                          "WEAPON1=Blaster\nWEAPON2=Bay\n"
                          "[TFG_B]\nRACE=TFG\nTHRUSTERS=30\nMAX_SPEED=300\nWEAPON1=Ray\nWEAPON2=Veil\n"
                          "[TFG_C]\nRACE=TFG\nTHRUSTERS=30\nMAX_SPEED=300\nWEAPON1=Mines\nWEAPON2=Shuttle\n"
                          "[TFG_WASP]\nRACE=TFG\nDF_INCLUDE=0\nTHRUSTERS=20\nMAX_SPEED=400\n"
                          "WEAPON1=Blaster\nWEAPON2=EMPTY\n"
                          "[TFG_PINNACE]\nRACE=TFG\nDF_INCLUDE=0\nWEAPON1=EMPTY\nWEAPON2=EMPTY\n";

const std::string Weapons =
    "[Blaster]\nClass=GENERIC_WEAPON\nDisplay=Blaster\nProjectileSpeed=8\nLifeSpan=40\nReloadTime=8\n"
    "AIFireChance=60\nImageName=bolt\nExplName=boom_\nAnimationFrames=3\nFireSound=zap\n"
    "[Bay]\nClass=FIGHTER\nDisplay=Bay\nImageName=TFG_WASP\nAIFireChance=10\n"
    "[Ray]\nClass=BEAM_WEAPON\nDisplay=Ray\nProjectileSpeed=120\nLifeSpan=1\nAIFireChance=50\nReloadTime=5\n"
    "[Veil]\nClass=CLOAK\nDisplay=Veil\nContinuesWeapon=0\nReloadTime=40\nHitSound=zap\n"
    "[Mines]\nClass=MINE\nDisplay=Mines\nProjectileSpeed=1\nLifeSpan=300\nAIFireChance=50\n"
    "ImageName=mine1\nMaxCycles=2\n"
    "[Shuttle]\nClass=SHUTTLE\nDisplay=Shuttle\nImageName=TFG_PINNACE\nAIDriven=1\nTurnRate=4\n"
    "Thrusters=3\nProjectileSpeed=3\nLifeSpan=160\nAIFireChance=10\nReloadTime=80\n"
    "[Hop]\nClass=TELEPORTER\nDisplay=Hop\nReloadTime=40\n";

const std::string AddOnShips =
    "[OSS_A]\nRACE=OSS\nTHRUSTERS=30\nMAX_SPEED=300\nWEAPON1=Sling\nWEAPON2=EMPTY\n";
const std::string AddOnWeapons = "[Sling]\nClass=GENERIC_WEAPON\nDisplay=Sling\nProjectileSpeed=6\n"
                                 "LifeSpan=50\nAIFireChance=40\nImageName=bolt\n";

// A game folder whose data keeps every rule, with one add-on; Replace() writes one fault into it.
class CheckFolder : public test::TempGameFolder {
public:
    CheckFolder() {
        WriteText("data/ships.kvl", Ships);
        WriteText("data/weapons.kvl", Weapons);
        WriteText("data/add-ons/add-ons.kvl", "[OSSUAN]\nNAME=Ossuan\nPREFIX=oss_\n");
        WriteText("data/add-ons/oss_ships.kvl", AddOnShips);
        WriteText("data/add-ons/oss_weapons.kvl", AddOnWeapons);
        WriteText("graphics/projectiles/projs.kvl",
                  "[PROJECTILES]\nbolt=clBlack\nmine1=clBlack\nmine2=clBlack\n");
        for (const char* picture : {"bolt", "mine1", "mine2"}) {
            WriteBitmap(std::string("graphics/projectiles/") + picture + ".img", 12, 12, 0xFFFFFF);
        }
        WriteText("graphics/animations/animations.kvl", "[boom]\nX_COUNT=3\nY_COUNT=1\nX=8\nY=8\n");
        WriteBitmap("graphics/animations/boom.img", 24, 8, 0x00FFFF);
        WriteText("sounds/sounds.kvl", "[SOUNDS]\nzap=\n");
        WriteWave("sounds/zap.wav");
    }

    // The file's text with its first "from" turned into "to" ("from" must be there).
    void Replace(const std::string& relative, const std::string& from, const std::string& to) const {
        std::string text = test::TempFolder::Read(Path(relative));
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        WriteText(relative, text.replace(at, from.size(), to));
    }
};

bool Found(const std::vector<DataFault>& faults, const std::string& where) {
    for (const DataFault& f : faults) {
        if (f.Text().starts_with(where + ":")) {
            return true;
        }
    }
    return false;
}

TEST(WeaponDataCheck, AFolderThatKeepsEveryRulePasses) {
    const CheckFolder folder;
    const WeaponDataCheck check(folder.Dir());
    EXPECT_EQ(Describe(check.All()), "");
    EXPECT_EQ(check.Slots().size(), 8u);
}

struct BadCase {
    const char* what;
    const char* file;
    const char* from;
    const char* to;
    const char* where; // the start of the message: file, section and key
};

const BadCase BadCases[] = {
    {"a misspelled keyword", "data/weapons.kvl", "Class=GENERIC_WEAPON", "Class=Generic_Weapon",
     "data\\weapons.kvl [Blaster] Class"},
    {"a missing explosion frame", "data/weapons.kvl", "AnimationFrames=3", "AnimationFrames=4",
     "data\\weapons.kvl [Blaster] ExplName"},
    {"a missing mine frame", "data/weapons.kvl", "MaxCycles=2", "MaxCycles=3",
     "data\\weapons.kvl [Mines] ImageName"},
    {"a missing animation frame", "data/weapons.kvl", "ImageName=bolt",
     "Animated=1\nMaxCycles=4\nImageName=boom", "data\\weapons.kvl [Blaster] ImageName"},
    {"an unlisted sound", "data/weapons.kvl", "FireSound=zap", "FireSound=zapp",
     "data\\weapons.kvl [Blaster] FireSound"},
    {"a weapon the ship names but the file lacks", "data/ships.kvl", "WEAPON1=Ray", "WEAPON1=Rayy",
     "data\\ships.kvl [TFG_B] WEAPON1"},
    {"an add-on weapon its ship names but its file lacks", "data/add-ons/oss_weapons.kvl", "[Sling]",
     "[Slingshot]", "data\\add-ons\\oss_ships.kvl [OSS_A] WEAPON1"},
    {"a launched class offered on the set-up screen", "data/ships.kvl", "DF_INCLUDE=0", "DF_INCLUDE=1",
     "data\\ships.kvl [TFG_WASP] DF_INCLUDE"},
    {"a launched class the ship file lacks", "data/weapons.kvl", "ImageName=TFG_WASP", "ImageName=TFG_WASPS",
     "data\\weapons.kvl [Bay] ImageName"},
    {"a launched class that launches", "data/ships.kvl", "WEAPON1=Blaster\nWEAPON2=EMPTY",
     "WEAPON1=Blaster\nWEAPON2=Bay", "data\\ships.kvl [TFG_WASP] WEAPON2"},
    {"no Display", "data/weapons.kvl", "Display=Ray", "Display=", "data\\weapons.kvl [Ray] Display"},
    {"a beam with a longer life", "data/weapons.kvl", "LifeSpan=1", "LifeSpan=2",
     "data\\weapons.kvl [Ray] LifeSpan"},
    {"a beam that is toggled", "data/weapons.kvl", "LifeSpan=1", "LifeSpan=1\nContinuesWeapon=0",
     "data\\weapons.kvl [Ray] ContinuesWeapon"},
    {"a shot without reach", "data/weapons.kvl", "ProjectileSpeed=8", "ProjectileSpeed=0",
     "data\\weapons.kvl [Blaster] ProjectileSpeed"},
    {"a shot the computer never fires", "data/weapons.kvl", "AIFireChance=60", "AIFireChance=0",
     "data\\weapons.kvl [Blaster] AIFireChance"},
    {"a held cloak", "data/weapons.kvl", "ContinuesWeapon=0", "ContinuesWeapon=1",
     "data\\weapons.kvl [Veil] ContinuesWeapon"},
    {"a cloaked ship's weapon without reload", "data/weapons.kvl", "ReloadTime=5", "ReloadTime=0",
     "data\\weapons.kvl [Ray] ReloadTime"},
    {"a mine picture without its number", "data/weapons.kvl", "ImageName=mine1", "ImageName=mine",
     "data\\weapons.kvl [Mines] ImageName"},
    {"a mine of ten frames", "data/weapons.kvl", "MaxCycles=2", "MaxCycles=10",
     "data\\weapons.kvl [Mines] MaxCycles"},
    {"a shuttle that neither homes nor leaves backwards", "data/weapons.kvl", "AIDriven=1", "AIDriven=0",
     "data\\weapons.kvl [Shuttle] AIDriven"},
    {"a shuttle without life", "data/weapons.kvl", "LifeSpan=160", "LifeSpan=0",
     "data\\weapons.kvl [Shuttle] LifeSpan"},
    {"a teleporter the computer fires in attack", "data/weapons.kvl", "[Hop]\nClass=TELEPORTER\n",
     "[Hop]\nClass=TELEPORTER\nAIFireChance=20\n", "data\\weapons.kvl [Hop] AIFireChance"},
    {"a flown class without speed", "data/add-ons/oss_ships.kvl", "MAX_SPEED=300\n", "",
     "data\\add-ons\\oss_ships.kvl [OSS_A] MAX_SPEED"},
    {"a launched class without engine", "data/ships.kvl", "THRUSTERS=20", "THRUSTERS=0",
     "data\\ships.kvl [TFG_WASP] THRUSTERS"},
};

TEST(WeaponDataCheck, EachFaultIsFoundWithItsFileSectionAndKey) {
    for (const BadCase& c : BadCases) {
        SCOPED_TRACE(c.what);
        const CheckFolder folder;
        folder.Replace(c.file, c.from, c.to);
        const std::vector<DataFault> faults = WeaponDataCheck(folder.Dir()).All();
        EXPECT_TRUE(Found(faults, c.where)) << "wanted " << c.where << "\ngot:\n" << Describe(faults);
    }
}

TEST(WeaponDataCheck, AListedPictureWhoseFileIsMissingIsAFault) {
    const CheckFolder folder;
    std::filesystem::remove(folder.Path("graphics/animations/boom.img"));
    const std::vector<DataFault> faults = WeaponDataCheck(folder.Dir()).PicturesAndSounds();
    ASSERT_TRUE(Found(faults, "data\\weapons.kvl [Blaster] ExplName")) << Describe(faults);
    EXPECT_NE(Describe(faults).find("graphics\\animations\\boom.img is missing"), std::string::npos);
}

// The shuttle's class is flown as a shot with the weapon's values: it needs no engine of its own.
TEST(WeaponDataCheck, AShuttleClassNeedsNoEngine) {
    const CheckFolder folder;
    EXPECT_EQ(Describe(WeaponDataCheck(folder.Dir()).Ships()), "");
}

TEST(WeaponDataCheck, CoverageNamesEveryClassNoOfferedOrLaunchedClassCarries) {
    const CheckFolder folder;
    const std::string missing = Describe(WeaponDataCheck(folder.Dir()).Coverage());
    EXPECT_EQ(missing.find("class GENERIC_WEAPON\n"), std::string::npos); // offered
    EXPECT_EQ(missing.find("class FIGHTER\n"), std::string::npos);
    EXPECT_NE(missing.find("no weapon file has a section of class SALVO\n"), std::string::npos);
    // The teleporter has its section, but no ship carries it.
    EXPECT_NE(missing.find("no offered or launched class carries a weapon of class TELEPORTER\n"),
              std::string::npos);
    // TFG_B and TFG_C carry theirs: DF_INCLUDE is 1 when it is left out.
    EXPECT_EQ(missing.find("class CLOAK\n"), std::string::npos);

    const std::string flags = Describe(WeaponDataCheck(folder.Dir()).FlagCoverage());
    EXPECT_EQ(flags.find("AIDriven"), std::string::npos) << "the shuttle homes";
    EXPECT_EQ(flags.find("WeaponDir 0\n"), std::string::npos);
    EXPECT_NE(flags.find("data\\weapons.kvl BeamType: no section uses BeamType 1\n"), std::string::npos)
        << flags;
    EXPECT_NE(flags.find("WeaponDir 2\n"), std::string::npos);
}

} // namespace
} // namespace zt::gamedata
