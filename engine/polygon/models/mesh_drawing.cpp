// Draws a mesh: its two frames are blended on the processor and streamed, a surface at a time.
#include <algorithm>
#include <new>

#include "engine/base/log.h"
#include "engine/polygon/models/mesh_model.h"
#include "engine/polygon/models/placement.h"

using namespace polygon;

namespace {

constexpr double kUpwardToLevel = 16;   // the length of Placement::up, over that of the two level axes
constexpr int kHeightToHalfLength = 5;  // a shift: z units to map units, and halved

using Triple = std::array<double, kAxes>;

// Shared by all draws, which so allocate nothing once the largest model has been seen.
std::vector<PolygonVertex> vertlist;    // a surface's vertices in the pose being drawn
std::vector<PolygonVertex> elementvbo;  // its triangles' corners

bool lies_flat(const spriterec& copy) {
    return copy.kind() == kSpriteFloor;
}

// Model units to one unit of the file: ahead, to the right and upward. Flips make them negative.
Triple stretch_of(const modelhead& head, const spriterec& copy) {
    const double unit = head.unit * head.scale / kNaturalRepeat;
    const auto flipped = [&](int16_t flag) { return ((copy.cstat & flag) != 0) != lies_flat(copy) ? -1 : 1; };
    return {unit * copy.xrepeat, -unit * copy.xrepeat * flipped(kSpriteFlipX),
            unit * copy.yrepeat * flipped(kSpriteFlipY)};
}

GlMatrix modelview_of(const MeshModel& model, const MeshPose& pose, const spriterec& copy) {
    const Triple stretch = stretch_of(model.head, copy);
    const auto &from = model.frames[pose.frame].translation, &to = model.frames[pose.next_frame].translation;
    Triple offset = {0, 0, model.head.zadd};
    for (int axis = 0; axis < kAxes; ++axis)
        offset[axis] = (offset[axis] + from[axis] + (to[axis] - from[axis]) * pose.interpolation) * stretch[axis];

    const int32_t height = flat_height_of(copy);
    const double hanging = copy.cstat & kSpriteFlipY ? height / kZUnitsPerModelUnit : 0;  // from the tile's top
    if (!lies_flat(copy)) return place_model(copy, {offset[kAxisX], offset[kAxisY], offset[kAxisZ] + hanging}).matrix();

    // A floor sprite's model is laid on its back, with its foot at the tile's rear edge. The offsets only change places
    // and are not turned with it, so `zadd` moves it backward.
    const double setback = (height >> kHeightToHalfLength) / kMapUnitsPerModelUnit;
    Placement placed = place_model(copy, {offset[kAxisZ] - setback, offset[kAxisY], offset[kAxisX] + hanging});
    std::swap(placed.up, placed.back);
    for (double& part : placed.up) part *= kUpwardToLevel;
    for (double& part : placed.back) part /= -kUpwardToLevel;
    return placed.matrix();
}

// What the coordinates of a vertex in each of the two frames are multiplied by.
struct FrameWeights {
    std::array<float, kAxes> current, next;
};

FrameWeights weights_of(const MeshModel& model, const MeshPose& pose, const spriterec& copy) {
    const Triple stretch = stretch_of(model.head, copy);
    const Triple to_view = {-view_units_across(), view_units_across(), view_units_upward()};
    FrameWeights weights;
    for (int axis = 0; axis < kAxes; ++axis) {
        const auto factor = static_cast<float>(stretch[axis] * to_view[axis]);
        weights.current[axis] = model.frames[pose.frame].scale[axis] * factor * (1 - pose.interpolation);
        weights.next[axis] = model.frames[pose.next_frame].scale[axis] * factor * pose.interpolation;
    }
    return weights;
}

void pose_vertices(const MeshSurface& surface, const MeshPose& pose, const FrameWeights& weights) {
    const MeshVertex* const current = surface.vertices.data() + pose.frame * surface.vertex_count;
    const MeshVertex* const next = surface.vertices.data() + pose.next_frame * surface.vertex_count;
    vertlist.resize(surface.vertex_count);
    for (size_t i = 0; i < surface.vertex_count; ++i) {
        const auto blended = [&](int axis) {
            return weights.current[axis] * static_cast<float>(current[i][axis]) +
                   weights.next[axis] * static_cast<float>(next[i][axis]);
        };
        vertlist[i] = {blended(kAxisY), blended(kAxisZ), blended(kAxisX), 0, 0};
    }
}

void draw_triangles(const MeshSurface& surface, const PTMHead& skin, drawpolycall call) {
    // The skin's picture may fill only a corner of its texture.
    const float used_width = static_cast<float>(skin.tsizx) / static_cast<float>(skin.sizx);
    const float used_height = static_cast<float>(skin.tsizy) / static_cast<float>(skin.sizy);
    elementvbo.clear();
    for (const MeshCorner& corner : surface.corners) {
        const PolygonVertex& place = vertlist[corner.vertex];
        elementvbo.push_back({place.x, place.y, place.z, corner.u * used_width, corner.v * used_height});
    }

    static_assert(kMaxSequentialIndexes % 3 == 0, "a draw must end with a whole triangle");
    call.texture = skin.name;
    for (std::span<const PolygonVertex> rest = elementvbo; !rest.empty(); rest = rest.subspan(call.index_count)) {
        call.index_count = static_cast<uint32_t>(std::min<size_t>(rest.size(), kMaxSequentialIndexes));
        call.vertices = rest.first(call.index_count);
        polyrend_drawpoly_glcall(GL_TRIANGLES, call);
    }
}

bool make_room_for(const MeshSurface& surface) {
    const auto reserve = [](std::vector<PolygonVertex>& scratch, size_t count, const char* what) {
        try {
            scratch.reserve(count);
            return true;
        } catch (const std::bad_alloc&) {
            wrenkprintf("ERROR: Not enough memory to allocate %zu %s!\n", count, what);
            return false;
        }
    };
    return reserve(vertlist, surface.vertex_count, "vertices") &&
           reserve(elementvbo, surface.corners.size(), "vertex buffer items");
}

}  // namespace

bool draw_mesh(MeshModel& model, const tilemodelbind& binding, const spriterec& copy, int method) {
    if (!std::ranges::all_of(model.surfaces, make_room_for)) return false;
    const MeshPose pose = updateanimation(model, binding.framenum, spriteext[copy.owner]);
    const FrameWeights weights = weights_of(model, pose, copy);
    const GlMatrix modelview = modelview_of(model, pose, copy);
    drawpolycall call = model_draw_call(model.head, copy, method);
    call.modelview = &modelview;

    const bool inside_out = ((copy.cstat & kSpriteFlipX) != 0) != ((copy.cstat & kSpriteFlipY) != 0);
    const ModelDrawState state(copy, inside_out, model.uses_alpha);
    for (int i = 0; i < std::ssize(model.surfaces); ++i) {
        const PTMHead* const skin = mdloadskin(model, binding.skinnum, copy.pal, i);
        if (!skin && model.format == MeshFormat::Md2) return false;
        if (!skin) continue;  // an MD3 may leave parts of itself out
        pose_vertices(model.surfaces[i], pose, weights);
        draw_triangles(model.surfaces[i], *skin, call);
    }
    return true;
}
