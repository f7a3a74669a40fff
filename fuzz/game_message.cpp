// The network game's messages. The input is the number of players, then messages: each a sender, a length and the
// bytes.
#include "engine/world/sprite_lists.h"
#include "fuzz/support/fuzz_target.h"
#include "game/level/korsprite.h"
#include "game/level/statuses.h"
#include "game/net/kornet.h"

std::vector<Bytes> fuzz_seeds() {
    return {
        {1, 0, 7, 0, 0x92, 1, 2, 3, 4, 5, 1, 10, 1, 0x1F, 1, 2, 3, 4, 5, 6, 7, 8},
        {2, 1, 3, 2, 'h', 'i', 0, 2, 5, 2, 2, 12, 8, 2, 'N', 'A', 'M', 'E', 0, 0, 0, 0, 0, 0, 2, 1, 255},
    };
}

void fuzz_one(ByteSpan input) {
    ByteReader in(input);
    initsingleplayers();
    initspritelists();
    numplayers = in.read<uint8_t>() % kMaxPlayers + 1;
    for (int player = 0; player < numplayers; ++player) {
        connectpoint2[player] = player + 1 < numplayers ? player + 1 : -1;
        playersprite[player] = static_cast<int16_t>(rqinsertsprite(0, Status::Player));
    }
    while (in.remaining() > 0) {
        const int sender = in.read<uint8_t>() % numplayers;
        handle_message(sender, in.take(in.read<uint8_t>()));
    }
}
