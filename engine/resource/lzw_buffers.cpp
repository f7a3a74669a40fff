// Placing the LZW work buffers in the memory cache.
#include "engine/resource/lzw_buffers.h"

#include <optional>

#include "engine/resource/cache.h"

namespace {

constexpr size_t kDictionaryRoom = 17408;  // entries: the 256 bytes, one for each raw byte, and some to spare

struct CachedBuffer {
    size_t size;
    uint8_t* data = nullptr;
    uint8_t lock = kLockFree;
};

// In the order of the fields of WorkBuffers.
CachedBuffer lzwbuf1{kDictionaryRoom};
CachedBuffer lzwbuf2{kDictionaryRoom * sizeof(int16_t)};
CachedBuffer lzwbuf3{kDictionaryRoom * sizeof(int16_t)};
CachedBuffer lzwbuf4{kLzwRawLimit};
CachedBuffer lzwbuf5{kLzwBlockLimit};

constexpr CachedBuffer* kBuffers[] = {&lzwbuf1, &lzwbuf2, &lzwbuf3, &lzwbuf4, &lzwbuf5};

// The cache's region when the buffers were placed. The cache does not null the owners of a region it forgets, so a
// new region (a second loadpics, or one after the engine's shutdown) drops the old pointers unread.
std::optional<uint32_t> placed_in_region;

}  // namespace

void lzwallocate() {
    if (placed_in_region != cacheregions())
        for (CachedBuffer* buffer : kBuffers) buffer->data = nullptr;
    placed_in_region = cacheregions();
    // All are locked first, so that placing one cannot evict another.
    for (CachedBuffer* buffer : kBuffers) buffer->lock = kLockHeld;
    for (CachedBuffer* buffer : kBuffers)
        if (!buffer->data) allocache(&buffer->data, buffer->size, &buffer->lock);
}

lzw::WorkBuffers lzw::work_buffers() {
    return {.bytes = lzwbuf1.data,
            .first_links = reinterpret_cast<int16_t*>(lzwbuf2.data),
            .second_links = reinterpret_cast<int16_t*>(lzwbuf3.data),
            .raw = std::span<uint8_t, kLzwRawLimit>(lzwbuf4.data, kLzwRawLimit),
            .block = std::span<uint8_t, kLzwBlockLimit>(lzwbuf5.data, kLzwBlockLimit)};
}

void lzw::release_buffers() {
    for (CachedBuffer* buffer : kBuffers) buffer->lock = kLockStale;
}
