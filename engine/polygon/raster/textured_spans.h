// The textured software mode's pixels.
#pragma once

#include <cstdint>
#include <span>

#include "engine/polygon/raster/drawpoly.h"
#include "engine/polygon/raster/row_spans.h"

namespace polygon {

struct ShadedTile {
    const uint8_t* pixels;  // of the material's tile
    const uint8_t* shades;  // the row of the shade table to draw them through
};

// Fills rows of the window of `polyview`. An opaque material overwrites the depth buffer, which is never cleared; the
// others are drawn only where they are not behind it.
void fill_textured(std::span<const RowSpan> rows, const Mapping& mapping, const Material& material, ShadedTile tile);

}  // namespace polygon
