#pragma once

// Campaign folders and save slots written from small tables: the prefix map, the game's data sections
// the campaign reads, locations and fleets of the map file, and the other files as text. Rows give only
// what a test is about; the rest has the defaults of a campaign that loads.

#include "tests/support/TempGameFolder.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zt::test {

struct LocationRow {
    std::string name;
    int x = 100, y = 100;
    int type = 0, size = 0, color = 0;
    std::string race = "NONE";
    std::vector<std::string> planets; // compound values: name;atmosphere;resources;population;access;image;;;
    std::string extra;                // lines put first in the section, so they win ("PLANETS=2\n")
};

struct FleetRow {
    std::string name;
    std::string system; // empty: in open space at x, y
    int x = 0, y = 0;
    std::string race = "SES";
    std::vector<std::string> ships; // compound values: class;count;hull;crew;
    std::string extra;
};

struct CampaignPlan {
    // Prefix map: (key, "#NONE" or an add-on prefix).
    std::vector<std::pair<std::string, std::string>> ships = {{"SCOUT", "#NONE"}, {"CRUISER", "#NONE"}};
    std::vector<std::pair<std::string, std::string>> weapons;
    std::vector<std::pair<std::string, std::string>> races = {{"SES", "#NONE"}};
    std::vector<LocationRow> locations = {{"Sol", 100, 100, 0, 0, 0, "SES", {}, ""}};
    std::vector<FleetRow> fleets = {{"Player", "Sol", 0, 0, "SES", {"SCOUT;1;0;0;"}, ""}};
    std::string misc;                                       // lines put first in MISC
    std::string mapTail = "[RELATIONS]\nSES=80\nNONE=50\n"; // sections after the fleets
    std::string campRace;                                   // camp_race.kvl
    std::string triggers, trade, chars, desc;
    // The game's data sections for the prefix map's classes and races (data\ships.kvl, data\races.kvl).
    std::string shipsData = "[SCOUT]\nDISP_NAME=Scout\nSTRUCTURE=20\nCREW=8\nMAX_SPEED=250\n"
                            "[CRUISER]\nDISP_NAME=Cruiser\nSTRUCTURE=90\nCREW=40\nMAX_SPEED=340\n";
    std::string racesData = "[SES]\nDISPLAY_NAME=Service\nFULL_BMP=logo_ses\nCOLOR=clAqua\n";
    // Play: events.kvl, random_chars.kvl, and the dialog files (name without folder and extension, text).
    std::string events, randomChars;
    std::vector<std::pair<std::string, std::string>> dialogs;
};

// The map file's text for the plan.
std::string MapText(const CampaignPlan& plan);

// data/<folder>/ with every file of the plan, the game's data files it names, and the races' small
// pictures. Folder is the campaign folder word without its backslash ("camp").
void WriteCampaign(const TempGameFolder& game, std::string_view folder, const CampaignPlan& plan);
// The four state files of the plan in saves/<slot>/ ("save2").
void WriteSlot(const TempGameFolder& game, std::string_view slot, const CampaignPlan& plan);

} // namespace zt::test
