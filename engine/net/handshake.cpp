// Finding the other machines and agreeing on the player numbers.
#include "engine/net/handshake.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/net/peers.h"

namespace net {
namespace {

constexpr int32_t kHelloIntervalMs = 250;
constexpr int32_t kSilenceLimitMs = 2000;

// Hellos to the player go out on the route it was last heard on, and the time feeds
// check_presence().
void note_heard(int player, const Route& from) {
    peers[player].route = from;
    peers[player].lastrecvtims = GetTickCount();
}

std::optional<int> vacant_player() {
    // Player 0 is the master itself, so the search starts at 1.
    for (int player = 1; player < numplayers; ++player)
        if (!peers[player].route.remote.known()) return player;
    return std::nullopt;
}

void report_disagreement(const Route& from, int sender, const Reply& reply) {
    static bool reported = false;
    // Set and tested in one step, so only the first disagreement in a run of the program is
    // logged.
    if (std::exchange(reported, true)) return;
    wrenkprintf(
        "mmulti error: host %s (peer %d) believes this machine is player %d in a %d-player game! "
        "The game will not start until every machine is in agreement.\n",
        presentaddress(from.remote).c_str(), sender, reply.player, reply.player_count);
}

void follow_master(const Route& from, const Reply& reply) {
    // Number 0 belongs to the master: in a 3-player game 1 and 2 pass, 0 and 3 do not. A refused
    // reply changes nothing.
    if (reply.player < 1 || reply.player >= reply.player_count || reply.player_count > kMaxPlayers) return;
    myconnectindex = reply.player;
    list_players(reply.player_count);
    // A reply can set netready but does not clear it.
    if (reply.ready) netready = true;
    note_heard(connecthead, from);
}

// Whether a player's machine is there; logs each change.
bool check_presence(int player) {
    Peer& peer = peers[player];
    if (!peer.route.remote.known() || peer.lastrecvtims == 0) return false;
    // The two times differ when something has arrived since the last check. Otherwise the player
    // counts as present until more than 2000 ms have passed: heard at 10000, it is still here at
    // 12000 and gone at 12001.
    if (std::exchange(peer.prevlastrecvtims, peer.lastrecvtims) != peer.lastrecvtims) {
        if (!std::exchange(peer.playerslive, true)) wrenkprintf("mmulti: Player %d is here\n", player);
    } else if (GetTickCount() - peer.lastrecvtims > kSilenceLimitMs) {
        if (std::exchange(peer.playerslive, false)) wrenkprintf("mmulti: Player %d has gone\n", player);
        return false;
    }
    return true;
}

}  // namespace

void receive_hello(const Route& from) {
    std::optional<int> sender = player_at(from.remote);
    // Only a master hands out numbers. note_heard() then stores the address, so that the next
    // hello from it can find the same player instead of taking another number. When none is free,
    // no reply is sent.
    if (!sender && is_master_in_master_slave_mode()) sender = vacant_player();
    if (!sender) return;
    note_heard(*sender, from);
    netsend(from, encode_datagram(Reply{static_cast<uint8_t>(*sender), static_cast<uint8_t>(numplayers), netready}));
}

void receive_reply(const Route& from, const Reply& reply) {
    const std::optional<int> sender = player_at(from.remote);
    if (networkmode == kMasterSlave) {
        // An unknown address gives an empty optional, which equals no player number, so its reply
        // is dropped.
        if (is_slave() && sender == connecthead) follow_master(from, reply);
    } else if (reply.player != myconnectindex || reply.player_count != numplayers) {
        report_disagreement(from, sender.value_or(myconnectindex), reply);
    } else if (sender) {
        note_heard(*sender, from);
    }
}

// Meant to be called again and again: each call sends the hellos that are due, and netready turns
// true in one that finds every player this machine talks to present. The master sends no hellos,
// as it learns the addresses from those it receives.
void greet_players() {
    bool ready = !is_slave();  // a slave waits for the master's word
    for (int player = numplayers - 1; player >= 0; --player) {
        if (!talks_to(player)) continue;
        Peer& peer = peers[player];
        if (!is_master_in_master_slave_mode() && peer.take_turn_to_send(kHelloIntervalMs))
            netsend(peer.route, encode_datagram(Hello{}));
        if (!check_presence(player)) ready = false;
    }
    if (ready) netready = true;
}

}  // namespace net
