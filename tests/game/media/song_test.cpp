// Playing the bank's songs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/media/korsong.h"
#include "sound/music.h"
#include "tests/game/small_game.h"
#include "tests/support/captured_log.h"
#include "tools/sampledata/audio/song_writer.h"

using sampledata::hmi_song;

namespace {

const Bytes kEndOfTrack = {0x80, 0xFF, 0x2F, 0};

TEST(Songs, SoundOnTimeAndRepeatTheirLoop) {
    // 120 ticks a second: a short note 133 ticks into a loop of 240.
    const Bytes melody = {0x80, 0xB0, 110, 0x80, 0x80, 0xC0, 115,  0x05, 0x81, 0x90, 72,   127, 0x8A,
                          0x80, 72,   0,   0xE1, 0xB0, 111,  0x80, 0x7F, 0xFF, 0xFF, 0x2F, 0};
    SmallGame game;
    // Level 2 plays entry 9 * 2 + 6 = 24.
    put_file("songs", bank_file({{9 * 2 + 6, hmi_song({kEndOfTrack, melody})}}));
    game.play();
    startmusic(2);
    // Each pass is one loop of 240 ticks. Ticks 90 to 120 must be silent and the next 120 hold the
    // note at 133.
    for (int pass = 0; pass < 3; ++pass) {
        game.run_ticks(90);  // the last note dies away
        game.take_sound_peak();
        game.run_ticks(30);
        EXPECT_LT(game.take_sound_peak(), 50) << pass;
        game.run_ticks(120);
        EXPECT_GT(game.take_sound_peak(), 500) << pass;
    }
}

TEST(Songs, AreChosenFromTheBankAndABadOneIsOnlyLogged) {
    SmallGame game;
    put_file("songs", bank_file({{65, hmi_song({kEndOfTrack})}, {68, Bytes(1000)}}));
    game.play();
    menusong(false);
    EXPECT_TRUE(MUSIC_SongPlaying());
    EXPECT_FALSE(playsong(0));
    // Entry 69 is not in the bank, so the song already playing goes on. Entry 68 below is there
    // but is no song, and that one does stop the music.
    startmusic(7);
    EXPECT_TRUE(MUSIC_SongPlaying());

    CapturedLog log;
    menusong(true);
    EXPECT_EQ(log.take(), "playsong: could not convert song to MIDI\n");
    EXPECT_FALSE(MUSIC_SongPlaying());
}

}  // namespace
