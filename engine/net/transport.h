// The packet transport: the game's messages between up to 16 machines, over one UDP socket.
//
// Every message is numbered, repeated in each datagram until it is acknowledged, and delivered once and in order.
// In master-slave mode player 0 is the master and the slaves talk only to it; peer-to-peer, everyone lists everyone.
// With one player nothing is opened, sent or received. Main thread only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/base/bytes.h"

inline constexpr int kMaxPlayers = 16;
inline constexpr size_t kMaxMessageLength = 208;  // in bytes: what one datagram has room for

// Values of networkmode. Anything but kMasterSlave counts as peer-to-peer.
inline constexpr int32_t kNoNetworkMode = -1;
inline constexpr int32_t kMasterSlave = 0;
inline constexpr int32_t kPeerToPeer = 1;

extern int32_t numplayers;
extern int32_t myconnectindex;                          // this machine's player number
extern int32_t connecthead;                             // the first player of the connection list: the master
extern std::array<int32_t, kMaxPlayers> connectpoint2;  // each player's successor in that list; -1 ends it
extern int32_t networkmode;
extern bool netready;  // every machine has been heard from

// The connection list as a range: for (int player : connected_players()).
struct ConnectedPlayers {
    int player;

    ConnectedPlayers begin() const { return *this; }
    static ConnectedPlayers end() { return {-1}; }
    int operator*() const { return player; }
    void operator++() { player = connectpoint2[player]; }
    bool operator==(const ConnectedPlayers&) const = default;
};

inline ConnectedPlayers connected_players() {
    return {connecthead};
}

// Sets up one local player, number 0.
void initsingleplayers();

// Reads the network arguments (without the program's name), opens the socket and lists the players; false on failure.
//   -pPORT       the local port, 23513 unless given
//   -n0[:COUNT]  master-slave: the master gives the number of players, a slave the master's HOST[:PORT]
//   -n1          peer-to-peer: every HOST[:PORT] in player order, with "." or "*" for this machine
bool initmultiplayersparms(int argc, const char* const* argv);

// One step of connecting; true while some machine is still awaited.
bool initmultiplayerscycle();

// Both of the above, waiting without limit until every machine is there.
void initmultiplayers(int argc, const char* const* argv);

// Closes the socket.
void uninitmultiplayers();

// Queues a message of 1..kMaxMessageLength bytes. Any other length is dropped, and so is a message for a player who
// has 512 still to acknowledge.
void sendpacket(int player, ByteSpan message);

// Sends and receives what is due, then takes the next message of any player: returns its length, or 0 when there is
// none. The buffer must hold kMaxMessageLength bytes; with an empty one no message is taken.
int getpacket(int& sender, std::span<uint8_t> buffer);

// Sends and receives without taking a message.
void flushpackets();

// Calls that a game makes for transports that need them. This one has no output buffer to drain, no log-on, and
// nothing to configure.
int getoutputcirclesize();
void sendlogon();
void sendlogoff();
void setpackettimeout(int timeout, int resend_interval);
void genericmultifunction(int player, ByteSpan message, int command);
void setsocket(int socket);
