#include "tests/support/BattleFolder.h"

namespace zt::test {

void WriteBattleData(const TempGameFolder& folder, const std::string& extraShips) {
    folder.WriteText("data/ships.kvl", "[ALPHA]\nDISP_NAME=Alpha Cutter\nRACE=RA\nBMP_IMAGE=alpha\n"
                                       "STRUCTURE=100\nCREW=20\nENERGY=50\nENERGY_R=10\nMAX_SPEED=300\n"
                                       "THRUSTERS=100\nTURN_RATE=5\nWEAPON1=EMPTY\nWEAPON2=EMPTY\n"
                                       "[BETA]\nDISP_NAME=Beta Lancer\nRACE=RB\nBMP_IMAGE=beta\n"
                                       "STRUCTURE=80\nCREW=10\nENERGY=40\nENERGY_R=20\nMAX_SPEED=400\n"
                                       "THRUSTERS=50\nTURN_RATE=4\nWEAPON1=EMPTY\nWEAPON2=EMPTY\n" +
                                           extraShips);
    folder.WriteBitmap("ships/alpha.img", 30, 30, 0x00C000);
    folder.WriteBitmap("ships/beta.img", 30, 24, 0xC00000);
    folder.WriteBitmap("ships/beta_fr.img", 30, 24, 0xC0C000);
    folder.WriteText("data/races.kvl", "[RA]\nDISPLAY_NAME=Alpha League\nFULL_BMP=logo_ra\n"
                                       "[RB]\nDISPLAY_NAME=Beta Swarm\nFULL_BMP=logo_rb\n");
    for (const char* logo : {"logo_ra", "logo_rb"}) {
        folder.WriteBitmap(std::string("graphics/") + logo + ".img", 20, 20, 0x808080);
        folder.WriteBitmap(std::string("graphics/") + logo + "_small.img", 10, 9, 0x808080);
    }
}

void WriteBattleFile(const TempGameFolder& folder, const std::string& miscKeys, int extraShipCount,
                     const std::string& extraShips) {
    folder.WriteText("battle.kvl", "[MISC]\nTOTAL_SHIPS=" + std::to_string(2 + extraShipCount) + "\n" +
                                       miscKeys +
                                       "[SHIP1]\nCLASS=ALPHA\nDESIG=player1ship\nSIDE=1\nXPOS=100\nYPOS=300\n"
                                       "ANGLE=90\nAI=0\nRACE=RA\n"
                                       "[SHIP2]\nCLASS=BETA\nDESIG=player2ship\nSIDE=2\nXPOS=700\nYPOS=300\n"
                                       "ANGLE=270\nAI=0\nRACE=RB\n" +
                                       extraShips);
}

void WriteSmallBattle(const TempGameFolder& folder) {
    WriteBattleData(folder);
    WriteBattleFile(folder);
    folder.WriteWave("sounds/music/melee.wav");
    folder.WriteText("sounds/music/music.kvl", "[BATTLE]\nmelee=1\n");
}

} // namespace zt::test
