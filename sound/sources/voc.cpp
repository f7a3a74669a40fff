// VOC images: a chain of blocks, each with a type and a length, that hold samples or say how to play them.
// The chain is walked while the sound plays, from one block of samples to the next.

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/bytes.h"
#include "sound/mixer/mixer.h"
#include "sound/sources/common.h"
#include "sound/sources/players.h"

namespace {

constexpr std::string_view kSignature = "Creative Voice File";
constexpr size_t kFirstBlockField = 20;
constexpr int kRepeatForever = 0xFFFF;

enum class BlockType : uint8_t {
    Terminator = 0,
    Sound = 1,
    Continuation = 2,
    Silence = 3,
    Marker = 4,
    Text = 5,
    RepeatStart = 6,
    RepeatEnd = 7,
    Extended = 8,  // gives the format of the next Sound block
    NewSound = 9,
};

struct Block {
    BlockType type;
    SoundData data;
};

// The samples of a block, and how to play them.
struct Samples {
    PcmFormat format;
    SoundData bytes;
};

struct SoundHeader {
    PcmFormat format;
    bool compressed = false;
};

// What the walk towards the next samples has met on its way.
struct Walk {
    BlockType previous = BlockType::Terminator;
    std::optional<SoundHeader> extended;
    const uint8_t* jumped_to = nullptr;
};

SoundData rest_of(ByteReader& reader) {
    return reader.take(reader.remaining());
}

// A block that the image cuts short is as long as what is left; one without a whole header is a terminator.
Block take_block(SoundData& blocks) {
    ByteReader reader(blocks);
    const auto header = reader.read<uint32_t>();
    const Block block = {static_cast<BlockType>(header & 0xFF),
                         reader.take(std::min<size_t>(header >> 8, reader.remaining()))};
    blocks = rest_of(reader);
    return block;
}

SoundHeader read_extended(ByteReader reader) {
    const auto time_constant = reader.read<uint16_t>();
    const bool compressed = reader.read<bool>();
    const int channels = reader.read<bool>() ? 2 : 1;
    return {{.rate = 256000000 / ((65536 - time_constant) * channels), .channels = channels, .bits = 8}, compressed};
}

std::optional<Samples> read_sound(ByteReader reader, std::optional<SoundHeader> extended) {
    const auto time_constant = reader.read<uint8_t>();
    const bool compressed = reader.read<bool>();
    const SoundHeader own = {{.rate = 1000000 / (256 - time_constant), .channels = 1, .bits = 8}, compressed};
    const SoundHeader header = extended.value_or(own);
    if (header.compressed || !reader.ok()) return std::nullopt;
    return Samples{header.format, rest_of(reader)};
}

std::optional<Samples> read_new_sound(ByteReader reader) {
    constexpr uint16_t kUnsigned8Bit = 0;
    constexpr uint16_t kSigned16Bit = 4;
    PcmFormat format;
    reader(stored_as<uint32_t>(format.rate), stored_as<uint8_t>(format.bits), stored_as<uint8_t>(format.channels));
    const auto codec = reader.read<uint16_t>();
    reader.pad(4);
    const bool plain_pcm = format == format.mixable() && codec == (format.bits == 8 ? kUnsigned8Bit : kSigned16Bit);
    if (!plain_pcm || !reader.ok()) return std::nullopt;
    return Samples{format, rest_of(reader)};
}

void start_repeat(mv_voice& voice, ByteReader reader) {
    if (voice.loop.requested.start >= 0) return;  // the caller's loop comes before the image's own
    voice.loop.repeats = reader.read<uint16_t>();
    voice.loop.repeat_blocks = voice.voc_blocks;
}

// A count of N jumps back N times, so the section plays N + 1 times.
void end_repeat(mv_voice& voice, Walk& walk) {
    VoiceLoop& loop = voice.loop;
    if (walk.previous == BlockType::RepeatStart) loop.repeats = 0;
    if (loop.repeats == 0) return;

    // Coming round a second time in one walk means that the section holds no samples.
    if (walk.jumped_to == loop.repeat_blocks.data()) {
        if (loop.repeats == kRepeatForever) voice.voc_blocks = {};
        loop.repeats = 0;
        return;
    }
    walk.jumped_to = loop.repeat_blocks.data();
    voice.voc_blocks = loop.repeat_blocks;
    if (loop.repeats != kRepeatForever) --loop.repeats;
}

// Acts on one block, and returns its samples if it has any that can be played.
std::optional<Samples> visit(mv_voice& voice, Walk& walk, Block block) {
    const ByteReader reader(block.data);
    switch (block.type) {
        case BlockType::Sound: return read_sound(reader, std::exchange(walk.extended, std::nullopt));
        case BlockType::NewSound: return read_new_sound(reader);
        case BlockType::Continuation: return Samples{voice.format, block.data};
        case BlockType::Extended: walk.extended = read_extended(reader); break;
        case BlockType::RepeatStart: start_repeat(voice, reader); break;
        case BlockType::RepeatEnd: end_repeat(voice, walk); break;
        default: break;
    }
    return std::nullopt;
}

// Walks to the next block that holds at least a frame, and gives the voice its format. Empty at the end of the sound.
SoundData next_frames(mv_voice& voice) {
    for (Walk walk;;) {
        const Block block = take_block(voice.voc_blocks);
        if (block.type == BlockType::Terminator || block.type > BlockType::NewSound) break;

        const std::optional<Samples> samples = visit(voice, walk, block);
        walk.previous = block.type;
        if (!samples || samples->format.rate == 0) continue;
        set_voice_format(voice, samples->format);
        if (std::ssize(samples->bytes) >= voice.format.frame_size()) return samples->bytes;
    }
    voice.voc_blocks = {};
    return {};
}

bool MV_GetNextVOCBlock(mv_voice& voice) {
    if (continue_block(voice)) return true;
    if (!voice.loop.frames.empty()) {
        begin_block(voice, voice.loop.frames);
        return true;
    }

    const SoundData frames = next_frames(voice);
    if (frames.empty()) return end_sound(voice);

    const SoundData repeated = loop_within(frames, std::exchange(voice.loop.requested, {}), 1);
    if (std::ssize(repeated) >= voice.format.frame_size()) voice.loop.frames = repeated;
    begin_block(voice, first_pass(frames, voice.loop.frames));
    return true;
}

}  // namespace

bool looks_like_voc(SoundData image) {
    return has_text_at(image, 0, kSignature) && has_text_at(image, kSignature.size(), "\x1A");
}

int MV_PlayLoopedVOC(SoundData image, LoopBounds loop, VoiceLevels levels, PlayOptions options) {
    if (!require_mixer()) return kSoundError;
    ByteReader reader(image);
    reader.seek(kFirstBlockField);
    const auto first_block = reader.read<uint16_t>();
    if (!has_text_at(image, 0, kSignature) || !reader.ok()) return mixer_failure(kMixerInvalidVoc);

    reader.seek(first_block);
    if (static_cast<uint32_t>(loop.end) <= static_cast<uint32_t>(loop.start)) loop = {};
    return start_voice({.fetch = MV_GetNextVOCBlock, .loop = {.requested = loop}, .voc_blocks = rest_of(reader)},
                       levels, options);
}

int MV_PlayVOC(SoundData image, VoiceLevels levels, PlayOptions options) {
    return MV_PlayLoopedVOC(image, {}, levels, options);
}

int MV_PlayVOC3D(SoundData image, VoicePlacement placement, PlayOptions options) {
    return MV_PlayVOC(image, levels_for(placement), options);
}
