// Feeding the recorded input to the tic runner again.
#include "game/net/korreplay.h"

#include <cstdlib>

#include "engine/platform/timer.h"
#include "game/app/korargs.h"
#include "game/app/korclock.h"
#include "game/app/korgame.h"
#include "game/app/korkeys.h"
#include "game/app/kortic.h"
#include "game/level/korboard.h"
#include "game/media/korsong.h"
#include "game/ui/kormenu.h"
#include "game/ui/korscreen.h"

namespace {

void restart_level() {
    prepareboard(boardfilename);
    for (int player : connected_players()) initplayersprite(player);
    totalclock = lockclock = ototalclock = gotlastpacketclock = 0;
}

void run_recorded_tic(int tic) {
    int column = 0;
    for (int player : connected_players())
        if (column < kRecordedPlayers) fsyncs[player] = recsyncs[tic][column++];

    const int32_t clock_before = lockclock;
    movethings();
    domovethings();
    // A death or a change of map starts the game clock again, which is no reason to hurry.
    if (lockclock <= clock_before) totalclock = lockclock;
}

void view_next_player() {
    const int next = connectpoint2[screenpeek];
    screenpeek = static_cast<int16_t>(next >= 0 ? next : connecthead);
}

void step_view_mode(ViewMode& mode) {
    if (mode == ViewMode::MapOverView) {
        mode = ViewMode::MapOnly;
        set_full_screen_view();
    } else if (mode == ViewMode::MapOnly) {
        mode = ViewMode::Normal;
        setup3dscreen();
    } else {
        mode = ViewMode::MapOverView;
    }
}

}  // namespace

void playback() {
    ready2send = recstat = false;
    movefifoplc = movefifoend;  // a live tic that is still queued would put every recorded one a place behind
    initmenu();                 // nothing would read its keys

    int tic = reccnt;
    while (!keystatus[kKeyEscape]) {
        while (totalclock >= lockclock + kTicksPerTic) {
            if (tic >= reccnt) {
                restart_level();
                tic = 0;
            }
            run_recorded_tic(tic++);
        }
        handleevents();
        drawscreen(screenpeek, fraction_of_tic(totalclock - lockclock));
        if (take_key(keys[kActionNextPlayer])) view_next_player();
        if (take_key(keys[kActionMap])) step_view_mode(dimensionmode[screenpeek]);
    }

    musicoff();
    stop_services();
    std::exit(EXIT_SUCCESS);
}

bool is_replaying() {
    return !recstat;
}
