// The MIDI sequencer: holds one song, which the driver's clock plays a tick at a time on the audio thread.
//
// Everything but the tick belongs on the main thread. Volumes and channels are in channels.h.
#pragma once

#include "sound/midi/song_file.h"

// Stops the loaded song, then loads and starts this one. A `length` of 0 means "unknown".
MidiResult MIDI_PlaySong(const uint8_t* image, uint32_t length, bool loopflag);

// Unloads the song and resets the synthesiser. Once it returns, the image is no longer read.
void MIDI_StopSong();

void MIDI_PauseSong();
void MIDI_ContinueSong();
bool MIDI_SongPlaying();  // loaded, and neither paused nor ended
void MIDI_SetLoopFlag(bool loopflag);

void MIDI_SetTempo(int tempo);  // beats per minute, until the song's next tempo event
int MIDI_GetTempo();

void MIDI_SetContext(int context);  // 1..6; others are ignored
int MIDI_GetContext();

// Asks the synthesiser to load each patch that the song uses.
void MIDI_LoadTimbres();

// A seek applies every event on its way but the notes, and stops early at a jump or at the song's end.
void MIDI_SetSongTick(uint32_t tickposition);
void MIDI_SetSongTime(uint32_t milliseconds);
void MIDI_SetSongPosition(int measure, int beat, int tick);

midi_songpos MIDI_GetSongPosition();
midi_songpos MIDI_GetSongLength();  // its milliseconds take no account of tempo events

// The driver's tick function. The MIDI lock must be held.
void _MIDI_ServiceRoutine();
