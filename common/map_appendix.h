// The map appendix: the sprite extension records, stored behind the engine's data in a map file.
//
//     map data | N entries of {i16 index, record} | trailer {i32 N, i32 offset of the entries, name, signature}
//
// The engine neither reads nor keeps it. Readers find it from the end of the file.
#pragma once

#include <optional>
#include <string_view>

#include "common/sprite_extension.h"
#include "engine/base/bytes.h"
#include "engine/resource/resource_file.h"

void fields(auto& io, xtrecord& record) {
    io(record.actor_class, record.hitpoints, record.target, record.fxmask, record.aimask, record.basestat);
    io(record.basepic, record.standpic, record.walkpic, record.runpic, record.attackpic, record.deathpic);
    io(record.painpic, record.squatpic, record.morphpic, record.specialpic, record.lock, record.weapon, record.ext2);
}

// The appendix for the records now in use, to follow `map_size` bytes of map data. `path` is only noted in it.
Bytes make_map_appendix(std::string_view path, size_t map_size);

// Frees every record, then fills `spriteXT` from the appendix of a whole map file. Returns the number of entries
// read, or none when the file has no appendix.
std::optional<int> read_map_appendix(ByteSpan map_file);

// The appendix for a map that is being saved. The map's writer stores both at once, so that a failure cannot leave a
// map without its records.
Bytes RQ_SaveSpriteExts(std::string_view path, size_t map_size);

// Reads the appendix of the map that has just been loaded, and logs whether its records match the sprites.
// `searchmode` is the one that found the map. Returns 0, or -1 when the file cannot be opened.
int RQ_LoadSpriteExts(std::string_view path, int searchmode = kSearchEverywhere);
