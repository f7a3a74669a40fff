// Ogg Vorbis images, decoded a block at a time on the audio thread through libvorbisfile.

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <new>
#include <optional>

#include "sound/mixer/mixer.h"
#include "sound/services.h"
#include "sound/sources/common.h"
#include "sound/sources/players.h"

// One voice's decoder.
struct mv_vorbisstate {
    SoundData image;
    size_t offset = 0;  // of the decoder's next read
    OggVorbis_File file = {};
    std::array<uint8_t, 0x8000> block = {};  // decoded 16-bit samples
    int stream = -1;                         // the link of a chained image that the last block ended in
};

namespace {

// --- The image, as the file that the decoder reads ---

size_t read_vorbis(void* destination, size_t size, size_t count, void* source) {
    auto& state = *static_cast<mv_vorbisstate*>(source);
    errno = 0;  // or the decoder takes the end of the image for a read error
    const size_t length = std::min(size * count, state.image.size() - state.offset);
    if (length == 0) return 0;
    std::ranges::copy(state.image.subspan(state.offset, length), static_cast<uint8_t*>(destination));
    state.offset += length;
    return (length + size - 1) / size;
}

// A target outside the image, on either side, lands at its end.
int seek_vorbis(void* source, ogg_int64_t offset, int whence) {
    auto& state = *static_cast<mv_vorbisstate*>(source);
    size_t base = state.offset;
    if (whence == SEEK_SET) base = 0;
    if (whence == SEEK_END) base = state.image.size();
    state.offset = std::min(base + static_cast<size_t>(offset), state.image.size());
    return static_cast<int>(state.offset);
}

int close_vorbis(void* /*source*/) {
    return 0;
}

long tell_vorbis(void* source) {
    return static_cast<long>(static_cast<mv_vorbisstate*>(source)->offset);
}

constexpr ov_callbacks vorbis_callbacks = {read_vorbis, seek_vorbis, close_vorbis, tell_vorbis};

// --- Decoding ---

void MV_ReleaseVorbisVoice(mv_vorbisstate* state) {
    ov_clear(&state->file);
    delete state;
}

// Null when the image cannot be opened.
std::shared_ptr<mv_vorbisstate> open_decoder(SoundData image) try {
    std::shared_ptr<mv_vorbisstate> state(new mv_vorbisstate{.image = image}, MV_ReleaseVorbisVoice);
    const int result = ov_open_callbacks(state.get(), &state->file, nullptr, 0, vorbis_callbacks);
    if (result < 0) {
        SNX_Message("MV_PlayLoopedVorbis: err %d\n", result);
        return nullptr;
    }
    // Opening a chained image leaves the decoder behind the first link when that has only one page of samples.
    if (ov_pcm_tell(&state->file) > 0) ov_pcm_seek_page(&state->file, 0);
    return state;
} catch (const std::bad_alloc&) {
    return nullptr;
}

std::optional<PcmFormat> link_format(mv_vorbisstate& state, int link) {
    const vorbis_info* info = ov_info(&state.file, link);
    if (!info || (info->channels != 1 && info->channels != 2)) return std::nullopt;
    return PcmFormat{.rate = static_cast<int>(info->rate), .channels = info->channels, .bits = 16};
}

bool rewind_stream(mv_vorbisstate& state) {
    const int result = ov_pcm_seek_page(&state.file, 0);
    if (result != 0) SNX_Message("MV_GetNextVorbisBlock ov_pcm_seek_page: err %d\n", result);
    return result == 0;
}

// Fills as much of the state's block as the stream allows. Empty at the end of the sound, and after an error.
SoundData decode_block(mv_vorbisstate& state, bool& looping) {
    constexpr int kLittleEndian = 0;
    constexpr int kBytesPerSample = 2;
    constexpr int kSigned = 1;
    // The decoder calls less room than a frame an error, and a stereo link may follow an odd number of mono samples.
    constexpr int kLargestFrame = 2 * kBytesPerSample;
    size_t total = 0;
    bool just_rewound = false;
    while (total + kLargestFrame <= state.block.size()) {
        const long result = ov_read(&state.file, reinterpret_cast<char*>(&state.block[total]),
                                    static_cast<int>(state.block.size() - total), kLittleEndian, kBytesPerSample,
                                    kSigned, &state.stream);
        if (result > 0) {
            total += result;
            just_rewound = false;
        } else if (result == 0) {
            // A stream that gives nothing from its start, or cannot go back there, would be read for ever.
            looping = looping && !just_rewound && rewind_stream(state);
            if (!looping) break;
            just_rewound = true;
        } else if (result != OV_HOLE) {
            SNX_Message("MV_GetNextVorbisBlock ov_read: err %d\n", static_cast<int>(result));
            return {};
        }
    }
    return SoundData(state.block).first(total);
}

// In a chained image the whole block in which a new link begins is played in that link's format.
bool MV_GetNextVorbisBlock(mv_voice& voice) {
    constexpr int kCurrentLink = -1;
    mv_vorbisstate& state = *voice.vorbis;
    const int previous_stream = state.stream;
    const SoundData frames = decode_block(state, voice.loop.whole_stream);
    if (frames.empty()) return end_sound(voice);

    if (state.stream != previous_stream) {
        const std::optional<PcmFormat> format = link_format(state, kCurrentLink);
        if (!format) return end_sound(voice);
        set_voice_format(voice, *format);
    }
    begin_block(voice, frames);
    return true;
}

}  // namespace

bool looks_like_vorbis(SoundData image) {
    return has_text_at(image, 0, "OggS");
}

int MV_PlayLoopedVorbis(SoundData image, LoopBounds loop, VoiceLevels levels, PlayOptions options) {
    if (!require_mixer()) return kSoundError;
    std::shared_ptr<mv_vorbisstate> decoder = open_decoder(image);
    const std::optional<PcmFormat> format = decoder ? link_format(*decoder, 0) : std::nullopt;
    if (!format) return mixer_failure(kMixerInvalidVorbis);

    return start_voice({.format = *format,
                        .fetch = MV_GetNextVorbisBlock,
                        .loop = {.whole_stream = loop.start >= 0},
                        .vorbis = std::move(decoder)},
                       levels, options);
}

int MV_PlayVorbis(SoundData image, VoiceLevels levels, PlayOptions options) {
    return MV_PlayLoopedVorbis(image, {}, levels, options);
}

int MV_PlayVorbis3D(SoundData image, VoicePlacement placement, PlayOptions options) {
    return MV_PlayVorbis(image, levels_for(placement), options);
}
