// Where an upright wall lands in the window.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/classic/columns.h"
#include "engine/scene/scans.h"

namespace classic {

inline constexpr int32_t kNearDepth = 256;  // one map unit; no end of a visible wall is nearer

struct Projection {
    int32_t xb1, xb2;            // its first and last column
    int32_t yb1, yb2;            // its depth there
    int32_t rx1, ry1, rx2, ry2;  // its two ends in view space, before they were clipped to the window

    Columns columns() const { return {xb1, xb2}; }
    int32_t nearest() const { return std::min(yb1, yb2); }
    int32_t farthest() const { return std::max(yb1, yb2); }
};

extern std::array<Projection, kMaxScans> scan_projection;  // of each scan of the view

// Whether a wall with these ends in view space turns its front to the eye.
inline bool faces_eye(Point2 start, Point2 end) {
    return int64_t{start.x} * end.y - int64_t{end.x} * start.y < 0;
}

// Clips a wall that faces the eye to the sides of the window. None when it covers no column or comes too near.
std::optional<Projection> project_wall(Point2 start, Point2 end);

// The window column of a direction in view space.
inline int32_t column_of(Point2 point) {
    return halfxdimen + muldiv(point.x, halfxdimen, point.y) + (point.x >= 0 ? 1 : 0);
}

}  // namespace classic
