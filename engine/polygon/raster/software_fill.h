// Polygons in the two software modes: flat colours in one, textures and a depth buffer in the other.
#pragma once

#include <cstdint>

#include "engine/polygon/raster/drawpoly.h"

namespace polygon {

// Fills a polygon into the window of `polyview`. `pixels` are those of the material's tile.
void fill_in_software(const PlacedPolygon& shape, const Material& material, const uint8_t* pixels);

}  // namespace polygon
