// The memory cache: a table of blocks that tile the region in address order, free space included.
#include "engine/resource/cache.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "engine/base/log.h"

namespace {

constexpr size_t kMaxBlocks = 9216;
constexpr size_t kAlignment = 16;
constexpr size_t kAgeingShare = 16;      // agecache visits one block in this many
constexpr uint64_t kReloadCost = 65536;  // what loading a block again costs beyond its length, in bytes

// 2^28 / (200 - lock): an eviction cost then needs no division.
constexpr auto lockrecip = [] {
    std::array<uint64_t, kLockHeld> table{};
    for (int lock = kLockStale; lock < kLockHeld; ++lock) table[lock] = (1 << 28) / (kLockHeld - lock);
    return table;
}();

uint8_t zerochar = kLockFree;  // the lock byte of all free space

struct cacheitem {
    size_t length = 0;
    uint8_t** owner = nullptr;  // none for free space
    uint8_t* lock_byte = &zerochar;
    uint8_t* data = nullptr;  // what the owner was given; a block that was given up may since have grown downward

    // Acquiring: once another thread has unlocked a block, it has also finished reading it.
    uint8_t lock() const { return std::atomic_ref(*lock_byte).load(std::memory_order_acquire); }
    bool is_free() const { return lock() == kLockFree; }
};

// Where a new block could begin.
struct Place {
    size_t index;   // of the first block in the way
    size_t offset;  // in the region
};

std::vector<cacheitem> cac;  // the blocks; room for all is reserved at the start
uint8_t* cachestart = nullptr;
size_t cachesize = 0;
size_t agecount = 0;   // the next block to age
uint32_t regions = 0;  // regions given and forgotten: see cacheregions()

size_t round_up(size_t size) {
    return (size + kAlignment - 1) & ~(kAlignment - 1);
}

auto block_at(size_t index) {
    return cac.begin() + static_cast<ptrdiff_t>(index);
}

// What clearing `size` bytes from a block on would cost; none when a held block is in the way or it is no bargain.
std::optional<uint64_t> eviction_cost(size_t index, size_t size, uint64_t cost_to_beat) {
    uint64_t cost = 0;
    for (size_t cleared = 0; cleared < size; cleared += cac[index++].length) {
        const uint8_t lock = cac[index].lock();
        if (lock >= kLockHeld) return std::nullopt;
        cost += ((cac[index].length + kReloadCost) * lockrecip[lock]) >> 32;
        if (cost >= cost_to_beat) return std::nullopt;
    }
    return cost;
}

// Searches from the end, where the free space of a young cache lies; of equal places the later one is taken.
std::optional<Place> cheapest_place(size_t size) {
    std::optional<Place> best;
    uint64_t best_cost = std::numeric_limits<uint64_t>::max();
    size_t offset = cachesize;
    for (size_t index = cac.size(); index-- > 0 && best_cost > 0;) {
        offset -= cac[index].length;
        if (offset + size > cachesize) continue;
        if (const auto cost = eviction_cost(index, size, best_cost)) {
            best = Place{index, offset};
            best_cost = *cost;
        }
    }
    return best;
}

// Removes blocks from `index` on until `size` bytes are clear; returns how many bytes that cleared.
size_t evict(size_t index, size_t size) {
    size_t cleared = 0;
    auto block = block_at(index);
    for (; cleared < size; ++block) {
        cleared += block->length;
        // An owner that gave its block up may have put the pointer to another use.
        if (block->owner && (!block->is_free() || *block->owner == block->data)) *block->owner = nullptr;
    }
    cac.erase(block_at(index), block);
    return cleared;
}

void insert_block(size_t index, const cacheitem& block) {
    if (cac.size() == kMaxBlocks) reportandexit("Too many objects in cache! (cacnum > MAXCACHEOBJECTS)");
    cac.insert(block_at(index), block);
}

void add_free_space(size_t index, size_t length) {
    if (index < cac.size() && cac[index].is_free())
        cac[index].length += length;
    else
        insert_block(index, {.length = length});
}

void age(uint8_t& lock_byte) {
    const std::atomic_ref lock(lock_byte);
    uint8_t value = lock.load(std::memory_order_relaxed);
    if (value > kLockStale && value < kLockHeld) lock.compare_exchange_strong(value, value - 1);
}

}  // namespace

void initcache(uint8_t* start, size_t size) {
    const auto address = reinterpret_cast<uintptr_t>(start);
    const size_t skipped = std::min(round_up(address) - address, size);
    cachestart = start + skipped;
    cachesize = (size - skipped) & ~(kAlignment - 1);
    cac.reserve(kMaxBlocks);
    cac.assign(1, {.length = cachesize});
    agecount = 0;
    ++regions;
    wrenkprintf("initcache(): Initialised with %zu bytes\n", cachesize);
}

void uninitcache() {
    cac.clear();
    cachestart = nullptr;
    cachesize = 0;
    agecount = 0;
    ++regions;
}

uint32_t cacheregions() {
    return regions;
}

void allocache(uint8_t** owner, size_t size, uint8_t* lock) {
    cacheitem block{.length = round_up(size), .owner = owner, .lock_byte = lock};
    if (size > cachesize) {
        wrenkprintf("Cachesize: %zu\n", cachesize);
        wrenkprintf("Newhandle: 0x%p, Newbytes: %zu, *Newlock: %d\n", static_cast<void*>(owner), block.length,
                    block.lock());
        reportandexit("BUFFER TOO BIG TO FIT IN CACHE!");
    }
    if (block.is_free()) reportandexit("ALLOCACHE CALLED WITH LOCK OF 0!");
    const std::optional<Place> place = cheapest_place(block.length);
    if (!place) reportandexit("CACHE SPACE ALL LOCKED UP!");

    const size_t cleared = evict(place->index, block.length);
    *owner = block.data = cachestart + place->offset;
    insert_block(place->index, block);
    if (cleared > block.length) add_free_space(place->index + 1, cleared - block.length);
}

void agecache() {
    if (cac.empty()) return;
    agecount = std::min(agecount, cac.size() - 1);
    for (size_t visits = cac.size() / kAgeingShare + 1; visits > 0; --visits) {
        age(*cac[agecount].lock_byte);
        agecount = (agecount > 0 ? agecount : cac.size()) - 1;
    }
}

void suckcache(const void* block) {
    const auto found = std::find_if(cac.begin(), cac.end(), [block](const cacheitem& item) {
        return item.owner && *item.owner == block && item.data == block;
    });
    if (found == cac.end()) return;
    const size_t index = found - cac.begin();
    const size_t length = evict(index, found->length);
    add_free_space(index > 0 && cac[index - 1].is_free() ? index - 1 : index, length);
}

void reportandexit(const char* message) {
    size_t total = 0;
    for (int index = 0; const cacheitem& block : cac) {
        wrenkprintf("%d- ", index++);
        if (block.owner)
            wrenkprintf("ptr: 0x%p, ", static_cast<void*>(*block.owner));
        else
            wrenkprintf("ptr: NULL, ");
        wrenkprintf("leng: %zu, lock: %d\n", block.length, block.lock());
        total += block.length;
    }
    wrenkprintf("Cachesize = %zu\n", cachesize);
    wrenkprintf("Cacnum = %d\n", static_cast<int>(cac.size()));
    wrenkprintf("Cache length sum = %zu\n", total);
    wrenkprintf("ERROR: %s\n", message);
    std::exit(EXIT_FAILURE);
}
