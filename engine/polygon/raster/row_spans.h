// Finding the pixels that a convex polygon covers.
#pragma once

#include <cstdint>
#include <span>

#include "engine/polygon/raster/convex.h"

namespace polygon {

struct RowSpan {
    int32_t y;
    int32_t left, right;  // the first column, and the one past the last
};

// The rows, none of them empty, that a clockwise polygon covers in a window. Valid until the next call.
std::span<const RowSpan> row_spans(const Convex<Vec2>& corners, int width, int height);

}  // namespace polygon
