// The two files of the texture cache. Each opens with a 16-byte signature, after which come:
//
//     texture.cache       textures: a TextureHeader, then for each level a LevelHeader and its blocks
//     texture.cacheindex  IndexEntry records; a later one overrides an earlier one with the same key
#include "engine/polygon/textures/disk_cache.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <map>
#include <tuple>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/polygon/polyrend.h"
#include "engine/polygon/textures/compression.h"
#include "engine/polygon/textures/texture_manager.h"

namespace {

struct CacheFile {
    const char* name;
    std::array<char, 16> signature;
};
constexpr CacheFile kDataFile = {"texture.cache", {"PolyrendTexStor"}};
constexpr CacheFile kIndexFile = {"texture.cacheindex", {"PolyrendTexIndx"}};

constexpr int kMaxLevels = 32;
constexpr int kBlockSide = 4;
constexpr size_t kLongestName = 259;
constexpr int64_t kLastOffset = UINT32_MAX - 1;

struct TextureHeader {
    int32_t tsizx, tsizy, flags, format, level_count;
};

void fields(auto& io, TextureHeader& header) {
    io(header.tsizx, header.tsizy, header.flags, header.format, header.level_count);
}

struct LevelHeader {
    int32_t sizx, sizy, length;
};

void fields(auto& io, LevelHeader& header) {
    io(header.sizx, header.sizy, header.length);
}

struct IndexEntry {
    std::array<char, kLongestName + 1> filename;
    int32_t effects, flags;
    uint32_t offset;  // of the texture in the data file
};

void fields(auto& io, IndexEntry& entry) {
    io(entry.filename, entry.effects, entry.flags, entry.offset);
    io.pad(4);
}

using Key = std::tuple<std::string, int32_t, bool>;  // file name, effects, clamped

std::map<Key, uint32_t> cachehead;  // the index: where each texture lies
bool cachedisabled;                 // nothing more is read or written
bool cachereplace;                  // the next write empties both files first

Key key_of(std::string filename, int effects, unsigned flags) {
    return {std::move(filename), effects, (flags & kTextureClamped) != 0};
}

void disable_after_failed_open(const CacheFile& file) {
    wrenkprintf("PolyrendTexCache: error opening %s, texture cache disabled\n", file.name);
    cachedisabled = true;
}

void disable_after_failed_write() {
    wrenkputs("PolyrendTexCache: error writing to cache, texture cache disabled\n");
    cachedisabled = true;
}

void replace_damaged_cache(const char* part) {
    wrenkprintf("PolyrendTexCache: corrupt %s detected, cache will be replaced\n", part);
    cachereplace = true;
    PTCacheUnloadIndex();
}

// ---- Reading

// Takes pieces of an open file from an offset on, since the data file is too large to be read whole.
class FileCursor {
public:
    FileCursor(const Descriptor& file, int64_t offset)
        : descriptor_(file.get()), offset_(offset), length_(Bfilelength(file.get())) {}

    int64_t remaining() const { return length_ - offset_; }

    // None when the file does not hold that many more bytes.
    std::optional<Bytes> take(int64_t count) {
        if (count < 0 || count > remaining()) return std::nullopt;
        Bytes bytes(count);
        if (pread(descriptor_, bytes.data(), bytes.size(), offset_) != count) return std::nullopt;
        offset_ += count;
        return bytes;
    }

    // For a record that is as large in the file as in memory.
    template <class Record>
    std::optional<Record> read() {
        const std::optional<Bytes> bytes = take(sizeof(Record));
        return bytes ? std::optional(ByteReader(*bytes).read<Record>()) : std::nullopt;
    }

private:
    int descriptor_;
    int64_t offset_, length_;
};

// Opens one of the files at start-up, for writing too, to learn early that it is read-only. It may well be missing.
Descriptor open_and_check(const CacheFile& file) {
    Descriptor opened(open(file.name, O_RDWR | O_CLOEXEC));
    if (opened) {
        cachereplace |= FileCursor(opened, 0).read<decltype(file.signature)>() != file.signature;
    } else if (errno != ENOENT) {
        disable_after_failed_open(file);
    }
    return opened;
}

void read_index(const Descriptor& file) {
    FileCursor cursor(file, kIndexFile.signature.size());
    const Bytes bytes = cursor.take(cursor.remaining()).value_or(Bytes{});
    int entries = 0, overridden = 0;
    for (ByteReader reader(bytes); reader.remaining() > 0; ++entries) {
        auto entry = reader.read<IndexEntry>();
        if (!reader.ok()) {
            replace_damaged_cache("texture cache index");
            break;
        }
        entry.filename.back() = '\0';
        const Key key = key_of(entry.filename.data(), entry.effects, entry.flags);
        if (!cachehead.insert_or_assign(key, entry.offset).second) ++overridden;
    }
    wrenkprintf("PolyrendTexCache: cache index loaded (%d entries, %d old entries skipped)\n", entries, overridden);
}

bool level_is_well_formed(const LevelHeader& level, GLenum format) {
    if (level.sizx <= 0 || level.sizy <= 0) return false;
    const Compression kind = compression_of(format);
    if (kind == Compression::None) return true;  // a foreign format is for the loader to report

    const auto blocks = [](int64_t side) { return (side + kBlockSide - 1) / kBlockSide; };
    const int block_size = ptcompress_getstorage(kBlockSide, kBlockSide, kind);
    return level.length == blocks(level.sizx) * blocks(level.sizy) * block_size;
}

std::optional<PTCacheTile> read_texture(FileCursor cursor) {
    const std::optional<TextureHeader> header = cursor.read<TextureHeader>();
    if (!header || header->level_count > kMaxLevels) return std::nullopt;
    if (header->level_count > 0 && (header->tsizx <= 0 || header->tsizy <= 0)) return std::nullopt;

    PTCacheTile tile = PTCacheAllocNewTile(std::max(header->level_count, 0));
    tile.flags = header->flags;
    tile.format = header->format;
    tile.tsizx = header->tsizx;
    tile.tsizy = header->tsizy;
    for (PTCacheLevel& level : tile.levels) {
        const std::optional<LevelHeader> stored = cursor.read<LevelHeader>();
        if (!stored || !level_is_well_formed(*stored, tile.format)) return std::nullopt;
        std::optional<Bytes> blocks = cursor.take(stored->length);
        if (!blocks) return std::nullopt;
        level = {stored->sizx, stored->sizy, std::move(*blocks)};
    }
    return tile;
}

// ---- Writing

Bytes texture_bytes(const PTCacheTile& tile) {
    ByteWriter writer;
    writer(TextureHeader{tile.tsizx, tile.tsizy, tile.flags & (kTextureClamped | kTextureHasAlpha), tile.format,
                         static_cast<int32_t>(tile.levels.size())});
    for (const PTCacheLevel& level : tile.levels) {
        writer(LevelHeader{level.sizx, level.sizy, static_cast<int32_t>(level.data.size())});
        writer.append(level.data);
    }
    return writer.release();
}

Bytes entry_bytes(const PTCacheTile& tile, uint32_t offset) {
    IndexEntry entry = {{}, tile.effects, tile.flags & kTextureClamped, offset};
    tile.filename.copy(entry.filename.data(), kLongestName);
    ByteWriter writer;
    writer(entry);
    return writer.release();
}

// Gives the offset at which the record now lies; a failure disables the cache.
std::optional<uint32_t> append(const CacheFile& file, ByteSpan record, bool start_afresh) {
    const int mode = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (start_afresh ? O_TRUNC : 0);
    Descriptor opened(open(file.name, mode, kReadableByAll));
    if (!opened) {
        disable_after_failed_open(file);
        return std::nullopt;
    }

    const ByteSpan signature = bytes_of({file.signature.data(), file.signature.size()});
    const bool is_signed = Bfilelength(opened.get()) > 0 || write_all(opened.get(), signature);
    const int64_t offset = Bfilelength(opened.get());
    if (is_signed && offset > 0 && offset <= kLastOffset && write_all(opened.get(), record) && opened.close())
        return static_cast<uint32_t>(offset);
    disable_after_failed_write();
    return std::nullopt;
}

}  // namespace

void PTCacheLoadIndex() {
    cachehead.clear();
    cachedisabled = cachereplace = false;

    const Descriptor data = open_and_check(kDataFile);
    if (cachedisabled) return;
    const Descriptor index = open_and_check(kIndexFile);
    if (!index) return;

    if (!data) cachereplace = true;
    if (cachereplace) {
        wrenkputs("PolyrendTexCache: texture cache will be replaced\n");
    } else {
        read_index(index);
    }
}

void PTCacheUnloadIndex() {
    cachehead.clear();
    wrenkputs("PolyrendTexCache: cache index unloaded\n");
}

bool PTCacheHasTile(const std::string& filename, int effects, unsigned flags) {
    return !cachedisabled && cachehead.contains(key_of(filename, effects, flags));
}

std::optional<PTCacheTile> PTCacheLoadTile(const std::string& filename, int effects, unsigned flags) {
    if (cachereplace || !PTCacheHasTile(filename, effects, flags)) return std::nullopt;
    const Descriptor file(open(kDataFile.name, O_RDONLY | O_CLOEXEC));
    if (!file) {
        disable_after_failed_open(kDataFile);
        return std::nullopt;
    }

    std::optional<PTCacheTile> tile = read_texture({file, cachehead.at(key_of(filename, effects, flags))});
    if (!tile) {
        replace_damaged_cache("texture cache");
        return std::nullopt;
    }
    tile->filename = filename;
    tile->effects = effects;
    return tile;
}

PTCacheTile PTCacheAllocNewTile(int levels) {
    PTCacheTile tile;
    tile.levels.resize(levels);
    return tile;
}

bool PTCacheWriteTile(const PTCacheTile& tile) {
    if (cachedisabled) return false;
    // The levels stay empty on a device without compressed formats, which has no use for the cache.
    if (std::ranges::any_of(tile.levels, [](const PTCacheLevel& level) { return level.data.empty(); })) {
        disable_after_failed_write();
        return false;
    }

    const bool start_afresh = std::exchange(cachereplace, false);
    const std::optional<uint32_t> offset = append(kDataFile, texture_bytes(tile), start_afresh);
    if (!offset || !append(kIndexFile, entry_bytes(tile, *offset), start_afresh)) return false;
    cachehead[key_of(tile.filename, tile.effects, tile.flags)] = *offset;
    return true;
}

void PTCacheForceRebuild() {
    PTCacheUnloadIndex();
    cachedisabled = false;
    cachereplace = true;
}
