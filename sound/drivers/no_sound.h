// The silent driver, "No Sound": every operation succeeds and does nothing.
//
// It never calls a service, so voices stay playing until they are stopped or taken over, and songs never advance.
#pragma once

#include "sound/drivers/drivers.h"

// clang-format off
inline int NoSoundDrv_GetError() { return kSoundOk; }
inline const char* NoSoundDrv_ErrorString(int /*code*/) { return "No sound, Ok."; }

inline int NoSoundDrv_PCM_Init(PcmFormat& /*format*/, void* /*initdata*/) { return kSoundOk; }
inline void NoSoundDrv_PCM_Shutdown() {}
inline int NoSoundDrv_PCM_BeginPlayback(BufferRing /*ring*/, DriverService /*mix_next_buffer*/) { return kSoundOk; }
inline void NoSoundDrv_PCM_StopPlayback() {}
inline void NoSoundDrv_PCM_Lock() {}
inline void NoSoundDrv_PCM_Unlock() {}

inline int NoSoundDrv_CD_Init() { return kSoundOk; }
inline void NoSoundDrv_CD_Shutdown() {}
inline int NoSoundDrv_CD_Play(int /*track*/, bool /*loop*/) { return kSoundOk; }
inline void NoSoundDrv_CD_Stop() {}
inline void NoSoundDrv_CD_Pause(bool /*paused*/) {}
inline bool NoSoundDrv_CD_IsPlaying() { return false; }
inline void NoSoundDrv_CD_SetVolume(int /*volume*/) {}

inline int NoSoundDrv_MIDI_Init(midi_outfuncs& table, const char* /*initstring*/) { table = {}; return kSoundOk; }
inline void NoSoundDrv_MIDI_Shutdown() {}
inline int NoSoundDrv_MIDI_StartPlayback(DriverService /*tick*/) { return kSoundOk; }
inline void NoSoundDrv_MIDI_HaltPlayback() {}
inline void NoSoundDrv_MIDI_SetTempo(int /*tempo*/, int /*division*/) {}
inline void NoSoundDrv_MIDI_Lock() {}
inline void NoSoundDrv_MIDI_Unlock() {}
inline uint32_t NoSoundDrv_MIDI_GetTick() { return 0; }
// clang-format on
