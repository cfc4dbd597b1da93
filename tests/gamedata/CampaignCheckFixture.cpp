#include "CampaignCheckFixture.h"

#include <gtest/gtest.h>

namespace zt::gamedata::check {

namespace {

constexpr int32_t kGrey = 0x404040;

constexpr std::string_view kShips = R"([SCOUT]
DISP_NAME=Scout
BMP_IMAGE=scout
STRUCTURE=20
CREW=4
MAX_SPEED=400
WEAPON1=GUN
WEAPON2=EMPTY

[RAIDER]
DISP_NAME=Raider
BMP_IMAGE=raider
STRUCTURE=20
CREW=4
MAX_SPEED=500
WEAPON1=GUN
WEAPON2=EMPTY

[BASE]
DISP_NAME=Base
BMP_IMAGE=base
STARBASE=1
STRUCTURE=200
CREW=20
MAX_SPEED=10
WEAPON1=GUN
WEAPON2=EMPTY
)";

constexpr std::string_view kMap = R"([MISC]
STAR_DATE=1;3;2300;
TOTAL_LOCATIONS=4
TOTAL_FLEETS=2

[LOCATION1]
LOC_NAME=Home
LOC_X=100
LOC_Y=100
LOC_TYPE=1
KNOWN=1
RACE=SES
STARBASE=BASE
PLANETS=1
PLANET1=Haven;1;100;50;1;3;;;

[LOCATION2]
LOC_NAME=Nest
LOC_X=300
LOC_Y=100
RACE=VRK
PLANETS=0

[LOCATION3]
LOC_NAME=Lair
LOC_X=300
LOC_Y=300
RACE=VRK
PLANETS=0

[LOCATION4]
LOC_NAME=Far
LOC_X=900
LOC_Y=900
PLANETS=0

[FLEET1]
NAME=Player
RACE=SES
SYSTEM=Home
TOTAL_SHIPS=1
SHIP1=SCOUT;1;0;0;

[FLEET2]
NAME=Raiders
RACE=VRK
SYSTEM=Nest
PATROL=1
TOTAL_SHIPS=1
SHIP1=RAIDER;2;0;0;

[RELATIONS]
SES=90
VRK=20
NONE=50

[RACE_SECT]
SES=own
VRK=raider

[DESIGNS]
SCOUT=100

[DB]
RACE@SES=
SHIP@SCOUT=
CHAR@Vell=
MISC@BEACON=
)";

constexpr std::string_view kEvents = R"([WELCOME]
SHOW_EVENT_SCREEN=1
TEXT_LINES=0
TEXT1=Welcome to the frontier.
IMAGE=welcome

[DEATH]
SHOW_EVENT_SCREEN=1
TEXT1=The survey ends here.
IMAGE=welcome
GAME_OVER=1
)";

constexpr std::string_view kDesc = R"([RACE@SES]
LINES=1
LINE1=The Service.

[SHIP@SCOUT]
LINES=1
LINE1=A scout.

[SHIP@RAIDER]
LINES=1
LINE1=A raider.

[SHIP@BASE]
LINES=1
LINE1=A starbase.

[CHAR@Vell]
LINES=1
LINE1=The chart keeper.

[MISC@BEACON]
REF=BEACON
TITLE=The beacon
IMAGE=beacon
LINES=1
LINE1=The edge of charted space.
)";

// Three attitudes to one section word, each with a way out.
std::string RaceFile(std::string_view word) {
    std::string text;
    for (const char* attitude : {"HOSTILE_", "NEUTRAL_", "FRIENDLY_"}) {
        text += "[" + std::string(attitude) + "GENERIC_" + std::string(word) +
                "_000]\nREPLY_LINES=1\n"
                "REPLY1=Go on.\nRESPONDS=1\nRESPOND1=Goodbye.;#END;0;#NONE;\n\n";
    }
    return text;
}

} // namespace

SmallCampaign::SmallCampaign() {
    game_.WriteText("data/ships.kvl", kShips);
    game_.WriteText("data/weapons.kvl", "[GUN]\nClass=GENERIC_WEAPON\nDisplay=Gun\n");
    game_.WriteText("data/races.kvl", "[SES]\nFULL_BMP=logo_ses\n[VRK]\nFULL_BMP=logo_vrk\n");
    for (const char* logo : {"logo_ses", "logo_vrk"}) {
        Picture(std::string("graphics/") + logo + ".img", 200, 200, kGrey);
        Picture(std::string("graphics/") + logo + "_small.img", 50, 46, kGrey);
    }
    Write("prefixmap.kvl", "[SHIPS]\nSCOUT=#NONE\nRAIDER=#NONE\nBASE=#NONE\n[WEAPONS]\nGUN=#NONE\n"
                           "[RACES]\nSES=#NONE\nVRK=#NONE\n");
    Write("camp_race.kvl", "[VRK]\nMIN_PATROLERS=1\nMAJOR_PAT_CRAFT=RAIDER\nMINOR_PAT_CRAFT=RAIDER\n"
                           "MAJOR_PAT_MAX=1\nMINOR_PAT_MAX=1\nPAT_NAME=Raider\n");
    Write("random_chars.kvl", "[VRK]\nCHARS=1\nCHAR1=Zrak\n");
    Write("map.kvl", kMap);
    Write("trade.kvl", "[VRK]\nBUY_FUEL=1\nSELL_FUEL=2\nACTIVE=1\nSHIPS=1\nSHIP1=RAIDER;300;\n");
    Write("triggers.kvl", "[START]\nTRIGGER_EVENT=WELCOME\nTRIGGER_TIME=2;3;2300;\n");
    Write("events.kvl", kEvents);
    Write("chars.kvl", "[Vell]\nIMAGE=vell\nDIALOG=vell\nCURRENT_SECTION=start\nPLANET=\n");
    Write("desc.kvl", kDesc);
    Write("dialogs/fleet_VRK.kvl", RaceFile("raider"));
    Write("dialogs/planet_SES.kvl", RaceFile("own"));
    const std::string pictures = "graphics/campaigns/camp/";
    Picture(pictures + "welcome.img", 300, 240, kGrey);
    Picture(pictures + "beacon.img", 200, 200, kGrey);
    for (const char* portrait : {"VRK0", "SES0", "vell"}) {
        Picture(pictures + "coms/" + portrait + ".img", 251, 192, kGrey);
    }
    for (const char* ship : {"scout", "raider", "base"}) {
        Picture(pictures + "schematics/" + ship + ".img", 300, 170, kGrey);
        Picture(std::string("ships/") + ship + ".img", 30, 30, kGrey);
    }
}

std::string SmallCampaign::Read(std::string_view file) const {
    return test::TempFolder::Read(game_.Path("data/camp/" + std::string(file)));
}

void SmallCampaign::Write(std::string_view file, std::string_view text) const {
    game_.WriteText("data/camp/" + std::string(file), text);
}

void SmallCampaign::Replace(std::string_view file, std::string_view from, std::string_view to) const {
    std::string text = Read(file);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << "'" << from << "' is not in " << file;
    text.replace(at, from.size(), to);
    Write(file, text);
}

void SmallCampaign::Append(std::string_view file, std::string_view text) const {
    Write(file, Read(file) + "\n" + std::string(text));
}

void SmallCampaign::Picture(std::string_view relative, int width, int height, int32_t color) const {
    game_.WriteBitmap(relative, width, height, color);
}

void SmallCampaign::Remove(std::string_view relative) const {
    std::filesystem::remove(game_.Path(relative));
}

} // namespace zt::gamedata::check
