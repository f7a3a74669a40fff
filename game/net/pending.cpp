// Empty bodies for the replay and the network exchange, until they are built.
#include "game/app/korgame.h"
#include "game/net/kornet.h"
#include "game/net/korreplay.h"

void playback() {
    quit_game();
}
void start_network_game() {}
void getpackets() {}
void send_sample_to_master() {}
void send_tic_to_slaves() {}
void checkmasterslaveswitch() {}
void nextnetlevel() {}
void netstats() {}
