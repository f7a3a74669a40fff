// Sound slots, placement and loops in a running game.
#include <gtest/gtest.h>

#include "engine/art/tiles.h"
#include "engine/resource/cache.h"
#include "game/media/korsound.h"
#include "game/player/korplayer.h"
#include "sound/effects.h"
#include "tests/game/small_game.h"
#include "tests/support/virtual_display.h"

namespace {

int play_flat(int sample, uint16_t flags = 0, int loops = 0) {
    return playsound(sample, 0, 0, loops, kSoundUnpositioned | flags);
}

// A new sound takes the lowest free slot, and -1 means that none was started. At the end one
// sample 4 is playing: kSoundUnique refuses a second, and kSoundToggle stops the first, also with
// -1.
TEST(SoundSlots, AreSixteenAndComeBackWhenTheirSoundsEnd) {
    SmallGame game;
    game.play();
    for (int slot = 0; slot < 16; ++slot) EXPECT_EQ(play_flat(3), slot);
    EXPECT_EQ(play_flat(4), -1);
    stopsound(5);
    EXPECT_EQ(play_flat(4), 5);
    game.run_ticks(140);
    EXPECT_EQ(play_flat(4), 0);

    EXPECT_EQ(play_flat(4, kSoundUnique), -1);
    EXPECT_EQ(FX_SoundsPlaying(), 1);
    EXPECT_EQ(play_flat(4, kSoundToggle), -1);
    EXPECT_EQ(FX_SoundsPlaying(), 0);
}

TEST(SoundSlots, WithoutADeviceFillUpAndTheGameGoesOn) {
    SmallGame game;
    // Must be set before play, which starts the sound. With no device nothing ends a sound, so
    // after 140 ticks the slots are still taken.
    setenv("SDL_AUDIODRIVER", "nonesuch", 1);
    game.play();
    for (int slot = 0; slot < 16; ++slot) EXPECT_EQ(play_flat(3), slot);
    game.run_ticks(140);
    EXPECT_EQ(play_flat(3), -1);
    EXPECT_EQ(game.quit(), 0);
}

TEST(SoundSlots, RefuseWhatTheBankDoesNotHold) {
    SmallGame game;
    Bytes bank = bank_file({{0, Bytes(9 << 20)}, {1, Bytes(100)}, {2, Bytes(100)}, {4, Bytes(100)}, {208, Bytes(100)}});
    // The directory is the bank's last 4096 bytes, with 12 bytes an entry: the position first, the
    // size at offset 4.
    uint8_t* directory = &bank[bank.size() - 4096];
    store_unaligned<int32_t>(directory + 1 * 12, 1 << 20);  // a position that wraps to 0 in 32 bits
    store_unaligned<int32_t>(directory + 2 * 12 + 4, -100);
    put_file("sounds", bank);
    game.play();
    // In turn: below the range, too large, a position past the end, a negative size, no entry, and
    // above the range even though the bank holds it. Sample 4 then shows that the refusals used up
    // no slot.
    for (int sample : {-1, 0, 1, 2, 3, 208}) EXPECT_EQ(play_flat(sample), -1) << sample;
    EXPECT_EQ(play_flat(4), 0);
}

TEST(SoundPlacement, FadesWithDistanceAndFollowsThePlayer) {
    SmallGame game;
    game.play();
    // The first 24 ticks are thrown away, since they can hold sound from before the last change;
    // only the peak of the next 12 counts.
    const auto loudness = [&game] {
        game.run_ticks(24);  // what was mixed already
        game.take_sound_peak();
        game.run_ticks(12);
        return game.take_sound_peak();
    };
    const auto loudness_of = [&](int32_t x, uint16_t flags) {
        stopallsounds();
        playsound(1, x, 0, 0, flags);
        return loudness();
    };
    const int near = loudness_of(100, 0);
    EXPECT_GT(near, 4000);
    // A wrapped square would make this distance look like 0 and the sound as loud as can be.
    EXPECT_EQ(loudness_of(65536, 0), 0);  // whose square is 0 in 32 bits
    for (uint16_t flags : {kSoundPositioned, kSoundFixedPan}) {
        posx[0] = -8000;
        const int far = loudness_of(0, flags);
        EXPECT_NEAR(far, near / 2, near / 8);
        // The player moves while the sound plays. A positioned one must become as loud as near,
        // while one with kSoundFixedPan keeps the loudness it started with.
        posx[0] = -100;
        EXPECT_EQ(loudness(), flags == kSoundFixedPan ? far : near);
    }
}

// After 225 ticks both sounds are still looping; after 405 the counted one is over and the endless
// one is not.
TEST(SoundLoops, EndAfterTheirCountOrNever) {
    SmallGame game;
    game.play();
    const int endless = play_flat(1, 0, kLoopForever);
    play_flat(2, 0, 2);
    game.run_ticks(225);
    EXPECT_EQ(FX_SoundsPlaying(), 2);
    game.run_ticks(180);
    EXPECT_EQ(FX_SoundsPlaying(), 1);
    // Ends the looping and not the sound at once, so it gets 140 ticks to run out.
    stoploop(endless);
    game.run_ticks(140);
    EXPECT_EQ(FX_SoundsPlaying(), 0);
}

}  // namespace
