// Smacker videos: the decoder that films and menu pictures use. FFmpeg does the work, and only smacker.cpp knows that.
//
// A frame is a set of changes. The decoder holds one picture and one palette, and every way of rendering a frame
// applies that frame's changes to whatever it holds.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/base/bytes.h"

struct SmackerVideo;
void smk_close(SmackerVideo* video);

struct SmackerCloser {
    void operator()(SmackerVideo* video) const { smk_close(video); }
};
using SmackerHandle = std::unique_ptr<SmackerVideo, SmackerCloser>;

// Null when the file is no Smacker video, or is larger than a tile can be. The file need not outlive the call.
SmackerHandle smk_open_memory(ByteSpan file);

// Chooses what is decoded; at first nothing is. Of the sound tracks only the first can be had.
inline constexpr uint8_t kSmackerPicture = 0x80;
inline constexpr uint8_t kSmackerFirstTrack = 0x01;
void smk_enable_all(SmackerVideo& video, uint8_t mask);

struct SmackerTiming {
    int64_t frame_count;
    int64_t microseconds_per_frame;  // at least 1
};
SmackerTiming smk_info_all(const SmackerVideo& video);

struct SmackerSize {
    int width, height;
};
SmackerSize smk_info_video(const SmackerVideo& video);

// All 0 when the video has no first track.
struct SmackerTrack {
    int channels = 0, bits = 0, rate = 0;
};
SmackerTrack smk_info_audio(const SmackerVideo& video);

enum class SmackerStep { Error = -1, Done = 0, More = 1, Last = 2 };

// Render the first frame, or the one behind the current one; Done when there is none.
SmackerStep smk_first(SmackerVideo& video);
SmackerStep smk_next(SmackerVideo& video);

// Renders any frame, counted from 0, without those before it. Returns 0; or -1 after a line on standard error.
int smk_render_frame(SmackerVideo* video, int64_t frame);

// The picture, row by row, stays at this address until the video is closed.
std::span<uint8_t> smk_get_video(SmackerVideo& video);

// Red, green and blue, 8 bits each.
const std::array<uint8_t, 768>& smk_get_palette(const SmackerVideo& video);

// The current frame's share of the first track, with the channels interleaved.
const uint8_t* smk_get_audio(const SmackerVideo& video);
size_t smk_get_audio_size(const SmackerVideo& video);
