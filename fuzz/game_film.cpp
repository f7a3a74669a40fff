// Smacker videos: opened, played in order, and then rendered out of order as a menu does.

#include "fuzz/support/fuzz_target.h"
#include "game/media/smacker.h"
#include "tools/sampledata/kit/smacker_writer.h"

std::vector<Bytes> fuzz_seeds() {
    Bytes picture(8 * 8);
    for (size_t i = 0; i < picture.size() / 2; ++i) picture[i] = i * 7;
    sampledata::SmackerWriter writer({.width = 8, .height = 8, .rate = 11025});
    writer.add_frame(picture);
    writer.set_sound(picture);
    writer.add_frame();
    writer.set_palette(sampledata::sample_palette());
    return {writer.file()};
}

void fuzz_one(ByteSpan input) {
    // The size is the file's to choose, but big pictures only slow the search.
    ByteReader header(input);
    header.pad(4);
    const auto [width, height] = header.read<std::array<uint32_t, 2>>();
    if (uint64_t{width} * height > 1 << 20) return;

    const SmackerHandle video = smk_open_memory(input);
    if (!video) return;
    smk_enable_all(*video, kSmackerPicture | kSmackerFirstTrack);
    for (SmackerStep step = smk_first(*video); step == SmackerStep::More;) step = smk_next(*video);
    smk_render_frame(video.get(), 1);
}
