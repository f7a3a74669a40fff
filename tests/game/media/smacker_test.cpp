/*
 * Checks the Smacker decoder on a four-frame film that is written in memory. Played in order, its
 * pictures, palettes and sound must equal what ffmpeg decodes from the same bytes. Rendered out of
 * order, a frame must bring its own changes and no others. Shortened or altered copies of the film
 * must be refused on opening or end in an error at the damaged frame. The helpers are
 * deterministic, so a test can build the expected picture again instead of storing it.
 */
#include "game/media/smacker.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"
#include "tests/support/shell.h"
#include "tools/sampledata/kit/smacker_writer.h"

using namespace sampledata;

namespace {

constexpr int kWidth = 20, kHeight = 8;

Bytes pattern(int seed, size_t size = kWidth * kHeight) {
    Bytes bytes(size);
    // The first four pixels of each row are the seed alone, which makes the leftmost 4 by 4 blocks
    // one solid colour; the others hold a mix. Values are cut to a byte.
    for (size_t i = 0; i < size; ++i) bytes[i] = i % kWidth < 4 ? seed : i * seed / 3;
    return bytes;
}

Palette palette(int seed) {
    Palette colours;
    for (size_t i = 0; i < colours.size(); ++i) colours[i] = (i * seed + 1) % 64;
    return colours;
}

Bytes with_pixel(Bytes picture, int index) {
    // The exclusive or with a value other than 0 always changes the pixel, here 5 to 0x50. The
    // picture came by value, so the caller's stays as it was.
    picture[index] ^= 0x55;
    return picture;
}

Bytes picture_of(SmackerVideo& video) {
    return {smk_get_video(video).begin(), smk_get_video(video).end()};
}

// Frame 1 changes the palette and the first block; frame 3 changes only the last block.
Bytes small_film() {
    SmackerWriter writer(
        {.width = kWidth, .height = kHeight, .milliseconds_per_frame = 40, .rate = 11025, .channels = 2});
    const Bytes first = pattern(5);
    // Palette and sound belong to the frame added last, so each set call must follow its
    // add_frame. A second picture is the one to take the differences from.
    writer.add_frame(first);
    writer.set_palette(palette(3));
    writer.set_sound(pattern(9, 100));
    writer.add_frame(with_pixel(first, 0), first);
    writer.set_palette(palette(7));
    writer.add_frame();
    writer.set_sound(pattern(11, 62));
    writer.add_frame(with_pixel(first, kWidth * kHeight - 1), first);
    return writer.file();
}

TEST(Smacker, PicturesPalettesAndSoundEqualFfmpegs) {
    const ScratchFolder scratch;
    put_file("film.smk", small_film());
    const SmackerHandle video = smk_open_memory(small_film());
    ASSERT_TRUE(video);
    EXPECT_EQ(smk_info_all(*video).microseconds_per_frame, 40'000);
    EXPECT_EQ(smk_info_audio(*video).channels, 2);
    smk_enable_all(*video, kSmackerPicture | kSmackerFirstTrack);

    Bytes colours, sound;
    std::vector<SmackerStep> steps;
    // Done and whatever compares below it end the loop. The last frame reports Last instead of
    // More, yet still has to be collected.
    for (SmackerStep step = smk_first(*video); step > SmackerStep::Done; step = smk_next(*video)) {
        steps.push_back(step);
        for (const uint8_t index : smk_get_video(*video))
            std::copy_n(&smk_get_palette(*video)[3 * index], 3, std::back_inserter(colours));
        std::copy_n(smk_get_audio(*video), smk_get_audio_size(*video), std::back_inserter(sound));
    }
    EXPECT_EQ(steps, (std::vector{SmackerStep::More, SmackerStep::More, SmackerStep::More, SmackerStep::Last}));
    EXPECT_EQ(colours, output_of("ffmpeg -v error -i film.smk -f rawvideo -pix_fmt rgb24 -"));
    EXPECT_EQ(sound, output_of("ffmpeg -v error -i film.smk -f u8 -"));
    // 100 + 62 bytes from frames 0 and 2. Without this, two empty results would pass as equal.
    EXPECT_EQ(sound.size(), 162u);
}

TEST(Smacker, AFrameOutOfOrderBringsOnlyItsOwnChanges) {
    const SmackerHandle video = smk_open_memory(small_film());
    smk_enable_all(*video, kSmackerPicture);
    smk_first(*video);
    const auto first_palette = smk_get_palette(*video);
    EXPECT_EQ(smk_render_frame(video.get(), 1), 0);
    EXPECT_NE(smk_get_palette(*video), first_palette);

    // Starting again must drop frame 1's palette and pixel. Frame 3 is then rendered straight
    // after frame 0, so only the last pixel may differ. The two refused calls come before the
    // comparison, which shows that they leave the picture alone.
    smk_first(*video);
    EXPECT_EQ(smk_render_frame(video.get(), 3), 0);
    EXPECT_EQ(smk_render_frame(video.get(), 4), -1);
    EXPECT_EQ(smk_render_frame(nullptr, 0), -1);
    EXPECT_EQ(picture_of(*video), with_pixel(pattern(5), kWidth * kHeight - 1));
    EXPECT_EQ(smk_get_palette(*video), first_palette);
}

TEST(Smacker, ADamagedFileIsRefusedOrEndsInAnError) {
    Bytes file = small_film();
    // 110 bytes hold the 104-byte header but only part of the table of frame sizes behind it.
    EXPECT_FALSE(smk_open_memory(ByteSpan(file).first(110)));

    // Two missing bytes harm only the last frame: the file still opens and frame 2 renders, and
    // the step to frame 3 fails.
    const SmackerHandle cut = smk_open_memory(ByteSpan(file).first(file.size() - 2));
    EXPECT_EQ(smk_render_frame(cut.get(), 2), 0);
    EXPECT_EQ(smk_next(*cut), SmackerStep::Error);

    // Offset 4 is the picture's width. This comes last because it changes the bytes that the cuts
    // above are taken from.
    store_unaligned<int32_t>(&file[4], 32768);
    EXPECT_FALSE(smk_open_memory(file));
}

}  // namespace
