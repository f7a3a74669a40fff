// Writers of small MD2, MD3, ".vox" and ".kv6" files. (".kvx" is in tools/sampledata/kit/voxel_file.h.)
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/maths.h"

// Frames are named "f0", "f1" and so on.
struct TestMesh {
    std::vector<std::vector<Point3>> frames;        // ahead, left and up; even numbers from -128 to 382
    std::vector<std::array<float, 2>> skin_places;  // of each vertex
    std::vector<std::array<int, 3>> triangles;      // clockwise from the front
};

// An upright square that faces ahead, 50 units wide and high, wearing the whole skin. In the first frame it stands to
// the left of the origin, and each further frame moves it 20 units to the right.
TestMesh sliding_panel(int frame_count = 1);

Bytes md2_file(const TestMesh& mesh, const std::vector<std::string>& skins = {});
Bytes md3_file(const std::vector<TestMesh>& surfaces);

// A cell's palette index, or 255 for empty space. Pivots are in the middle.
using CellIndexes = std::function<uint8_t(Point3)>;
Bytes vox_file(Point3 size, const CellIndexes& index_at, ByteSpan palette);
Bytes kv6_file(Point3 size, const CellIndexes& index_at, ByteSpan palette);  // the palette only supplies colours
