// The network game's messages: input, chat and the master's hand-over, as this machine receives them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>

#include "engine/net/transport.h"
#include "engine/platform/timer.h"
#include "game/app/korclock.h"
#include "game/app/kortic.h"
#include "game/net/kornet.h"
#include "game/ui/korchat.h"

namespace {

// Lists the five values in the order in which a message carries them, which is not the order of
// the record's own fields, so an expected row can be read straight off the bytes.
auto values_of(const SyncRecord& input) {
    return std::array<int, 5>{input.vel, input.horizvel, input.svel, input.angvel, input.bits};
}

// This machine is player 2 of 3.
class Messages : public testing::Test {
protected:
    Messages() {
        initsingleplayers();
        clear_tic_state();
        netnames = {};
        numplayers = 3;
        myconnectindex = 2;
        // Holds for each player the next one, with -1 as the end: 0, 1, 2. It is set after
        // initsingleplayers, which would otherwise undo it.
        connectpoint2 = {1, 2, -1};
    }

    ~Messages() override {
        initsingleplayers();
        clear_tic_state();
    }

    static void receive(int sender, const Bytes& message) { handle_message(sender, message); }
};

TEST_F(Messages, CarryOnlyWhatHasChanged) {
    // The mask 0x0492 has four bits per player: vel with horizvel as single bytes, then svel,
    // angvel and bits as two bytes each, low byte first. Player 0 has 2 (FE FF is svel -2), player
    // 1 has 9 (100, -5 and 0x0801), player 2 has 4 (2C 01 is angvel 300).
    receive(0, {0, 0x92, 0x04, 0xFE, 0xFF, 100, 0xFB, 0x01, 0x08, 0x2C, 0x01});
    EXPECT_EQ(values_of(fsyncs[0]), (std::array{0, 0, -2, 0, 0}));
    EXPECT_EQ(values_of(fsyncs[1]), (std::array{100, -5, 0, 0, 0x0801}));
    EXPECT_EQ(values_of(fsyncs[2]), (std::array{0, 0, 0, 300, 0}));
    EXPECT_EQ(movefifoend, 1);

    // A slave's own input completes no tic. Mask 0x12 names svel and the high byte of bits, so the
    // low byte keeps its 0x01.
    receive(1, {1, 0x12, 7, 0, 0x20});
    EXPECT_EQ(values_of(fsyncs[1]), (std::array{100, -5, 7, 0, 0x2001}));
    EXPECT_EQ(movefifoend, 1);
}

TEST_F(Messages, AreDroppedWholeWhenShortOrFromTheWrongPlayer) {
    receive(0, {0, 0x00});
    // Mask 0x0011 calls for four bytes and three follow. The next message is complete, but player
    // 1 is not the master.
    receive(0, {0, 0x11, 0x00, 9, 9, 9});
    receive(1, {0, 0x01, 0x00, 9, 9});
    receive(0, {1, 0x03, 9, 9, 9});
    receive(0, {8, 0, 'A'});
    receive(0, {8, 16, 'A', 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(values_of(fsyncs[0]), (std::array<int, 5>{}));
    EXPECT_EQ(movefifoend, 0);
    EXPECT_EQ(netnames, PerPlayer<std::string>{});
}

TEST_F(Messages, ChatIsCutAndShownLongerTheLongerItIs) {
    Bytes chat(200, 'x');
    chat[0] = 2;
    totalclock = 1000;
    receive(1, chat);
    EXPECT_EQ(getmessage, std::string(127, 'x'));
    EXPECT_EQ(getmessagetimeoff, 1000 + 16 * 127 + 360);
}

TEST_F(Messages, TheFirstPlayerWhoAsksBecomesTheMaster) {
    lockclock = 90;
    syncs[0].bits = syncs[2].bits = kInputBecomeMaster;
    checkmasterslaveswitch();
    EXPECT_EQ(std::tuple(connecthead, connectpoint2[2], connectpoint2[0], connectpoint2[1]), std::tuple(2, 0, 1, -1));
    EXPECT_EQ(totalclock, 90);
    EXPECT_TRUE(ready2send);
    // Messages carry what differs from the last input sent, so a difference in all five fields
    // makes the new master send them in full.
    for (int field = 0; field < 5; ++field) EXPECT_NE(values_of(osyncs[1])[field], values_of(fsyncs[1])[field]);
}

}  // namespace
