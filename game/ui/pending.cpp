// Empty bodies for the menus, until they are built.
#include "game/app/korargs.h"
#include "game/app/korclock.h"
#include "game/app/korgame.h"
#include "game/level/korboard.h"
#include "game/media/korsound.h"
#include "game/player/korplayer.h"
#include "game/ui/korflash.h"
#include "game/ui/kormenu.h"

// Keeps the state at no menu, and starts a game straight from a map file.
int32_t activemenu = kMenuNone;
int32_t selopt = 1;
bool menudirect = false;

void initmenu() {}

void domenu() {}

void domenuinput() {
    activemenu = kMenuNone;
}

void newgame(const std::string& mapfile) {
    // False while the board loads and the sprites are set up, and true again only after both are
    // done.
    ready2send = false;
    stopallsounds();
    boardfilename = mapfile;
    initpaletteshifts();
    prepareboard(boardfilename);
    for (int player : connected_players()) initplayersprite(player);
    ready2send = true;
}
