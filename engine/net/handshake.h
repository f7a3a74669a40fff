// The connection phase: hellos and replies, until every machine has been heard from.
#pragma once

#include "engine/net/datagram.h"
#include "engine/net/socket.h"

namespace net {

// Answers a known machine. On the master a stranger becomes the next player, while there is a place.
void receive_hello(const Route& from);

// Tells a slave its player number and whether the game can begin; tells a peer whether the other one agrees.
void receive_reply(const Route& from, const Reply& reply);

// Sends the hellos that are due, announces who came and went, and sets netready once all are there.
void greet_players();

}  // namespace net
