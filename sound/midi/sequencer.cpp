// Loading, starting, stopping and seeking the one song.

#include "sound/midi/sequencer.h"

#include <new>

#include "sound/midi/channels.h"
#include "sound/midi/song.h"

using namespace midi;

namespace {

// Holds the one song and takes it between unloaded, paused and playing. Starting it parses the
// image, scans and rewinds the tracks, and then hands `_MIDI_ServiceRoutine` to the driver, whose
// ticks play the song while `song.active` is set. With no song loaded, stopping, pausing, resuming
// and seeking do nothing. A seek switches those ticks off and runs the tracks forward itself under
// the lock, after a rewind if the target lies behind.
constexpr int kDefaultTempo = 120;

Song song;
bool song_loaded = false;

bool has_driver() {
    return SoundDriver_IsMIDISupported(SNX_MIDISoundDriver);
}

// Builds the list aside and moves it in last, so a bad file or a failed allocation leaves `song`
// as it was. The tracks are views into `image`, which must outlive the loaded song.
MidiResult load_tracks(const uint8_t* image, uint32_t length) try {
    SongFile file;
    if (const MidiResult result = parse_song_file(image, length, file); result != kMidiOk) return result;

    std::vector<midi_track> tracks;
    for (const SoundData events : file.tracks) tracks.push_back({.events = events});
    song.tracks = std::move(tracks);
    song.division = file.division;
    return kMidiOk;
} catch (const std::bad_alloc&) {
    return kMidiNoMemory;
}

void unload_tracks() {
    song.tracks.clear();
    song.end = kNoLength;
    _MIDI_ResetTracks(song);
}

// Each percussion key is a patch of its own, numbered after the programs.
std::optional<int> patch_used_by(const Event& event) {
    const bool percussion = event.channel() == kPercussionChannel;
    if (event.command() == kControlChange && event.data1 == kProgramOverride) return event.data2;
    if (event.command() == kNoteOn && percussion) return kPrograms + event.data1;
    if (event.command() == kProgramChange && !percussion) return event.data1;
    return std::nullopt;
}

// The cursor is a copy, so the track's own does not move. Jumps are not followed, and a truncated
// track still ends the walk, because `read_event` then returns an end of track.
void load_patches_of(TrackCursor cursor) {
    for (;;) {
        read_delta(cursor);
        const Event event = read_event(cursor);
        if (event.is_meta(kEndOfTrack)) return;
        if (const std::optional<int> patch = patch_used_by(event)) output().load_patch(*patch);
    }
}

// One of the measures of a song's progress.
using Progress = int64_t (*)();

// Returns false when the song has ended on the way and does not loop.
bool run_forward(Progress progress, int64_t target) {
    const Lock lock;
    while (progress() < target) {
        // A jump can undo the progress just made, and an endless loop could keep the target out of
        // reach for ever, so the first jump ends the seek.
        if (_MIDI_ProcessNextTick(song) && any_track_active(song)) break;
        if (!any_track_active(song)) {
            _MIDI_ResetTracks(song);
            return song.looping;
        }
    }
    return true;
}

void seek(Progress progress, int64_t target) {
    if (!song_loaded) return;
    song.active = false;
    MIDI_AllNotesOff();  // waits for a running tick; none will touch the song after it

    // Tracks only run forward. Barring jumps, a seek from tick 500 to 800 runs 300 ticks, while
    // one to 200 rewinds and runs 200.
    if (target < progress()) {
        _MIDI_ResetTracks(song);
        MIDI_Reset();
    }
    if (!run_forward(progress, target)) return;
    resend_volume();
    song.active = true;
}

}  // namespace

MidiResult MIDI_PlaySong(const uint8_t* image, uint32_t length, bool loopflag) {
    MIDI_StopSong();
    song.looping = loopflag;
    if (!has_output() || !has_driver()) return kMidiNoOutput;
    if (const MidiResult result = load_tracks(image, length); result != kMidiOk) return result;

    set_tempo(song, kDefaultTempo);
    scan_tracks(song);
    _MIDI_ResetTracks(song);
    MIDI_LoadTimbres();
    prepare_output();

    if (SoundDriver_MIDI_StartPlayback(_MIDI_ServiceRoutine) != kSoundOk) {
        unload_tracks();
        return kMidiDriverError;
    }
    song_loaded = true;
    // Set last: until now a tick from the driver finds the song inactive and leaves it alone.
    song.active = true;
    return kMidiOk;
}

void MIDI_StopSong() {
    if (!song_loaded) return;
    SoundDriver_MIDI_HaltPlayback();
    song.active = false;
    song_loaded = false;
    MIDI_Reset();
    if (output().release_patches) output().release_patches();
    unload_tracks();
}

void MIDI_PauseSong() {
    if (!song_loaded) return;
    song.active = false;
    MIDI_AllNotesOff();
}

void MIDI_ContinueSong() {
    if (song_loaded) song.active = true;
}

bool MIDI_SongPlaying() {
    return song.active;
}

void MIDI_SetLoopFlag(bool loopflag) {
    song.looping = loopflag;
}

void MIDI_SetTempo(int tempo) {
    const Lock lock;
    song.tempo = tempo;
    if (has_driver()) set_tempo(song, tempo);
}

int MIDI_GetTempo() {
    const Lock lock;
    return song.tempo;
}

void MIDI_SetContext(int context) {
    // Only a request: a track moves at its next context switch controller, and `_MIDI_ResetTracks`
    // puts the selection back to 0.
    if (context >= 1 && context <= kLastContext) song.selected_context = context;
}

int MIDI_GetContext() {
    return song.selected_context;
}

void MIDI_LoadTimbres() {
    if (!output().load_patch) return;
    const Lock lock;
    for (const midi_track& track : song.tracks) load_patches_of({track.events});
    _MIDI_ResetTracks(song);
}

void MIDI_SetSongTick(uint32_t tickposition) {
    seek([]() -> int64_t { return song.ticks_played; }, tickposition);
}

void MIDI_SetSongTime(uint32_t milliseconds) {
    // 1500 ms becomes 98304, which is 1.5 in 16.16 seconds. From 65536 ms on, the shift needs the
    // 64 bits.
    seek([]() -> int64_t { return song.clock.time; }, (int64_t{milliseconds} << 16) / 1000);
}

void MIDI_SetSongPosition(int measure, int beat, int tick) {
    seek([] { return position_order(song.clock); }, position_order(measure, beat, tick));
}

midi_songpos MIDI_GetSongPosition() {
    const Lock lock;
    return to_songpos(song.clock, song.ticks_played);
}

midi_songpos MIDI_GetSongLength() {
    return to_songpos(song.end, 0);
}

void _MIDI_ServiceRoutine() {
    if (song.active) play_tick(song);
}
