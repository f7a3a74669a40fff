// The scan that a song gets before it is played.

#include <algorithm>

#include "sound/midi/song.h"

namespace midi {
namespace {

// Reads each track once from its start to its end marker, sending nothing, and writes what it
// finds into the track: whether it plays on this device, its overrides, loop point and contexts. A
// TrackScan holds the state of one such pass, its cursor and clock moving together through the
// deltas. scan_tracks then combines the clocks at the tracks' ends into the song's end.
struct TrackScan {
    midi_track& track;
    TrackCursor cursor;
    SongClock clock;
    bool seen_include = false;
};

bool names_this_device(int value) {
    return value == kEveryDevice || value == MUSIC_EMIDIPersonality;
}

// The cursor has already passed the controller, so the saved position is that of the next delta.
// The running status goes with it because the event there may omit its status byte.
midi_context context_here(const TrackScan& scan, Loop loop) {
    return {
        .position = scan.cursor.rest, .running_status = scan.cursor.running_status, .loop = loop, .clock = scan.clock};
}

void scan_controller(TrackScan& scan, int controller, int value) {
    midi_track& track = scan.track;
    switch (controller) {
        // A first include for another device shuts the track out; a later one for this device lets
        // it in, and further ones for others change nothing.
        case kIncludeTrack:
            // A track that lists devices plays only on those.
            if (names_this_device(value) || !scan.seen_include) track.included = names_this_device(value);
            scan.seen_include = true;
            break;
        case kExcludeTrack:
            if (names_this_device(value)) track.included = false;
            break;
        case kProgramOverride: track.program_override = true; break;
        case kVolumeOverride: track.volume_override = true; break;
        case kContextStart:
            if (value >= 1 && value <= kLastContext)
                track.contexts[value] = context_here(scan, track.loop_point().loop);
            break;
        case kTrackLoopStart:
        case kSongLoopStart:
            track.loop_point() = context_here(scan, {scan.cursor.rest, value == 0 ? kEndless : value});
            break;
        case kTrackLoopEnd:
        case kSongLoopEnd:
            // Contexts that start after this are saved without a loop.
            if (value == kLoopEndValue) track.loop_point().loop = {};
            break;
        default: break;
    }
}

// Returns the clock at the track's end. Tempo events are not followed: they lie in one track and bear on all.
SongClock scan_track(const Song& song, midi_track& track) {
    TrackScan scan = {track, {track.events}, clock_at_start(song.division, song.clock.seconds_per_tick)};
    for (;;) {
        advance(scan.clock, read_delta(scan.cursor));
        const Event event = read_event(scan.cursor);
        if (event.is_meta(kEndOfTrack)) return scan.clock;
        if (event.is_meta(kTimeSignature)) set_time_signature(scan.clock, event.payload, song.division);
        if (event.command() == kControlChange) scan_controller(scan, event.data1, event.data2);
    }
}

}  // namespace

void scan_tracks(Song& song) {
    song.end = kNoLength;
    for (midi_track& track : song.tracks) {
        const SongClock end = scan_track(song, track);
        // Taken before song.end is replaced, since the furthest position and the longest time can
        // come from different tracks.
        const uint32_t longest_time = std::max(song.end.time, end.time);
        if (position_order(end) > position_order(song.end)) song.end = end;
        song.end.time = longest_time;
    }
}

}  // namespace midi
