// Choosing songs from the bank and handing them to the sequencer.
#include "game/media/korsong.h"

#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "game/app/korgame.h"
#include "game/app/koroptions.h"
#include "game/level/kormission.h"
#include "game/media/korbank.h"
#include "game/media/korhmi.h"
#include "sound/music.h"

namespace {

constexpr int kSongSlots = 3;
constexpr int kNoSong = -1;
// The limit is checked against the stored song, before conversion: a length of 44135 passes and
// 44136 is fatal. The converted song is shorter still, so the copy in playsong needs no check of
// its own.
constexpr int32_t kSongBufferSize = 44136;

// Places in the bank. Each mission has nine, of which only the last three are used.
constexpr int totalsongsperlevel = 9;
constexpr int kFirstUsedSong = 6;
constexpr int kMissionMenuSong = 65;
constexpr int kSubwaySong = 68;

bool musicstarted = false;
Bank song_bank;
std::array<BankEntry, kSongSlots> prepared_songs;
int songplaying = kNoSong;                      // a slot
std::array<uint8_t, kSongBufferSize> songdata;  // the sequencer reads it in place

void stop_playing_song() {
    if (songplaying != kNoSong) musicfade();
}

// Copies only the bank entry; the song's bytes are read when playsong needs them. An empty entry
// is accepted here and refused there.
void prepare_song(int slot, int song) {
    prepared_songs[slot] = song_bank.entries[song];
    if (prepared_songs[slot].length >= kSongBufferSize) crashgame("prepsongs: basesong exceeded max length");
}

Bytes read_song(BankEntry entry) {
    if (bank_holds(song_bank, entry)) {
        Bytes song(entry.length);
        if (read_from_bank(song_bank, entry, song.data())) return song;
    }
    crashgame("playsong: bad read");
}

}  // namespace

void start_music_service() {
    if (const int result = MUSIC_Init(kAutodetectDriver); result != kSoundOk) {
        wrenkprintf("MUSIC_Init error: %s\n", MUSIC_ErrorString(result));
        return;
    }
    // Set before songmastervolume, which does nothing while this is false. When MUSIC_Init fails
    // it stays false, and playsong, menusong and startmusic return early without touching the
    // unopened bank.
    musicstarted = true;
    songplaying = kNoSong;
    songmastervolume(musicv);

    const BankOpening opening = open_bank(song_bank, "songs");
    if (opening == BankOpening::Missing) crashgame("setupmidi: cant open songs");
    if (opening == BankOpening::CutShort) crashgame("setupmidi: bad read of songlist");
}

void stop_music_service() {
    if (musicstarted) {
        MUSIC_StopSong();
        MUSIC_Shutdown();
        musicstarted = false;
    }
    close_bank(song_bank);
}

bool playsong(int slot) {
    if (!musicstarted || !toggles[kToggleMusic] || slot < 0 || slot >= kSongSlots) return false;
    if (slot == songplaying || prepared_songs[slot].length == 0) return false;

    // Reading and converting come before the stop, so a damaged song leaves the current one
    // playing.
    const std::optional<Bytes> midi = convert_hmi_song(read_song(prepared_songs[slot]));
    if (!midi) {
        wrenkputs("playsong: could not convert song to MIDI\n");
        return false;
    }
    // The sequencer reads songdata in place, so the old song must stop before the copy overwrites
    // it. If the new one then fails to start, songplaying is already kNoSong.
    stop_playing_song();
    std::copy(midi->begin(), midi->end(), songdata.begin());
    if (MUSIC_PlaySong(songdata.data(), midi->size(), true) != kSoundOk) {
        wrenkprintf("playsong: could not play song: %s\n", MUSIC_ErrorString(MUSIC_ErrorCode));
        return false;
    }
    songplaying = slot;
    return true;
}

void menusong(bool in_level) {
    if (!musicstarted) return;
    // Also resets songplaying; otherwise playsong would take slot 0 for already playing and refuse
    // the new song.
    stop_playing_song();
    prepare_song(0, in_level ? kSubwaySong : kMissionMenuSong);
    playsong(0);
}

void startmusic(int mission_number) {
    if (!musicstarted || mission_number < 0 || mission_number >= kSymbolCount) return;
    stop_playing_song();
    // Mission 2 fills slots 0..2 from places 24, 25 and 26: 2 * 9 + 6 + slot.
    for (int slot = 0; slot < kSongSlots; ++slot)
        prepare_song(slot, mission_number * totalsongsperlevel + kFirstUsedSong + slot);
    playsong(0);
}

void musicoff() {
    if (musicstarted) MUSIC_StopSong();
}

void musicfade() {
    MUSIC_StopSong();
    songplaying = kNoSong;
}

void removesong(int slot) {
    // With no song playing, a slot of -1 matches kNoSong, and stop_playing_song then does nothing.
    if (slot == songplaying) stop_playing_song();
}

void songmastervolume(int level) {
    if (musicstarted) MUSIC_SetVolume(mixer_volume(level));
}

void cduninit() {}
