// Any bytes as a datagram, both as they are and inside a valid frame, so that the CRC does not hide the parser.
#include "engine/net/datagram.h"

#include <cstdlib>

#include "engine/net/channel.h"
#include "fuzz/support/fuzz_target.h"

using namespace net;

namespace {

Bytes framed(ByteSpan contents) {
    ByteWriter writer;
    writer(static_cast<uint16_t>(sizeof(uint16_t) + contents.size()), contents);
    writer(datagram_crc(writer.bytes()));
    return writer.release();
}

Bytes contents_of(const netpacket& packet) {
    const Bytes datagram = encode_datagram(packet);
    return {datagram.begin() + sizeof(uint16_t), datagram.end() - sizeof(uint16_t)};
}

// Whatever a channel has taken in, what it sends next must be a valid datagram.
void deliver(const Delivery& delivery) {
    static Channel channel;
    channel.reset();
    for (size_t length = 1; length <= 40; ++length) channel.queue(Bytes(length));
    channel.receive(delivery);
    Bytes buffer(kMaxMessageLength);
    while (channel.take(buffer) > 0) continue;
    if (!decode_datagram(encode_datagram(channel.outgoing()))) std::abort();
}

}  // namespace

std::vector<Bytes> fuzz_seeds() {
    Delivery delivery;
    delivery.mark_held(3);
    delivery.add({1, bytes_of("second")});
    delivery.add({0, bytes_of("first")});
    return {contents_of(Hello{}), contents_of(Reply{1, 2, 0}), contents_of(delivery)};
}

void fuzz_one(ByteSpan input) {
    decode_datagram(input);
    const Bytes datagram = framed(input);
    const std::optional<netpacket> packet = decode_datagram(datagram);
    if (packet && std::holds_alternative<Delivery>(*packet)) deliver(std::get<Delivery>(*packet));
}
