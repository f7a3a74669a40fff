// Writing and checking datagrams.
#include "engine/net/datagram.h"

#include "engine/net/transport.h"

namespace net {
namespace {

constexpr int32_t kControlBase = -1;
constexpr uint8_t kHelloKind = 0xaa;
constexpr uint8_t kReplyKind = 0xab;

constexpr size_t kEntryHeaderSize = 6;  // a message's length and number
constexpr size_t kEntryRoom = kEntryHeaderSize + kMaxMessageLength;
constexpr uint16_t kEndOfEntries = 0;  // in place of a length

// What each value of the leading byte adds to the CRC.
constexpr auto crctab16 = [] {
    constexpr unsigned kPolynomial = 0x1021;
    std::array<uint16_t, 256> table{};
    for (unsigned byte = 0; byte < table.size(); ++byte) {
        unsigned crc = byte << 8;
        // The test sees bit 15 before the shift, and bits pushed above it are cut off by the cast
        // below. For byte 1, 0x0100 reaches 0x8000 after seven steps and the eighth leaves 0x1021.
        for (int bit = 0; bit < 8; ++bit) crc = (crc << 1) ^ (crc & 0x8000 ? kPolynomial : 0);
        table[byte] = static_cast<uint16_t>(crc);
    }
    return table;
}();

// std::visit in encode_datagram() picks among these overloads. The types of the constants set how
// many bytes are written, 4 + 1 for a hello, and the decoder must read the same widths in the same
// order.
void write_body(ByteWriter& writer, const Hello&) {
    writer(kControlBase, kHelloKind);
}

void write_body(ByteWriter& writer, const Reply& reply) {
    writer(kControlBase, kReplyKind, reply.player, reply.player_count, reply.ready);
}

void write_body(ByteWriter& writer, const Delivery& delivery) {
    writer(delivery.acknowledge_base, delivery.bitmap);
    for (const NumberedMessage& message : delivery.messages()) {
        writer(static_cast<uint16_t>(message.bytes.size()), message.number);
        writer.append(message.bytes);
    }
    // A zero length can mark the end because Channel::queue() refuses empty messages.
    writer(kEndOfEntries);
}

std::optional<netpacket> read_control(ByteReader& reader) {
    const auto kind = reader.read<uint8_t>();
    if (kind == kHelloKind) return Hello{};
    Reply reply{};
    reader(reply.player, reply.player_count, reply.ready);
    if (kind != kReplyKind || !reader.ok()) return std::nullopt;
    return reply;
}

// An entry that runs out of the datagram ends the list; those before it count.
std::optional<netpacket> read_delivery(ByteReader& reader, int32_t base) {
    Delivery delivery;
    delivery.acknowledge_base = base;
    reader(delivery.bitmap);
    auto length = reader.read<uint16_t>();
    if (!reader.ok()) return std::nullopt;
    while (length != kEndOfEntries) {
        // Braces evaluate from left to right, so the number is read before the bytes.
        const NumberedMessage message{reader.read<int32_t>(), reader.take(length)};
        length = reader.read<uint16_t>();
        // An entry counts only when the length after it could be read as well, so one that is cut
        // off is not added.
        if (reader.ok()) delivery.add(message);
    }
    return delivery;
}

}  // namespace

// A message of the greatest length just fits into an empty delivery. The smallest entry takes 6 +
// 1 bytes, so the room divided by 7 bounds the array; this rests on messages not being empty.
bool Delivery::add(const NumberedMessage& message) {
    static_assert(kMostMessages == kEntryRoom / (kEntryHeaderSize + 1));
    const size_t needed = kEntryHeaderSize + message.bytes.size();
    if (entry_bytes_ + needed > kEntryRoom) return false;
    entry_bytes_ += needed;
    messages_[count_++] = message;
    return true;
}

uint16_t datagram_crc(ByteSpan bytes) {
    uint16_t crc = 0;
    // Both halves of the index are 8 bits wide, so it stays within the 256 entries. An empty span
    // gives 0.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) crc = (crc << 8) ^ crctab16[(crc >> 8) ^ *byte];
    return crc;
}

Bytes encode_datagram(const netpacket& packet) {
    ByteWriter body;
    std::visit([&body](const auto& kind) { write_body(body, kind); }, packet);

    ByteWriter writer;
    // The length counts itself and the body but not the CRC: a hello has a 5-byte body, so its
    // length is 7 and the datagram takes 9 bytes.
    writer.write<uint16_t>(static_cast<uint16_t>(sizeof(uint16_t) + body.position()));
    writer.append(body.bytes());
    writer.write<uint16_t>(datagram_crc(writer.bytes()));
    return writer.release();
}

std::optional<netpacket> decode_datagram(ByteSpan datagram) {
    ByteReader frame(datagram);
    // A second reader peeks at the length, so that `checked` starts with the length field and the
    // CRC covers it too. Bytes after the CRC are ignored.
    const ByteSpan checked = frame.take(ByteReader(datagram).read<uint16_t>());
    const auto crc = frame.read<uint16_t>();
    if (!frame.ok() || frame.position() > kMaxDatagramSize || crc != datagram_crc(checked)) return std::nullopt;

    ByteReader reader(checked);
    reader.pad(sizeof(uint16_t));
    const auto base = reader.read<int32_t>();
    if (base < kControlBase) return std::nullopt;
    return base == kControlBase ? read_control(reader) : read_delivery(reader, base);
}

}  // namespace net
