// Record streams: the differences between records, cut into LZW blocks that each hold a whole number of them.
#include "engine/resource/lzw.h"

#include <algorithm>
#include <functional>

#include "engine/base/files.h"
#include "engine/resource/lzw_buffers.h"

namespace {

// Both move all the bytes or answer false.
using ReadBytes = std::function<bool(void* buffer, size_t size)>;
using WriteBytes = std::function<bool(ByteSpan bytes)>;

struct Items {
    size_t size;
    size_t count;

    size_t total_bytes() const { return size * count; }
};

Items items_that_fit(size_t size, size_t count) {
    // An item larger than a block's raw limit could not be held whole by any block, so the data is
    // treated as single bytes, each stored as the difference from the byte before. The count that
    // is returned is then one of bytes. Reading and writing both choose here, and have to choose
    // alike to understand each other.
    return size > kLzwRawLimit ? Items{1, size * count} : Items{size, count};
}

// Holds the work buffers for the length of one read or write.
struct HeldBuffers {
    HeldBuffers() { lzwallocate(); }
    // A copy would release the buffers a second time.
    HeldBuffers(const HeldBuffers&) = delete;
    HeldBuffers& operator=(const HeldBuffers&) = delete;
    ~HeldBuffers() { lzw::release_buffers(); }
};

// The next chunk's raw bytes; empty when it is short or damaged.
ByteSpan read_chunk(const ReadBytes& read) {
    const lzw::WorkBuffers buffers = lzw::work_buffers();
    uint16_t length = 0;
    // The length comes from the stream, so it is checked before it decides how much is read into
    // the block buffer.
    if (!read(&length, sizeof length) || length > kLzwBlockLimit || !read(buffers.block.data(), length)) return {};
    // A negative result becomes an empty span. The span points into the shared raw buffer, so the
    // next chunk overwrites it.
    return buffers.raw.first(std::max(lzwuncompress(buffers.block.first(length), buffers.raw), 0));
}

bool write_chunk(const WriteBytes& write, ByteSpan raw) {
    const auto block = lzw::work_buffers().block;
    const int length = lzwcompress(raw, block);
    ByteWriter prefix;
    prefix.write<uint16_t>(static_cast<uint16_t>(length));
    return write(prefix.bytes()) && write(block.first(length));
}

// Undoes write_items: each byte is its difference plus the same byte of the previous item, modulo
// 256. With items of two bytes, the differences 10, 20, 3, 255 give 10, 20 and then 13, 19. Items
// decoded before a failure stay in `out`.
int read_items(uint8_t* out, Items items, const ReadBytes& read, int first_chunk_failure) {
    if (items.total_bytes() == 0) return 0;
    const HeldBuffers held;
    ByteSpan differences;
    for (size_t start = 0; start < items.total_bytes(); start += items.size) {
        // A new chunk is read only when the last one is used up. Whatever the final chunk holds
        // beyond the items asked for is dropped, as the stream already stands behind it.
        if (differences.empty()) differences = read_chunk(read);
        // Also catches a chunk that ends in the middle of an item.
        if (differences.size() < items.size) return start == 0 ? first_chunk_failure : -1;
        for (size_t byte = 0; byte < items.size; ++byte)
            out[start + byte] = differences[byte] + (start > 0 ? out[start - items.size + byte] : 0);
        differences = differences.subspan(items.size);
    }
    return static_cast<int>(items.count);
}

int write_items(const uint8_t* in, Items items, const WriteBytes& write) {
    if (items.total_bytes() == 0) return 0;
    const HeldBuffers held;
    const auto raw = lzw::work_buffers().raw;
    // The largest multiple of the item size within the limit; with a limit of 100, items of 30
    // bytes would go 90 to a block. It cannot be zero, because items_that_fit leaves no item above
    // the limit, and an item size of zero has returned already.
    const size_t block_bytes = kLzwRawLimit - kLzwRawLimit % items.size;
    for (size_t start = 0; start < items.total_bytes(); start += block_bytes) {
        const size_t end = std::min(start + block_bytes, items.total_bytes());
        // The first item of a later block is still taken against the last item of the block
        // before, so a block cannot be decoded without those ahead of it.
        for (size_t byte = start; byte < end; ++byte)
            raw[byte - start] = in[byte] - (byte >= items.size ? in[byte - items.size] : 0);
        // A failure gives 0 even when earlier blocks have been written.
        if (!write_chunk(write, raw.first(end - start))) return 0;
    }
    return static_cast<int>(items.count);
}

}  // namespace

int kdfread(void* buffer, size_t item_size, size_t count, kfilehandle handle) {
    const auto read = [handle](void* bytes, size_t size) {
        return kread(handle, bytes, static_cast<int32_t>(size)) == static_cast<int32_t>(size);
    };
    // A failure at the first chunk gives 0 here but -1 in dfread; at a later chunk both give -1.
    return read_items(static_cast<uint8_t*>(buffer), items_that_fit(item_size, count), read, 0);
}

int dfread(void* buffer, size_t item_size, size_t count, FILE* stream) {
    const auto read = [stream](void* bytes, size_t size) { return std::fread(bytes, 1, size, stream) == size; };
    return read_items(static_cast<uint8_t*>(buffer), items_that_fit(item_size, count), read, -1);
}

int kdfwrite(const void* buffer, size_t item_size, size_t count, int descriptor) {
    const auto write = [descriptor](ByteSpan bytes) { return write_all(descriptor, bytes); };
    return write_items(static_cast<const uint8_t*>(buffer), items_that_fit(item_size, count), write);
}

int dfwrite(const void* buffer, size_t item_size, size_t count, FILE* stream) {
    // Written as a single element, so a result of 1 means that all the bytes were taken.
    const auto write = [stream](ByteSpan bytes) { return std::fwrite(bytes.data(), bytes.size(), 1, stream) == 1; };
    return write_items(static_cast<const uint8_t*>(buffer), items_that_fit(item_size, count), write);
}
