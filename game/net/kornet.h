// The network game: the master collects every player's input and sends each tic to the others.
//
// Every machine runs every tic itself, so only input travels, and of that only what has changed. The game never opens
// the transport: it always sets up one local player.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/player/korplayer.h"

// The first byte of a message.
enum class MessageType : uint8_t { Tic = 0, Sample = 1, Chat = 2, Barrier = 5, Name = 8, Quit = 255 };

extern PerPlayer<std::string> netnames;

// Send to every other player.
void send_to_others(ByteSpan message);
void send_chat_message(std::string_view text);
void announce_player_name();

// Chooses the map and waits for the other players.
void start_network_game();

// Handles every waiting message.
void getpackets();

// Handles the next waiting message, if any, and tells who sent it.
std::optional<int> receive_message();

// Acts on one message. One that is too short, or that this sender may not send, is dropped whole.
void handle_message(int sender, ByteSpan message);

// Returns once every machine has called it.
void waitforeverybody();

// A slave sends what has changed in `loc`; the master, what has changed in `fsyncs`.
void send_sample_to_master();
void send_tic_to_slaves();

// Hands the master's role to a player who asked for it in this tic.
void checkmasterslaveswitch();

// Goes on to the next map of the rotation.
void nextnetlevel();

// Draws the players' scores.
void netstats();
