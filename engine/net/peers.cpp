// The list of players and their machines.
#include "engine/net/peers.h"

#include <sys/time.h>

// Keeps the player list as a chain of player numbers, with a machine record and a message channel
// for each number in parallel arrays. The role queries work from the mode and the list on each
// call, so a change to either takes effect at once. The reset ends by listing a single player, so
// the real list must be built after it.
int32_t numplayers = 0;
int32_t myconnectindex = 0;
int32_t connecthead = 0;
std::array<int32_t, kMaxPlayers> connectpoint2 = {-1};
int32_t networkmode = kNoNetworkMode;
bool netready = false;

namespace net {

std::array<Peer, kMaxPlayers> peers;
std::array<Channel, kMaxPlayers> channels;

int32_t GetTickCount() {
    timeval now{};
    if (gettimeofday(&now, nullptr) != 0) return 0;
    return static_cast<int32_t>(now.tv_sec * 1000 + now.tv_usec / 1000);
}

bool Peer::take_turn_to_send(int32_t interval_ms) {
    const int32_t now = GetTickCount();
    if (now - lastsendtims < 0) lastsendtims = now;  // the clock was set back
    // With an interval of 25, a send at 1000 holds back the next until 1025.
    if (now - lastsendtims < interval_ms) return false;
    lastsendtims = now;
    return true;
}

void initmultiplayers_reset() {
    peers.fill({.lastsendtims = GetTickCount()});
    for (Channel& channel : channels) channel.reset();
    myconnectindex = 0;
    list_players(1);
}

void list_players(int count) {
    numplayers = count;
    connecthead = 0;
    // A count of 3 gives 0, 1, 2, -1; entries past the count become -1 too.
    for (int player = 0; player < kMaxPlayers; ++player) connectpoint2[player] = player + 1 < count ? player + 1 : -1;
}

std::optional<int> player_at(const Address& address) {
    for (int player = 0; player < kMaxPlayers; ++player)
        if (player != myconnectindex && peers[player].route.remote == address) return player;
    return std::nullopt;
}

bool is_master_in_master_slave_mode() {
    return networkmode == kMasterSlave && myconnectindex == connecthead;
}

bool is_slave() {
    return networkmode == kMasterSlave && myconnectindex != connecthead;
}

bool talks_to(int player) {
    return player != myconnectindex && (!is_slave() || player == connecthead);
}

}  // namespace net
