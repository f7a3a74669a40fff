// Reading and writing whole maps.
//
// A file is its version, the start position, and then sectors, walls and sprites, each a 16-bit count and that many
// records. Version 4 has the three counts together, before any record.
#include "engine/world/map_file.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/resource/resource_file.h"
#include "engine/world/automap.h"
#include "engine/world/old_map_records.h"
#include "engine/world/record_fields.h"
#include "engine/world/sectors.h"
#include "engine/world/sprite_lists.h"

// Turns the bytes of a map into the global world, and the world back into bytes. A load decodes
// and converts the records into a Map of its own, checks that, and only then copies it over the
// global arrays and rebuilds the sprite lists; a save gathers the same arrays into one buffer
// before it touches the file. Both loaders share one path and differ only in a Loader value.
// Reading a version or completing a save sets mapversion, from which saveoldboard takes its
// format.
int32_t startposx, startposy, startposz;
int16_t startang, startsectnum;
int32_t mapversion = 7;

// One template serves the reader and the writer, so the two cannot disagree about the order of the
// fields.
void fields(auto& io, MapStart& start) {
    io(start.x, start.y, start.z, start.ang, start.sectnum);
}

using namespace world;

namespace {

constexpr char kFirstGroupMark = '\xFF';

using Counts = MapCounts;

// These are the sizes of the global arrays, so a map within them can be copied there without a
// further check.
constexpr Counts kEngineLimits = {kMaxSectors, kMaxWalls, kMaxSprites};
constexpr Counts kVersion5Limits = {1024, 4096, 4096};
constexpr Counts kVersion6And7Limits = {1024, 8192, 4096};

// A map that has been read but is not yet the world.
struct Map {
    MapStart start;
    std::vector<sectorrec> sectors;
    std::vector<wallrec> walls;
    std::vector<spriterec> sprites;
};

// ---- Loading

sectorrec read_sector(ByteReader& reader, int version) {
    if (version >= 7) return reader.read<sectorrec>();
    if (version == 6) return convertv6sectv7(readv6sect(reader));
    // Versions 4 and 5 need no step of their own to reach version 6, only the slope conversion.
    return convertv6sectv7(version == 4 ? readv4sect(reader) : readv5sect(reader));
}

wallrec read_wall(ByteReader& reader, int version, const Map& map) {
    if (version >= 7) return reader.read<wallrec>();
    if (version == 6) return readv6wall(reader);
    // A wall is appended after it has been read, so the number of walls so far is the index of
    // this one: 0 for the first.
    const int wallnum = static_cast<int>(map.walls.size());
    return convertv5wallv6(version == 4 ? readv4wall(reader) : readv5wall(reader), wallnum, map.sectors);
}

spriterec read_sprite(ByteReader& reader, int version, const Map& map) {
    if (version >= 7) return reader.read<spriterec>();
    if (version == 6) return readv6sprite(reader);
    return convertv5sprv6(version == 4 ? readv4sprite(reader) : readv5sprite(reader), map.sectors);
}

// None for a count beyond the version's limits, or when the reader has failed because the file ends too soon.
std::optional<Map> read_map(ByteReader& reader, int version) {
    // The old versions' own limits hold for saving only.
    const Counts limits = version == 7 ? kVersion6And7Limits : kEngineLimits;

    Map map;
    reader(map.start);
    // In version 4 the three counts are split off here, which leaves the main reader at the first
    // sector. In the others `counts` is the main reader itself, and each count is met just before
    // its records.
    ByteReader early_counts(version == 4 ? reader.take(3 * sizeof(int16_t)) : ByteSpan{});
    ByteReader& counts = version == 4 ? early_counts : reader;

    const auto read_all = [&](auto& records, int limit, auto read_one) {
        // The count is signed, so 40000 in the file arrives as -25536 and is refused by the test
        // for negatives.
        const int count = counts.read<int16_t>();
        if (count < 0 || count > limit) return false;
        for (int i = 0; i < count && reader.ok(); ++i) records.push_back(read_one());
        return reader.ok();
    };
    // The order is that of the file, and it matters to the conversions too: old walls and sprites
    // take their palettes from map.sectors, which must be complete by then.
    if (read_all(map.sectors, limits.sectors, [&] { return read_sector(reader, version); }) &&
        read_all(map.walls, limits.walls, [&] { return read_wall(reader, version, map); }) &&
        read_all(map.sprites, limits.sprites, [&] { return read_sprite(reader, version, map); }))
        return map;
    return std::nullopt;
}

// Whether walking any sector's walls stays among the loaded ones.
bool loops_stay_inside(const Map& map) {
    const IndexRange walls = {0, static_cast<int>(map.walls.size())};
    const auto has_its_walls = [&](const sectorrec& s) {
        // The sum is taken as int and cannot wrap. With 100 walls, a sector at 96 may have 4 walls
        // but not 5. The test against kMaxWalls matters for a sector without walls, whose wallptr
        // may equal the wall count and must still be an index into the array.
        return s.wallptr >= 0 && s.wallptr < kMaxWalls && s.wallnum >= 0 && s.wallptr + s.wallnum <= walls.count;
    };
    return std::ranges::all_of(map.sectors, has_its_walls) &&
           std::ranges::all_of(map.walls, [&](const wallrec& w) { return walls.contains(w.point2); });
}

// Both links are cleared when either is out of range, so no wall keeps half of a broken pair. The
// value -1 passes, since it means none.
void close_portals_to_nowhere(Map& map) {
    for (wallrec& w : map.walls) {
        if (w.nextwall < -1 || w.nextwall >= std::ssize(map.walls) || w.nextsector < -1 ||
            w.nextsector >= std::ssize(map.sectors))
            w.nextwall = w.nextsector = -1;
    }
}

// The lists have just been emptied, so each sprite gets the number of its place in the file.
void add_sprite(spriterec record) {
    // Clearing the kind bits makes a face sprite of it: a cstat of 0x0031 becomes 0x0001 and still
    // blocks.
    if (record.kind() == kSpriteVoxel) record.cstat &= ~kSpriteKindMask;
    if (record.sectnum < 0 || record.sectnum >= kMaxSectors) record.sectnum = 0;
    // This also catches kFreeStatus, which equals kMaxStatuses; a record that kept it would count
    // as not in use.
    if (record.statnum < 0 || record.statnum >= kMaxStatuses) record.statnum = 0;
    // The record overwrites the whole slot, sectnum and statnum included, so both must already be
    // the values given to insertsprite. Otherwise the sprite would disagree with the lists that
    // hold it.
    sprite[insertsprite(record.sectnum, record.statnum)] = record;
}

// Expects a map that has passed the checks, as nothing here can fail or be undone. Array entries
// beyond the new counts keep their old contents.
void replace_world(const Map& map) {
    numsectors = static_cast<int16_t>(map.sectors.size());
    numwalls = static_cast<int16_t>(map.walls.size());
    std::ranges::copy(map.sectors, sector.begin());
    std::ranges::copy(map.walls, wall.begin());
    initspritelists();
    for (const spriterec& record : map.sprites) add_sprite(record);

    clear_automap();
    // The entries go by sprite number, so hints for the old map would fall on unrelated sprites of
    // the new one. A hint script must therefore be loaded after its map.
    spriteext.fill({});
    guniqhudid = 0;
}

// How the two loaders differ.
struct Loader {
    IndexRange versions;
    // Becomes mapversion when there is no file. After loadoldboard misses one, saveoldboard writes
    // version 5; after loadboard does, it refuses.
    int version_when_missing;
    int result_when_over_limits;
};

constexpr Loader kCurrentLoader = {{7, 2}, 7, kMapWrongVersion};
constexpr Loader kOldLoader = {{kOldestMapVersion, kNewestOldMapVersion - kOldestMapVersion + 1}, 5, kMapFileError};

int load_image(const Loader& loader, ByteSpan image, MapStart& start) {
    ByteReader reader(image);
    const auto version = reader.read<int32_t>();
    if (!reader.ok()) return kMapCutShort;
    mapversion = version;
    if (!loader.versions.contains(version)) return kMapWrongVersion;

    std::optional<Map> map = read_map(reader, version);
    // read_map gives none for two reasons, and only the reader can tell them apart, so a file that
    // ends early is sorted out before the limits are blamed.
    if (!reader.ok()) return kMapCutShort;
    if (!map || !loops_stay_inside(*map)) return loader.result_when_over_limits;
    close_portals_to_nowhere(*map);

    replace_world(*map);
    start = map->start;
    // This has to follow replace_world, so that the start sector is sought in the new map and not
    // in the old one.
    updatesector(start.x, start.y, start.sectnum);
    return 0;
}

int load_file(const Loader& loader, std::string& filename, int searchmode, MapStart& start) {
    if (const std::optional<Bytes> image = read_map_file(filename, searchmode))
        return load_image(loader, *image, start);
    mapversion = loader.version_when_missing;
    return kMapFileError;
}

// ---- Saving

void write_sector(ByteWriter& writer, int version, const sectorrec& record) {
    if (version >= 7) return writer(record);
    (version == 5 ? writev5sect : writev6sect)(writer, convertv7sectv6(record));
}

void write_wall(ByteWriter& writer, int version, const wallrec& record) {
    if (version >= 7) return writer(record);
    (version == 5 ? writev5wall : writev6wall)(writer, record);
}

void write_sprite(ByteWriter& writer, int version, const spriterec& record) {
    if (version >= 7) return writer(record);
    (version == 5 ? writev5sprite : writev6sprite)(writer, record);
}

// Sprites are counted from the status lists, as there is no global count of them to match
// numsectors and numwalls.
Counts world_counts() {
    return {numsectors, numwalls, static_cast<int>(sprites_in_saved_order().size())};
}

// The callers have already compared the counts with the version's limits; nothing is checked here.
int save_file(const std::string& filename, int version, const MapStart& start, const AppendixMaker& appendix) {
    const std::vector<int> sprites = sprites_in_saved_order();

    ByteWriter writer;
    writer.write<int32_t>(version);
    writer(start, numsectors);
    for (int s = 0; s < numsectors; ++s) write_sector(writer, version, sector[s]);
    writer(numwalls);
    for (int w = 0; w < numwalls; ++w) write_wall(writer, version, wall[w]);
    writer.write<int16_t>(static_cast<int16_t>(sprites.size()));
    for (const int s : sprites) write_sprite(writer, version, sprite[s]);
    // The appendix maker runs after the last sprite and learns the size so far, so it can work out
    // positions from the start of the file.
    if (appendix) writer.append(appendix(writer.bytes().size()));

    if (!replace_file(filename, writer.bytes(), kAsUmaskAllows)) return kMapFileError;  // maps are made to be shared
    // Set only after success, so a failed save does not change the format of the next
    // saveoldboard.
    mapversion = version;
    return 0;
}

}  // namespace

MapCounts saved_limits_of_version(int version) {
    switch (version) {
        case 5: return kVersion5Limits;
        case 6:
        case 7: return kVersion6And7Limits;
        case 8: return kEngineLimits;
        // All limits are 0 here, so any map with at least one sector, wall or sprite fails
        // within().
        default: return {};
    }
}

int loadboard(std::string& filename, int searchmode, MapStart& start) {
    return load_file(kCurrentLoader, filename, searchmode, start);
}

int loadoldboard(std::string& filename, int searchmode, MapStart& start) {
    return load_file(kOldLoader, filename, searchmode, start);
}

int load_map_image(ByteSpan image, MapStart& start) {
    return load_image(kCurrentLoader, image, start);
}

int load_old_map_image(ByteSpan image, MapStart& start) {
    return load_image(kOldLoader, image, start);
}

std::optional<Bytes> read_map_file(std::string& filename, int searchmode) {
    // The mark overrides the search mode that was passed in.
    if (filename.ends_with(kFirstGroupMark)) {
        filename.pop_back();
        searchmode = kSearchFirstGroup;
    }
    return read_resource(filename, searchmode);
}

std::vector<int> sprites_in_saved_order() {
    std::vector<int> sprites;
    // Unused sprites have a status of kMaxStatuses and are never reached. If status 0 holds sprite
    // 7 and status 1 holds sprite 3, the result is 7, 3.
    for (int status = 0; status < kMaxStatuses; ++status)
        for (const int s : sprites_with_status(status)) sprites.push_back(s);
    return sprites;
}

int saveboard(const std::string& filename, const MapStart& start, const AppendixMaker& appendix) {
    // One count over is enough for version 8: 1025 sectors do it, however few the walls.
    return save_file(filename, world_counts().within(kVersion6And7Limits) ? 7 : 8, start, appendix);
}

int saveoldboard(const std::string& filename, const MapStart& start, const AppendixMaker& appendix) {
    if (mapversion != 5 && mapversion != 6) {
        wrenkputs(mapversion == 4 ? "saveoldboard: map version 4 not supported\n"
                                  : "saveoldboard: map version not 5 or 6\n");
        return kMapWrongVersion;
    }
    const Counts counts = world_counts();
    const Counts limits = saved_limits_of_version(mapversion);
    // A world of 5000 walls is refused for version 5, which stops at 4096, but fits version 6 with
    // its 8192.
    if (!counts.within(limits)) {
        wrenkprintf("saveoldboard: too many sectors/walls/sprites for map version %d (%d/%d, %d/%d, %d/%d)\n",
                    mapversion, counts.sectors, limits.sectors, counts.walls, limits.walls, counts.sprites,
                    limits.sprites);
        return kMapWrongVersion;
    }
    return save_file(filename, mapversion, start, appendix);
}
