// Starting and stopping the mixer, and filling the ring's buffers from the playing voices.

#include "sound/mixer/mixer.h"

#include <algorithm>
#include <array>

#include "sound/drivers/drivers.h"
#include "sound/error_text.h"
#include "sound/mixer/reverb.h"
#include "sound/mixer/samples.h"
#include "sound/mixer/voices.h"

// Runs a ring of buffers that the driver plays and this code refills. MV_Init creates the voices,
// starts the driver, settles the output format and then starts playback. From there the driver
// calls MV_ServiceVoc once for each buffer: it steps MV_MixPage on, lays down echo or silence,
// mixes the voices that are not paused on top, and retires those that have ended. The ring's
// layout, the volume table and the voices are shared with the audio thread, so the functions that
// change them during playback hold a MixerLock.
bool MV_Installed = false;
int MV_ErrorCode = kMixerOk;
PcmFormat MV_Output;

namespace {

constexpr int kDefaultReverbDelay = 3 * kBufferFrames;

alignas(int16_t) std::array<uint8_t, kRingBytes> MV_MixBuffer;  // the ring
int MV_BufferSize = 0;                                          // in bytes
int MV_NumberOfBuffers = 0;
int MV_MixPage = 0;                   // the buffer filled last
int MV_TotalVolume = kMaxSoundLevel;  // the master volume
int lockdepth = 0;                    // of nested MixerLocks; a plain count, because only the main thread uses it

void fill_with_silence(std::span<uint8_t> bytes) {
    std::ranges::fill(bytes, MV_Output.bits == 8 ? kSilence8Bit : 0);
}

void fill_volume_table() {
    for (int row = 0; row <= MV_MaxVolume; ++row) MV_CreateVolumeTable(row, MV_TotalVolume, MV_Output.bits);
}

// How many output frames the rest of the voice's chunk yields, up to `wanted`.
int frames_available(const mv_voice& voice, int wanted) {
    // A voice with step 0 never moves on, so it can fill the whole request from one source frame.
    // The division below would fail on it.
    if (voice.step == 0) return wanted;
    // Rounds up, because an output frame is due for every position still inside the chunk: 2.5
    // source frames left at a step of 1.0 give 3 output frames. The position must be below
    // chunk_length, or the unsigned subtraction wraps.
    const uint64_t frames = (voice.chunk_length - voice.position + voice.step - 1) / voice.step;
    return static_cast<int>(std::min<uint64_t>(frames, wanted));
}

void mix_run(mv_voice& voice, uint8_t* dest, int count) {
    MixRun run = {.chunk = voice.chunk,
                  .position = voice.position,
                  .step = voice.step,
                  .count = count,
                  .dest = dest,
                  .dest_step = MV_Output.frame_size(),
                  .left = &MV_VolumeTable[voice.left_row],
                  .right = &MV_VolumeTable[voice.right_row]};
    // A one-sided voice has a one-channel kernel, which is pointed at the side that sounds.
    if (is_one_sided(voice) && voice.left_row == kSilentRow) {
        // The kernel reads only `left`, so the right row is put there and dest moves one sample
        // along. In 16-bit stereo that is 2 bytes, while dest_step stays 4 and so skips the silent
        // side. When the right side is the silent one, nothing needs to change.
        run.left = run.right;
        run.dest += MV_Output.bits / 8;
    }
    voice.kernel(run);
    // This may end beyond chunk_length. The excess is kept, and continue_block carries it into the
    // next chunk so that the pitch stays even across the join.
    voice.position += voice.step * count;
}

void mix_voice(mv_voice& voice, std::span<uint8_t> page) {
    // A voice without a chunk gets its first one here. If none is ready it adds nothing to this
    // buffer, and it is retired only if the fetcher has also cleared `playing`.
    if (voice.chunk_length == 0 && !voice.fetch(voice)) return;

    for (int done = 0; done < kBufferFrames;) {
        // A very high pitch can step over a whole chunk. Skipping one a buffer keeps the work bounded.
        if (voice.position >= voice.chunk_length) {
            voice.fetch(voice);
            return;
        }
        // The check above guarantees at least one frame, so the loop always advances.
        const int count = frames_available(voice, kBufferFrames - done);
        mix_run(voice, &page[static_cast<size_t>(done) * MV_Output.frame_size()], count);
        done += count;
        // Fetching as soon as the chunk is used up, even when the buffer is also full, lets a
        // sound that ends exactly there be retired in the same MV_ServiceVoc call.
        if (voice.position >= voice.chunk_length && !voice.fetch(voice)) return;
    }
}

}  // namespace

const char* MV_ErrorString(int code) {
    static constexpr const char* kTexts[] = {
        "Zororara ok.",
        "Selected sound card is not supported by Zororara.",
        "Zororara not installed.",
        nullptr,  // the driver's own text
        "No free voices available to Zororara.",
        "Out of memory in Zororara.",
        "No voice with matching handle found.",
        "Invalid VOC file passed in to Zororara.",
        "Invalid WAV file passed in to Zororara.",
        "Invalid OggVorbis file passed in to Zororara.",
        "Invalid mix mode request in Zororara.",
        "Null record function passed to MV_StartRecording.",
    };
    code = resolve_error_code(code, MV_ErrorCode);
    // Handled before the table is consulted, because the table's entry for this code is null.
    if (code == kMixerDriverError) return SoundDriver_PCM_ErrorString(SoundDriver_PCM_GetError());
    return error_text(code, kTexts, "Unknown Zororara error code.");
}

int mixer_failure(MixerErrorCode code) {
    MV_ErrorCode = code;
    return kSoundError;
}

bool require_mixer() {
    if (!MV_Installed) MV_ErrorCode = kMixerNotInstalled;
    return MV_Installed;
}

// Settings may be changed before any driver has been chosen; there is then no audio thread to keep out.
MixerLock::MixerLock() {
    // Only the outermost lock reaches the driver. The destructor tests the selected driver again,
    // so SNX_PCMSoundDriver must not change while a MixerLock is alive, or lock and unlock would
    // not pair up.
    if (lockdepth++ == 0 && SoundDriver_IsPCMSupported(SNX_PCMSoundDriver)) SoundDriver_PCM_Lock();
}

MixerLock::~MixerLock() {
    if (--lockdepth == 0 && SoundDriver_IsPCMSupported(SNX_PCMSoundDriver)) SoundDriver_PCM_Unlock();
}

int MV_Init(int soundcard, PcmFormat& format, int numvoices, void* initdata) {
    MV_Shutdown();
    MV_ErrorCode = kMixerOk;
    if (!create_voices(numvoices)) return mixer_failure(kMixerNoMemory);

    MV_SetReverseStereo(false);
    SNX_PCMSoundDriver = soundcard;
    if (SoundDriver_PCM_Init(format, initdata) != kSoundOk) {
        destroy_voices();
        return mixer_failure(kMixerDriverError);
    }

    // Set before the calls below, which depend on it: MV_SetMixMode would refuse to run, and
    // MV_SetReverbDelay would see a maximum of 0 and settle on 256 frames instead of 768.
    MV_Installed = true;
    // MV_SetMixMode carries this rate over into the new format, and it builds the volume table
    // from MV_TotalVolume, so both are set first.
    MV_Output.rate = format.rate;
    MV_TotalVolume = kMaxSoundLevel;
    MV_SetMixMode(format.channels, format.bits);
    MV_SetCallBack(nullptr);
    MV_SetFastReverb(0);
    // Comes after the mix mode, because the longest delay depends on the frame size. With 4-byte
    // frames the ring holds 1024 frames, so the default of 768 fits.
    MV_SetReverbDelay(kDefaultReverbDelay);

    if (MV_StartPlayback() == kSoundOk) return kSoundOk;
    MV_Shutdown();
    return mixer_failure(kMixerDriverError);
}

int MV_Shutdown() {
    if (!MV_Installed) return kSoundOk;
    // Must run while MV_Installed is still true, since MV_KillAllVoices refuses otherwise. It
    // spares voices of kPriorityKeepPlaying, which MV_StopPlayback then ends.
    MV_KillAllVoices();
    MV_Installed = false;
    MV_StopPlayback();
    SoundDriver_PCM_Shutdown();
    // Left until the driver has been shut down, because MV_ServiceVoc walks these lists.
    destroy_voices();
    return kSoundOk;
}

int MV_SetMixMode(int numchannels, int samplebits) {
    if (!require_mixer()) return kSoundError;
    const MixerLock lock;
    // The sizes, table and kernels below all follow from the format that mixable() returns, not
    // from the arguments. They change under one lock so that no buffer is mixed with half of them
    // updated.
    MV_Output = PcmFormat{MV_Output.rate, numchannels, samplebits}.mixable();
    MV_BufferSize = kBufferFrames * MV_Output.frame_size();
    // 16-bit stereo gives 256 * 4 = 1024 bytes and 4 buffers; 8-bit mono gives 256 bytes and 16
    // buffers.
    MV_NumberOfBuffers = kRingBytes / MV_BufferSize;
    fill_volume_table();
    for (mv_voice& voice : VoiceList) MV_SetVoiceMixMode(voice);
    return kSoundOk;
}

// The driver starts on buffer 0 and has buffer 2 mixed at once, which sets the mixer's lead.
int MV_StartPlayback() {
    if (!require_mixer()) return kSoundError;
    // Otherwise the driver would first play whatever an earlier run left in the ring.
    fill_with_silence(MV_MixBuffer);
    // MV_ServiceVoc steps on before it mixes, so its first call fills buffer 2.
    MV_MixPage = 1;
    const BufferRing ring = {MV_MixBuffer.data(), MV_BufferSize, MV_NumberOfBuffers};
    return SoundDriver_PCM_BeginPlayback(ring, MV_ServiceVoc) == kSoundOk ? kSoundOk : mixer_failure(kMixerDriverError);
}

void MV_StopPlayback() {
    if (SoundDriver_IsPCMSupported(SNX_PCMSoundDriver)) SoundDriver_PCM_StopPlayback();
    const MixerLock lock;
    // MV_KillAllVoices would not do here: MV_Shutdown has already cleared MV_Installed, and that
    // function leaves some voices playing.
    retire_voices_if([](const mv_voice&) { return true; });
}

void MV_SetVolume(int volume) {
    const MixerLock lock;
    MV_TotalVolume = std::clamp(volume, 0, kMaxSoundLevel);
    // While the mixer is stopped there is no output format to build rows for; MV_Init builds them,
    // after setting the volume back to full.
    if (MV_Installed) fill_volume_table();
}

int MV_GetVolume() {
    return MV_TotalVolume;
}

int MV_StartRecording() {
    return mixer_failure(kMixerUnsupportedCard);
}

void MV_StopRecord() {}

void MV_ServiceVoc() {
    MV_MixPage = (MV_MixPage + 1) % MV_NumberOfBuffers;
    const std::span<uint8_t> page = current_mix_page();
    // Has to come before the voices, because it overwrites the page. The echo is taken from
    // finished output, which holds earlier echoes too, so a sound repeats and fades.
    if (!write_echo(MV_MixBuffer, page)) fill_with_silence(page);

    for (mv_voice& voice : VoiceList)
        if (!voice.paused) mix_voice(voice, page);
    // Runs after the mixing loop, since it moves voices out of the list. A paused voice is kept
    // even if its sound has ended. The callbacks run here, on the audio thread.
    retire_voices_if([](const mv_voice& voice) { return !voice.paused && !voice.playing; });
}

std::span<uint8_t> current_mix_page() {
    return std::span(MV_MixBuffer).subspan(static_cast<size_t>(MV_MixPage) * MV_BufferSize, MV_BufferSize);
}
