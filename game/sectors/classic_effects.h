// The older family of sector effects, which need no marker sprites: warps, panning textures, rotating sprites, drag
// sectors, swinging and revolving doors, and subway trains.
//
// A map may ask for more of a kind than its list holds; the rest stand still.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/base/bytes.h"
#include "game/sectors/drag_sectors.h"
#include "game/sectors/hinged_doors.h"
#include "game/sectors/subway.h"
#include "game/sectors/world_size.h"

struct ClassicEffects {
    std::array<int16_t, 16> rotatespritelist{};
    std::array<int16_t, 64> warpsectorlist{};
    std::array<int16_t, 16> xpanningsectorlist{};  // sectors whose walls pan sideways
    std::array<int16_t, 64> ypanningwalllist{};
    std::array<int16_t, 64> floorpanninglist{};  // water
    std::array<DragSector, 16> dragsectorlist{};
    std::array<SwingingDoor, 32> swinglist{};
    std::array<RevolvingDoor, 4> revolvelist{};
    std::array<SubwayTrack, 4> subwaytracklist{};

    // The entries in use.
    int16_t rotatespritecnt = 0, warpsectorcnt = 0, xpanningsectorcnt = 0, ypanningwallcnt = 0, floorpanningcnt = 0;
    int16_t dragsectorcnt = 0, swingcnt = 0, revolvecnt = 0, subwaytrackcnt = 0;
};

extern ClassicEffects classic_effects;

// Fills all the lists from the loaded map's sectors, walls and sprites. Part of level preparation: after the start
// spots are deleted, and before korpreptags.
void prepare_classic_effects();

// One tic of them all.
void run_classic_effects();

// Their stretch of a saved game, from rotatespritelist to subwaypausetime.
void save_classic_effects(ByteWriter& writer);

// Reads and checks that stretch, changing nothing in the game; none when it is short or a number is out of range.
std::optional<ClassicEffects> read_classic_effects(ByteReader& reader, WorldSize world);

// Restores it over the freshly prepared map, which supplies the warp sectors that the file has no room for.
void restore_classic_effects(const ClassicEffects& saved);
