// Map files: versions 7 and 8 hold the records as they lie in memory, versions 4 to 6 older ones that are converted.
//
// A load checks the whole file first, so a refused file leaves the world and the caller's start position alone. A save
// replaces the old file only once the new one is complete. Whatever follows the last sprite belongs to the programs.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/bytes.h"

// Where the player, or the editor's camera, begins.
struct MapStart {
    int32_t x = 0, y = 0, z = 0;
    int16_t ang = 0;
    int16_t sectnum = -1;

    bool operator==(const MapStart&) const = default;
};

// The start position that the editor stores with its map.
extern int32_t startposx, startposy, startposz;
extern int16_t startang, startsectnum;

// The version last read or written, even from a file that was then refused. It chooses saveoldboard's format.
extern int32_t mapversion;

// How many sectors, walls and sprites a map holds, or may hold.
struct MapCounts {
    int sectors = 0, walls = 0, sprites = 0;

    bool within(MapCounts limits) const {
        return sectors <= limits.sectors && walls <= limits.walls && sprites <= limits.sprites;
    }
};

// The most that a file of this version can hold; none for a version that cannot be saved (4, or unknown).
MapCounts saved_limits_of_version(int version);

// The versions that loadoldboard reads; loadboard reads the two after them.
inline constexpr int kOldestMapVersion = 4;
inline constexpr int kNewestOldMapVersion = 6;

inline constexpr int kMapFileError = -1;     // not found, or could not be written
inline constexpr int kMapWrongVersion = -2;  // try the other loader
inline constexpr int kMapCutShort = -3;

// Load a map through the resource layer, with kopen4load's search mode; 0 or one of the codes above. A name that ends
// in the byte 255 loses that byte and is sought in the first group file only.
//
// loadboard reads versions 7 and 8, loadoldboard 4 to 6. For counts over the limits or walls that point outside the
// map, loadboard gives kMapWrongVersion and loadoldboard kMapFileError. A portal that leads outside the map becomes a
// solid wall, but one may still name a sector and no wall.
int loadboard(std::string& filename, int searchmode, MapStart& start);
int loadoldboard(std::string& filename, int searchmode, MapStart& start);

// The same for a file already in memory.
int load_map_image(ByteSpan image, MapStart& start);
int load_old_map_image(ByteSpan image, MapStart& start);

// The bytes that the two loaders would read, found as they find them; none when the file cannot be opened.
std::optional<Bytes> read_map_file(std::string& filename, int searchmode);

// Gives the bytes that are to follow `map_size` bytes of map data.
using AppendixMaker = std::function<Bytes(size_t map_size)>;

// Save the world, followed by its appendix, all or nothing; 0 or kMapFileError. Sprites are written in status-list
// order and so get new numbers at the next load, but fields that name a sprite are written as they are.
//
// saveboard writes version 7, or 8 when the map is too large for that. saveoldboard writes `mapversion`, which loses
// slope precision and some fields; it logs why and gives kMapWrongVersion unless that is 5 or 6 and the map fits it.
int saveboard(const std::string& filename, const MapStart& start, const AppendixMaker& appendix = {});
int saveoldboard(const std::string& filename, const MapStart& start, const AppendixMaker& appendix = {});

// The numbers of the sprites in use, in the order in which a save writes them.
std::vector<int> sprites_in_saved_order();

// Fills spriteext from a script of per-sprite model hints; 0, or -1 when it cannot be opened.
int loadmaphack(const std::string& filename);
