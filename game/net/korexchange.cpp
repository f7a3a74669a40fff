// The messages of a network game: the exchange of input, the barrier, and what to do with each one received.
#include <algorithm>
#include <array>
#include <utility>

#include "engine/platform/input.h"
#include "engine/platform/timer.h"
#include "game/app/korargs.h"
#include "game/app/korclock.h"
#include "game/app/korinput.h"
#include "game/level/korsprite.h"
#include "game/level/statuses.h"
#include "game/net/kornet.h"
#include "game/ui/korchat.h"
#include "game/ui/kormessage.h"

namespace {

// Whether this machine's player heads the connection list, which the barrier gathers at in either network mode.
bool is_connection_head() {
    return myconnectindex == connecthead;
}

// ---- Input

// Which fields of an input record follow. A tic has four bits a player, so there the action word goes whole.
constexpr uint8_t kChangedSpeeds = 0x01;  // forward and look
constexpr uint8_t kChangedStrafe = 0x02;
constexpr uint8_t kChangedTurn = 0x04;
constexpr uint8_t kChangedLowActions = 0x08;
constexpr uint8_t kChangedHighActions = 0x10;

constexpr int kTicFlagBits = 4;
constexpr uint8_t kTicFlagMask = (1 << kTicFlagBits) - 1;

// Actions of 0x0100 now and 0x0300 before differ in 0x0200, so only the high byte is flagged.
uint8_t changes_between(const SyncRecord& now, const SyncRecord& before) {
    const uint16_t actions = now.bits ^ before.bits;
    return (now.vel != before.vel || now.horizvel != before.horizvel ? kChangedSpeeds : 0) |
           (now.svel != before.svel ? kChangedStrafe : 0) | (now.angvel != before.angvel ? kChangedTurn : 0) |
           (actions & 0x00FF ? kChangedLowActions : 0) | (actions & 0xFF00 ? kChangedHighActions : 0);
}

// The flag for the high actions does not fit in four bits, so it is folded onto the low one: 0x11
// becomes 0x09, which from_tic_flags turns back into 0x19, with both action bytes.
uint8_t to_tic_flags(uint8_t changes) {
    return (changes & kTicFlagMask) | (changes & kChangedHighActions ? kChangedLowActions : 0);
}

uint8_t from_tic_flags(uint8_t flags) {
    return (flags & kTicFlagMask) | (flags & kChangedLowActions ? kChangedHighActions : 0);
}

// Reads or writes, depending on io, so both ends agree on the order. A field that is not flagged
// keeps its value, so a receiver must pass in the last record it knows.
void changed_fields(auto& io, SyncRecord& input, uint8_t changes) {
    if (changes & kChangedSpeeds) io(input.vel, input.horizvel);
    if (changes & kChangedStrafe) io(input.svel);
    if (changes & kChangedTurn) io(input.angvel);
    uint8_t low = input.bits & 0xFF, high = input.bits >> 8;
    if (changes & kChangedLowActions) io(low);
    if (changes & kChangedHighActions) io(high);
    input.bits = high << 8 | low;
}

// The flags of a tic: two players a byte, the even one in the low half.
struct TicFlags {
    std::array<uint8_t, kMaxPlayers / 2> bytes{};

    // Half a byte a player, rounded up: 3 players take 2 bytes.
    std::span<uint8_t> in_use() { return std::span(bytes).first((numplayers + 1) / 2); }
    static int shift(int player) { return player % 2 * kTicFlagBits; }
    // Only adds bits, so it needs zeroed bytes and one call a player. Player 3 goes to the high
    // half of byte 1.
    void set(int player, uint8_t changes) { bytes[player / 2] |= to_tic_flags(changes) << shift(player); }
    uint8_t changes(int player) const { return from_tic_flags(bytes[player / 2] >> shift(player)); }
};

void receive_tic(int sender, ByteReader& in) {
    TicFlags flags;
    in(flags.in_use());
    // Read into a copy, so that a message that is too short or not from the master changes
    // nothing.
    PerPlayer<SyncRecord> tic = fsyncs;
    for (int player : connected_players()) changed_fields(in, tic[player], flags.changes(player));
    if (!in.ok() || sender != connecthead) return;
    fsyncs = tic;
    movethings();
}

void receive_sample(int sender, ByteReader& in) {
    SyncRecord sample = fsyncs[sender];
    changed_fields(in, sample, in.read<uint8_t>());
    if (in.ok()) fsyncs[sender] = sample;
}

// So that the next message carries every field.
SyncRecord unlike(const SyncRecord& input) {
    // Adding 1 makes a difference even where it wraps, as 127 does to -128, and ~ changes both
    // action bytes; changes_between then flags everything.
    return {static_cast<int8_t>(input.vel + 1), static_cast<int16_t>(input.svel + 1),
            static_cast<int16_t>(input.angvel + 1), static_cast<int8_t>(input.horizvel + 1),
            static_cast<uint16_t>(~input.bits)};
}

// ---- The barrier

enum class Phase : uint8_t { None, Arrived, Released };

constexpr int32_t kBarrierRepeatTicks = 8;

PerPlayer<Phase> playerreadyflag;  // the phase last heard from each player

void send_phase(int player, Phase phase) {
    ByteWriter message;
    message(MessageType::Barrier, phase);
    sendpacket(player, message.bytes());
}

void receive_phase(int sender, ByteReader& in) {
    const auto phase = in.read<Phase>();
    if (!in.ok()) return;
    playerreadyflag[sender] = phase;
    // The master repeats Released until each player has answered. A player that has already left
    // the barrier still answers from here, so the master is not kept waiting.
    if (sender == connecthead && phase == Phase::Released) send_phase(sender, phase);
}

// Keeps telling those that this machine waits for about its own phase, until each has answered with `awaited`.
void exchange_phases(Phase own, Phase awaited) {
    for (int32_t next_send = totalclock;; handleevents()) {
        getpackets();
        const bool due = totalclock >= next_send;
        if (due) next_send = totalclock + kBarrierRepeatTicks;

        bool waiting = false;
        for (int player : connected_players()) {
            // The head waits for everyone else, and everyone else only for the head. On the head's
            // own machine the test is false for the head itself.
            const bool is_partner = is_connection_head() != (player == connecthead);
            if (!is_partner || playerreadyflag[player] == awaited) continue;
            waiting = true;
            if (due) send_phase(player, own);
        }
        if (!waiting) return;
    }
}

// ---- Chat, names and leaving

constexpr size_t kMaxChatLength = 127;
constexpr int32_t kChatTicks = 360, kChatTicksPerCharacter = 16;

// The text is all that is left of the message, up to 127 characters. 100 characters stay for 360 +
// 16 * 100 = 1960 ticks.
void receive_chat(ByteReader& in) {
    const size_t length = std::min(in.remaining(), kMaxChatLength);
    getmessage = in.text(length);
    getmessagetimeoff = totalclock + kChatTicks + kChatTicksPerCharacter * static_cast<int32_t>(length);
}

void receive_name(ByteReader& in) {
    const int player = in.read<uint8_t>();
    const std::string name = in.text(kMaxPlayerNameLength);
    // The number comes from the message, not from the transport, so it is checked before it serves
    // as an index.
    if (in.ok() && player < kMaxPlayers) netnames[player] = name;
}

void receive_quit(int sender) {
    const int body = playersprite[sender];
    if (body >= 0 && sprite[body].statnum == Status::Player) rqdeletesprite(body);
    showmessage("%2d %8s HAS QUIT", sender, netnames[sender].c_str());
}

}  // namespace

// Compares with what was sent last. The message goes out even when nothing has changed, which
// wait_for_slaves counts on.
void send_sample_to_master() {
    const uint8_t changes = changes_between(loc, oloc);
    ByteWriter message;
    message(MessageType::Sample, changes);
    changed_fields(message, loc, changes);
    sendpacket(connecthead, message.bytes());
    oloc = loc;
}

void send_tic_to_slaves() {
    TicFlags flags;
    for (int player : connected_players()) flags.set(player, changes_between(fsyncs[player], osyncs[player]));
    ByteWriter message;
    message(MessageType::Tic, flags.in_use());
    // Takes the flags back from TicFlags instead of the raw changes: a folded action flag promises
    // both bytes, so both have to be written.
    for (int player : connected_players()) changed_fields(message, fsyncs[player], flags.changes(player));
    send_to_others(message.bytes());
    osyncs = fsyncs;
}

void handle_message(int sender, ByteSpan message) {
    if (message.empty()) return;
    ByteReader in(message);
    switch (in.read<MessageType>()) {
        case MessageType::Tic: return receive_tic(sender, in);
        case MessageType::Sample: return receive_sample(sender, in);
        case MessageType::Chat: return receive_chat(in);
        case MessageType::Barrier: return receive_phase(sender, in);
        case MessageType::Name: return receive_name(in);
        case MessageType::Quit: return receive_quit(sender);
    }
}

std::optional<int> receive_message() {
    std::array<uint8_t, kMaxMessageLength> buffer;
    int sender = 0;
    const int length = getpacket(sender, buffer);
    if (length == 0) return std::nullopt;
    handle_message(sender, std::span(buffer).first(length));
    return sender;
}

void getpackets() {
    while (receive_message()) continue;
}

// The head first gathers every arrival, then releases. Clearing the phases can wipe out an arrival
// that came early, but a waiting player repeats it every 8 ticks.
void waitforeverybody() {
    playerreadyflag.fill(Phase::None);
    if (is_connection_head()) {
        exchange_phases(Phase::Arrived, Phase::Arrived);
        exchange_phases(Phase::Released, Phase::Released);
    } else {
        exchange_phases(Phase::Arrived, Phase::Released);
    }
}

void checkmasterslaveswitch() {
    // Begins behind the head, so a request from the head itself is passed over, and only the first
    // asker found gets the role.
    for (int before = connecthead; connectpoint2[before] >= 0; before = connectpoint2[before]) {
        const int player = connectpoint2[before];
        if (!syncs[player].holds(kInputBecomeMaster)) continue;

        // With the list 0, 1, 2 and player 2 asking, 1 becomes the end, 2 points to the old head
        // 0, and the list reads 2, 0, 1.
        connectpoint2[before] = connectpoint2[player];
        connectpoint2[player] = std::exchange(connecthead, player);
        // Makes the next sample or tic carry every field, so it does not build on what was last
        // sent under the old master.
        oloc = unlike(loc);
        oloc2 = unlike(loc2);
        std::ranges::transform(fsyncs, osyncs.begin(), unlike);
        totalclock = ototalclock = gotlastpacketclock = masterslavetexttime = lockclock;
        ready2send = true;
        return;
    }
}
