// Art files, and the memory that their tiles are cached in.
//
// A file holds a run of tiles:
//     int32 version (1), tile count (unused), first tile, last tile
//     int16 widths, then int16 heights, then int32 animation words, one for each tile
//     the tiles' pixels, one tile after another
#include <algorithm>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "engine/art/tiles.h"
#include "engine/art/voxels.h"
#include "engine/base/bytes.h"
#include "engine/base/log.h"
#include "engine/base/system_memory.h"
#include "engine/base/text.h"
#include "engine/platform/program.h"
#include "engine/resource/cache.h"
#include "engine/resource/resource_file.h"

int32_t numtilefiles;
int64_t artsize;
int64_t cachesize;

namespace {

constexpr int kArtVersion = 1;
constexpr int kMaxArtFiles = 256;
constexpr int kArtHeaderSize = 16;
constexpr int kTableBytesPerTile = 8;
constexpr size_t kLongestName = 19;
constexpr size_t kFirstDigit = 5;  // as in "tiles000.art"
constexpr int64_t kCacheSizeStep = 65536;
constexpr int64_t kCachePercentOfMemory = 60;  // when no size, or more than there is, is asked for

std::string artfilename;                      // of the first file
std::array<uint8_t, kMaxTiles> tilefilenum;   // the file that holds each tile
std::array<int32_t, kMaxTiles> tilefileoffs;  // and where its pixels begin

// One file stays open between loads, so tiles that are loaded in order cost neither an open nor a seek.
kfilehandle artfil = kNoResource;
int artfilnum = -1;
int32_t artfilplc;  // the position reached in it

std::unique_ptr<uint8_t[]> pic;  // the cache's region

std::string art_file_name(int number) {
    std::string name = artfilename;
    if (name.size() >= kFirstDigit) name.replace(kFirstDigit, 3, format_text("%03d", number));
    return name;
}

// ---- The tables

struct TileEntry {
    int16_t width, height;
    picanmword animation;
    int32_t offset;
};

struct ArtTables {
    int first_tile;
    std::vector<TileEntry> tiles;
};

Bytes read_up_to(kfilehandle file, int32_t size) {
    Bytes bytes(size);
    bytes.resize(std::max(kread(file, bytes.data(), size), 0));
    return bytes;
}

// Fills in where each tile's pixels begin; false when the sizes cannot be those of a file.
bool locate_pixels(std::vector<TileEntry>& tiles) {
    int64_t offset = kArtHeaderSize + kTableBytesPerTile * std::ssize(tiles);
    for (TileEntry& tile : tiles) {
        if (tile.width < 0 || tile.height < 0) return false;
        tile.offset = static_cast<int32_t>(offset);
        offset += int64_t{tile.width} * tile.height;
    }
    return offset <= std::numeric_limits<int32_t>::max();
}

std::optional<ArtTables> read_art_tables(kfilehandle file) {
    const Bytes header_bytes = read_up_to(file, kArtHeaderSize);
    ByteReader header(header_bytes);
    int32_t version = 0, unused_count = 0, first = 0, last = 0;
    header(version, unused_count, first, last);
    if (!header.ok() || version != kArtVersion || !is_valid_tile(first) || !is_valid_tile(last) || last < first)
        return std::nullopt;

    const int count = last - first + 1;
    const Bytes table_bytes = read_up_to(file, kTableBytesPerTile * count);
    ByteReader tables(table_bytes);
    std::vector<TileEntry> tiles(count);
    for (TileEntry& tile : tiles) tables(tile.width);
    for (TileEntry& tile : tiles) tables(tile.height);
    for (TileEntry& tile : tiles) tables(tile.animation.bits);
    if (!tables.ok() || !locate_pixels(tiles)) return std::nullopt;
    return ArtTables{first, std::move(tiles)};
}

void adopt_tables(const ArtTables& tables, int file_number) {
    int tile = tables.first_tile;
    for (const TileEntry& entry : tables.tiles) {
        set_tile_size(tile, entry.width, entry.height);
        picanm[tile] = entry.animation;
        tilefilenum[tile] = static_cast<uint8_t>(file_number);
        tilefileoffs[tile] = entry.offset;
        artsize += (entry.width * entry.height + 15) & ~15;  // the cache's blocks are multiples of 16
        ++tile;
    }
}

// A file cut short is still played, its missing pixels of colour 0; the log says so once, when the file is read.
void report_tiles_past_the_end(const ArtTables& tables, int64_t file_length, const std::string& name) {
    const auto past_the_end = [file_length](const TileEntry& tile) {
        const int64_t size = int64_t{tile.width} * tile.height;
        return size > 0 && tile.offset + size > file_length;
    };
    const auto count = std::ranges::count_if(tables.tiles, past_the_end);
    if (count == 0) return;
    wrenkprintf("loadpics(): %s is cut short: %d %s past its end\n", name.c_str(), static_cast<int>(count),
                count == 1 ? "tile lies" : "tiles lie");
}

bool read_all_tables() {
    for (int tile = 0; tile < kMaxTiles; ++tile) set_tile_size(tile, 0, 0);
    picanm.fill({});
    artsize = 0;

    for (numtilefiles = 0; numtilefiles < kMaxArtFiles; ++numtilefiles) {
        const std::string name = art_file_name(numtilefiles);
        const OpenResource file(name);
        if (!file) break;
        const std::optional<ArtTables> tables = read_art_tables(file.handle());
        if (!tables) {
            wrenkprintf("loadpics(): Invalid art file version in %s\n", name.c_str());
            return false;
        }
        report_tiles_past_the_end(*tables, kfilelength(file.handle()), name);
        adopt_tables(*tables, numtilefiles);
    }
    return true;
}

// Settles for less than was asked when the memory is not there.
bool create_cache(int64_t requested_size) {
    const int64_t memory = Bgetsysmemsize();
    cachesize = requested_size < 0 || requested_size >= memory ? memory / 100 * kCachePercentOfMemory : requested_size;
    do {
        pic.reset(new (std::nothrow) uint8_t[cachesize]);
        if (pic) {
            initcache(pic.get(), cachesize);
            return true;
        }
        cachesize -= kCacheSizeStep;
    } while (cachesize >= kCacheSizeStep);
    return false;
}

// ---- The pixels

void close_art_file() {
    if (artfil != kNoResource) kclose(artfil);
    artfil = kNoResource;
    artfilnum = -1;
    artfilplc = 0;
}

void open_art_file(int number) {
    close_art_file();
    artfil = kopen4load(art_file_name(number));
    if (artfil != kNoResource) artfilnum = number;
    faketimerhandler();
}

// Returns how many bytes there were: a file may have been cut short, or have gone since start-up.
int32_t read_pixels(int32_t offset, uint8_t* pixels, int32_t size) {
    if (artfilplc != offset) {
        klseek(artfil, offset - artfilplc, SEEK_CUR);
        faketimerhandler();
    }
    const int32_t count = ktell(artfil) == offset ? kread(artfil, pixels, size) : 0;
    faketimerhandler();
    artfilplc = ktell(artfil);
    return std::max(count, 0);
}

}  // namespace

int loadpics(const std::string& name, int64_t requested_cache_size) {
    unloadpics();
    artfilename = name.substr(0, kLongestName);
    if (!read_all_tables()) return -1;
    gotpic.clear();
    return create_cache(requested_cache_size) ? 0 : -1;
}

void unloadpics() {
    close_art_file();
    if (!pic) return;
    uninitcache();
    pic.reset();
    waloff.fill(nullptr);
    voxoff.fill({});
}

void loadtile(int tile) {
    tile = static_cast<uint16_t>(tile);  // tile numbers are 16 bits wide wherever they are stored
    if (!is_valid_tile(tile) || !tile_has_picture(tile)) return;
    const int32_t size = tilesizx[tile] * tilesizy[tile];

    if (artfilnum != tilefilenum[tile]) open_art_file(tilefilenum[tile]);
    if (!waloff[tile]) {
        walock[tile] = kLockIdle;
        allocache(&waloff[tile], size, &walock[tile]);
    }
    const int32_t count = read_pixels(tilefileoffs[tile], waloff[tile], size);
    std::fill_n(waloff[tile] + count, size - count, 0);
}
