// Taking a Standard MIDI File apart without reading beyond a chunk's end.

#include "sound/midi/song_file.h"

#include <array>
#include <optional>
#include <string_view>

#include "engine/base/bytes.h"

namespace midi {
namespace {

constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kSongHeaderSize = 6;
constexpr int kLastKnownFormat = 1;

// Data bytes after each channel status, from kNoteOff on.
constexpr std::array<int, 7> _MIDI_CommandLengths = {2, 2, 2, 2, 1, 1, 2};

// Reads the chunks of an image whose length may be unknown.
struct ChunkReader {
    const uint8_t* next;
    size_t remaining;

    std::optional<SoundData> take(std::string_view name) {
        if (remaining < kChunkHeaderSize) return std::nullopt;
        ByteReader header({next, kChunkHeaderSize});
        if (header.text(name.size()) != name) return std::nullopt;
        const size_t size = header.read_big_endian<uint32_t>();
        if (size > remaining - kChunkHeaderSize) return std::nullopt;

        const SoundData body(next + kChunkHeaderSize, size);
        next += kChunkHeaderSize + size;
        remaining -= kChunkHeaderSize + size;
        return body;
    }
};

// Seven bits to a byte, most significant first; the high bit announces another byte.
uint32_t read_quantity(ByteReader& reader) {
    uint32_t value = 0;
    uint8_t byte = 0;
    do {
        byte = reader.read<uint8_t>();
        value = value << 7 | (byte & kDataMask);
    } while (byte > kDataMask);
    return value;
}

void read_channel_data(ByteReader& reader, Event& event) {
    event.data1 = reader.read<uint8_t>();
    if (_MIDI_CommandLengths[(event.status - kNoteOff) >> 4] == 2) event.data2 = reader.read<uint8_t>();
    // The mono mode controller is taken to carry one more byte than the others; songs that use it rely on that.
    if (event.command() == kControlChange && event.data1 == kMonoMode) reader.pad(1);
}

}  // namespace

MidiResult parse_song_file(const uint8_t* image, uint32_t length, SongFile& song) {
    ChunkReader chunks = {image, length != 0 ? length : SIZE_MAX};
    const std::optional<SoundData> header = image ? chunks.take("MThd") : std::nullopt;
    if (!header || header->size() < kSongHeaderSize) return kMidiInvalidFile;

    ByteReader reader(*header);
    const int format = reader.read_big_endian<uint16_t>();
    const int track_count = reader.read_big_endian<uint16_t>();
    song = {.division = reader.read_big_endian<uint16_t>()};
    if (song.division == 0) return kMidiInvalidFile;
    if (format > kLastKnownFormat) return kMidiUnknownFormat;
    if (track_count == 0) return kMidiNoTracks;

    for (int track = 0; track < track_count; ++track) {
        const std::optional<SoundData> events = chunks.take("MTrk");
        if (!events) return kMidiInvalidTrack;
        song.tracks.push_back(*events);
    }
    return kMidiOk;
}

uint32_t read_delta(TrackCursor& cursor) {
    ByteReader reader(cursor.rest);
    const uint32_t delta = read_quantity(reader);
    cursor.rest = cursor.rest.last(reader.remaining());
    return reader.ok() ? delta : 0;
}

Event read_event(TrackCursor& cursor) {
    ByteReader reader(cursor.rest);
    const bool running = cursor.rest.empty() || cursor.rest.front() <= kDataMask;
    Event event = {.status = running ? cursor.running_status : reader.read<uint8_t>()};

    if (event.status < kNoteOff) {
        reader.fail();  // data with no status before it
    } else if (event.has_channel()) {
        cursor.running_status = event.status;
        read_channel_data(reader, event);
    } else if (event.status == kMeta || event.is_sysex()) {
        if (event.status == kMeta) event.data1 = reader.read<uint8_t>();
        event.payload = reader.take(read_quantity(reader));
    }

    cursor.rest = cursor.rest.last(reader.remaining());
    return reader.ok() ? event : Event{.status = kMeta, .data1 = kEndOfTrack};
}

}  // namespace midi
