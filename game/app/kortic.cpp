// Making, queueing, recording and running tics.
#include "game/app/kortic.h"

#include <algorithm>

#include "engine/platform/program.h"
#include "engine/platform/timer.h"
#include "engine/world/sprite_lists.h"
#include "game/actors/items.h"
#include "game/actors/korstat.h"
#include "game/app/korclock.h"
#include "game/app/korinput.h"
#include "game/app/koroptions.h"
#include "game/app/kortrace.h"
#include "game/level/koranimate.h"
#include "game/level/korsprite.h"
#include "game/level/statuses.h"
#include "game/net/kornet.h"
#include "game/player/room_search.h"
#include "game/sectors/kortag.h"

PerPlayer<SyncRecord> syncs, fsyncs, osyncs;
int32_t movefifoplc, movefifoend;
std::array<std::array<SyncRecord, kRecordedPlayers>, kMaxRecordedTics> recsyncs;
int32_t reccnt;
bool recstat = true;

namespace {

constexpr int kQueueLength = 256;
constexpr int kMaxUnsentPackets = 15;

std::array<PerPlayer<SyncRecord>, kQueueLength> baksyncs;  // the queue

void take_local_samples() {
    fsyncs[myconnectindex] = loc;
    if (has_second_local_player()) fsyncs[connectpoint2[connecthead]] = loc2;
}

void take_queued_input() {
    for (int player : connected_players()) {
        debugout(player);
        syncs[player] = baksyncs[movefifoplc][player];
    }
    movefifoplc = (movefifoplc + 1) % kQueueLength;
}

void remember_positions_for_interpolation() {
    for (int player : connected_players()) remember_player_position(player);
    for (int status = 0; status <= Status::Player; ++status) {
        if (!is_interpolated_status(status)) continue;
        for (int spritenum : sprites_with_status(status)) remember_sprite_position(spritenum);
    }
}

// A full recording keeps overwriting its last slot, which is never counted.
void record_tic() {
    if (!recstat || numplayers > kRecordedPlayers) return;
    int column = 0;
    for (int player : connected_players()) recsyncs[reccnt][column++] = syncs[player];
    reccnt = std::min(reccnt + 1, kMaxRecordedTics - 1);
}

// An item may lie just across a portal and still be within reach.
void touch_items(int player) {
    const int sectnum = cursectnum[player];
    if (!is_valid_sector(sectnum)) return;
    checktouchsprite(player, sectnum);
    for (int wallnum : walls_of(sectnum))
        if (wall[wallnum].nextsector >= 0) checktouchsprite(player, wall[wallnum].nextsector);
}

}  // namespace

// `totalclock` moves once a frame, so a frame makes one tic at most, and a slow machine plays in slow motion.
void faketimerhandler() {
    if (!ready2send || totalclock < ototalclock + kTicksPerTic) return;
    ototalclock = totalclock;

    if (is_network_game()) getpackets();
    if (getoutputcirclesize() > kMaxUnsentPackets) return;
    getinput();
    // A slave's sample comes back in the master's tic, as a change to `fsyncs`, which nothing else may touch.
    if (is_network_game() && myconnectindex != connecthead) return send_sample_to_master();
    take_local_samples();
    if (is_network_game()) send_tic_to_slaves();
    movethings();
}

void movethings() {
    gotlastpacketclock = totalclock;
    for (int player : connected_players()) {
        baksyncs[movefifoend][player] = fsyncs[player];
        if (player != connecthead && syncs[player].holds(kInputBecomeMaster)) ready2send = false;
    }
    movefifoend = (movefifoend + 1) % kQueueLength;
    kortime();
}

void domovethings() {
    take_queued_input();
    remember_positions_for_interpolation();
    record_tic();
    lockclock += kTicksPerTic;
    PerPlayer<WalkOutcome> walked{};
    for (int player : connected_players()) {
        walked[player] = processinput(player);
        touch_items(player);
    }
    doanimations();
    tagcode();
    for (int player : connected_players()) make_room_after_movers(player, walked[player]);
    statuslistcode();
    checkmasterslaveswitch();
}

void clear_input_records() {
    loc = oloc = loc2 = oloc2 = {};
    syncs = fsyncs = osyncs = {};
}

void clear_tic_state() {
    clear_input_records();
    reccnt = movefifoplc = movefifoend = 0;
    lockclock = ototalclock = gotlastpacketclock = masterslavetexttime = 0;
}
