/*
 * Builds model files in memory, byte by byte, from a small mesh or a function that colours cells.
 * The mesh writers work out the offset of each block first, because the headers hold them, and
 * must then write the blocks in just that order and size. The voxel writers walk the cells with z
 * running fastest, then y, then x. A change to a block's layout therefore needs the same change in
 * the offset sums.
 */
#include "tests/support/model_files.h"

namespace {

constexpr uint8_t kEmptyCell = 255;
constexpr uint8_t kAllFacesVisible = 0x3F;

int32_t count(const auto& items) {
    return static_cast<int32_t>(items.size());
}

std::string frame_name(int frame) {
    return std::string("f").append(std::to_string(frame));
}

Bytes md3_surface(const TestMesh& mesh) {
    const int32_t vertices = count(mesh.skin_places);
    // The header takes 108 bytes. With two triangles, four vertices and one frame, the skin places
    // start at 108 + 24 = 132, the vertices at 132 + 32 = 164, and the surface ends at 196.
    const int32_t triangles_at = 108, places_at = triangles_at + 12 * count(mesh.triangles);
    const int32_t vertices_at = places_at + 8 * vertices, end = vertices_at + 8 * vertices * count(mesh.frames);

    ByteWriter out;
    out.text("IDP3part", 4 + 64 + 4);
    out(count(mesh.frames), 0, vertices, count(mesh.triangles), triangles_at, end, places_at, vertices_at, end);
    out(mesh.triangles, mesh.skin_places);
    for (const std::vector<Point3>& frame : mesh.frames) {
        for (const Point3 at : frame) {
            // MD3 stores positions in 64ths of a unit. The largest allowed, 382, becomes 24448,
            // which still fits 16 bits.
            for (const int32_t value : {at.x, at.y, at.z, 0}) out.write<int16_t>(static_cast<int16_t>(value * 64));
        }
    }
    return out.release();
}

}  // namespace

TestMesh sliding_panel(int frame_count) {
    TestMesh mesh = {{}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 1, 2}, {0, 2, 3}}};
    for (int frame = 0; frame < frame_count; ++frame) {
        // Left is positive, so the edge falls as the panel moves right: frame 2 spans -40 to 10.
        const int edge = -20 * frame;
        mesh.frames.push_back({{0, edge, 50}, {0, edge + 50, 50}, {0, edge + 50, 0}, {0, edge, 0}});
    }
    return mesh;
}

Bytes md2_file(const TestMesh& mesh, const std::vector<std::string>& skins) {
    constexpr int32_t kSkinWidth = 200, kSkinHeight = 100;
    const int32_t vertices = count(mesh.skin_places), frame_size = 40 + 4 * vertices;
    const int32_t skins_at = 68, places_at = skins_at + 64 * count(skins), triangles_at = places_at + 4 * vertices;
    const int32_t frames_at = triangles_at + 12 * count(mesh.triangles),
                  end = frames_at + frame_size * count(mesh.frames);

    ByteWriter out;
    out.text("IDP2", 4);
    out(8, kSkinWidth, kSkinHeight, frame_size, count(skins), vertices, vertices, count(mesh.triangles), 0);
    out(count(mesh.frames), skins_at, places_at, triangles_at, frames_at, end, end);
    for (const std::string& skin : skins) out.text(skin, 64);
    for (const auto [u, v] : mesh.skin_places)
        out(static_cast<int16_t>(u * kSkinWidth), static_cast<int16_t>(v * kSkinHeight));
    for (const auto [a, b, c] : mesh.triangles) {
        // The same three indexes serve as vertices and as skin places, since the mesh has one skin
        // place for each vertex.
        for (const int index : {a, b, c, a, b, c}) out.write<uint16_t>(static_cast<uint16_t>(index));
    }
    for (int frame = 0; frame < count(mesh.frames); ++frame) {
        out(2.0f, 2.0f, 2.0f, -128.0f, -128.0f, -128.0f);
        out.text(frame_name(frame), 16);
        for (const Point3 at : mesh.frames[frame]) {
            // Undoes the scale of 2 and the shift of -128 written above: 50 is stored as 89, and
            // 89 * 2 - 128 = 50. The range -128 to 382 fills 0 to 255, and an odd number would
            // lose its last unit.
            for (const int32_t value : {at.x, at.y, at.z, 0}) out.write<uint8_t>(static_cast<uint8_t>(value / 2 + 64));
        }
    }
    return out.release();
}

// Needs at least one surface, and the first one's frame count stands for the whole model. Surfaces
// are written first because the header holds the file's full length.
Bytes md3_file(const std::vector<TestMesh>& surfaces) {
    ByteWriter parts;
    for (const TestMesh& surface : surfaces) parts.append(md3_surface(surface));
    const int32_t frames = count(surfaces.front().frames), frames_at = 108, surfaces_at = frames_at + 56 * frames;

    ByteWriter out;
    out.text("IDP3", 4);
    out(15);
    out.text("model", 64 + 4);
    out(frames, 0, count(surfaces), 0, frames_at, surfaces_at, surfaces_at, surfaces_at + count(parts.bytes()));
    for (int frame = 0; frame < frames; ++frame) {
        out.pad(40);
        out.text(frame_name(frame), 16);
    }
    out.append(parts.bytes());
    return out.release();
}

Bytes vox_file(Point3 size, const CellIndexes& index_at, ByteSpan palette) {
    ByteWriter out;
    out(size.x, size.y, size.z);
    for (int i = 0; i < size.x * size.y * size.z; ++i)
        out(index_at({i / size.z / size.y, i / size.z % size.y, i % size.z}));
    out.append(palette);
    return out.release();
}

Bytes kv6_file(Point3 size, const CellIndexes& index_at, ByteSpan palette) {
    ByteWriter voxels;
    std::vector<int32_t> in_slice(size.x);
    std::vector<uint16_t> in_column(size.x * size.y);
    for (int i = 0; i < size.x * size.y * size.z; ++i) {
        const Point3 at = {i / size.z / size.y, i / size.z % size.y, i % size.z};
        const uint8_t index = index_at(at);
        if (index == kEmptyCell) continue;
        // Colours go out in reverse order, blue first, and are scaled from 6 bits to 8: 63 becomes
        // 252.
        for (const int part : {2, 1, 0}) voxels.write<uint8_t>(palette[3 * index + part] * 4);
        voxels(uint8_t{128}, static_cast<uint16_t>(at.z), kAllFacesVisible, uint8_t{0});
        ++in_slice[at.x];
        // Dividing by the height numbers the columns x * size.y + y, the order in which the counts
        // are written.
        ++in_column[i / size.z];
    }

    ByteWriter out;
    out.text("Kvxl", 4);
    out(size.x, size.y, size.z);
    for (const int32_t side : {size.x, size.y, size.z}) out(static_cast<float>(side) / 2);
    out(count(voxels.bytes()) / 8, voxels.bytes(), in_slice, in_column);
    return out.release();
}
