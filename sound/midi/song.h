// A song being played: its tracks, where each has got to, and the places that the EMIDI controllers jump back to.
//
// While the driver's clock runs, everything here needs the MIDI lock, except the fields that are atomic.
#pragma once

#include <array>
#include <atomic>
#include <optional>
#include <vector>

#include "sound/midi/song_clock.h"
#include "sound/midi/song_file.h"

// The device number by which songs include or exclude tracks. 0 is General MIDI.
inline constexpr int MUSIC_EMIDIPersonality = 0;

namespace midi {

inline constexpr int kLastContext = 6;  // contexts are numbered from 1; 0 is "none selected"
inline constexpr int kEndless = -1;     // as a loop count

inline constexpr SongClock kNoLength = {.measure = 0, .beat = 0};

struct Loop {
    std::optional<SoundData> start;  // the track from the loop's start on
    int count = 0;                   // jumps still to come
};

// A place that a track can jump to.
struct midi_context {
    std::optional<SoundData> position;  // the track from that place on
    uint8_t running_status = 0;
    Loop loop;
    SongClock clock;
    uint32_t delay = 0;
    bool active = false;
};

struct midi_track {
    SoundData events;
    TrackCursor cursor;
    uint32_t delay = 0;  // ticks until the event at the cursor
    bool active = false;
    int context = 0;                                      // the one that it last switched to
    std::array<midi_context, kLastContext + 1> contexts;  // the first holds the track's loop

    // Found by the scan.
    bool included = true;
    bool program_override = false;
    bool volume_override = false;

    midi_context& loop_point() { return contexts[0]; }
};

struct Song {
    std::vector<midi_track> tracks;
    int division = 0;  // ticks per quarter note
    int tempo = 120;   // beats per minute
    SongClock clock;
    SongClock end = kNoLength;  // the clock where the longest track ends
    uint32_t ticks_played = 0;  // since the start; loops do not take it back

    std::atomic<bool> active = false;  // neither paused nor ended
    std::atomic<bool> looping = false;
    std::atomic<int> selected_context = 0;
};

// Sets the clock's pace, and the driver's.
void set_tempo(Song& song, int tempo);

// Puts every track, and the clock, back at the start.
void _MIDI_ResetTracks(Song& song);

bool any_track_active(const Song& song);

// Reads each track through once, for its EMIDI settings and contexts and for the song's length.
void scan_tracks(Song& song);

// Plays one tick's events and advances the clock. After the last track's end the song starts again or goes inactive.
void play_tick(Song& song);

// The same without notes, and without acting on the song's end. Returns whether a jump has set the clock back.
bool _MIDI_ProcessNextTick(Song& song);

}  // namespace midi
