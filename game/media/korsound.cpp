// Playing the bank's samples: slots, the samples' stay in the memory cache, and placing a sound around the listener.
//
// A voice that ends frees its slot on the audio thread. `slot_mutex` guards what that touches: the slots and the
// samples' use counts. The mixer calls back with its own lock held, so ours is never held across an FX_ call.
// Everything else here belongs to the main thread.
#include "game/media/korsound.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <utility>

#include "engine/art/tiles.h"
#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "engine/resource/cache.h"
#include "game/app/korclock.h"
#include "game/app/korgame.h"
#include "game/media/korbank.h"
#include "game/media/korsong.h"
#include "game/player/korplayer.h"
#include "game/sectors/delayed_calls.h"
#include "game/sectors/door_sounds.h"
#include "game/sectors/map_sounds.h"
#include "game/sectors/vehicles.h"
#include "sound/effects.h"

namespace {

constexpr int kSoundSlots = 16;
constexpr int kNoSlot = -1;
constexpr int kNoVoice = -1;
constexpr uint32_t kSampleRate = 11025;
constexpr int kEffectPriority = 1;
constexpr int kPanAngleShift = 6;  // 2048 angle units to the mixer's 32
constexpr int kDistanceShift = 6;  // map units to the mixer's

constexpr uint16_t kNeverDoubled = kSoundUnique | kSoundAmbient | kSoundSingular | kSoundToggle;
constexpr uint16_t kNeverPanned = kSoundUnpositioned | kSoundFixedPan | kSoundVehicle;

struct sbuf_entry {
    int users = 0;            // slots that are playing it
    uint8_t* data = nullptr;  // in the memory cache, which may evict it while it has no users
    uint8_t lock = kLockFree;
};

struct dsound_slot {
    bool taken = false;
    int handle = kNoVoice;  // the mixer's, once the voice has started
    int sample = 0;
    Point2 source;
    uint16_t flags = 0;
};

bool fxstarted = false;
Bank sound_bank;
std::mutex slot_mutex;
std::array<sbuf_entry, Sound::Count> sbuf;    // by sample number
std::array<dsound_slot, kSoundSlots> dsound;  // the sounds now playing

bool is_slot(int slot) {
    return slot >= 0 && slot < kSoundSlots;
}

// A copy that the audio thread cannot change.
dsound_slot slot_now(int slot) {
    const std::lock_guard guard(slot_mutex);
    return dsound[slot];
}

// The voice in a slot; kNoVoice for a free slot and for a number that is no slot.
int voice_in(int slot) {
    return fxstarted && is_slot(slot) ? slot_now(slot).handle : kNoVoice;
}

int slot_playing(int sample) {
    const std::lock_guard guard(slot_mutex);
    for (int slot = 0; slot < kSoundSlots; ++slot)
        if (dsound[slot].taken && dsound[slot].sample == sample) return slot;
    return kNoSlot;
}

// Fills the first free slot and pins its sample, before the voice starts: a short one can end before the play call
// has returned.
int take_slot(int sample, Point2 source, uint16_t flags) {
    const std::lock_guard guard(slot_mutex);
    for (int slot = 0; slot < kSoundSlots; ++slot) {
        if (dsound[slot].taken) continue;
        dsound[slot] = {true, kNoVoice, sample, source, flags};
        ++sbuf[sample].users;
        std::atomic_ref(sbuf[sample].lock).store(kLockHeld);
        return slot;
    }
    return kNoSlot;
}

void note_voice(int slot, int handle) {
    const std::lock_guard guard(slot_mutex);
    if (dsound[slot].taken) dsound[slot].handle = handle;
}

void move_source(int slot, Point2 source) {
    const std::lock_guard guard(slot_mutex);
    dsound[slot].source = source;
}

// Frees the slot unless it is free, so that each play releases its sample once. Returns what the slot held.
dsound_slot release_slot(int slot) {
    const std::lock_guard guard(slot_mutex);
    const dsound_slot released = std::exchange(dsound[slot], {});
    sbuf_entry& sample = sbuf[released.sample];
    if (released.taken && --sample.users == 0) std::atomic_ref(sample.lock).store(kLockIdle);
    return released;
}

void soundcallback(fxcallbackval value) {
    const auto slot = static_cast<int>(value);  // -1 for the sound of a film
    if (is_slot(slot) && (release_slot(slot).flags & kSoundVehicle)) vehiclesoundstopped(slot);
}

bool is_playable(int sample) {
    if (sample < 0 || sample >= Sound::Count) return false;
    const BankEntry entry = sound_bank.entries[sample];
    return bank_holds(sound_bank, entry) && entry.length <= cachesize;
}

// The bytes of a pinned sample, read into the cache when they are not there. Empty when they cannot be read.
SoundData load_sample(int sample) {
    sbuf_entry& cached = sbuf[sample];
    const BankEntry entry = sound_bank.entries[sample];
    if (!cached.data) {
        allocache(&cached.data, entry.length, &cached.lock);
        if (!read_from_bank(sound_bank, entry, cached.data)) {
            suckcache(cached.data);
            return {};
        }
    }
    return {cached.data, static_cast<size_t>(entry.length)};
}

VoicePlacement placement_for(int listener, Point2 source) {
    const Point2 offset = Point2{posx[listener], posy[listener]} - source;
    const uint64_t squared = uint64_t(int64_t{offset.x} * offset.x) + uint64_t(int64_t{offset.y} * offset.y);
    const int32_t distance = ksqrt(static_cast<uint32_t>(std::min<uint64_t>(squared, UINT32_MAX)));
    const int bearing = (ang[listener] - getangle(offset.x, offset.y)) & kAngleMask;
    return {bearing >> kPanAngleShift, distance >> kDistanceShift};
}

// A looped sound starts at full volume wherever it is; the next frame's panning places it.
int start_voice(int slot, SoundData data, VoicePlacement placement, bool looped) {
    const PlayOptions options = {.priority = kEffectPriority, .callbackval = static_cast<fxcallbackval>(slot)};
    if (looped) return FX_PlayLoopedRaw(data, &data.front(), &data.back(), kSampleRate, VoiceLevels{}, options);
    return FX_PlayRaw3D(data, kSampleRate, placement, options);
}

int32_t ticks_to_play(SoundData data, int loops) {
    return static_cast<int32_t>(int64_t{loops} * std::ssize(data) * kTicksPerSecond / kSampleRate);
}

void start_effects_service(SoundFormat wanted) {
    PcmFormat format = {.rate = wanted.rate, .channels = wanted.channels, .bits = wanted.bits};
    if (const int result = FX_Init(kAutodetectDriver, kSoundSlots, format); result != kSoundOk) {
        wrenkprintf("FX_Init error: %s\n", FX_ErrorString(result));
        return;
    }
    fxstarted = true;
    FX_SetCallBack(soundcallback);
    soundmastervolume(soundv);

    const BankOpening opening = open_bank(sound_bank, "sounds");
    if (opening == BankOpening::Missing) crashgame("setupdigi: cant open sounds");
    if (opening == BankOpening::CutShort) crashgame("setupdigi: bad read of digilist");
}

void stop_every_slot() {
    for (int slot = 0; slot < kSoundSlots; ++slot) stopsound(slot);
}

}  // namespace

void initsb(SoundFormat format) {
    start_effects_service(format);
    start_music_service();
}

void uninitsb() {
    stop_music_service();
    if (fxstarted) {
        stop_every_slot();
        FX_Shutdown();
        fxstarted = false;
    }
    for (sbuf_entry& sample : sbuf)
        if (sample.data) suckcache(sample.data);
    close_bank(sound_bank);
}

int playsound(int sample, int32_t x, int32_t y, int loops, uint16_t flags) {
    if (!fxstarted || !toggles[kToggleSound] || !is_playable(sample)) return kNoSlot;
    if (const int playing = slot_playing(sample); playing != kNoSlot && (flags & kNeverDoubled)) {
        if (flags & kSoundToggle) stopsound(playing);
        return kNoSlot;
    }
    const int slot = take_slot(sample, {x, y}, flags);
    if (slot == kNoSlot) return kNoSlot;

    const SoundData data = load_sample(sample);
    const VoicePlacement placement = flags & kSoundUnpositioned ? VoicePlacement{} : placement_for(screenpeek, {x, y});
    const int handle = data.empty() ? kNoVoice : start_voice(slot, data, placement, loops != 0);
    if (handle < 0) {
        release_slot(slot);
        return kNoSlot;
    }
    note_voice(slot, handle);
    // Only one such call can be pending, so a later looped sound takes it over from an earlier one.
    if (loops > 0) korsetdelayfunc(stoploop, ticks_to_play(data, loops), slot);
    return slot;
}

void stopsound(int slot) {
    const int voice = voice_in(slot);
    if (voice == kNoVoice) return;
    FX_StopSound(voice);
    release_slot(slot);  // in case the mixer no longer knew the voice, and so did not call back
}

void stoploop(int slot) {
    const int voice = voice_in(slot);
    if (voice != kNoVoice && FX_SoundActive(voice)) FX_EndLooping(voice);
}

bool slot_plays(int slot, int sample) {
    if (!is_slot(slot)) return false;
    const dsound_slot sound = slot_now(slot);
    return sound.taken && sound.sample == sample;
}

void stopallsounds() {
    if (!fxstarted) return;
    stop_every_slot();
    loopinsound = baydoorloop = ambsubloop = kNoSlot;
}

void updatesounds(int player) {
    if (!fxstarted || !toggles[kToggleSound]) return;
    for (int slot = 0; slot < kSoundSlots; ++slot) {
        const dsound_slot sound = slot_now(slot);
        if (sound.taken && !(sound.flags & kNeverPanned)) FX_Pan3D(sound.handle, placement_for(player, sound.source));
    }
}

void updatevehiclesnds(int slot, int32_t x, int32_t y) {
    const int voice = voice_in(slot);
    if (voice == kNoVoice) return;
    move_source(slot, {x, y});
    FX_Pan3D(voice, placement_for(screenpeek, {x, y}));
}

void soundmastervolume(int level) {
    if (fxstarted) FX_SetVolume(mixer_volume(level));
}
