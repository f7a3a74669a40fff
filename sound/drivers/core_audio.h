// The "Core Audio" driver: the library's one real output.
//
//     mixer's ring --> converter --+
//                                  +--> output device
//     MIDI events --> synthesiser -+
//
// This graph has two users, PCM and MIDI. The first to start builds it and the last to stop takes it down. Each user
// has its own mutex, which the audio thread holds while it serves that user; no code holds both.
// The operations are those of the driver table (drivers.h), and belong on the main thread.
#pragma once

#include "sound/drivers/drivers.h"

enum CoreAudioErrorCode : int {
    kCoreAudioOk = 0,
    kCoreAudioUninitialised = 1,
    kCoreAudioAssembleFailed = 2,
    kCoreAudioStartFailed = 3,
    kCoreAudioFormatRefused = 4,
    kCoreAudioMutexFailed = 5,  // never stored: a std::mutex cannot fail to be made
    kCoreAudioBankRefused = 6,  // has no text of its own
};

int CoreAudioDrv_GetError();
const char* CoreAudioDrv_ErrorString(int code);

int CoreAudioDrv_PCM_Init(PcmFormat& format, void* initdata);  // never changes the format
void CoreAudioDrv_PCM_Shutdown();
int CoreAudioDrv_PCM_BeginPlayback(BufferRing ring, DriverService mix_next_buffer);
void CoreAudioDrv_PCM_StopPlayback();
void CoreAudioDrv_PCM_Lock();
void CoreAudioDrv_PCM_Unlock();

// "soundbank=PATH" or "soundfont=PATH" in `initstring` names the synthesiser's bank. It is loaded when the graph is
// built, so it has no effect while PCM is already running.
int CoreAudioDrv_MIDI_Init(midi_outfuncs& table, const char* initstring);
void CoreAudioDrv_MIDI_Shutdown();
int CoreAudioDrv_MIDI_StartPlayback(DriverService tick);
void CoreAudioDrv_MIDI_HaltPlayback();
void CoreAudioDrv_MIDI_SetTempo(int tempo, int division);
void CoreAudioDrv_MIDI_Lock();
void CoreAudioDrv_MIDI_Unlock();

// Ticks run since playback started.
uint32_t CoreAudioDrv_MIDI_GetTick();
