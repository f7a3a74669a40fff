// Writes notes as a song of the bank's own layout, HMI MIDI-P, that repeats for ever.
#pragma once

#include <vector>

#include "engine/base/bytes.h"

namespace sampledata {

inline constexpr int kTicksPerBeat = 120;
inline constexpr int kDrumChannel = 9;

struct Note {
    int start;  // in ticks, as is the length
    int length;
    int key;
    int velocity;
};

// What one instrument plays.
struct Line {
    int channel;
    int program;  // General MIDI, from 0
    int volume;
    int pan = 64;
    std::vector<Note> notes;  // each must end before the song does, or it would never be released
};

Bytes song_file(int beats_per_minute, int length_in_ticks, const std::vector<Line>& lines);

// The same layout from each track's delta times and events, which must end with their own end of track. The division
// is in ticks a beat, and the tempo base counts beats in two minutes.
Bytes hmi_song(const std::vector<Bytes>& tracks, uint16_t division = kTicksPerBeat, uint32_t tempo_base = 120);

}  // namespace sampledata
