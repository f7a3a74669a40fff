// Empty bodies for the missions, until they are built.
#include "game/app/korargs.h"
#include "game/app/korgame.h"
#include "game/level/kormission.h"
#include "game/ui/kormenu.h"

int32_t mission = 0;
std::array<int16_t, kSymbolCount> symbols, symbolsdeposited;

// Starts the board in `boardfilename` at once, without asking. False means that `gameover` was set
// and nothing was started.
bool choosemission() {
    if (gameover) return false;
    newgame(boardfilename);
    return true;
}

void copyrightscreen() {}
bool missionfailed() {
    return false;
}
void missionaccomplished(int) {}
void depositsymbol(int) {}
// Accepts any number, though newmap below does nothing with it.
bool accessiblemap(int) {
    return true;
}
void newmap(int) {}
