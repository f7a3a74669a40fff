// Converts HMI MIDI-P to a Standard MIDI File.
//
// The events are MIDI's own. What differs is the headers, the byte order of delta times, the missing tempo event,
// and the controllers that mark a loop.
#include "game/media/korhmi.h"

#include <algorithm>

#include "sound/midi/protocol.h"

namespace {

constexpr std::string_view kSignature("HMIMIDIP013195\0", 15);
constexpr size_t kSongFieldsOffset = 0x30;
constexpr size_t kFirstTrackOffset = 0x388;
constexpr int32_t kTrackHeaderSize = 12;
constexpr uint32_t kTempoTimesBase = 120'000'000;  // microseconds per quarter note, times the song's tempo base

constexpr uint8_t kHighBit = 0x80;
constexpr uint8_t kLowBits = 0x7F;

// Status bytes. A channel message has its channel in the low half.
constexpr uint8_t kMessageKind = 0xF0;
constexpr uint8_t kSongPosition = 0xF2;
constexpr uint8_t kSongSelect = 0xF3;

// Controllers 102..119 are left to each sequencer, and ours would misread HMI's.
constexpr uint8_t kFirstPrivateController = 102;
constexpr uint8_t kLastPrivateController = 119;
constexpr uint8_t kIgnoredController = 102;
constexpr uint8_t kHmiLoopStart = 110;
constexpr uint8_t kHmiLoopEnd = 111;
constexpr int kLoopTrack = 1;  // the only track whose loop controllers count

// The bytes up to and including the first whose high bit is set.
Bytes take_through_high_bit(ByteReader& in) {
    Bytes taken;
    do {
        taken.push_back(in.read<uint8_t>());
    } while (in.ok() && !(taken.back() & kHighBit));
    return taken;
}

// HMI stores the least significant 7 bits first and flags the last byte; MIDI does the opposite in both.
void convert_delta_time(ByteReader& in, ByteWriter& out) {
    Bytes groups = take_through_high_bit(in);
    std::reverse(groups.begin(), groups.end());
    for (uint8_t& group : groups) group |= kHighBit;
    groups.back() &= kLowBits;
    out.append(groups);
}

void convert_controller(ByteReader& in, ByteWriter& out, int track) {
    auto number = in.read<uint8_t>();
    auto value = in.read<uint8_t>();
    if (track == kLoopTrack && number == kHmiLoopStart) {
        number = midi::kSongLoopStart;
        value &= kLowBits;
    } else if (track == kLoopTrack && number == kHmiLoopEnd) {
        number = midi::kSongLoopEnd;
        value = kLowBits;
    } else if (number >= kFirstPrivateController && number <= kLastPrivateController) {
        number = kIgnoredController;
        value = 0;
    }
    out(number, value);
}

size_t fixed_data_length(uint8_t status) {
    if (status == kSongPosition) return 2;
    if (status == kSongSelect) return 1;
    if (status > midi::kSysex) return 0;
    const int kind = status & kMessageKind;
    return kind == midi::kProgramChange || kind == midi::kChannelAftertouch ? 1 : 2;
}

void copy_event_data(ByteReader& in, ByteWriter& out, uint8_t status) {
    if (status == midi::kMeta) {
        const auto type = in.read<uint8_t>();
        const auto length = in.read<uint8_t>();
        out(type, length);
        out.append(in.take(length));
    } else if (status == midi::kSysex) {
        out.append(take_through_high_bit(in));
    } else {
        out.append(in.take(fixed_data_length(status)));
    }
}

bool has_status_byte(ByteReader lookahead) {
    return (lookahead.read<uint8_t>() & kHighBit) != 0;
}

// Every event keeps its length. False when one runs over the end of the track.
bool convert_events(ByteSpan events, ByteWriter& out, int track) {
    ByteReader in(events);
    uint8_t status = 0;
    while (in.remaining() > 0) {
        convert_delta_time(in, out);
        const bool explicit_status = has_status_byte(in);
        if (explicit_status) {
            in(status);
            out(status);
        }
        // Controllers under running status pass unchanged, and songs are written to that.
        if (explicit_status && (status & kMessageKind) == midi::kControlChange) {
            convert_controller(in, out, track);
        } else {
            copy_event_data(in, out, status);
        }
    }
    return in.ok();
}

ByteSpan take_track(ByteReader& in) {
    in.pad(4);
    const auto length = in.read<int32_t>();  // with the header
    in.pad(4);
    if (length < kTrackHeaderSize) in.fail();
    return in.ok() ? in.take(length - kTrackHeaderSize) : ByteSpan();
}

void write_tempo_event(ByteWriter& out, uint32_t tempo) {
    const uint8_t event[] = {
        0, midi::kMeta, midi::kTempo, 3, uint8_t(tempo >> 16), uint8_t(tempo >> 8), uint8_t(tempo)};
    out(event);
}

void write_chunk(ByteWriter& out, std::string_view name, const ByteWriter& contents) {
    out.append(bytes_of(name));
    out.write_big_endian<uint32_t>(contents.position());
    out.append(contents.bytes());
}

}  // namespace

std::optional<Bytes> convert_hmi_song(ByteSpan song) {
    ByteReader in(song);
    if (text_of(in.take(kSignature.size())) != kSignature) return std::nullopt;
    in.seek(kSongFieldsOffset);
    const auto track_count = in.read<int32_t>();
    const auto division = in.read<uint16_t>();  // ticks per quarter note
    in.pad(2);
    const auto tempo_base = in.read<uint32_t>();
    in.seek(kFirstTrackOffset);
    if (!in.ok() || track_count < 0 || tempo_base == 0) return std::nullopt;

    ByteWriter header;
    header.write_big_endian<uint16_t>(1);  // the format whose tracks play together
    header.write_big_endian<uint16_t>(track_count);
    header.write_big_endian<uint16_t>(division);
    ByteWriter midi;
    write_chunk(midi, "MThd", header);

    for (int track = 0; track < track_count; ++track) {
        ByteWriter converted;
        if (track == 0) write_tempo_event(converted, kTempoTimesBase / tempo_base);
        const ByteSpan events = take_track(in);
        if (!in.ok() || !convert_events(events, converted, track)) return std::nullopt;
        write_chunk(midi, "MTrk", converted);
    }
    return midi.release();
}
