/*
 * Checks the ordered, repeating message channel and the datagrams that carry it, without any
 * socket. The channel tests play the other side by hand: they pass deliveries to receive, read
 * arrived messages with take, and look at outgoing for what would be sent next. A delivery does
 * two jobs at once, carrying numbered messages one way and acknowledging those of the other way.
 * The datagram tests compare the encoding with literal bytes and then offer damaged or wrongly
 * sized ones to the decoder.
 */
#include "engine/net/channel.h"

#include <gtest/gtest.h>

namespace {

using namespace net;

std::vector<int32_t> numbers_in(const Delivery& delivery) {
    std::vector<int32_t> numbers;
    for (const NumberedMessage& message : delivery.messages()) numbers.push_back(message.number);
    return numbers;
}

Delivery carrying(int32_t number, std::string_view text) {
    Delivery delivery;
    delivery.add({number, bytes_of(text)});
    return delivery;
}

// The base is the number of the first message not yet received, so it acknowledges everything
// below it.
Delivery acknowledging(int32_t base) {
    Delivery delivery;
    delivery.acknowledge_base = base;
    return delivery;
}

// A frame with a true length and CRC around any contents.
Bytes framed(const Bytes& contents) {
    ByteWriter writer;
    // The length counts the contents and the two CRC bytes but not itself, and the CRC covers the
    // length as well.
    writer(static_cast<uint16_t>(contents.size() + 2), contents);
    writer(datagram_crc(writer.bytes()));
    return writer.release();
}

class Channels : public testing::Test {
protected:
    std::string take() {
        Bytes buffer(kMaxMessageLength);
        // take returns the length of the message, and 0 when the next one in turn has not arrived,
        // which becomes an empty string.
        buffer.resize(channel.take(buffer));
        return std::string(text_of(buffer));
    }

    Channel channel;
};

TEST_F(Channels, MessagesWaitForTheirTurnAndRepeatsChangeNothing) {
    channel.receive(carrying(1, "second"));
    channel.receive(carrying(1, "repeat"));
    // With nothing received yet, the window is 0 to 511.
    channel.receive(carrying(512, "too far ahead"));
    EXPECT_EQ(take(), "");
    EXPECT_EQ(channel.outgoing().bitmap[0], 0b10);

    channel.receive(carrying(0, "first"));
    EXPECT_EQ(take(), "first");
    channel.receive(carrying(0, "old"));
    EXPECT_EQ(take(), "second");
    EXPECT_EQ(channel.outgoing().acknowledge_base, 2);
    // Once a message is below the base its bit must be clear again.
    EXPECT_EQ(channel.outgoing().bitmap, Delivery().bitmap);
}

TEST_F(Channels, AMessageIsRepeatedUntilItIsTrulyAcknowledged) {
    EXPECT_FALSE(channel.queue({}));
    EXPECT_FALSE(channel.queue(Bytes(209)));
    for (int number = 0; number < 512; ++number) ASSERT_TRUE(channel.queue(Bytes(100)));
    EXPECT_FALSE(channel.queue(Bytes(100)));
    // Only 0 to 511 were ever queued, so a base of 513 acknowledges a message that does not exist.
    EXPECT_FALSE(channel.receive(acknowledging(513)));

    Delivery holding_one = acknowledging(0);
    holding_one.mark_held(1);
    channel.receive(holding_one);
    // Message 1 is skipped because the other side holds it. Two of 100 bytes fill the datagram: 36
    // + 2 * 106 + 2 = 244 of at most 252.
    EXPECT_EQ(numbers_in(channel.outgoing()), (std::vector{0, 2}));

    // Message 513 takes the slot of message 1, which a late datagram then acknowledges again.
    channel.receive(acknowledging(512));
    channel.queue(Bytes(100));
    channel.queue(Bytes(100));
    channel.receive(holding_one);
    EXPECT_EQ(numbers_in(channel.outgoing()), (std::vector{512, 513}));
}

TEST(Datagram, ADeliveryHasItsLayout) {
    Delivery delivery = carrying(0x0102, "hi");
    delivery.acknowledge_base = 7;
    delivery.mark_held(9);
    // Number 9 is bit 1 of the second bitmap byte, which follows the four bytes of the base.
    Bytes contents = {7, 0, 0, 0, 0, 0b10};
    contents.resize(36);
    // Each entry is a length, a four-byte number and the text, all little-endian; a length of zero
    // ends the list.
    contents.insert(contents.end(), {2, 0, 2, 1, 0, 0, 'h', 'i', 0, 0});
    EXPECT_EQ(encode_datagram(delivery), framed(contents));

    contents.pop_back();  // the entry still fits, but its closing zero does not
    const Bytes cut = framed(contents);
    EXPECT_TRUE(std::get<Delivery>(decode_datagram(cut).value()).messages().empty());
}

TEST(Datagram, WhatIsDamagedOrTooShortForItsKindIsDropped) {
    const Bytes hello = encode_datagram(Hello{});
    Bytes flipped = hello;
    flipped.back() ^= 1;
    // All zeros at this size would be a valid empty delivery, as the end of the test shows, so
    // only the base of -2 is at fault.
    Bytes negative_base(38);
    store_unaligned<int32_t>(negative_base.data(), -2);
    const Bytes cases[] = {
        {},
        flipped,
        Bytes(hello.begin(), hello.end() - 1),
        framed({0xff, 0xff, 0xff, 0xff}),
        framed({0xff, 0xff, 0xff, 0xff, 0xab, 1, 2}),
        framed({0xff, 0xff, 0xff, 0xff, 0xac, 1, 2, 0}),
        framed(Bytes(37)),
        framed(Bytes(253)),
        framed(negative_base),
    };
    for (const Bytes& datagram : cases) EXPECT_FALSE(decode_datagram(datagram)) << testing::PrintToString(datagram);
    EXPECT_TRUE(decode_datagram(framed(Bytes(38))));
    // 252 is the largest message in full: 36 + 6 + 208 + 2.
    EXPECT_TRUE(decode_datagram(framed(Bytes(252))));
}

}  // namespace
