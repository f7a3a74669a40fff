// The numbers of the MIDI protocol, of its file format, and of the EMIDI controllers that songs use to loop and branch.
#pragma once

#include <cstdint>

namespace midi {

inline constexpr int kChannels = 16;
inline constexpr int kPercussionChannel = 9;
inline constexpr int kPrograms = 128;
inline constexpr int kDataMask = 0x7F;

// Status bytes. Those below kSysex carry a channel in their low four bits.
inline constexpr uint8_t kNoteOff = 0x80;
inline constexpr uint8_t kNoteOn = 0x90;
inline constexpr uint8_t kPolyAftertouch = 0xA0;
inline constexpr uint8_t kControlChange = 0xB0;
inline constexpr uint8_t kProgramChange = 0xC0;
inline constexpr uint8_t kChannelAftertouch = 0xD0;
inline constexpr uint8_t kPitchBend = 0xE0;
inline constexpr uint8_t kSysex = 0xF0;
inline constexpr uint8_t kSysexContinuation = 0xF7;
inline constexpr uint8_t kMeta = 0xFF;

// Types of meta event.
inline constexpr uint8_t kEndOfTrack = 0x2F;
inline constexpr uint8_t kTempo = 0x51;
inline constexpr uint8_t kTimeSignature = 0x58;

// Controllers.
inline constexpr uint8_t kBankSelect = 0;
inline constexpr uint8_t kDataEntry = 6;
inline constexpr uint8_t kVolume = 7;
inline constexpr uint8_t kPan = 10;
inline constexpr uint8_t kBankSelectFine = 32;
inline constexpr uint8_t kDataEntryFine = 38;
inline constexpr uint8_t kHoldPedal = 64;
inline constexpr uint8_t kSostenutoPedal = 66;
inline constexpr uint8_t kReverbDepth = 91;
inline constexpr uint8_t kChorusDepth = 93;
inline constexpr uint8_t kParameterFine = 100;
inline constexpr uint8_t kParameterCoarse = 101;
inline constexpr uint8_t kAllSoundOff = 120;
inline constexpr uint8_t kResetControllers = 121;
inline constexpr uint8_t kAllNotesOff = 123;
inline constexpr uint8_t kMonoMode = 126;

// EMIDI controllers. None of them reaches the synthesiser.
inline constexpr uint8_t kIncludeTrack = 110;     // on the device that the value names
inline constexpr uint8_t kExcludeTrack = 111;     // likewise
inline constexpr uint8_t kProgramOverride = 112;  // a track that has these ignores its ordinary program changes
inline constexpr uint8_t kVolumeOverride = 113;   // a track that has these ignores its ordinary volume controllers
inline constexpr uint8_t kContextStart = 114;     // the value is the context's number
inline constexpr uint8_t kContextSwitch = 115;    // jump to the selected context, if that is another one
inline constexpr uint8_t kTrackLoopStart = 116;   // the value is the number of repeats, 0 for ever
inline constexpr uint8_t kTrackLoopEnd = 117;
inline constexpr uint8_t kSongLoopStart = 118;  // as the two before, for all tracks together
inline constexpr uint8_t kSongLoopEnd = 119;

inline constexpr uint8_t kEveryDevice = 127;   // as the value of kIncludeTrack and kExcludeTrack
inline constexpr uint8_t kLoopEndValue = 127;  // a loop end with another value is ignored

}  // namespace midi
