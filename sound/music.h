// Music: plays Standard MIDI Files from the caller's memory, one at a time, with the EMIDI loop and context
// controllers.
//
// Every call belongs on the main thread. A failure leaves its reason in MUSIC_ErrorCode.
#pragma once

#include "sound/types.h"

enum MusicErrorCode : int {
    kMusicOk = 0,
    kMusicDriverError = 1,
    kMusicInvalidDevice = 2,
    kMusicSongError = 3,
};

extern int MUSIC_ErrorCode;  // the reason for the last failure

// The text of a MusicErrorCode; a failure result stands for MUSIC_ErrorCode.
const char* MUSIC_ErrorString(int code);

// Opens the synthesiser of a driver index or kAutodetectDriver: kSoundOk or kSoundError. `initstring` holds
// space-separated options for the driver, such as "soundfont=PATH".
int MUSIC_Init(int soundcard, const char* initstring = nullptr);
int MUSIC_Shutdown();

int MUSIC_GetCurrentDriver();  // -1 before any was chosen
const char* MUSIC_GetCurrentDriverName();

// --- The song ---

// Stops the current song and starts this one: kSoundOk or kSoundWarning. The image is read in place until the song is
// stopped. A `length` of 0 means "unknown": the image's own chunk lengths are then trusted.
int MUSIC_PlaySong(const uint8_t* song, uint32_t length, bool loopflag);

// Also resets the synthesiser, which takes a tenth of a second, and clears the error code.
int MUSIC_StopSong();

void MUSIC_Pause();
void MUSIC_Continue();
bool MUSIC_SongPlaying();  // false while paused and after the end
void MUSIC_SetLoopFlag(bool loopflag);

// The EMIDI context (1..6) to which each track jumps at its next switch point.
void MUSIC_SetContext(int context);
int MUSIC_GetContext();

// Seeking applies every event on the way but the notes, and stops early at a loop's end.
void MUSIC_SetSongTick(uint32_t tickposition);
void MUSIC_SetSongTime(uint32_t milliseconds);
void MUSIC_SetSongPosition(int measure, int beat, int tick);
midi_songpos MUSIC_GetSongPosition();
midi_songpos MUSIC_GetSongLength();

// --- Volumes and channels (numbered 1..16) ---

void MUSIC_SetVolume(int volume);  // 0..255; 0 is very quiet, not silent
int MUSIC_GetVolume();
void MUSIC_SetMidiChannelVolume(int channel, int volume);  // 0..256, where 256 leaves the song's volume as it is
void MUSIC_ResetMidiChannelVolumes();
void MUSIC_RerouteMidiChannel(int channel, MidiReroute function);  // null ends the interception

// --- Accepted without effect: no driver has FM channels, timbre banks or fades ---

void MUSIC_SetMaxFMMidiChannel(int channel);
void MUSIC_RegisterTimbreBank(const uint8_t* timbres);
int MUSIC_FadeVolume(int volume, int milliseconds);
bool MUSIC_FadeActive();
void MUSIC_StopFade();
