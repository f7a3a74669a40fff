// The textured outlines of the overhead map, in OpenGL mode.
#include <algorithm>
#include <vector>

#include "engine/base/fixed_point.h"
#include "engine/polygon/drawing.h"
#include "engine/polygon/gl/surfaces.h"
#include "engine/polygon/gl/trapezoids.h"
#include "engine/polygon/viewport.h"
#include "engine/scene/view.h"

using namespace polygon;

namespace {

// Everything needed to fill a convex piece of one outline.
struct Brush {
    drawpolycall call;
    Gradient u, v;  // in whole textures

    // Texture coordinates are worked out anew at each corner from the two gradients, so pieces of
    // one outline that share an edge also agree along it. The corners go out as one triangle fan,
    // which is why they must be convex and in order around the edge.
    void fill(std::span<const Vec2> corners) const {
        std::vector<PolygonVertex> vertices;
        for (const Vec2 corner : corners)
            vertices.push_back(to_vertex(corner.x, corner.y, 0, u.at(corner), v.at(corner)));
        draw_triangle_fan(call, vertices);
    }
};

// From a 32-bit coordinate that is given at the screen's centre.
Gradient texture_axis(double at_centre, double per_column, double per_row) {
    // The coordinates use all 32 bits for one texture, so 0x40000000 is a quarter of the way
    // across it.
    constexpr double kWholeTexture = 4294967296.0;
    // Moves the origin from the screen's centre to its corner. With xdim 640, 2^31 at the centre
    // and 2^22 per column, column 0 gets 0.1875 and column 320 gets 0.5, the value given.
    return Gradient{per_column, per_row, at_centre - (per_column * xdim + per_row * ydim) / 2} * (1 / kWholeTexture);
}

Brush make_brush(const OutlineTexture& texture) {
    const Material material = checked({texture.picnum, texture.shade, texture.pal, plane_blend(texture.plane_blend)});
    const PTHead* const head = head_for(material);
    // The draw calls leave blending to their caller, so it is set for each outline.
    set_gl_switch(GL_BLEND, is_translucent(material.blend));
    return {
        .call = {.texture = head ? head->pic[kBaseSlot]->name : 0,
                 .colour = surface_colour(material, head),
                 .projection = &gorthoprojmat},
        .u = texture_axis(texture.origin_u, texture.u_per_column, mulshr(texture.u_per_row, xyaspect, 16)),
        .v =
            texture_axis(-1.0 * texture.origin_v, texture.v_per_column, -1.0 * mulshr(texture.v_per_row, xyaspect, 16)),
    };
}

// Positive when the way from a through b to c bends clockwise, 0 when it is straight.
double bend(Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, c - b);
}

double bend_at(const Loop& loop, size_t corner) {
    // Adding the size before taking 1 away keeps the unsigned index from wrapping at corner 0.
    return bend(loop[(corner + loop.size() - 1) % loop.size()], loop[corner], loop[(corner + 1) % loop.size()]);
}

void drop_straight_corners(Loop& loop) {
    // Runs backwards, so that an erased corner shifts only those already visited. A loop of one or
    // two points has no bend anywhere and ends up empty.
    for (size_t corner = loop.size(); corner-- > 0;) {
        if (bend_at(loop, corner) == 0) loop.erase(loop.begin() + static_cast<ptrdiff_t>(corner));
    }
}

// The outline's loops in pixels, but for those without an area.
std::vector<Loop> loops_of(const Outline& outline) {
    constexpr double kPixel = 1.0 / (1 << kSubpixelBits);
    std::vector<Loop> loops;
    std::vector<bool> taken(outline.size());
    for (size_t first = 0; first < outline.size(); ++first) {
        Loop loop;
        // Follows the links until they reach a point already taken. Starting from a taken point
        // gives an empty loop, which the size test below drops.
        for (size_t point = first; !taken[point]; point = outline[point].next) {
            taken[point] = true;
            loop.push_back({outline[point].x * kPixel, outline[point].y * kPixel});
        }
        drop_straight_corners(loop);
        if (loop.size() >= 3) loops.push_back(std::move(loop));
    }
    return loops;
}

// Relies on straight corners being gone: a clockwise square with a point left halfway along one
// side would count 4 of 5 and be cut up needlessly.
bool is_convex(const Loop& loop) {
    size_t clockwise = 0;
    for (size_t corner = 0; corner < loop.size(); ++corner) clockwise += bend_at(loop, corner) > 0;
    return clockwise == 0 || clockwise == loop.size();
}

void drawtrap(const Brush& brush, const Trapezoid& piece) {
    Convex<Vec2> corners = {{piece.top_left, piece.top}};
    // A top or bottom of no width gives one corner instead of two, which makes a triangle. When
    // both have no width, only two corners remain and nothing is drawn.
    if (piece.top_right != piece.top_left) corners.push_back({piece.top_right, piece.top});
    corners.push_back({piece.bottom_right, piece.bottom});
    if (piece.bottom_left != piece.bottom_right) corners.push_back({piece.bottom_left, piece.bottom});
    if (corners.size() >= 3) brush.fill(corners);
}

}  // namespace

void polyrend_fillpolygon(const Outline& outline, const OutlineTexture& texture) {
    const std::vector<Loop> loops = loops_of(outline);
    if (loops.empty()) return;

    setpolyrend2dview();
    const Brush brush = make_brush(texture);
    if (loops.size() == 1 && is_convex(loops[0])) {
        brush.fill(loops[0]);
    } else {
        for (const Trapezoid& piece : tessectrap(loops)) drawtrap(brush, piece);
    }
}
