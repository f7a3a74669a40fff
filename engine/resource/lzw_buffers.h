// The work buffers of the LZW coder, which live in the memory cache.
#pragma once

#include <cstdint>
#include <span>

#include "engine/resource/lzw.h"

namespace lzw {

// Each table has a place for every dictionary entry.
struct WorkBuffers {
    uint8_t* bytes;         // compressing: an entry's last byte; expanding: the string in hand, backward
    int16_t* first_links;   // compressing: its first child; expanding: its last byte
    int16_t* second_links;  // compressing: its next sibling; expanding: the entry that it extends
    std::span<uint8_t, kLzwRawLimit> raw;
    std::span<uint8_t, kLzwBlockLimit> block;
};

// Valid from lzwallocate() until release_buffers().
WorkBuffers work_buffers();

// Leaves the buffers in the cache as the cheapest blocks to evict.
void release_buffers();

}  // namespace lzw
