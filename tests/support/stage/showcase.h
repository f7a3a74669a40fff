// A set of recognisable tiles, and a small map that has one of everything a renderer can draw.
#pragma once

#include <vector>

#include "engine/world/map_file.h"
#include "tests/support/stage/stage.h"

namespace showcase {

enum Tile : int16_t {
    kBricks = 0,  // 64 x 64
    kPanels,      // 128 x 128
    kPaving,      // 64 x 64, with an arrow that shows which way round it lies
    kPlanks,      // 128 x 128
    kSky,         // 256 x 256
    kGrate,       // 64 x 64, mostly see-through
    kFigure,      // 37 x 61, see-through round the edges, with one arm raised
    kSign,        // 64 x 32, an arrow to the right
    kDot,         // 1 x 1
    kRibbon,      // 100 x 3
    kHuge,        // 512 x 512
    kBlinking,    // animated, with an empty second frame
    kEmpty,
    kStatue,  // drawn as the voxel model of slot 0
};

void put_tiles(Stage& stage);

// Puts the tiles and makes the map the world: a hall with a pillar, a dais and sprites of every kind; behind a grate,
// a yard under the sky; a ramp of steep slopes; and a closet of awkward tile sizes and missing tiles and palettes.
// Returns a standing place in each.
std::vector<MapStart> install(Stage& stage);

}  // namespace showcase
