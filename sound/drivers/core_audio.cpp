// The graph and its two users, and what the audio thread does for each slice of output.

#include "sound/drivers/core_audio.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <sstream>
#include <string>

#include "sound/drivers/audio_device.h"
#include "sound/drivers/synthesiser.h"
#include "sound/error_text.h"
#include "sound/services.h"

namespace {

constexpr int kPcmUser = 1;
constexpr int kMidiUser = 2;

constexpr size_t kLongestBankPath = 1024;
constexpr int kDefaultFramesPerTick = 229;  // 120 beats a minute at 96 ticks a beat

int ErrorCode = kCoreAudioOk;
int Initialised = 0;  // the users of the graph, which exists while there is one
std::string bank_path;

// Where the output has got to in the mixer's ring.
struct PcmPlayback {
    BufferRing ring;
    int buffer = 0;
    int bytes_used = 0;               // of that buffer
    DriverService service = nullptr;  // null while not playing
};

std::mutex pcm_mutex;  // guards the next two
PcmPlayback playback;
std::unique_ptr<audio_device::Converter> converter;

std::mutex midi_mutex;                               // guards the synthesiser and the sequencer's clock
std::atomic<DriverService> tick_function = nullptr;  // null while halted
std::atomic<uint32_t> tick_count = 0;
std::atomic<int> frames_per_tick = kDefaultFramesPerTick;
int next_tick_frame = 0;  // counted from the start of the next slice

int fail(CoreAudioErrorCode code) {
    ErrorCode = code;
    return kSoundError;
}

// --- The audio thread ---

// The converter's source. Each buffer that is used up has the mixer fill another.
void pcmService(std::span<uint8_t> out) {
    const BufferRing& ring = playback.ring;
    while (!out.empty()) {
        if (playback.bytes_used == ring.buffer_size) {
            playback.service();
            playback.bytes_used = 0;
            playback.buffer = (playback.buffer + 1) % ring.buffer_count;
        }
        const int count = std::min(static_cast<int>(out.size()), ring.buffer_size - playback.bytes_used);
        const int offset = playback.buffer * ring.buffer_size + playback.bytes_used;
        std::copy_n(ring.start + offset, count, out.begin());
        playback.bytes_used += count;
        out = out.subspan(count);
    }
}

void render_pcm(std::span<int16_t> slice) {
    const std::lock_guard lock(pcm_mutex);
    if (playback.service)
        converter->fill(slice);
    else
        std::ranges::fill(slice, 0);
}

// Adds the synthesiser to the slice, stopping at each tick's frame so that its events sound from there.
void midiService(std::span<int16_t> slice) {
    std::unique_lock lock(midi_mutex, std::try_to_lock);
    if (!lock) {
        // Between two songs a reset holds the mutex for 50 ms. No note sounds then, so the effects need not wait.
        if (!tick_function) return;
        lock.lock();
    }

    constexpr size_t kChannels = audio_device::kFormat.channels;
    const int frames = static_cast<int>(slice.size() / kChannels);
    int rendered = 0;
    const auto render_until = [&](int frame) {
        synthesiser::render_into(slice.subspan(rendered * kChannels, (frame - rendered) * kChannels));
        rendered = frame;
    };

    if (const DriverService tick = tick_function) {
        for (; next_tick_frame < frames; next_tick_frame += frames_per_tick) {
            render_until(next_tick_frame);
            tick();
            ++tick_count;
        }
        next_tick_frame -= frames;
    }
    render_until(frames);
}

void render_slice(std::span<int16_t> slice) {
    render_pcm(slice);
    midiService(slice);
}

// --- The graph ---

// Only a bank that the MIDI user asked for can fail the start: anything else costs the music alone.
bool load_instruments(int user) {
    if (!bank_path.empty()) {
        if (synthesiser::load_bank(bank_path)) return true;
        if (user == kMidiUser) return false;
    }
    synthesiser::load_system_bank();
    return true;
}

CoreAudioErrorCode build_graph(int user) {
    if (!synthesiser::open(audio_device::kFormat.rate)) return kCoreAudioAssembleFailed;
    if (!load_instruments(user)) return kCoreAudioBankRefused;
    if (!audio_device::open(render_slice)) return kCoreAudioStartFailed;
    return kCoreAudioOk;
}

int initialise_graph(int user) {
    if (Initialised == 0) {
        if (const CoreAudioErrorCode error = build_graph(user); error != kCoreAudioOk) {
            synthesiser::close();
            return fail(error);
        }
    }
    Initialised |= user;
    return kSoundOk;
}

void uninitialise_graph(int user) {
    if (Initialised == 0) return;
    Initialised &= ~user;
    if (Initialised != 0) return;
    audio_device::close();
    synthesiser::close();
}

void read_midi_options(const char* initstring) {
    std::istringstream tokens(initstring ? initstring : "");
    for (std::string token; std::getline(tokens, token, ' ');) {
        if (!token.starts_with("soundbank=") && !token.starts_with("soundfont=")) continue;
        const std::string path = token.substr(token.find('=') + 1);
        if (path.size() > kLongestBankPath) continue;
        SNX_Message("CoreAudioDrv: using sound bank %s\n", path.c_str());
        bank_path = path;
    }
}

}  // namespace

int CoreAudioDrv_GetError() {
    return ErrorCode;
}

const char* CoreAudioDrv_ErrorString(int code) {
    static constexpr const char* kTexts[] = {
        "CoreAudio ok.",
        "CoreAudio uninitialised.",
        "CoreAudio error: could not assemble Audio Unit graph.",
        "CoreAudio error: could not initialise Audio Unit graph.",
        "CoreAudio error: could not set PCM format.",
        "CoreAudio error: could not initialise mutex.",
    };
    return error_text(resolve_error_code(code, ErrorCode), kTexts, "Unknown CoreAudio error code.");
}

// --- PCM ---

int CoreAudioDrv_PCM_Init(PcmFormat& format, void* /*initdata*/) {
    if (initialise_graph(kPcmUser) != kSoundOk) return kSoundError;

    auto fitting = audio_device::Converter::create(format.mixable(), pcmService);
    if (!fitting) {
        CoreAudioDrv_PCM_Shutdown();
        return fail(kCoreAudioFormatRefused);
    }
    const std::lock_guard lock(pcm_mutex);
    converter = std::move(fitting);
    return kSoundOk;
}

void CoreAudioDrv_PCM_Shutdown() {
    CoreAudioDrv_PCM_StopPlayback();
    converter.reset();
    uninitialise_graph(kPcmUser);
}

int CoreAudioDrv_PCM_BeginPlayback(BufferRing ring, DriverService mix_next_buffer) {
    if (!(Initialised & kPcmUser)) return fail(kCoreAudioUninitialised);
    const std::lock_guard lock(pcm_mutex);
    playback = {.ring = ring, .service = mix_next_buffer};
    playback.service();
    return kSoundOk;
}

void CoreAudioDrv_PCM_StopPlayback() {
    const std::lock_guard lock(pcm_mutex);
    playback.service = nullptr;
}

void CoreAudioDrv_PCM_Lock() {
    pcm_mutex.lock();
}

void CoreAudioDrv_PCM_Unlock() {
    pcm_mutex.unlock();
}

// --- MIDI ---

int CoreAudioDrv_MIDI_Init(midi_outfuncs& table, const char* initstring) {
    table = {};
    read_midi_options(initstring);
    if (initialise_graph(kMidiUser) != kSoundOk) return kSoundError;
    table = synthesiser::inputs();
    return kSoundOk;
}

void CoreAudioDrv_MIDI_Shutdown() {
    CoreAudioDrv_MIDI_HaltPlayback();
    uninitialise_graph(kMidiUser);
}

// The tempo is left alone: the sequencer sets it before it starts the clock.
int CoreAudioDrv_MIDI_StartPlayback(DriverService tick) {
    if (!(Initialised & kMidiUser)) return fail(kCoreAudioUninitialised);
    const std::lock_guard lock(midi_mutex);
    tick_function = tick;
    tick_count = 0;
    next_tick_frame = 0;
    return kSoundOk;
}

void CoreAudioDrv_MIDI_HaltPlayback() {
    const std::lock_guard lock(midi_mutex);
    tick_function = nullptr;
}

// Both steps truncate, so songs run a little fast (229 frames for 229.7). Rounding would change every song's pace.
void CoreAudioDrv_MIDI_SetTempo(int tempo, int division) {
    const int64_t ticks_per_minute = std::max<int64_t>(1, int64_t{tempo} * division);
    const int64_t seconds_per_tick = (int64_t{60} << 16) / ticks_per_minute;  // 16.16
    frames_per_tick = static_cast<int>(std::max<int64_t>(1, (seconds_per_tick * audio_device::kFormat.rate) >> 16));
}

// The mutexes outlive the graph, so they can be taken whether or not their user is registered.
void CoreAudioDrv_MIDI_Lock() {
    midi_mutex.lock();
}

void CoreAudioDrv_MIDI_Unlock() {
    midi_mutex.unlock();
}

uint32_t CoreAudioDrv_MIDI_GetTick() {
    return tick_count;
}
