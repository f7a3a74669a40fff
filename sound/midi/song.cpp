// Playing a song's tracks, tick by tick.

#include "sound/midi/song.h"

#include <algorithm>
#include <span>

#include "sound/midi/channels.h"

namespace midi {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMicrosecondsPerMinute = 60'000'000;

// One track may end an endless loop, switch context and end another there, all in one tick. More jumps than that mean
// a loop that takes no time.
constexpr int kMostEndlessJumps = 2;

// One tick's pass over the tracks.
struct Tick {
    Song& song;
    bool seeking = false;
    bool clock_restored = false;  // only the tick's first jump sets the clock
    int endless_jumps = 0;        // by the track in hand

    bool stuck() const { return endless_jumps > kMostEndlessJumps; }
};

// --- Loops and contexts ---

void restore_clock(Tick& tick, const SongClock& saved) {
    if (!tick.clock_restored) tick.song.clock = saved;
    tick.clock_restored = true;
}

void switch_context(Tick& tick, midi_track& track) {
    const int selected = tick.song.selected_context;
    const midi_context& target = track.contexts[selected];
    if (selected == track.context || !target.position) return;

    track.context = selected;
    track.loop_point().loop = target.loop;
    track.cursor = {*target.position, target.running_status};
    restore_clock(tick, target.clock);
}

void start_loop(const Song& song, std::span<midi_track> tracks, int repeats) {
    for (midi_track& track : tracks) {
        track.loop_point() = {.position = track.cursor.rest,
                              .running_status = track.cursor.running_status,
                              .loop = {track.cursor.rest, repeats == 0 ? kEndless : repeats},
                              .clock = song.clock,
                              .delay = track.delay,
                              .active = track.active};
    }
}

// `loop` is that of the track which holds the controller. A count of N jumps N times, so the section plays N + 1 times.
void end_loop(Tick& tick, Loop loop, std::span<midi_track> tracks) {
    if (!loop.start || loop.count == 0) return;
    if (loop.count == kEndless) ++tick.endless_jumps;

    for (midi_track& track : tracks) {
        midi_context& point = track.loop_point();
        if (!point.loop.start) continue;
        if (point.loop.count != kEndless) --point.loop.count;
        track.cursor = {*point.loop.start, point.running_status};
        track.delay = point.delay;
        track.active = point.active;
        restore_clock(tick, point.clock);
    }
}

// --- Events ---

void _MIDI_InterpretControllerInfo(Tick& tick, midi_track& track, const Event& event) {
    const std::span<midi_track> this_track(&track, 1);
    const int value = event.data2;
    switch (event.data1) {
        case kVolume:
            if (!track.volume_override) _MIDI_SetChannelVolume(event.channel(), value);
            break;
        case kVolumeOverride:
            if (track.volume_override) _MIDI_SetChannelVolume(event.channel(), value);
            break;
        case kProgramOverride:
            if (track.program_override) send_program(event.channel(), value);
            break;
        case kContextSwitch: switch_context(tick, track); break;
        case kTrackLoopStart: start_loop(tick.song, this_track, value); break;
        case kSongLoopStart: start_loop(tick.song, tick.song.tracks, value); break;
        case kTrackLoopEnd:
            if (value == kLoopEndValue) end_loop(tick, track.loop_point().loop, this_track);
            break;
        case kSongLoopEnd:
            if (value == kLoopEndValue) end_loop(tick, track.loop_point().loop, tick.song.tracks);
            break;
        case kIncludeTrack:
        case kExcludeTrack:
        case kContextStart:  // these three acted in the scan
        case kMonoMode: break;
        default: send(event); break;
    }
}

void play_channel_event(Tick& tick, midi_track& track, const Event& event) {
    if (!passes_reroute(event)) return;
    switch (event.command()) {
        case kControlChange: _MIDI_InterpretControllerInfo(tick, track, event); break;
        case kProgramChange:
            if (!track.program_override) send(event);
            break;
        case kNoteOn:
        case kNoteOff:
            if (!tick.seeking) send(event);
            break;
        default: send(event); break;
    }
}

// A tempo of 0, or of less than one tick a second, is ignored.
void change_tempo(Song& song, SoundData payload) {
    if (payload.size() < 3) return;
    const int microseconds_per_beat = payload[0] << 16 | payload[1] << 8 | payload[2];
    if (microseconds_per_beat == 0) return;
    const int tempo = kMicrosecondsPerMinute / microseconds_per_beat;
    if (int64_t{tempo} * song.division >= kSecondsPerMinute) set_tempo(song, tempo);
}

void _MIDI_MetaEvent(Song& song, midi_track& track, const Event& event) {
    switch (event.data1) {
        case kEndOfTrack: track.active = false; break;
        case kTimeSignature: set_time_signature(song.clock, event.payload, song.division); break;
        case kTempo: change_tempo(song, event.payload); break;
        default: break;
    }
}

// --- Ticks ---

void play_track(Tick& tick, midi_track& track) {
    tick.endless_jumps = 0;
    while (track.active && track.delay == 0 && !tick.stuck()) {
        const Event event = read_event(track.cursor);
        if (event.has_channel())
            play_channel_event(tick, track, event);
        else if (event.is_sysex())
            _MIDI_SysEx(event.payload);
        else if (event.status == kMeta)
            _MIDI_MetaEvent(tick.song, track, event);
        if (track.active) track.delay = read_delta(track.cursor);
    }
    --track.delay;
}

// Ends a song that loops without time passing, and would so hold the audio thread for ever.
void abandon(Song& song) {
    for (midi_track& track : song.tracks) track.active = false;
    silence_notes();
}

void play_tracks(Tick& tick) {
    for (midi_track& track : tick.song.tracks) {
        play_track(tick, track);
        if (tick.stuck()) return abandon(tick.song);
    }
}

void _MIDI_AdvanceTick(Song& song) {
    ++song.ticks_played;
    advance(song.clock, 1);
}

}  // namespace

void set_tempo(Song& song, int tempo) {
    song.tempo = tempo;
    SoundDriver_MIDI_SetTempo(tempo, song.division);
    const int64_t ticks_per_second = int64_t{tempo} * song.division / kSecondsPerMinute;
    song.clock.seconds_per_tick = static_cast<uint32_t>((1 << 16) / std::max<int64_t>(1, ticks_per_second));
}

void _MIDI_ResetTracks(Song& song) {
    song.clock = clock_at_start(song.division, song.clock.seconds_per_tick);
    song.ticks_played = 0;
    song.selected_context = 0;
    for (midi_track& track : song.tracks) {
        track.cursor = {track.events};
        track.delay = read_delta(track.cursor);
        track.active = track.included;
        track.context = 0;
        track.loop_point().loop = {track.events, 0};
    }
}

bool any_track_active(const Song& song) {
    return std::ranges::any_of(song.tracks, &midi_track::active);
}

void play_tick(Song& song) {
    Tick tick = {song};
    play_tracks(tick);

    // The repeat begins within the same tick. If it ends there too, the song has no length and cannot be looped.
    if (!any_track_active(song) && song.looping && !tick.stuck()) {
        _MIDI_ResetTracks(song);
        play_tracks(tick);
    }
    if (!any_track_active(song)) {
        _MIDI_ResetTracks(song);
        song.active = false;
    }
    _MIDI_AdvanceTick(song);
}

bool _MIDI_ProcessNextTick(Song& song) {
    Tick tick = {.song = song, .seeking = true};
    play_tracks(tick);
    _MIDI_AdvanceTick(song);
    return tick.clock_restored;
}

}  // namespace midi
