// Counting ticks into beats, measures and seconds.

#include "sound/midi/song_clock.h"

namespace midi {
namespace {

// Brings a count that runs from 1 to `limit` back into that range, and returns how many times it went round.
uint64_t carry(uint32_t& count, uint64_t added, uint32_t limit) {
    const uint64_t total = count + added;
    const uint64_t rounds = total > limit ? (total - 1) / limit : 0;
    count = static_cast<uint32_t>(total - rounds * limit);
    return rounds;
}

}  // namespace

SongClock clock_at_start(int division, uint32_t seconds_per_tick) {
    return {.seconds_per_tick = seconds_per_tick, .ticks_per_beat = static_cast<uint32_t>(division)};
}

void advance(SongClock& clock, uint32_t ticks) {
    clock.time += ticks * clock.seconds_per_tick;
    const uint64_t beats = carry(clock.tick, ticks, clock.ticks_per_beat);
    clock.measure += static_cast<uint32_t>(carry(clock.beat, beats, clock.beats_per_measure));
}

void set_time_signature(SongClock& clock, SoundData payload, int division) {
    if (payload.size() < 2) return;
    const uint32_t beats = payload[0];
    const int halvings = payload[1];  // of a whole note, to make one beat
    const uint32_t ticks_per_beat = halvings < 32 ? static_cast<uint32_t>(division) * 4 >> halvings : 0;
    if (beats == 0 || ticks_per_beat == 0) return;

    if (clock.tick > 0 || clock.beat > 1) ++clock.measure;
    clock.tick = 0;
    clock.beat = 1;
    clock.beats_per_measure = beats;
    clock.ticks_per_beat = ticks_per_beat;
}

midi_songpos to_songpos(const SongClock& clock, uint32_t tickposition) {
    const auto milliseconds = static_cast<uint32_t>(uint64_t{clock.time} * 1000 >> 16);
    return {tickposition, milliseconds, clock.measure, clock.beat, clock.tick};
}

}  // namespace midi
