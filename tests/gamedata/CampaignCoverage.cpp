#include "CampaignCheck.h"

namespace zt::gamedata::check {

Report CheckCoverage(const std::filesystem::path& gameDir, std::string_view folder) {
    Report report;
    LoadCampaign(gameDir, std::string(folder), report);
    return report;
}

} // namespace zt::gamedata::check
