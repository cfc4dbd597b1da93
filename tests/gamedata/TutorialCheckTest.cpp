// The checker over the shipped tutorial of the built game folder: every data rule, and every item of
// its coverage list, so that an edit cannot drop one unseen.
#include "CampaignCheck.h"
#include "GameFiles.h"

#include <gtest/gtest.h>

namespace zt::gamedata::check {
namespace {

TEST(TutorialCheck, ShippedTutorialKeepsEveryDataRule) {
    const Report report = CheckCampaign(GameDir(), "tutorial\\");
    EXPECT_TRUE(report.Faults().empty()) << report.Text();
}

TEST(TutorialCheck, ShippedTutorialCoversTheWholeGame) {
    const Report report = CheckCoverage(GameDir(), "tutorial\\");
    EXPECT_TRUE(report.Faults().empty()) << report.Text();
}

} // namespace
} // namespace zt::gamedata::check
