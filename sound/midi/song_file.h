// Reading a Standard MIDI File: its header, its tracks, and a track's events.
#pragma once

#include <cstdint>
#include <vector>

#include "sound/midi/protocol.h"
#include "sound/types.h"

// Why a song could not be played.
enum MidiResult : int {
    kMidiOk = 0,
    kMidiNoOutput = 1,
    kMidiInvalidFile = 2,
    kMidiUnknownFormat = 3,
    kMidiNoTracks = 4,
    kMidiInvalidTrack = 5,
    kMidiNoMemory = 6,
    kMidiDriverError = 7,
};

namespace midi {

struct SongFile {
    int division = 0;               // ticks per quarter note
    std::vector<SoundData> tracks;  // each one's events
};

// Finds the tracks of a file of format 0 or 1. With a `length` of 0 the file's own chunk lengths are trusted.
MidiResult parse_song_file(const uint8_t* image, uint32_t length, SongFile& song);

struct Event {
    uint8_t status = 0;
    uint8_t data1 = 0;  // of a meta event, its type
    uint8_t data2 = 0;
    SoundData payload;  // of a SysEx or meta event

    bool has_channel() const { return status < kSysex; }
    int channel() const { return status & 0x0F; }
    int command() const { return status & 0xF0; }
    bool is_sysex() const { return status == kSysex || status == kSysexContinuation; }
    bool is_meta(uint8_t type) const { return status == kMeta && data1 == type; }
};

// A place in a track. Delta times and events alternate, beginning with a delta time.
struct TrackCursor {
    SoundData rest;
    uint8_t running_status = 0;
};

uint32_t read_delta(TrackCursor& cursor);

// Where the track's bytes run out, or make no sense, the event is an end of track.
Event read_event(TrackCursor& cursor);

}  // namespace midi
