// What this machine knows of the other players' machines, and its own place among them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/net/channel.h"
#include "engine/net/socket.h"
#include "engine/net/transport.h"

namespace net {

// Wall-clock milliseconds. They wrap, so compare times only by their difference.
int32_t GetTickCount();

struct Peer {
    Route route;                   // its address is unknown until it is named or has said hello
    int32_t lastsendtims = 0;      // when it was last sent to
    int32_t lastrecvtims = 0;      // when it was last heard; 0: never
    int32_t prevlastrecvtims = 0;  // the same, as the previous connection step saw it
    bool playerslive = false;      // announced as here

    // Whether the interval has passed since the last datagram to it; if so, a new one begins.
    bool take_turn_to_send(int32_t interval_ms);
};

// Both by player number. This machine's own entries stay unused.
extern std::array<Peer, kMaxPlayers> peers;
extern std::array<Channel, kMaxPlayers> channels;

// Forgets all other machines and their messages, leaving one local player.
void initmultiplayers_reset();

// Makes the connection list 0, 1, ..., count - 1.
void list_players(int count);

// The first other player with that address.
std::optional<int> player_at(const Address& address);

// In a master-slave game, whether this machine heads the connection list or follows it. In a peer-to-peer game
// neither holds.
bool is_master_in_master_slave_mode();
bool is_slave();

// Whether this machine exchanges datagrams with that player's: a slave does so only with the master.
bool talks_to(int player);

}  // namespace net
