// WAV images: plain PCM, with the "data" chunk directly after the "fmt " chunk. Any other layout is refused.

#include <algorithm>
#include <optional>

#include "engine/base/bytes.h"
#include "sound/mixer/mixer.h"
#include "sound/sources/common.h"
#include "sound/sources/players.h"

namespace {

// Checks a WAV image once, before a voice is taken, and reduces it to a format and a span of
// frames that still points into the caller's image. The loop and the first pass are cut from that
// span, and the fetcher shared with raw sounds plays them without looking at the headers again.
constexpr size_t kFirstChunk = 12;
constexpr uint16_t kFormatPcm = 1;

constexpr auto MV_GetNextWAVBlock = MV_GetNextRawBlock;

struct WavSound {
    PcmFormat format;
    SoundData frames;
};

std::optional<WavSound> parse_wav(SoundData image) {
    if (!looks_like_wav(image)) return std::nullopt;
    ByteReader reader(image);
    reader.seek(kFirstChunk);
    if (reader.text(4) != "fmt ") return std::nullopt;
    const auto format_length = reader.read<uint32_t>();
    // Worked out from the declared length before the fields are read, so that extra format bytes
    // are skipped: a length of 16 puts the data chunk at 20 + 16 = 36.
    const size_t data_chunk = reader.position() + format_length;

    PcmFormat format;
    const auto encoding = reader.read<uint16_t>();
    reader(stored_as<uint16_t>(format.channels), stored_as<uint32_t>(format.rate));
    reader.pad(6);  // byte rate and frame size, which follow from the rest
    reader(stored_as<uint16_t>(format.bits));
    // Comparing with mixable() refuses what the mixer would otherwise change, such as 24 bits or
    // three channels.
    if (encoding != kFormatPcm || format != format.mixable() || format.rate == 0) return std::nullopt;

    reader.seek(data_chunk);
    if (reader.text(4) != "data") return std::nullopt;
    const size_t data_length = reader.read<uint32_t>();
    if (!reader.ok()) return std::nullopt;
    // A declared length that runs past the image is cut to what is left.
    return WavSound{format, reader.take(std::min(data_length, reader.remaining()))};
}

}  // namespace

bool looks_like_wav(SoundData image) {
    return has_text_at(image, 0, "RIFF") && has_text_at(image, 8, "WAVE");
}

int MV_PlayLoopedWAV(SoundData image, LoopBounds loop, VoiceLevels levels, PlayOptions options) {
    if (!require_mixer()) return kSoundError;
    const std::optional<WavSound> wav = parse_wav(image);
    if (!wav) return mixer_failure(kMixerInvalidWav);

    // The bounds count frames: in 16-bit stereo, 10 to 20 covers bytes 40 to 80.
    const SoundData repeated = loop_within(wav->frames, loop, wav->format.frame_size());
    return start_voice({.format = wav->format,
                        .fetch = MV_GetNextWAVBlock,
                        .block = first_pass(wav->frames, repeated),
                        .loop = {.frames = repeated}},
                       levels, options);
}

int MV_PlayWAV(SoundData image, VoiceLevels levels, PlayOptions options) {
    return MV_PlayLoopedWAV(image, {}, levels, options);
}

int MV_PlayWAV3D(SoundData image, VoicePlacement placement, PlayOptions options) {
    return MV_PlayWAV(image, levels_for(placement), options);
}
