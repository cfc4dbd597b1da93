#include "tests/support/CampaignFiles.h"

#include <set>

namespace zt::test {

namespace {

std::string PrefixSection(std::string_view name,
                          const std::vector<std::pair<std::string, std::string>>& rows) {
    std::string text = "[" + std::string(name) + "]\n";
    for (const auto& [key, prefix] : rows) {
        text += key + "=" + prefix + "\n";
    }
    return text;
}

void WriteIfAny(const TempGameFolder& game, const std::string& file, const std::string& text) {
    if (!text.empty()) {
        game.WriteText(file, text);
    }
}

} // namespace

std::string MapText(const CampaignPlan& plan) {
    // A row's own lines come first: the first of two equal keys is the one read.
    std::string text = "[MISC]\n" + plan.misc + "TOTAL_LOCATIONS=" + std::to_string(plan.locations.size()) +
                       "\nTOTAL_FLEETS=" + std::to_string(plan.fleets.size()) + "\n\n";
    for (size_t i = 0; i < plan.locations.size(); ++i) {
        const LocationRow& l = plan.locations[i];
        text += "[LOCATION" + std::to_string(i + 1) + "]\n" + l.extra + "LOC_NAME=" + l.name +
                "\nLOC_X=" + std::to_string(l.x) + "\nLOC_Y=" + std::to_string(l.y) +
                "\nLOC_TYPE=" + std::to_string(l.type) + "\nLOC_SIZE=" + std::to_string(l.size) +
                "\nLOC_COLOR=" + std::to_string(l.color) + "\nKNOWN=1\nRACE=" + l.race +
                "\nPLANETS=" + std::to_string(l.planets.size()) + "\n";
        for (size_t k = 0; k < l.planets.size(); ++k) {
            text += "PLANET" + std::to_string(k + 1) + "=" + l.planets[k] + "\n";
        }
        text += "\n";
    }
    for (size_t i = 0; i < plan.fleets.size(); ++i) {
        const FleetRow& f = plan.fleets[i];
        text += "[FLEET" + std::to_string(i + 1) + "]\n" + f.extra + "NAME=" + f.name +
                "\nX=" + std::to_string(f.x) + "\nY=" + std::to_string(f.y) + "\nRACE=" + f.race +
                "\nSYSTEM=" + f.system + "\nTOTAL_SHIPS=" + std::to_string(f.ships.size()) + "\n";
        for (size_t k = 0; k < f.ships.size(); ++k) {
            text += "SHIP" + std::to_string(k + 1) + "=" + f.ships[k] + "\n";
        }
        text += "\n";
    }
    return text + plan.mapTail;
}

void WriteCampaign(const TempGameFolder& game, std::string_view folder, const CampaignPlan& plan) {
    const std::string dir = "data/" + std::string(folder) + "/";
    std::filesystem::remove_all(game.Path(dir)); // nothing of an earlier plan stays
    game.WriteText(dir + "prefixmap.kvl", PrefixSection("SHIPS", plan.ships) +
                                              PrefixSection("WEAPONS", plan.weapons) +
                                              PrefixSection("RACES", plan.races));
    game.WriteText(dir + "map.kvl", MapText(plan));
    WriteIfAny(game, dir + "camp_race.kvl", plan.campRace);
    WriteIfAny(game, dir + "triggers.kvl", plan.triggers);
    WriteIfAny(game, dir + "trade.kvl", plan.trade);
    WriteIfAny(game, dir + "chars.kvl", plan.chars);
    WriteIfAny(game, dir + "desc.kvl", plan.desc);
    WriteIfAny(game, dir + "events.kvl", plan.events);
    WriteIfAny(game, dir + "random_chars.kvl", plan.randomChars);
    for (const auto& [file, text] : plan.dialogs) {
        game.WriteText(dir + "dialogs/" + file + ".kvl", text);
    }
    game.WriteWindowPictures();
    game.WriteText("data/ships.kvl", plan.shipsData);
    game.WriteText("data/races.kvl", plan.racesData);
    std::set<std::string> written;
    for (const auto& [key, prefix] : plan.races) {
        (void)prefix;
        // Every fixture race shows the same small logo; its name follows FULL_BMP.
        const auto at = plan.racesData.find("[" + key + "]");
        const auto bmp = plan.racesData.find("FULL_BMP=", at);
        if (at == std::string::npos || bmp == std::string::npos) {
            continue;
        }
        const std::string name = plan.racesData.substr(bmp + 9, plan.racesData.find('\n', bmp) - bmp - 9);
        if (written.insert(name).second) {
            game.WriteBitmap("graphics/" + name + "_small.img", 4, 4, 0x203040);
        }
    }
}

void WriteSlot(const TempGameFolder& game, std::string_view slot, const CampaignPlan& plan) {
    const std::string dir = "saves/" + std::string(slot) + "/";
    game.WriteText(dir + "map.kvl", MapText(plan));
    game.WriteText(dir + "triggers.kvl", plan.triggers);
    game.WriteText(dir + "trade.kvl", plan.trade);
    game.WriteText(dir + "chars.kvl", plan.chars);
}

} // namespace zt::test
