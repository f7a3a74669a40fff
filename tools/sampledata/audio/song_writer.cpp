/*
 * Turns lines of notes into a song file. song_file builds a list of events at absolute ticks for
 * each track, events_of turns these into bytes with delta times, and hmi_song lays the result out
 * behind the file header and track headers. Tracks 0 and 1 are taken by the tempo and the loop
 * markers, so the first line lands in track 2.
 */
#include "tools/sampledata/audio/song_writer.h"

#include <algorithm>

#include "sound/midi/protocol.h"

namespace sampledata {
namespace {

constexpr size_t kTrackCountField = 0x30;
constexpr size_t kFirstTrack = 0x388;
constexpr size_t kTrackHeaderSize = 12;

// These two controllers count only in track 1.
constexpr uint8_t kLoopStart = 110;
constexpr uint8_t kLoopEnd = 111;

struct TimedEvent {
    int tick;
    Bytes message;
};

using Track = std::vector<TimedEvent>;

Bytes message(int command, int channel, int first, int second) {
    return {static_cast<uint8_t>(command | channel), static_cast<uint8_t>(first), static_cast<uint8_t>(second)};
}

Track track_of(const Line& line) {
    Track track = {
        {0, {static_cast<uint8_t>(midi::kProgramChange | line.channel), static_cast<uint8_t>(line.program)}},
        {0, message(midi::kControlChange, line.channel, midi::kVolume, line.volume)},
        {0, message(midi::kControlChange, line.channel, midi::kPan, line.pan)},
    };
    for (const Note& note : line.notes) {
        track.push_back({note.start, message(midi::kNoteOn, line.channel, note.key, note.velocity)});
        track.push_back({note.start + note.length, message(midi::kNoteOff, line.channel, note.key, 0)});
    }
    // Has to be stable: at tick 0 the program, volume and pan stay ahead of the first note, and
    // where a key is struck again on the tick of its release, the earlier note's release stays
    // first.
    std::ranges::stable_sort(track, {}, &TimedEvent::tick);
    return track;
}

// Seven bits to a byte, least significant first; the high bit marks the last byte.
void write_delta(ByteWriter& writer, int ticks) {
    // 300 ticks become 0x2C (300 & 127 = 44) and then 0x82 (300 >> 7 = 2, marked as last). A delta
    // of 0 is the single byte 0x80.
    for (; ticks > midi::kDataMask; ticks >>= 7) writer.write<uint8_t>(ticks & midi::kDataMask);
    writer.write<uint8_t>(ticks | 0x80);
}

Bytes events_of(const Track& track) {
    ByteWriter events;
    int now = 0;
    for (const TimedEvent& event : track) {
        // Relies on events in order of tick, since write_delta has no form for a negative step.
        write_delta(events, event.tick - now);
        events.append(event.message);
        now = event.tick;
    }
    write_delta(events, 0);
    events.append(Bytes{midi::kMeta, midi::kEndOfTrack, 0});
    return events.release();
}

}  // namespace

Bytes hmi_song(const std::vector<Bytes>& tracks, uint16_t division, uint32_t tempo_base) {
    ByteWriter file;
    file.text("HMIMIDIP013195", kTrackCountField);
    file.write<int32_t>(tracks.size());
    file.write<uint32_t>(division);
    file.write<uint32_t>(tempo_base);
    file.pad(kFirstTrack - file.position());
    for (size_t number = 0; number < tracks.size(); ++number) {
        file.write<int32_t>(number);
        // The size takes in the track's own 12-byte header, not just its events.
        file.write<int32_t>(kTrackHeaderSize + tracks[number].size());
        file.pad(4);
        file.append(tracks[number]);
    }
    return file.release();
}

Bytes song_file(int beats_per_minute, int length_in_ticks, const std::vector<Line>& lines) {
    std::vector<Track> tracks = {
        {},  // the game puts the tempo here
        {{0, message(midi::kControlChange, 0, kLoopStart, 0)},
         {length_in_ticks, message(midi::kControlChange, 0, kLoopEnd, 0)}},
    };
    for (const Line& line : lines) tracks.push_back(track_of(line));

    std::vector<Bytes> events;
    for (const Track& track : tracks) events.push_back(events_of(track));
    return hmi_song(events, kTicksPerBeat, 2 * beats_per_minute);  // the tempo base counts beats in two minutes
}

}  // namespace sampledata
