// Numbering, acknowledging and reordering messages. There is no resend timer: each datagram repeats what is pending.
#include "engine/net/channel.h"

#include <algorithm>

namespace net {

void Channel::Slot::store(ByteSpan message) {
    length = static_cast<uint8_t>(message.size());
    std::ranges::copy(message, bytes.begin());
}

void Channel::reset() {
    ocnt0 = ocnt1 = icnt0 = 0;
    for (Slot& slot : ipak)
        if (slot.length > 0) slot.length = 0;  // tested first, so that a game for one never touches these pages
}

bool Channel::queue(ByteSpan message) {
    if (message.empty() || message.size() > kMaxMessageLength || ocnt1 - ocnt0 == kSlots) return false;
    opak[slot_of(ocnt1++)].store(message);
    return true;
}

Delivery Channel::outgoing() const {
    Delivery delivery;
    delivery.acknowledge_base = icnt0;
    for (int offset = 0; offset < kAcknowledgeSpan; ++offset)
        if (ipak[slot_of(icnt0 + offset)].length > 0) delivery.mark_held(offset);
    for (int32_t number = ocnt0; number < ocnt1; ++number) {
        const Slot& slot = opak[slot_of(number)];
        if (slot.length > 0 && !delivery.add({number, slot.message()})) break;
    }
    return delivery;
}

bool Channel::receive(const Delivery& delivery) {
    if (delivery.acknowledge_base > ocnt1) return false;
    drop_acknowledged(delivery);
    for (const NumberedMessage& message : delivery.messages()) {
        if (message.number < icnt0 || message.number - icnt0 >= kSlots) continue;
        Slot& slot = ipak[slot_of(message.number)];
        if (slot.length == 0) slot.store(message.bytes);
    }
    return true;
}

void Channel::drop_acknowledged(const Delivery& delivery) {
    const int32_t base = delivery.acknowledge_base;
    ocnt0 = std::max(ocnt0, base);
    // A datagram that comes late speaks of numbers below ocnt0, whose slots may hold newer messages by now.
    for (int32_t number = ocnt0; number < ocnt1 && number - base < kAcknowledgeSpan; ++number)
        if (delivery.holds(number - base)) opak[slot_of(number)].length = 0;
    while (ocnt0 < ocnt1 && opak[slot_of(ocnt0)].length == 0) ++ocnt0;
}

int Channel::take(std::span<uint8_t> buffer) {
    Slot& slot = ipak[slot_of(icnt0)];
    if (slot.length == 0) return 0;
    const ByteSpan message = slot.message().first(std::min<size_t>(slot.length, buffer.size()));
    std::ranges::copy(message, buffer.begin());
    slot.length = 0;
    ++icnt0;
    return static_cast<int>(message.size());
}

}  // namespace net
