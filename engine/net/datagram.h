// What travels in one UDP datagram, and its form on the wire.
//
// A datagram is a 16-bit length, a 32-bit acknowledge base, a body, and a CRC of the `length` bytes before it. A base
// of -1 marks a control datagram, whose first byte tells a hello from a reply.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>

#include "engine/base/bytes.h"

namespace net {

inline constexpr size_t kMaxDatagramSize = 256;
inline constexpr int kAcknowledgeSpan = 256;  // message numbers that one datagram's bitmap covers

// Repeated by a machine that wants to join, until the game begins.
struct Hello {};

// The answer to a hello.
struct Reply {
    uint8_t player;  // the receiver's number, as the sender sees it
    uint8_t player_count;
    uint8_t ready;  // the sender's netready
};

struct NumberedMessage {
    int32_t number;
    ByteSpan bytes;  // not owned
};

// The sender's unacknowledged messages, and what it has of the receiver's.
class Delivery {
public:
    int32_t acknowledge_base = 0;                        // how many messages the sender's game has taken
    std::array<uint8_t, kAcknowledgeSpan / 8> bitmap{};  // which from there on have arrived and wait

    bool holds(int offset) const { return bitmap[offset / 8] >> (offset % 8) & 1; }
    void mark_held(int offset) { bitmap[offset / 8] |= 1 << (offset % 8); }

    // False when the datagram has no room left for it.
    bool add(const NumberedMessage& message);
    std::span<const NumberedMessage> messages() const { return std::span(messages_).first(count_); }

private:
    static constexpr size_t kMostMessages = 30;  // of one byte each

    std::array<NumberedMessage, kMostMessages> messages_{};
    size_t count_ = 0;
    size_t entry_bytes_ = 0;
};

using netpacket = std::variant<Hello, Reply, Delivery>;

Bytes encode_datagram(const netpacket& packet);

// None for anything damaged, cut short or of an unknown kind. A delivery's messages point into `datagram`.
std::optional<netpacket> decode_datagram(ByteSpan datagram);

// CRC-16/XMODEM, but run from the last byte to the first.
uint16_t datagram_crc(ByteSpan bytes);

}  // namespace net
