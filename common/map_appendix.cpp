// Writing and reading the map appendix.
#include "common/map_appendix.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/resource/resource_file.h"
#include "engine/world/records.h"

namespace {

// Two 4-byte numbers and two texts of 13 bytes: 8 + 26 = 34. It has to follow any change to
// xttrailerrecord's fields.
constexpr size_t kTrailerSize = 34;
constexpr size_t kEntrySize = 2 + kExtensionRecordSize;

using TrailerText = std::array<char, 13>;  // 12 characters and a zero
constexpr TrailerText kSignature = {"**MAP_EXTS**"};

// The index is stored with the record because free slots are not written, so an entry's position
// does not tell its slot.
struct xtsaverecord {
    int16_t index;
    xtrecord record;
};

struct xttrailerrecord {
    int32_t entry_count;
    int32_t first_entry;   // its offset in the file
    TrailerText map_name;  // for people; no reader looks at it
    TrailerText signature;
};

void fields(auto& io, xtsaverecord& entry) {
    io(entry.index, entry.record);
}

void fields(auto& io, xttrailerrecord& trailer) {
    io(trailer.entry_count, trailer.first_entry, trailer.map_name, trailer.signature);
}

std::optional<xttrailerrecord> find_trailer(ByteSpan map_file) {
    if (map_file.size() < kTrailerSize) return std::nullopt;
    const auto trailer = ByteReader(map_file.last(kTrailerSize)).read<xttrailerrecord>();
    if (trailer.signature != kSignature) return std::nullopt;
    // Keeps the offset within the file, as read_map_appendix cuts the span there. The entry count
    // is not checked here; the reading loop bounds it.
    if (trailer.first_entry < 0 || static_cast<size_t>(trailer.first_entry) > map_file.size()) return std::nullopt;
    return trailer;
}

int count_linked_sprites() {
    return static_cast<int>(
        std::count_if(sprite.begin(), sprite.end(), [](const spriterec& slot) { return slot.extra != kNoExtension; }));
}

}  // namespace

Bytes make_map_appendix(std::string_view path, size_t map_size) {
    // The entries start where the map data ends, so the result must be stored directly behind
    // exactly map_size bytes. With 1000 bytes of map, first_entry is 1000.
    xttrailerrecord trailer = {0, static_cast<int32_t>(map_size), {}, kSignature};
    // Copies at most 12 characters, so a longer path is cut short and the final zero stays.
    path.copy(trailer.map_name.data(), trailer.map_name.size() - 1);

    ByteWriter out;
    for (int16_t index = 0; index < kMaxExtensions; ++index) {
        if (spriteXT[index].lock != kExtensionInUse) continue;
        out(xtsaverecord{index, spriteXT[index]});
        // The count is complete only after the loop, which is why the trailer is written last.
        ++trailer.entry_count;
    }
    out(trailer);
    return out.release();
}

std::optional<int> read_map_appendix(ByteSpan map_file) {
    // Comes before the search for a trailer, so that a map without an appendix does not keep the
    // previous map's records.
    spriteXT.fill({});
    const std::optional<xttrailerrecord> trailer = find_trailer(map_file);
    if (!trailer) return std::nullopt;

    ByteReader in(map_file.subspan(trailer->first_entry));
    int entries_read = 0;
    // The trailer's bytes are still in the reader after the last entry, so the count normally ends
    // the loop. The size check ends it when the count promises more than the file holds, and a
    // negative count reads nothing.
    for (; entries_read < trailer->entry_count && in.remaining() >= kEntrySize; ++entries_read) {
        const auto entry = in.read<xtsaverecord>();
        // An entry with an index out of range is dropped, yet still counted in the result.
        if (validext(entry.index)) spriteXT[entry.index] = entry.record;
    }
    return entries_read;
}

Bytes RQ_SaveSpriteExts(std::string_view path, size_t map_size) {
    wrenkputs("Appending extensions...\n");
    return make_map_appendix(path, map_size);
}

int RQ_LoadSpriteExts(std::string_view path, int searchmode) {
    const std::optional<Bytes> map_file = read_resource(path, searchmode);
    if (!map_file) {
        spriteXT.fill({});
        return -1;
    }
    const std::optional<int> entries = read_map_appendix(*map_file);
    // A map without an appendix is not a failure: the records are left free and the answer is 0.
    if (!entries) {
        wrenkputs("New File - No extension information...\n");
        return 0;
    }
    wrenkputs("Reading in extensions...\n");
    // A mismatch is only logged; the records stay loaded and the answer is still 0.
    if (const int linked = count_linked_sprites(); linked == *entries) {
        wrenkprintf("Loaded %d extensions.\n", *entries);
    } else {
        wrenkprintf("ERROR: %d Sprite Extras != %d Extensions.\n", linked, *entries);
    }
    return 0;
}
