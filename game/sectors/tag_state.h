// The tag block of a saved game: the state of everything that korpreptags prepares.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/net/transport.h"
#include "game/sectors/delayed_calls.h"
#include "game/sectors/doors.h"
#include "game/sectors/floor_doors.h"
#include "game/sectors/map_sounds.h"
#include "game/sectors/picture_animations.h"
#include "game/sectors/sector_effects.h"
#include "game/sectors/sprite_elevators.h"
#include "game/sectors/vehicles.h"
#include "game/sectors/world_size.h"

struct SavedVehicle {
    vehiclerecord record;
    int32_t sound_slot = -1;  // has a place in the file, but means nothing after loading
};

struct TagState {
    std::vector<animpicrecord> picture_animations;
    std::vector<delayfuncrecord> delayed_calls;
    std::array<uint8_t, kMaxPlayers> on_elevator{};
    std::vector<sectoreffectrecord> effects;  // as many as there are effect sectors, but those of the first sectors
    std::array<int32_t, kMaxSectors> effect_sectors{};
    std::vector<doorrecord> doors;
    std::vector<floordoorrecord> floor_doors;
    std::array<int32_t, kMaxSectors> floor_door_of_sector{};
    std::vector<SavedVehicle> vehicles;
    std::array<elevatorrecord, kMaxSectors> elevators{};
    std::vector<spriteelevrecord> sprite_elevators;
    std::vector<mapsndfxrecord> map_sounds;
};

void kortagsave(ByteWriter& writer);

// Reads and checks the block, changing nothing in the game; none when it is short, or a count, code or index is out
// of range.
std::optional<TagState> read_tag_state(ByteReader& reader, WorldSize world);

// Restores the block over the freshly prepared map. Call it once the players and lockclock are restored: it restarts
// sounds.
void kortagload(const TagState& state);
