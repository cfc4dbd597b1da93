#pragma once

// A small campaign that keeps every data rule, in a temporary game folder, for the checker's tests to
// break one rule at a time: a home with a starbase and a planet to hail, a hostile race's two systems
// and its patrols, an unimportant last location, a character, events, dialogs and every picture.

#include "CampaignCheck.h"
#include "tests/support/TempGameFolder.h"

#include <string>
#include <string_view>

namespace zt::gamedata::check {

class SmallCampaign {
public:
    SmallCampaign();

    const std::filesystem::path& Dir() const { return game_.Dir(); }
    // A file of the campaign folder ("map.kvl", "dialogs/fleet_VRK.kvl").
    std::string Read(std::string_view file) const;
    void Write(std::string_view file, std::string_view text) const;
    // Replaces the first From in the file with To; fails the test when From is not there.
    void Replace(std::string_view file, std::string_view from, std::string_view to) const;
    void Append(std::string_view file, std::string_view text) const;
    // A picture of the game folder ("graphics/campaigns/camp/coms/vell.img") of one colour.
    void Picture(std::string_view relative, int width, int height, int32_t color) const;
    void Remove(std::string_view relative) const;

    Report Rules() const { return CheckCampaign(Dir(), "camp\\"); }
    Report Coverage() const { return CheckCoverage(Dir(), "camp\\"); }

private:
    test::TempGameFolder game_;
};

} // namespace zt::gamedata::check
