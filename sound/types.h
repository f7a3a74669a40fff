// The records and constants that the sound library shares with its callers.
#pragma once

#include <cstdint>
#include <limits>
#include <span>

// Results of the library's calls. Each layer keeps the reason for its last failure in an error code of its own, and
// its ErrorString function takes either failure result to mean "the stored code".
inline constexpr int kSoundOk = 0;
inline constexpr int kSoundError = -1;    // a layer could not be started, stopped or used
inline constexpr int kSoundWarning = -2;  // an operation on one voice or song failed

// As a driver index: take the first driver that starts, and the silent one when none does.
inline constexpr int kAutodetectDriver = -2;

inline constexpr int kMaxSoundLevel = 255;  // volumes and levels run from 0 to this

// The bytes of a sound or song. They stay the caller's: the library reads them in place for as long as they play.
using SoundData = std::span<const uint8_t>;

// 8-bit samples are unsigned, 16-bit samples signed and little-endian; stereo frames hold the left sample first.
struct PcmFormat {
    int rate = 0;      // frames per second
    int channels = 1;  // 1 or 2
    int bits = 8;      // 8 or 16

    constexpr int frame_size() const { return channels * bits / 8; }

    // What the mixer makes of a request: anything but stereo is mono, and anything but 16 bits is 8.
    constexpr PcmFormat mixable() const { return {rate, channels == 2 ? 2 : 1, bits == 16 ? 16 : 8}; }

    bool operator==(const PcmFormat&) const = default;
};

// The caller's own tag for a sound, handed back to the end-of-sound callback.
using fxcallbackval = uint32_t;

// Called once for every voice that ends or is stopped: on the audio thread when it ends by itself, else on the thread
// that stopped it. The mixer's lock may be held, so the callback must not call into the sound library.
using EndOfSoundCallback = void (*)(fxcallbackval value);

// Called on the audio thread for the next block of a stream of unsigned 8-bit mono samples. A null pointer or a length
// of 0 means "no data now": the voice stays, and asks again at the next mix buffer.
using demandfeedfunc = void (*)(const uint8_t** samples, uint32_t* length);

// How loud a voice is, 0..255 each.
struct VoiceLevels {
    int vol = kMaxSoundLevel;  // counts only in mono output
    int left = kMaxSoundLevel;
    int right = kMaxSoundLevel;
};

// Where a voice is, as seen from the listener.
struct VoicePlacement {
    int angle = 0;     // 32 to a turn: 0 ahead, 8 to the right, 24 to the left
    int distance = 0;  // 0 is loudest, 255 and beyond silent; a negative one lies half a turn further round
};

inline constexpr int kPriorityKeepPlaying = std::numeric_limits<int32_t>::max();  // survives FX_StopAllSounds

// What every play call is told besides the sound and its levels.
struct PlayOptions {
    int pitchoffset = 0;  // cents, 1200 to an octave
    int priority = 0;     // when voices run out, a sound takes over the lowest that is not above its own
    fxcallbackval callbackval = 0;
};

// The repeated part of a sound image. A negative start means no loop.
//   WAV:        frames, the end not included; -1 is the end of the sound.
//   VOC:        byte offsets into the first sound block, the end not included; -1 is the end of the block.
//   Ogg Vorbis: any start from 0 up repeats the whole stream.
struct LoopBounds {
    int32_t start = -1;
    int32_t end = -1;
};

// A moment of a song, in three measures of time.
struct midi_songpos {
    uint32_t tickposition = 0;  // ticks since the start
    uint32_t milliseconds = 0;
    uint32_t measure = 0;  // from 1
    uint32_t beat = 0;     // within the measure, from 1
    uint32_t tick = 0;     // within the beat
};

// Sees a MIDI channel's events before the synthesiser does, on either thread. Returns 0 to swallow the event.
using MidiReroute = int (*)(int status, int data1, int data2);
