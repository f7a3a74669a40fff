// The game's sound slots and the cache's locks against a real audio thread.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "engine/art/tiles.h"
#include "engine/resource/cache.h"
#include "game/app/koroptions.h"
#include "game/media/korsound.h"
#include "sound/effects.h"
#include "tests/game/small_game.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/virtual_display.h"

namespace {

int play_flat(int sample, uint16_t flags = 0, int loops = 0) {
    return playsound(sample, 0, 0, loops, kSoundUnpositioned | flags);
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
