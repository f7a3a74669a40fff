// Stepping a voice through its block, and working out its step, volume rows and kernel.

#include "sound/mixer/voice.h"

#include <algorithm>
#include <utility>

#include "sound/mixer/mixer.h"

namespace {

// Feeds a block of frames to the mixer in chunks and keeps a voice's derived settings in step with
// each other. begin_block and continue_block both cut the next chunk off the front of the block.
// The kernel depends on the output format, the source format and the volume rows, so a change to
// any of these must be followed by MV_SetVoiceMixMode.
constexpr size_t kLongestChunk = 0x8000;  // frames

bool MV_SwapLeftRight = false;

// A part of a frame at the end of the block is dropped.
void take_chunk(mv_voice& voice) {
    const size_t frame_size = voice.format.frame_size();
    const size_t frames = std::min(voice.block.size() / frame_size, kLongestChunk);
    voice.chunk = voice.block.data();
    // The longest chunk gives 0x8000 << 16 = 0x80000000, which fits in 32 bits; 0x10000 frames
    // would become 0.
    voice.chunk_length = static_cast<uint32_t>(frames << 16);
    voice.block = voice.block.subspan(frames * frame_size);
}

}  // namespace

void begin_block(mv_voice& voice, SoundData frames) {
    voice.block = frames;
    voice.position = 0;
    take_chunk(voice);
}

bool continue_block(mv_voice& voice) {
    if (std::ssize(voice.block) < voice.format.frame_size()) return false;
    // Needs a position at or past the chunk's end: 0x80008000 less 0x80000000 leaves 0x8000, half
    // a frame into the next chunk.
    voice.position -= voice.chunk_length;
    take_chunk(voice);
    return true;
}

bool end_sound(mv_voice& voice) {
    voice.playing = false;
    return false;
}

void set_voice_format(mv_voice& voice, PcmFormat format) {
    voice.format = format;
    set_voice_pitch(voice, voice.pitch_scale);
    MV_SetVoiceMixMode(voice);
}

void set_voice_pitch(mv_voice& voice, uint32_t pitch_scale) {
    const uint64_t rate = static_cast<uint32_t>(voice.format.rate);
    voice.pitch_scale = pitch_scale;
    // A 22050 Hz source at unchanged pitch on 44100 Hz output steps 0x8000, half a frame. The
    // floor of 1 prevents a division by zero while no output rate is set.
    voice.step = std::min<uint64_t>(rate * pitch_scale / std::max(MV_Output.rate, 1), UINT32_MAX);
}

void MV_SetVoiceVolume(mv_voice& voice, VoiceLevels levels) {
    if (MV_Output.channels == 1) levels.left = levels.right = levels.vol;
    if (MV_SwapLeftRight) std::swap(levels.left, levels.right);
    voice.left_row = volume_row_for(levels.left);
    voice.right_row = volume_row_for(levels.right);
    MV_SetVoiceMixMode(voice);
}

void MV_SetVoiceMixMode(mv_voice& voice) {
    PcmFormat written = MV_Output;
    if (is_one_sided(voice)) written.channels = 1;
    voice.kernel = kernel_for(written, voice.format);
}

bool is_one_sided(const mv_voice& voice) {
    return MV_Output.channels == 2 && voice.format.channels == 1 &&
           (voice.left_row == kSilentRow || voice.right_row == kSilentRow);
}

void MV_SetReverseStereo(bool reversed) {
    MV_SwapLeftRight = reversed;
}

bool MV_GetReverseStereo() {
    return MV_SwapLeftRight;
}
