// The messages that go to every other player: chat and names.
#include "game/app/korargs.h"
#include "game/net/kornet.h"

PerPlayer<std::string> netnames;

void send_to_others(ByteSpan message) {
    for (int player : connected_players())
        if (player != myconnectindex) sendpacket(player, message);
}

// No length goes with the text: receive_chat takes what is left of the message.
void send_chat_message(std::string_view text) {
    ByteWriter message;
    message(MessageType::Chat);
    message.append(bytes_of(text));
    send_to_others(message.bytes());
}

// receive_name files the name under the number sent ahead of it. The own entry is set here because
// send_to_others skips this player.
void announce_player_name() {
    ByteWriter message;
    message(MessageType::Name, stored_as<uint8_t>(myconnectindex));
    message.text(localname, kMaxPlayerNameLength);
    send_to_others(message.bytes());
    netnames[myconnectindex] = localname;
}
