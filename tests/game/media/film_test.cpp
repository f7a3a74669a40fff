// The film player and the menu pictures, on the screen.
#include <gtest/gtest.h>

#include "engine/art/brightness.h"
#include "engine/frame/screenshot.h"
#include "engine/frame/video.h"
#include "engine/platform/timer.h"
#include "game/media/korfilm.h"
#include "tests/game/small_game.h"
#include "tests/support/shell.h"
#include "tools/sampledata/kit/smacker_writer.h"

using namespace sampledata;

namespace {

constexpr int kFrames = 12, kFrameTicks = 12;
constexpr SmackerFormat kFormat = {.width = 8, .height = 8, .rate = 11025};

// Frame n is all of colour n + 1, and has a loud tone.
Bytes counting_film(SmackerFormat format = kFormat) {
    // 1104 samples at 11025 a second last about 100 ms, one frame's time. The product grows the
    // buffer for stereo or 16-bit sound.
    Bytes tone(1104 * format.channels * format.bits / 8);
    // A square wave that flips every 32 bytes. 32 is even, so both channels of an 8-bit stereo
    // sample get the same value.
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = i & 32 ? 0xE0 : 0x20;
    SmackerWriter writer(format);
    for (int frame = 0; frame < kFrames; ++frame) {
        writer.add_frame(Bytes(format.width * format.height, frame + 1));
        writer.set_sound(tone);
    }
    return writer.file();
}

class Film : public testing::Test {
protected:
    void play(const Bytes& film, const char* path = "smk/film.smk") {
        put_file(path, film);
        // The film is asked for by its bare name, so the tests' two paths, film.smk and
        // smk/film.smk, must both be found.
        game.start_services_and([] { return smkplayseq("film"); });
    }

    // Undoes the + 1 of counting_film, so a screen still in colour 0 gives -1 and cannot pass for
    // frame 0.
    static int frame_shown() { return pixel_at(xdim / 2, ydim / 2) - 1; }

    SmallGame game;
};

// Looks in the middle of each frame's 12 ticks, six from either change, so a tick of jitter does
// no harm. Frame 11, the last, must never appear: frame 10 is still there when the film has ended.
TEST_F(Film, ShowsEveryFrameButTheLastInItsTimeAndWithSound) {
    play(counting_film({.width = 8, .height = 8, .rate = 11025, .channels = 2}), "film.smk");
    for (int frame = 0; frame < kFrames - 1; ++frame) {
        game.run_ticks(kFrameTicks / 2);
        EXPECT_EQ(frame_shown(), frame);
        game.run_ticks(kFrameTicks / 2);
    }
    EXPECT_EQ(game.run_to_end(kFrameTicks), kFilmEnded);
    EXPECT_EQ(frame_shown(), kFrames - 2);
    EXPECT_GT(game.take_sound_peak(), 1000);
}

TEST_F(Film, SpaceSkipsItAndIsUsedUp) {
    play(counting_film());
    game.hold(kKeySpace);
    // Three ticks are less than one frame, so the key must end the film without waiting for the
    // next picture.
    EXPECT_EQ(game.run_to_end(3), kFilmSkipped);
    EXPECT_FALSE(keystatus[kKeySpace]);
}

// The first 12 ticks lead to frame 1 and the 500 ms stall covers five frames of 100 ms, so the
// picture must jump to 1 + 5 = 6 instead of going on with 2.
TEST_F(Film, CatchesUpAfterAStallOfFiveFrames) {
    play(counting_film());
    game.run_ticks(kFrameTicks);
    sleep_milliseconds(500);
    game.run_frames(2);
    EXPECT_EQ(frame_shown(), 6);
    EXPECT_EQ(game.run_to_end(6 * kFrameTicks), kFilmEnded);
}

TEST_F(Film, OneThatCannotBePlayedFailsAtOnce) {
    put_file("wide.smk", counting_film({.width = 8, .height = 8, .rate = 11025, .bits = 16}));
    // 50 bytes end inside the file's header. The temporary film lives until put_file returns, so
    // the span stays valid.
    put_file("cut.smk", ByteSpan(counting_film()).first(50));
    game.start_services_and([] {
        for (const char* name : {"wide", "cut", "missing"}) EXPECT_EQ(smkplayseq(name), kFilmFailed) << name;
        return 0;
    });
    EXPECT_EQ(game.exit_status(), 0) << "no frame was shown";
}

TEST_F(Film, FillsAScreenOfItsOwnSizeUprightAndInItsOwnColours) {
    Bytes picture(320 * 200);
    // Blocks of 20 by 20 pixels, 16 to a row, each in its own colour: pixel (45, 30) gets 2 + 1 *
    // 16 = 18.
    for (int at = 0; at < std::ssize(picture); ++at) picture[at] = at % 320 / 20 + at / 320 / 20 * 16;
    Palette colours{};
    for (size_t i = 0; i < colours.size(); ++i) colours[i] = i * 11 % 64;
    SmackerWriter writer({.width = 320, .height = 200, .rate = 11025});
    // Three equal frames, since the last of a film is not shown. 128 is silence in unsigned 8-bit
    // sound.
    for (int frame = 0; frame < 3; ++frame) {
        writer.add_frame(picture);
        writer.set_palette(colours);
        writer.set_sound(Bytes(1104, 128));
    }
    put_file("film.smk", writer.file());
    game.start_services_and([] { return setgamemode(0, 320, 200, 8) == 0 ? smkplayseq("film") : kFilmFailed; });
    ASSERT_EQ(screencapture("shotxxxx.png", 0), 0);

    const Bytes shown = output_of("convert shot0000.png -depth 8 rgb:-");
    const Bytes meant = output_of("ffmpeg -v error -i film.smk -frames:v 1 -f rawvideo -pix_fmt rgb24 -");
    ASSERT_EQ(shown.size(), meant.size());
    for (int y = 10; y < 200; y += 20) {
        // Each step goes one block right and one colour component on: byte 30 is red of pixel 10,
        // 91 green of pixel 30, 152 blue of pixel 50. The tolerance of 3 leaves room for widening
        // six bits to eight in different ways, as 63 to 252 or 255.
        for (int byte = 3 * 10; byte < 3 * 320; byte += 3 * 20 + 1)
            EXPECT_NEAR(shown[y * 3 * 320 + byte], meant[y * 3 * 320 + byte], 3) << byte / 3 << ", " << y;
    }
}

TEST_F(Film, AMenuFrameIsTheFirstFrameWithOnlyItsOwnChanges) {
    const Bytes first(64, 1);
    // 32 bytes are four lines of eight pixels, so block_row 0 is the upper half of the picture and
    // 1 the lower.
    const auto with_block = [&first](int block_row, uint8_t colour) {
        Bytes picture = first;
        std::fill_n(&picture[32 * block_row], 32, colour);
        return picture;
    };
    Palette dim{}, bright{};
    dim.fill(10);
    bright.fill(50);
    SmackerWriter writer({.width = 8, .height = 8});
    writer.add_frame(first);
    writer.set_palette(dim);
    writer.add_frame(with_block(0, 2), first);
    writer.set_palette(bright);
    writer.add_frame();
    writer.add_frame(with_block(1, 3), first);
    put_file("menu.smk", writer.file());
    game.start_services_and([] { return smkopenmenu("menu.smk"); });
    ASSERT_EQ(game.exit_status(), 8);

    const auto show = [](int frame) {
        smkmenuframe(frame);
        smkshowmenu();
        return std::array<int, 3>{pixel_at(xdim / 2, ydim / 4), pixel_at(xdim / 2, 3 * ydim / 4), curpalette[0].r / 4};
    };
    // Menu frames count from 1, so 2 is the writer's second frame. Frame 4 must have the upper
    // half and the palette of the first frame again; if changes piled up, it would give 2, 3, 50.
    EXPECT_EQ(show(2), (std::array{2, 1, 50}));
    EXPECT_EQ(show(4), (std::array{1, 3, 10}));
    smkclosemenu();
}

}  // namespace
