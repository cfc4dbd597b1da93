// The data-set test of the weapons: the built game folder's ship and weapon files, base data and
// add-ons, keep every rule of the weapon checker (WeaponDataCheck), group by group.
#include "GameFiles.h"
#include "WeaponDataCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zt::gamedata {
namespace {

TEST(GameDataWeapons, TheCheckerKnowsEveryClassKeyword) {
    EXPECT_TRUE(EveryKeywordHasItsRules());
}

TEST(GameDataWeapons, EveryNamedWeaponHasASectionOfAKnownClass) {
    const WeaponDataCheck check(GameDir());
    EXPECT_EQ(Describe(check.Sections()), "");
    const std::vector<WeaponSlot> slots = check.Slots();
    EXPECT_FALSE(slots.empty());
    // The single shot is built and in use, so a dogfight has a weapon that fires.
    bool generic = false;
    for (const WeaponSlot& slot : slots) {
        generic = generic || slot.keyword == "GENERIC_WEAPON";
    }
    EXPECT_TRUE(generic);
}

TEST(GameDataWeapons, EveryPictureAndSoundAWeaponCanAskForExists) {
    EXPECT_EQ(Describe(WeaponDataCheck(GameDir()).PicturesAndSounds()), "");
}

TEST(GameDataWeapons, LaunchersNameAClassOfTheirShipFileThatIsNeverOffered) {
    EXPECT_EQ(Describe(WeaponDataCheck(GameDir()).LaunchedClasses()), "");
}

TEST(GameDataWeapons, ValuesKeepTheRulesThatMakeTheWeaponWork) {
    EXPECT_EQ(Describe(WeaponDataCheck(GameDir()).Values()), "");
}

TEST(GameDataWeapons, DisguisedShipsReloadAndFlownClassesMove) {
    EXPECT_EQ(Describe(WeaponDataCheck(GameDir()).Ships()), "");
}

// An offered class, or one that an offered class launches, carries every keyword.
TEST(GameDataWeapons, EveryClassKeywordIsCarried) {
    EXPECT_EQ(Describe(WeaponDataCheck(GameDir()).Coverage()), "");
}

TEST(GameDataWeapons, TogetherTheSectionsUseEveryFlag) {
    EXPECT_EQ(Describe(WeaponDataCheck(GameDir()).FlagCoverage()), "");
}

} // namespace
} // namespace zt::gamedata
