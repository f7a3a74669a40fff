// Music: the songs of the "songs" bank. Every song repeats until it is stopped.
//
// Up to three songs are prepared at a time, in slots 0..2; the game only ever plays slot 0.
#pragma once

// Part of initsb and uninitsb.
void start_music_service();
void stop_music_service();

// Plays the song of the subway levels when `in_level`, else that of the mission menu.
void menusong(bool in_level);

// Plays the song of mission 0..6. Other missions have none, and nothing changes.
void startmusic(int mission_number);

// Starts a prepared song. False when it is playing already, or cannot be played.
bool playsong(int slot);

// Stops the music. Only musicfade forgets which slot was playing, so that playsong can start it again.
void musicoff();
void musicfade();

// Stops the music when that slot is playing.
void removesong(int slot);

// `level` is 0..16.
void songmastervolume(int level);

// Does nothing: the game has no audio-disc music to stop.
void cduninit();
