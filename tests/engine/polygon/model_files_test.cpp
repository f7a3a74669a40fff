// Reading meshes and voxels, animating, and choosing skins: all that needs no OpenGL.
#include "tests/support/model_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/polygon/models/mesh_model.h"
#include "engine/polygon/models/registry.h"
#include "engine/polygon/models/voxel_model.h"
#include "engine/polygon/polyrend.h"
#include "tests/support/sample_bytes.h"
#include "tests/support/scratch_folder.h"
#include "tools/sampledata/kit/palette.h"
#include "tools/sampledata/kit/voxel_file.h"

using namespace sampledata;

namespace {

// Files are built in memory by the sample writers, read back through the registry or the readers,
// and compared as frames, skins or grids. For broken input, a Damage names four bytes to
// overwrite, and expect_refusals() tries a list of them against one good file. For voxels,
// kVoxelFormats pairs a file name with its writer, so that one test body covers three formats.
struct Damage {
    const char* what;
    size_t offset;
    int32_t value;
};

Bytes damaged(Bytes file, const Damage& damage) {
    store_unaligned(&file.at(damage.offset), damage.value);
    return file;
}

bool loads(const std::string& name, ByteSpan file) {
    put_file(name, file);
    return md_loadmodel(name) != kNoSuchModel;
}

void expect_refusals(const std::string& name, const Bytes& file, const std::vector<Damage>& damages) {
    const ScratchFolder folder;
    // Without this a refusal would prove nothing, as the file might be bad from the start.
    EXPECT_TRUE(loads(name, file));
    for (const Damage& damage : damages) EXPECT_FALSE(loads(name, damaged(file, damage))) << damage.what;
    // Each shorter length is tried, from empty to one byte missing, so a reader may not ignore
    // even a lost last byte.
    for (size_t size = 0; size < file.size(); ++size) EXPECT_FALSE(loads(name, std::span(file).first(size))) << size;
}

// ---- Meshes

TEST(MeshFiles, ADamagedMd2IsRefused) {
    // A frame of the four-cornered panel takes 40 + 4 * 4 = 56 bytes, so 55 is one too few.
    // Lowering a count to 3 leaves the triangles' index 3 out of range.
    expect_refusals("a.md2", md2_file(sliding_panel(2), {"skin.png"}),
                    {{"version", 4, 7},
                     {"frames too small for their vertices", 16, 55},
                     {"negative skin count", 20, -1},
                     {"vertex index out of range", 24, 3},
                     {"texel index out of range", 28, 3},
                     {"triangles beyond the file", 32, INT32_MAX},
                     {"negative offset", 56, -4}});
}

TEST(MeshFiles, ADamagedMd3IsRefused) {
    // The file's header has 108 bytes and each of the two frames 56; the first surface follows.
    // Its own header is 108 bytes too, so its first triangle starts at kSurface + 108.
    constexpr size_t kSurface = 108 + 2 * 56;
    const Bytes file = md3_file({sliding_panel(2)});
    expect_refusals("a.md3", file,
                    {{"version", 4, 16},
                     {"negative tag count", 80, -1},
                     {"a surface beyond the file", 84, 2},
                     {"fewer frames than the model", kSurface + 72, 1},
                     {"negative vertex count", kSurface + 80, -4},
                     {"vertex index out of range", kSurface + 108, 4},
                     {"negative vertex index", kSurface + 108, -1}});
    // With its end at 0 a surface leads back to itself, and a reader that believed the count would
    // go round it over two billion times.
    EXPECT_FALSE(read_md3(damaged(damaged(file, {"endless", 84, INT32_MAX}), {"in one place", kSurface + 104, 0})));
}

TEST(MeshFiles, NamesEndWithTheirFields) {
    const std::string long_name(64, 's');
    Bytes file = md2_file(sliding_panel(), {long_name});
    // The last 32 bytes are the frame's name, 16, and its vertices, 16. Filling both leaves no
    // zero to stop at, so the name has to end with its field.
    std::fill(file.end() - 32, file.end(), 'f');
    const std::optional<MeshModel> model = read_md2(file, "models\\guard.md2");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->frames[0].name, std::string(16, 'f'));
    EXPECT_EQ(model->built_in_skins[0].filename, "models\\" + long_name);
}

TEST(ModelAnimation, LoopsOrHolds) {
    const struct {
        int32_t end_frame, flags, elapsed;
        MeshPose pose;
    } cases[] = {
        {13, 0, 150, {11, 12, 32714 / 65536.0f}},
        {13, 0, 350, {13, 10, 32642 / 65536.0f}},
        {13, 0, 450, {10, 11, 32606 / 65536.0f}},
        {13, kAnimationHolds, 301, {13, 10, 0}},
        {13, 0, -50, {10, 11, 0}},
        {9, 0, 150, {10, 10, 0}},
        {2, kAnimationHolds, 150, {10, 10, 0}},
    };
    // 150 * 655 = 98250 is one frame of 65536 and 32714 over. At 350 the last frame blends toward
    // the first. A held animation stops at 13, a clock that ran back counts as the start, and an
    // end before the start means standing still.
    for (const auto& [end_frame, flags, elapsed, pose] : cases) {
        MeshModel model;
        model.animations = {{10, 11, 1, 0}, {10, end_frame, 655, flags}};  // the later one counts
        spriteextrec clock = {};
        mdtims = 5000;
        // The first call starts the animation at the current time, so it must come before the
        // clock moves.
        EXPECT_EQ(updateanimation(model, 10, clock), (MeshPose{10, 10, 0}));
        mdtims += elapsed;
        EXPECT_EQ(updateanimation(model, 10, clock), pose) << end_frame << " after " << elapsed;
        clock.flags = kSpriteExtNoAnimation;
        EXPECT_EQ(updateanimation(model, 10, clock), (MeshPose{10, 10, 0}));
    }
}

TEST(ModelAnimation, AHeldAnimationStaysHeldForHours) {
    MeshModel model;
    model.animations = {{0, 3, 655, kAnimationHolds}};
    spriteextrec clock = {};
    // The zeroed clock counts as started at 0, so 400 is already past the end. The product with
    // 655 outgrows a signed 32-bit number after about 3.28 million ticks and an unsigned one after
    // 6.56 million; the loop passes both.
    for (mdtims = 400; mdtims < 8'000'000; mdtims += 100)
        ASSERT_EQ(updateanimation(model, 0, clock).frame, 3) << mdtims;
}

TEST(ModelSkins, TheNearestSkinIsChosen) {
    MeshModel model;
    model.format = MeshFormat::Md3;
    // For palette 5, skin 1 and surface 2, from the one that never suits to the best.
    model.skins = {{"never", 5, 1, 0}, {"g", 0, 0, 0}, {"f", 5, 0, 0}, {"e", 0, 1, 0},
                   {"d", 0, 0, 2},     {"c", 5, 0, 2}, {"b", 0, 1, 2}, {"a", 5, 1, 2}};
    // Dropping the best after each round makes the next one the answer. A matching surface
    // outweighs a matching skin number, which outweighs a matching palette.
    for (; model.skins.size() > 1; model.skins.pop_back()) EXPECT_EQ(choose_skin(model, 1, 5, 2), &model.skins.back());
    EXPECT_EQ(choose_skin(model, 1, 5, 2), nullptr);

    model.built_in_skins = {{"first"}, {"second"}};
    // The model's own skins go by number; 2 is past the end and falls back to the first.
    EXPECT_EQ(choose_skin(model, 1, 5, 2)->filename, "second");
    EXPECT_EQ(choose_skin(model, 2, 5, 2)->filename, "first");
}

// ---- Voxels

struct VoxelFormat {
    const char* name;
    Bytes (*write)(Point3 size, const CellIndexes& index_at);
};

// The upper-case name checks that the extension's case does not matter.
const VoxelFormat kVoxelFormats[] = {
    {"a.vox", [](Point3 size, const CellIndexes& at) { return vox_file(size, at, sample_palette()); }},
    {"a.KVX", [](Point3 size, const CellIndexes& at) { return voxel_file(size, 1, at); }},
    {"a.kv6", [](Point3 size, const CellIndexes& at) { return kv6_file(size, at, sample_palette()); }},
};

uint8_t all_solid(Point3) {
    return 7;
}

VoxelGrid grid_of(const char* name, const Bytes& file) {
    return voxel_reader_for(name)(file).value();
}

TEST(VoxelFiles, FacesMergeIntoQuads) {
    for (const auto& [name, write] : kVoxelFormats) {
        for (const Point3 size : {Point3{1, 1, 1}, {2, 1, 1}, {2, 2, 2}, {3, 4, 5}}) {
            const voxmodel model = mesh_voxels(grid_of(name, write(size, all_solid))).value();
            EXPECT_EQ(model.quads.size(), 6u) << name;
            EXPECT_EQ(model.atlas.texels.size(), 32u * 32) << name;
        }
    }
}

// Walks a quad face by face. The cell behind each must be solid, the one in front empty, and the texel its colour.
void check_quad(const VoxelQuad& quad, const VoxelGrid& grid, const VoxelAtlas& atlas,
                std::set<std::pair<VoxelCell, VoxelCell>>& faces) {
    // Neighbouring corners differ in u or in v, not in both, so the sum is the side's length in
    // texels, one per face.
    const auto length_to = [&](int corner) {
        return std::abs(quad[corner].u - quad[0].u + quad[corner].v - quad[0].v);
    };
    const auto step = [&](int corner, int axis) {
        return (quad[corner].place[axis % 3] - quad[0].place[axis % 3]) / length_to(corner);
    };
    for (int i = 0; i < length_to(1) * length_to(3); ++i) {
        const double s = (i / length_to(3) + 0.5) / length_to(1), t = (i % length_to(3) + 0.5) / length_to(3);
        const auto blend = [&](auto part) {
            return part(quad[0]) + s * (part(quad[1]) - part(quad[0])) + t * (part(quad[3]) - part(quad[0]));
        };
        VoxelCell behind, in_front;
        for (int axis = 0; axis < kAxes; ++axis) {
            // This is one part of the cross product of the two sides: 1 or -1 along the axis the
            // quad faces, 0 along the others. On a plane at 3, an inward of 1 gives cell 3 behind
            // and 2 in front; -1 gives 2 behind and 3 in front.
            const int inward = step(1, axis + 1) * step(3, axis + 2) - step(1, axis + 2) * step(3, axis + 1);
            const double middle = blend([&](const VoxelCorner& corner) { return corner.place[axis]; });
            behind[axis] = static_cast<int>(std::floor(middle + inward / 2.0));
            in_front[axis] = behind[axis] - inward;
        }
        ASSERT_TRUE(grid.is_solid(behind) && !grid.is_solid(in_front));
        ASSERT_TRUE(faces.insert({behind, in_front}).second);
        const auto u = static_cast<int>(blend([](const VoxelCorner& corner) { return corner.u; }));
        const auto v = static_cast<int>(blend([](const VoxelCorner& corner) { return corner.v; }));
        ASSERT_EQ(atlas.texels[v * atlas.size.width + u], grid.colours.at(grid.index_of(behind)));
    }
}

TEST(VoxelFiles, EveryExposedFaceIsCoveredOnceInItsOwnColour) {
    constexpr Point3 kSize = {9, 12, 15};
    const Bytes noise = random_bytes(kSize.x * kSize.y * kSize.z);
    const auto index_at = [&](Point3 at) -> uint8_t {
        // Cells past the far sides count as empty, so faces on the grid's border are exposed.
        const bool inside = at.x < kSize.x && at.y < kSize.y && at.z < kSize.z;
        const uint8_t value = inside ? noise[(at.x * kSize.y + at.y) * kSize.z + at.z] : kClearIndex;
        return value < 210 ? value : kClearIndex;
    };
    size_t exposed = 0;
    for (int i = 0; i < std::ssize(noise); ++i) {
        const auto [x, y, z] = Point3{i % kSize.x, i / kSize.x % kSize.y, i / kSize.x / kSize.y};
        if (index_at({x, y, z}) == kClearIndex) continue;
        // Each run of solid cells along an axis has two ends.
        for (const Point3 next : {Point3{x + 1, y, z}, {x, y + 1, z}, {x, y, z + 1}})
            exposed += index_at(next) == kClearIndex ? 2 : 0;
    }

    for (const auto& [name, write] : kVoxelFormats) {
        const VoxelGrid grid = grid_of(name, write(kSize, index_at));
        const voxmodel model = mesh_voxels(grid).value();
        std::set<std::pair<VoxelCell, VoxelCell>> faces;
        // A failed ASSERT in check_quad leaves only that function; this stops the test as well.
        for (const VoxelQuad& quad : model.quads) ASSERT_NO_FATAL_FAILURE(check_quad(quad, grid, model.atlas, faces));
        // check_quad has ruled out faces covered twice, so equal counts mean that none is missing.
        EXPECT_EQ(faces.size(), exposed) << name;
    }
}

TEST(VoxelFiles, HiddenCellsAreFilledFromTheColumnsTop) {
    const auto last_cell = [](Point3 at) -> uint8_t { return at == Point3{0, 1, 2} ? 7 : kClearIndex; };
    Bytes kvx = voxel_file({1, 2, 3}, 1, last_cell), kv6 = kv6_file({1, 2, 3}, last_cell, sample_palette());
    kvx[44] = kv6[38] = 0;  // the face flags
    for (const VoxelGrid& grid : {grid_of("a.kvx", kvx), grid_of("a.kv6", kv6)}) {
        // Without flags the cell has no exposed top, so the two above it are taken as solid but
        // hidden. Their colours are not in the file and come out grey.
        EXPECT_EQ(grid.solid, (std::vector<bool>{false, false, false, true, true, true}));
        const std::vector<VoxelColour> texels = mesh_voxels(grid).value().atlas.texels;
        EXPECT_GT(std::ranges::count(texels, 0x808080u), 0);
    }
}

TEST(VoxelFiles, ADamagedOneIsRefused) {
    const auto block = [](int format) { return kVoxelFormats[format].write({2, 2, 2}, all_solid); };
    // For the overflow, 2 * 2 * (1 << 30) is 1 << 32, which wraps to 0 in 32 bits.
    expect_refusals("a.vox", block(0), {{"no width", 0, 0}, {"negative depth", 4, -2}, {"overflow", 8, 1 << 30}});
    // A column here is one slab of 3 + 2 = 5 bytes, so an offset of 4 cuts it. Writing 9 puts the
    // first offset after the second, which becomes 0.
    expect_refusals(
        "a.kvx", block(1),
        {{"slabs below the grid", 12, 1}, {"offsets going back", 40, 9}, {"a slab cut in two", 40, 4 << 16}});
    // All eight voxels are stored, so a column that claims 9 is refused.
    expect_refusals("a.kv6", block(2),
                    {{"identifier", 0, 0},
                     {"a voxel below the grid", 36, 2},
                     {"negative count", 28, -1},
                     {"more in a column than in all", 104, 9}});
}

}  // namespace
