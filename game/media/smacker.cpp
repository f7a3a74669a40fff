/*
 * Opens a Smacker film held in memory and renders single frames of it into a picture, a palette
 * and a block of sound that the video object owns. Opening walks the file twice, once by hand for
 * the header and the palette records and once through FFmpeg for the compressed packets. Both
 * passes fill the same list of frames, so the list has to exist before the packets are read.
 * Rendering decodes a frame's packets as far as the enabled mask asks, and the getters hand out
 * the result until a later render changes it.
 */
#include "game/media/smacker.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

struct Releaser {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVCodecContext* decoder) const { avcodec_free_context(&decoder); }
    void operator()(AVFormatContext* container) const { avformat_close_input(&container); }
    void operator()(AVIOContext* input) const {
        // FFmpeg may have replaced the buffer it was given at creation, so the one freed is the
        // one the context holds now; freeing the context does not free it.
        av_free(input->buffer);
        avio_context_free(&input);
    }
};

template <class T>
using Owned = std::unique_ptr<T, Releaser>;

using FilmPalette = std::array<uint8_t, 768>;

struct StoredFrame {
    Bytes palette_changes;
    // The picture is never null once read_packets has run, since that cuts off the frames that got
    // none.
    Owned<AVPacket> sound, picture;  // the first may be null
};

// FFmpeg makes the picture stream first, then one for each sound track that the file has.
constexpr int kPictureStream = 0, kFirstSoundStream = 1;

// What we read of the file ourselves.
struct Header {
    int32_t width, height;
    uint32_t frame_count;
    int32_t frame_rate;  // milliseconds a frame; tens of microseconds when negative; 0 for a tenth of a second
    uint32_t flags, trees_size;
    uint32_t first_track_format;  // the rate in its low 24 bits
};

constexpr uint32_t kHasRingFrame = 1;   // in the header's flags: one more frame leads back to the first
constexpr uint8_t kChangesPalette = 1;  // in a frame's type

// The pads keep the offsets right: trees_size is read at byte 52 and first_track_format at 72. The
// reader is left at byte 104, where list_frames goes on with the table of frame sizes.
void fields(auto& io, Header& header) {
    io.pad(4);  // the signature
    io(header.width, header.height, header.frame_count, header.frame_rate, header.flags);
    io.pad(7 * 4);  // each track's largest chunk
    io(header.trees_size);
    io.pad(4 * 4);  // each tree's unpacked size
    io(header.first_track_format);
    io.pad(7 * 4);
}

}  // namespace

struct SmackerVideo {
    SmackerSize size{};
    SmackerTiming timing{};
    SmackerTrack track;
    std::vector<StoredFrame> frames;  // fewer than timing says, when the file is cut short
    Owned<AVCodecContext> picture_decoder, sound_decoder;

    uint8_t enabled = 0;
    int64_t current = 0;
    Bytes picture, sound;
    FilmPalette palette{};
};

namespace {

// ---- Opening

int read_from_memory(void* reader, uint8_t* buffer, int size) {
    ByteReader& file = *static_cast<ByteReader*>(reader);
    const ByteSpan bytes = file.take(std::min<size_t>(size, file.remaining()));
    std::ranges::copy(bytes, buffer);
    // FFmpeg wants an explicit end-of-file code, not 0 bytes; a read near the end just returns
    // fewer than asked.
    return bytes.empty() ? AVERROR_EOF : static_cast<int>(bytes.size());
}

Owned<AVCodecContext> open_decoder(const AVStream& stream) {
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    Owned<AVCodecContext> decoder(avcodec_alloc_context3(codec));
    if (!codec || !decoder || avcodec_parameters_to_context(decoder.get(), stream.codecpar) < 0 ||
        avcodec_open2(decoder.get(), codec, nullptr) < 0) {
        return nullptr;
    }
    return decoder;
}

// A frame's sound comes before its picture.
void read_packets(AVFormatContext& container, SmackerVideo& video) {
    // The index moves on only at a picture, so a sound packet lands in the frame whose picture is
    // still to come. At the end of the file or on a failure the list shrinks to the frames that
    // got their picture.
    for (size_t frame = 0; frame < video.frames.size();) {
        Owned<AVPacket> packet(av_packet_alloc());
        if (!packet || av_read_frame(&container, packet.get()) < 0) return video.frames.resize(frame);
        if (packet->stream_index == kPictureStream) {
            video.frames[frame++].picture = std::move(packet);
        } else if (packet->stream_index == kFirstSoundStream && video.sound_decoder) {
            // Stored only when there is a decoder for it; render_sound relies on that.
            video.frames[frame].sound = std::move(packet);
        }
    }
}

bool read_streams(ByteSpan file, bool has_first_track, SmackerVideo& video) {
    constexpr int kBufferSize = 16384;
    av_log_set_level(AV_LOG_QUIET);
    ByteReader reader(file);
    const Owned<AVIOContext> input(avio_alloc_context(static_cast<uint8_t*>(av_malloc(kBufferSize)), kBufferSize, 0,
                                                      &reader, read_from_memory, nullptr, nullptr));
    AVFormatContext* opened = input ? avformat_alloc_context() : nullptr;
    if (!opened) return false;
    opened->pb = input.get();
    // On failure avformat_open_input frees the context itself, so it gets an owner only after
    // success. Being declared after the input, that owner closes the container before the input
    // goes.
    if (avformat_open_input(&opened, nullptr, av_find_input_format("smk"), nullptr) < 0) return false;
    const Owned<AVFormatContext> container(opened);

    video.picture_decoder = open_decoder(*container->streams[kPictureStream]);
    if (has_first_track && container->nb_streams > kFirstSoundStream) {
        const AVStream& stream = *container->streams[kFirstSoundStream];
        const AVCodecParameters& format = *stream.codecpar;
        video.track = {format.ch_layout.nb_channels, format.bits_per_coded_sample, format.sample_rate};
        video.sound_decoder = open_decoder(stream);
    }
    read_packets(*container, video);
    return video.picture_decoder != nullptr;
}

// FFmpeg gives each frame the palette that playing in order would reach, which is wrong for a frame rendered out of
// order; so the frames' own palette records are taken from the file. Only whole frames are listed.
std::vector<StoredFrame> list_frames(ByteReader& file, int64_t count, uint32_t trees_size) {
    ByteReader sizes(file.take(4 * count));
    const ByteSpan types = file.take(count);
    file.pad(trees_size);

    std::vector<StoredFrame> frames;
    for (const uint8_t type : types) {
        // The low two bits of a size are no part of the length: 1003 gives 1000 bytes. In a frame
        // that changes the palette, a length byte of 3 means a record of 12 bytes, of which 11
        // remain to be taken.
        ByteReader frame(file.take(sizes.read<uint32_t>() & ~3u));
        // The record's first byte is its length, itself included, in units of 4.
        const ByteSpan changes = type & kChangesPalette ? frame.take(4 * frame.read<uint8_t>() - 1) : ByteSpan{};
        if (!file.ok() || !frame.ok()) break;
        frames.push_back({Bytes(changes.begin(), changes.end())});
    }
    return frames;
}

// 33 gives 33,000 microseconds, -3333 gives 33,330 and 0 gives 100,000. The 64-bit parameter keeps
// the products from overflowing.
int64_t frame_period(int64_t frame_rate) {
    return frame_rate > 0 ? frame_rate * 1000 : frame_rate < 0 ? frame_rate * -10 : 100'000;
}

// ---- Rendering

void change_palette(ByteReader changes, FilmPalette& palette) {
    constexpr uint8_t kKeepRun = 0x80, kCopyRun = 0x40;
    // Copy runs read the palette as it was before this record, not entries that the record has
    // already changed.
    const FilmPalette old = palette;
    // Spreads 6 bits over 8 by repeating the top two at the bottom: 63 becomes 252 | 3 = 255, and
    // 32 becomes 128 | 2 = 130.
    const auto widen = [](uint8_t level) { return static_cast<uint8_t>(level << 2 | (level & 63) >> 4); };

    for (size_t next = 0; next < palette.size() && changes.remaining() > 0;) {
        const auto code = changes.read<uint8_t>();
        // Code 0x82 leaves 3 colours, 9 bytes, as they are. This bit is tested first, so the copy
        // bit then counts as part of the run length.
        if (code & kKeepRun) {
            next += 3 * (code - kKeepRun + 1);
        } else if (code & kCopyRun) {
            const size_t from = 3 * changes.read<uint8_t>();
            // Code 0x41 with source 10 copies 2 colours, the 6 bytes from old[30]. The count is
            // cut so that neither source nor target runs past 768.
            const size_t count = std::min<size_t>(3 * (code - kCopyRun + 1), palette.size() - std::max(from, next));
            std::copy_n(&old[from], count, &palette[next]);
            next += count;
        } else {
            // Every branch moves by whole colours, so three more bytes still fit here.
            palette[next++] = widen(code);
            palette[next++] = widen(changes.read<uint8_t>());
            palette[next++] = widen(changes.read<uint8_t>());
        }
    }
}

Owned<AVFrame> decode(AVCodecContext& decoder, const AVPacket& packet) {
    Owned<AVFrame> frame(av_frame_alloc());
    if (!frame || avcodec_send_packet(&decoder, &packet) < 0 || avcodec_receive_frame(&decoder, frame.get()) < 0)
        return nullptr;
    return frame;
}

bool render_picture(SmackerVideo& video, const StoredFrame& stored) {
    const Owned<AVFrame> frame = decode(*video.picture_decoder, *stored.picture);
    if (!frame) return false;
    const auto [width, height] = video.size;
    for (ptrdiff_t y = 0; y < height; ++y)
        std::copy_n(frame->data[0] + y * frame->linesize[0], width, &video.picture[y * width]);
    // Comes after the decoding, so a packet that fails leaves both the held picture and the
    // palette alone.
    change_palette(ByteReader(stored.palette_changes), video.palette);
    return true;
}

bool render_sound(SmackerVideo& video, const StoredFrame& stored) {
    if (!stored.sound || stored.sound->size == 0) return true;
    const Owned<AVFrame> frame = decode(*video.sound_decoder, *stored.sound);
    if (!frame) return false;
    const auto format = static_cast<AVSampleFormat>(frame->format);
    if (av_sample_fmt_is_planar(format)) return false;
    video.sound.assign(frame->data[0], frame->data[0] + frame->nb_samples * frame->ch_layout.nb_channels *
                                                            av_get_bytes_per_sample(format));
    return true;
}

SmackerStep render(SmackerVideo& video, int64_t frame) {
    if (frame < 0 || frame >= std::ssize(video.frames)) return SmackerStep::Error;
    video.current = frame;
    video.sound.clear();
    if ((video.enabled & kSmackerPicture) && !render_picture(video, video.frames[frame])) return SmackerStep::Error;
    if ((video.enabled & kSmackerFirstTrack) && !render_sound(video, video.frames[frame])) return SmackerStep::Error;
    // Counts by the header, not by the stored frames: of 100 frames with 60 stored, frame 59 gives
    // More and the next step gives Error.
    return frame + 1 < video.timing.frame_count ? SmackerStep::More : SmackerStep::Last;
}

}  // namespace

SmackerHandle smk_open_memory(ByteSpan file) {
    ByteReader reader(file);
    const auto header = reader.read<Header>();
    const auto fits_a_tile = [](int32_t side) { return side >= 1 && side <= std::numeric_limits<int16_t>::max(); };
    if (!fits_a_tile(header.width) || !fits_a_tile(header.height)) return nullptr;

    SmackerHandle video(new SmackerVideo);
    video->size = {header.width, header.height};
    video->timing = {int64_t{header.frame_count} + (header.flags & kHasRingFrame), frame_period(header.frame_rate)};
    video->frames = list_frames(reader, video->timing.frame_count, header.trees_size);
    if (video->frames.empty() || !read_streams(file, (header.first_track_format & 0xffffff) != 0, *video))
        return nullptr;
    // Sized once and not again, which keeps the address from smk_get_video fixed.
    video->picture.resize(size_t{1} * header.width * header.height);
    return video;
}

void smk_close(SmackerVideo* video) {
    delete video;
}

// Takes effect from the next render. A picture skipped while its bit is off is not made up for:
// later changes go onto the older one.
void smk_enable_all(SmackerVideo& video, uint8_t mask) {
    video.enabled = mask;
}

SmackerTiming smk_info_all(const SmackerVideo& video) {
    return video.timing;
}

SmackerSize smk_info_video(const SmackerVideo& video) {
    return video.size;
}

SmackerTrack smk_info_audio(const SmackerVideo& video) {
    return video.track;
}

SmackerStep smk_first(SmackerVideo& video) {
    return render(video, 0);
}

// Goes on from the current frame, which starts at 0, so smk_first has to come before it.
SmackerStep smk_next(SmackerVideo& video) {
    return video.current + 1 < video.timing.frame_count ? render(video, video.current + 1) : SmackerStep::Done;
}

int smk_render_frame(SmackerVideo* video, int64_t frame) {
    if (!video) {
        std::fputs("libsmacker::smk_render_frame() - ERROR: smk is NULL\n", stderr);
        return -1;
    }
    if (render(*video, frame) != SmackerStep::Error) return 0;
    const auto number = static_cast<unsigned long>(frame);
    std::fprintf(stderr, "libsmacker::smk_render_frame(s,%lu) - Warning: frame %lu: smk_render returned errors.\n",
                 number, number);
    return -1;
}

std::span<uint8_t> smk_get_video(SmackerVideo& video) {
    return video.picture;
}

const std::array<uint8_t, 768>& smk_get_palette(const SmackerVideo& video) {
    return video.palette;
}

const uint8_t* smk_get_audio(const SmackerVideo& video) {
    return video.sound.data();
}

size_t smk_get_audio_size(const SmackerVideo& video) {
    return video.sound.size();
}
