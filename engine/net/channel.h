// The two message queues between this machine and one other, which make lossy datagrams into an ordered stream.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/net/datagram.h"
#include "engine/net/transport.h"

namespace net {

class Channel {
public:
    static constexpr int32_t kSlots = 512;  // messages under way in each direction

    // Forgets every message and starts the numbers again.
    void reset();

    // Gives a message the next number. False when its length is not 1..kMaxMessageLength or no slot is free.
    bool queue(ByteSpan message);

    // What to send next: every acknowledgement, and as many of the oldest unacknowledged messages as fit.
    Delivery outgoing() const;

    // Takes in what the other side sent. False, with nothing changed, when it acknowledges messages never queued.
    bool receive(const Delivery& delivery);

    // Copies out the next message in order and returns its length; 0 while it has not arrived.
    int take(std::span<uint8_t> buffer);

private:
    // Every slot has room for the longest message, so one can never displace another.
    struct Slot {
        uint8_t length = 0;  // 0: empty
        std::array<uint8_t, kMaxMessageLength> bytes{};

        void store(ByteSpan message);
        ByteSpan message() const { return ByteSpan(bytes).first(length); }
    };

    static size_t slot_of(int32_t number) { return number % kSlots; }

    void drop_acknowledged(const Delivery& delivery);

    std::array<Slot, kSlots> opak;  // outgoing, until acknowledged
    int32_t ocnt0 = 0;              // the oldest outgoing number that is not acknowledged
    int32_t ocnt1 = 0;              // the next outgoing number

    std::array<Slot, kSlots> ipak;  // incoming, until taken
    int32_t icnt0 = 0;              // the next number for the game to take
};

}  // namespace net
