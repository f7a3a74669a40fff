// Where a song is, in seconds and in measures, beats and ticks.
#pragma once

#include <cstdint>

#include "sound/types.h"

namespace midi {

// A loop or a change of context puts all of this back as it was.
struct SongClock {
    uint32_t time = 0;              // 16.16 seconds
    uint32_t seconds_per_tick = 0;  // 16.16
    uint32_t measure = 1;
    uint32_t beat = 1;
    uint32_t tick = 0;  // the first beat counts from 0 to ticks_per_beat, later beats from 1
    uint32_t beats_per_measure = 4;
    uint32_t ticks_per_beat = 1;
};

// The clock at the start of a song, which is in 4/4 time until it says otherwise.
SongClock clock_at_start(int division, uint32_t seconds_per_tick);

void advance(SongClock& clock, uint32_t ticks);

// Applies a time signature event, which begins a new measure. One with no beats, or beats of no ticks, is ignored.
void set_time_signature(SongClock& clock, SoundData payload, int division);

// One number by which musical positions can be compared.
constexpr int64_t position_order(int64_t measure, int64_t beat, int64_t tick) {
    return measure * 65536 + beat * 512 + tick;
}

constexpr int64_t position_order(const SongClock& clock) {
    return position_order(clock.measure, clock.beat, clock.tick);
}

midi_songpos to_songpos(const SongClock& clock, uint32_t tickposition);

}  // namespace midi
