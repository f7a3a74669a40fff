// Game tics: from one input sample per player to one step of the world.
//
// A sample is taken while a frame is drawn (`faketimerhandler`) and queued; the main loop runs the queue between
// frames, so the world never changes under the renderer. Input is all that a tic depends on, which is what lets the
// replay and the network game feed the same queue.
#pragma once

#include <array>
#include <cstdint>

#include "game/player/korplayer.h"

// Bits of the action word.
inline constexpr uint16_t kInputJump = 1 << 0;
inline constexpr uint16_t kInputCrouch = 1 << 1;
inline constexpr uint16_t kInputLookUp = 1 << 2;
inline constexpr uint16_t kInputLookDown = 1 << 3;
inline constexpr uint16_t kInputZoomIn = 1 << 4;
inline constexpr uint16_t kInputZoomOut = 1 << 5;
inline constexpr uint16_t kInputCentre = 1 << 6;
inline constexpr uint16_t kInputConceal = 1 << 7;
inline constexpr uint16_t kInputRun = 1 << 8;
inline constexpr uint16_t kInputBecomeMaster = 1 << 9;
inline constexpr uint16_t kInputUse = 1 << 10;
inline constexpr uint16_t kInputFire = 1 << 11;
inline constexpr uint16_t kInputMap = 1 << 12;
inline constexpr int kInputGunShift = 13;  // the top three bits hold the selected gun

// One player's input for one tic.
struct SyncRecord {
    int8_t vel;       // forward speed, -120..119
    int16_t svel;     // speed to the left, -120..119
    int16_t angvel;   // turn to the right, -496..495
    int8_t horizvel;  // look up, -100..100
    uint16_t bits;    // the action word

    bool holds(uint16_t action) const { return (bits & action) != 0; }
    int gun() const { return bits >> kInputGunShift; }
};

extern PerPlayer<SyncRecord> syncs;   // the tic being run
extern PerPlayer<SyncRecord> fsyncs;  // the latest samples, which the next queued tic gets
extern PerPlayer<SyncRecord> osyncs;  // what the network master last sent

// Whether the action is held in the running tic and was not in the one before.
inline bool is_fresh_press(int player, uint16_t action) {
    return syncs[player].holds(action) && !(oflags[player] & action);
}

// The queue is a ring: tics are added at `movefifoend` and run from `movefifoplc`.
extern int32_t movefifoplc, movefifoend;

// The recording: every tic run since the mission began, for the first two players.
inline constexpr int kMaxRecordedTics = 16384;
inline constexpr int kRecordedPlayers = 2;
extern std::array<std::array<SyncRecord, kRecordedPlayers>, kMaxRecordedTics> recsyncs;
extern int32_t reccnt;  // tics in `recsyncs`
extern bool recstat;    // recording is on; the replay turns it off

// Queues the latest samples as one tic.
void movethings();

// Runs the oldest queued tic.
void domovethings();

// Zeroes every sample: local, latest, running and sent.
void clear_input_records();

// Empties the queue and the recording and sets the game clocks to 0, for the start of a mission.
void clear_tic_state();
