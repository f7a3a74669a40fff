// Sound slots, placement, loops, and the samples' stay in the cache.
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
    uint8_t* directory = &bank[bank.size() - 4096];
    store_unaligned<int32_t>(directory + 1 * 12, 1 << 20);  // a position that wraps to 0 in 32 bits
    store_unaligned<int32_t>(directory + 2 * 12 + 4, -100);
    put_file("sounds", bank);
    game.play();
    for (int sample : {-1, 0, 1, 2, 3, 208}) EXPECT_EQ(play_flat(sample), -1) << sample;
    EXPECT_EQ(play_flat(4), 0);
}

TEST(SoundPlacement, FadesWithDistanceAndFollowsThePlayer) {
    SmallGame game;
    game.play();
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
    EXPECT_EQ(loudness_of(65536, 0), 0);  // whose square is 0 in 32 bits
    for (uint16_t flags : {kSoundPositioned, kSoundFixedPan}) {
        posx[0] = -8000;
        const int far = loudness_of(0, flags);
        EXPECT_NEAR(far, near / 2, near / 8);
        posx[0] = -100;
        EXPECT_EQ(loudness(), flags == kSoundFixedPan ? far : near);
    }
}

TEST(SoundLoops, EndAfterTheirCountOrNever) {
    SmallGame game;
    game.play();
    const int endless = play_flat(1, 0, kLoopForever);
    play_flat(2, 0, 2);
    game.run_ticks(225);
    EXPECT_EQ(FX_SoundsPlaying(), 2);
    game.run_ticks(180);
    EXPECT_EQ(FX_SoundsPlaying(), 1);
    stoploop(endless);
    game.run_ticks(140);
    EXPECT_EQ(FX_SoundsPlaying(), 0);
}

// A real audio thread ends these tiny samples while they are being started, stopped and evicted.
TEST(SoundThreads, NoSlotOrLockIsLostToAnEarlyEnd) {
    const ScratchFolder folder;
    std::map<int, Bytes> samples;
    for (int sample = 0; sample < 100; ++sample) samples[sample] = Bytes(1 + sample % 30, 0x90);
    put_file("sounds", bank_file(samples));
    put_file("songs", bank_file({}));
    alignas(16) static std::array<uint8_t, 2048> region;
    initcache(region.data(), cachesize = region.size());
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    soundv = kMaxVolume;
    initsb({11025, 16, 2});

    for (int round = 0, started = 0; started < 500; ++round) {
        started += playsound(round % 100, round, 0, 0, 0) >= 0;
        if (round % 7 == 0) stopsound(round % 16);
        updatesounds(0);
    }
    ASSERT_TRUE(eventually([] { return FX_SoundsPlaying() == 0; }));

    static uint8_t* everything = nullptr;
    static uint8_t lock = kLockIdle;
    allocache(&everything, region.size(), &lock);  // fatal if a sample were still pinned
    for (int slot = 0; slot < 16; ++slot) EXPECT_EQ(play_flat(0, 0, kLoopForever), slot);
    uninitsb();
}

}  // namespace
