// The memory cache: one fixed region shared by tiles, sounds and voxels.
//
// A block belongs to an owner pointer and a lock byte, both of which must outlive it. To make room the cache evicts
// the cheapest run of unlocked blocks and nulls their owners, so an owner tests its pointer before every use.
//
// Main thread only, but the cache uses lock bytes atomically: another thread may lower one through std::atomic_ref.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr uint8_t kLockFree = 0;         // the owner has given the block up
inline constexpr uint8_t kLockStale = 1;        // the first to go; ageing stops here
inline constexpr uint8_t kLockIdle = 199;       // evictable, but the last to go
inline constexpr uint8_t kLockHeld = 200;       // this and above are never evicted or aged
inline constexpr uint8_t kLockPermanent = 255;  // held for the whole run

// Hands the cache its region, which stays the caller's to release. Blocks of an earlier region are forgotten.
void initcache(uint8_t* start, size_t size);

// Forgets the region and its blocks, without touching their owners, so that the region can be released.
void uninitcache();

// Changes with every initcache and uninitcache. The owners of forgotten blocks are not nulled, so an owner that lives
// on from one region to the next notes this count beside its pointer and places its block again, without reading the
// old pointer, once the count has changed.
uint32_t cacheregions();

// Places a block, aligned to 16 bytes, and stores its address in *owner. Ends the process when *lock is kLockFree or
// no room can be made.
void allocache(uint8_t** owner, size_t size, uint8_t* lock);

// Lowers the locks of a sixteenth of the blocks by one, so that what is not used grows cheap to evict.
void agecache();

// Gives back the block at that address and nulls its owner.
void suckcache(const void* block);

// Logs the table of blocks and the message, then ends the process with status 1.
[[noreturn]] void reportandexit(const char* message);
