// The messages that go to every other player: chat and names.
#include "game/app/korargs.h"
#include "game/net/kornet.h"

PerPlayer<std::string> netnames;

namespace {

void send_to_others(const ByteWriter& message) {
    for (int player : connected_players())
        if (player != myconnectindex) sendpacket(player, message.bytes());
}

}  // namespace

void send_chat_message(std::string_view text) {
    ByteWriter message;
    message(MessageType::Chat);
    message.append(bytes_of(text));
    send_to_others(message);
}

void announce_player_name() {
    ByteWriter message;
    message(MessageType::Name, stored_as<uint8_t>(myconnectindex));
    message.text(localname, kMaxPlayerNameLength);
    send_to_others(message);
    netnames[myconnectindex] = localname;
}
