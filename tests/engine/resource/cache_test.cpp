/*
 * Drives the block cache through owners, each a data pointer and a lock byte, and checks where
 * blocks land as offsets into one region. The cache is given the addresses of both fields: it
 * clears the pointer when it evicts a block and reads or lowers the lock later. The tests cover
 * placement, the choice of what to evict, ageing, giving back, and the requests that end the
 * process.
 */
#include "engine/resource/cache.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <vector>

namespace {

using testing::ElementsAre;

constexpr ptrdiff_t kEvicted = -1;

// Owners must stay at their addresses while the cache is in use, which is why the fixture sizes
// their vector once.
struct Owner {
    uint8_t* data = nullptr;
    uint8_t lock = kLockFree;
};

class Cache : public testing::Test {
protected:
    Cache() { initcache(region.data(), 4096); }

    void place(size_t owner, size_t size, uint8_t lock) {
        owners[owner].lock = lock;
        allocache(&owners[owner].data, size, &owners[owner].lock);
    }

    // Fills the cache with four blocks of 1024 bytes.
    void fill(const std::array<uint8_t, 4>& locks) {
        initcache(region.data(), 4096);
        // Four times 1024 fills the 4096 bytes exactly, so a further block has to evict something.
        for (size_t owner = 0; owner < locks.size(); ++owner) place(owner, 1024, locks[owner]);
    }

    std::vector<ptrdiff_t> offsets(size_t count) const {
        std::vector<ptrdiff_t> result;
        for (size_t owner = 0; owner < count; ++owner)
            result.push_back(owners[owner].data ? owners[owner].data - region.data() : kEvicted);
        return result;
    }

    void expect_fatal(size_t size, uint8_t lock, const char* report) {
        const auto request = [&] {
            // A death test matches only what is written to stderr, so stdout is sent there too.
            // This happens in the child process, which leaves the test's own cache as it was.
            dup2(STDERR_FILENO, STDOUT_FILENO);
            place(owners.size() - 1, size, lock);
        };
        EXPECT_EXIT(request(), testing::ExitedWithCode(1), report);
    }

    std::vector<uint8_t> region = std::vector<uint8_t>(200'000);
    std::vector<Owner> owners = std::vector<Owner>(9216);
};

TEST_F(Cache, BlocksAreAlignedAndFollowEachOther) {
    // An unaligned start is rounded up to offset 16. Sizes round up to multiples of 16 as well: 1
    // takes 16 bytes and 17 takes 32, hence 16, 32 and 64.
    initcache(region.data() + 1, 1000);
    place(0, 1, kLockIdle);
    place(1, 17, kLockIdle);
    place(2, 16, kLockIdle);
    EXPECT_THAT(offsets(3), ElementsAre(16, 32, 64));
}

TEST_F(Cache, TheCheapestRunIsEvictedAndOfEqualOnesTheLast) {
    fill({199, 1, 255, 199});
    place(4, 1024, kLockIdle);
    EXPECT_THAT(offsets(5), ElementsAre(0, kEvicted, 2048, 3072, 1024));

    fill({50, 50, 50, 200});
    // Needs two blocks. Blocks 0 and 1 cost as much as 1 and 2, and the later pair goes. 1500
    // rounds up to 1504, so the rest begins at 1024 + 1504 = 2528.
    place(4, 1500, kLockIdle);
    place(5, 500, kLockIdle);  // into what the last one left over
    EXPECT_THAT(offsets(6), ElementsAre(0, kEvicted, kEvicted, 3072, 1024, 2528));
}

TEST_F(Cache, AnOwnerThatGaveUpItsBlockLosesOnlyAPointerToThatBlock) {
    fill({1, 200, 200, 200});
    owners[1].lock = owners[2].lock = kLockFree;
    owners[2].data = region.data() + 9999;
    // 2064 is 16 more than two blocks, so three must go. Owner 2 points elsewhere by now, and that
    // pointer must survive.
    place(4, 2064, kLockHeld);
    EXPECT_THAT(offsets(5), ElementsAre(kEvicted, kEvicted, 9999, 3072, 0));
}

TEST_F(Cache, AgeingLowersOnlyEvictableLocksInTurn) {
    fill({199, 2, 200, 255});
    // Twelve calls over four blocks are three turns each: 199 falls to 196, 2 stops at 1, and
    // locks from 200 up stay.
    for (int call = 0; call < 12; ++call) agecache();
    EXPECT_THAT((std::array{owners[0].lock, owners[1].lock, owners[2].lock, owners[3].lock}),
                ElementsAre(196, 1, 200, 255));
}

TEST_F(Cache, BlocksGivenBackAreFreeSpaceAgain) {
    fill({255, 255, 255, 255});
    suckcache(owners[2].data);
    suckcache(owners[1].data);
    // Fits only if the two neighbouring blocks given back join into one gap of 2048 bytes.
    place(4, 2048, kLockIdle);
    EXPECT_THAT(offsets(5), ElementsAre(0, kEvicted, kEvicted, 3072, 1024));
}

TEST_F(Cache, AnImpossibleRequestEndsTheProcessWithAReport) {
    fill({199, 1, 255, 199});
    // Three blocks in a row always include the third one, whose lock of 255 rules out eviction.
    expect_fatal(3072, kLockIdle,
                 "2- ptr: .*leng: 1024, lock: 255\n.*Cache length sum = 4096\nERROR: CACHE SPACE ALL LOCKED UP!");
    expect_fatal(4097, kLockIdle, "Newbytes: 4112.*BUFFER TOO BIG");
    expect_fatal(16, kLockFree, "LOCK OF 0");

    initcache(region.data(), region.size());
    // These 9215 blocks take 147,440 of the 200,000 bytes, so the number of blocks is what runs
    // out, not the space. The last owner is kept for the fatal request.
    for (size_t owner = 0; owner + 1 < owners.size(); ++owner) place(owner, 16, kLockIdle);
    expect_fatal(16, kLockIdle, "Too many objects in cache!");
}

}  // namespace
