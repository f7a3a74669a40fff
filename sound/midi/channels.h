// The way from the sequencer to the synthesiser: interception, the patch map, volumes and resets.
//
// The MIDI_ calls belong on the main thread, take the MIDI lock, and number channels from 1 to 16, ignoring others.
#pragma once

#include <array>

#include "sound/drivers/drivers.h"
#include "sound/midi/song_file.h"

// The program that is sent for each program that a song asks for.
extern std::array<int, midi::kPrograms> MIDI_PatchMap;

// Chooses the synthesiser. The table must outlive its use; null chooses none.
void MIDI_SetMidiFuncs(const midi_outfuncs* table);

void MIDI_RerouteMidiChannel(int channel, MidiReroute function);

// The master volume, 0..255. Both give kMidiNoOutput when no synthesiser is chosen.
int MIDI_SetVolume(int volume);
int MIDI_GetVolume();

// A factor on the song's own volume for a channel: 0..256, where 256 is unity.
void MIDI_SetUserChannelVolume(int channel, int volume);
void MIDI_ResetUserChannelVolume();

void MIDI_AllNotesOff();

// Puts every channel into its default state, pausing 50 ms for notes to die and 50 more for a GS reset to take.
void MIDI_Reset();

// For the sequencer. Channels run from 0 to 15 here.
namespace midi {

// Keeps the sequencer's tick out for as long as it lives. It must not nest.
class Lock {
public:
    Lock();
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
};

bool has_output();
const midi_outfuncs& output();  // all slots empty when there is none

// Readies the synthesiser for a song: resets it, unless that has been done since the last one began.
void prepare_output();

// Sets the master volume to what it already is.
void resend_volume();

// The rest need the lock held.

// Offers a channel event to its reroute function. False when that has swallowed it.
bool passes_reroute(const Event& event);

// Sends a channel event as it stands, but for a program's passing through the patch map.
void send(const Event& event);
void send_program(int channel, int program);

// Sends a SysEx event, unless it is the GS reset: that would undo the channel volumes.
void _MIDI_SysEx(SoundData payload);

// Records the song's volume for a channel, and sends it scaled by the user's and the master volume.
void _MIDI_SetChannelVolume(int channel, int volume);

void silence_notes();

}  // namespace midi
