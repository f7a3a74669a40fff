// The transport's step: send what is due, take in what has come, and hand the game its next message.
#include "engine/net/transport.h"

#include "engine/net/handshake.h"
#include "engine/net/peers.h"

using namespace net;

namespace {

// Moves messages between the game and the channels: a flush sends to the players that are due,
// then empties the socket and hands each decoded datagram to a channel or to the handshake.
// getpacket flushes before it looks for a message, and connecting repeats a flush and a greeting
// until netready is set. With fewer than two players, sending and receiving are skipped.
constexpr int32_t kSendIntervalMs = 25;

// Sends a player what is pending, unless the last datagram is too recent.
void dosendpackets(int player) {
    Peer& peer = peers[player];
    // The address is tested first, so that a peer without one does not use up its turn.
    if (peer.route.remote.known() && peer.take_turn_to_send(kSendIntervalMs))
        netsend(peer.route, encode_datagram(channels[player].outgoing()));
}

void receive_delivery(const Route& from, const Delivery& delivery) {
    const std::optional<int> sender = player_at(from.remote);
    // Only a delivery that the channel accepts from a listed player counts as hearing from that
    // player.
    if (sender && channels[*sender].receive(delivery)) peers[*sender].lastrecvtims = GetTickCount();
}

void receive_datagrams() {
    std::array<uint8_t, kMaxDatagramSize> pakbuf;
    // The arrival's datagram is a view into pakbuf, so it must be dealt with before the next read
    // overwrites it.
    while (const std::optional<Arrival> arrival = netread(pakbuf)) {
        const std::optional<netpacket> packet = decode_datagram(arrival->datagram);
        if (!packet) continue;
        if (const auto* delivery = std::get_if<Delivery>(&*packet))
            receive_delivery(arrival->route, *delivery);
        else if (const auto* reply = std::get_if<Reply>(&*packet))
            receive_reply(arrival->route, *reply);
        else
            receive_hello(arrival->route);
    }
}

}  // namespace

void initsingleplayers() {
    initmultiplayers_reset();
}

bool initmultiplayerscycle() {
    flushpackets();
    greet_players();
    return !netready;
}

void initmultiplayers(int argc, const char* const* argv) {
    if (!initmultiplayersparms(argc, argv)) return;
    while (initmultiplayerscycle()) continue;
}

void uninitmultiplayers() {
    netuninit();
}

void sendpacket(int player, ByteSpan message) {
    if (numplayers < 2) return;
    channels[player].queue(message);
    // If the turn has not come yet, the message stays queued for a later flush.
    dosendpackets(player);
}

void flushpackets() {
    if (numplayers < 2) return;
    // Before netready only receiving happens here, as the awaited hellos and replies come in that
    // way.
    if (netready)
        for (const int player : connected_players())
            if (talks_to(player)) dosendpackets(player);
    receive_datagrams();
}

int getpacket(int& sender, std::span<uint8_t> buffer) {
    flushpackets();
    if (numplayers < 2 || buffer.empty()) return 0;
    for (const int player : connected_players()) {
        if (!talks_to(player)) continue;
        if (const int length = channels[player].take(buffer)) {
            sender = player;
            return length;
        }
    }
    return 0;
}

int getoutputcirclesize() {
    return 0;
}

void sendlogon() {}
void sendlogoff() {}
void setpackettimeout(int /*timeout*/, int /*resend_interval*/) {}
void genericmultifunction(int /*player*/, ByteSpan /*message*/, int /*command*/) {}
void setsocket(int /*socket*/) {}
