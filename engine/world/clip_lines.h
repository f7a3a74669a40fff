// What stands in the way of one move, as lines that the mover's centre may not cross. Private to this folder.
//
// Every wall and sprite nearby is grown by the mover's radius, so the mover itself can be treated as a point.
#pragma once

#include <cstdint>
#include <span>

#include "engine/world/clipping.h"
#include "engine/world/shapes.h"

namespace world {

struct Move {
    Point3 start;
    Point2 step;  // in whole units
    Clearance clearance;
    uint32_t cliptype;
};

// Solid from its front only.
struct ClipLine : Segment {
    int16_t hit_code;
};

// Gathers the lines around a move, and adds to `sectors` those that the move can get into. The lines stay valid until
// the next call.
std::span<const ClipLine> collect_clip_lines(const Move& move, SectorWalk& sectors);

}  // namespace world
