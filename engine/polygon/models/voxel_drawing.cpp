// Draws a voxel model from buffers and textures that stay with OpenGL.
#include <algorithm>

#include "engine/art/brightness.h"
#include "engine/polygon/gl/programs.h"
#include "engine/polygon/models/models.h"
#include "engine/polygon/models/placement.h"
#include "engine/polygon/models/voxel_model.h"
#include "engine/polygon/textures/pixels.h"

using namespace polygon;

namespace {

// A 16-bit index reaches 65536 vertices and a quad has four of its own, so one draw holds 16384
// quads. Its last corner is 4 * 16383 + 3 = 65535, the highest index that fits.
constexpr size_t kQuadsPerDraw = 65536 / 4;
constexpr std::array<uint16_t, 6> kQuadTriangles = {0, 1, 2, 0, 2, 3};

constexpr float kOverlap = 1.0f / 256;  // cells by which a quad is grown, to close the cracks at its neighbours

// A cell's size in model units.
constexpr double kCellHeight = 1.0 / 64;
constexpr double kCellWidth = 0.8 * kCellHeight;

using Texel = std::array<uint8_t, 4>;  // red, green, blue, alpha

// The palette matters only to an indexed atlas; otherwise the texels come out the same for every
// `palnum`. Brightness is baked in here, so a finished texture keeps the brightness it was made
// at.
Texel texel_of(VoxelColour colour, bool indexed, int palnum) {
    const auto& ramp = britable[usegammabrightness == kBrightnessByPalette ? curbrightness : 0];
    if (!indexed) return {ramp[red_of(colour)], ramp[green_of(colour)], ramp[blue_of(colour)], 255};

    // The game's palette counts, not the file's.
    const uint8_t* const lookup = palookup[palnum] ? palookup[palnum] : palookup[0];
    const int index = lookup[colour >> kVoxelIndexShift];
    const auto component = [&](int part) { return ramp[static_cast<uint8_t>(palette[3 * index + part] * 4)]; };
    return {component(0), component(1), component(2), 255};
}

// Corners 0 and 2 lie opposite each other, so their sum is twice the middle, and doubling the
// corner avoids halves. For a quad from x = 3 to 7, corner 7 gives 14 - 10 = 4, clamped to 1, and
// moves out to 7 + 1/256. Along the axis on which the quad is flat the difference is 0, so it
// stays in its plane.
PolygonVertex vertex_of(const VoxelCorner& corner, const VoxelQuad& quad, AtlasSize atlas) {
    const auto grown = [&](int axis) {
        const int from_middle = 2 * corner.place[axis] - quad[0].place[axis] - quad[2].place[axis];
        return static_cast<float>(corner.place[axis]) + kOverlap * static_cast<float>(std::clamp(from_middle, -1, 1));
    };
    return {grown(kAxisX), grown(kAxisY), grown(kAxisZ), static_cast<float>(corner.u) / static_cast<float>(atlas.width),
            static_cast<float>(corner.v) / static_cast<float>(atlas.height)};
}

// Indexes go through the vertex binding too: the index binding belongs to a vertex array, and none is bound here.
template <class Item>
GLuint make_static_buffer(const std::vector<Item>& items) {
    GLuint name = 0;
    glfunc.glGenBuffers(1, &name);
    glfunc.glBindBuffer(GL_ARRAY_BUFFER, name);
    glfunc.glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(items))), items.data(), GL_STATIC_DRAW);
    return name;
}

// The offset is capped because a subspan may not begin past the end. 40000 quads give draws of
// 16384, 16384 and 7232, then an empty span, which ends the loop in make_buffers.
std::span<const VoxelQuad> quads_of_draw(const voxmodel& model, size_t draw) {
    const auto rest = std::span(model.quads).subspan(std::min(draw * kQuadsPerDraw, model.quads.size()));
    return rest.first(std::min(rest.size(), kQuadsPerDraw));
}

// Indexes count from the start of whichever vertex buffer is bound, and no draw is larger than the
// first, so one list made for draw 0 serves them all.
void make_buffers(voxmodel& model) {
    std::vector<uint16_t> indexes;
    for (size_t quad = 0; quad < quads_of_draw(model, 0).size(); ++quad) {
        for (const uint16_t corner : kQuadTriangles) indexes.push_back(static_cast<uint16_t>(4 * quad + corner));
    }
    model.index_buffer = make_static_buffer(indexes);

    for (size_t draw = 0; !quads_of_draw(model, draw).empty(); ++draw) {
        std::vector<PolygonVertex> vertices;
        for (const VoxelQuad& quad : quads_of_draw(model, draw)) {
            for (const VoxelCorner& corner : quad) vertices.push_back(vertex_of(corner, quad, model.atlas.size));
        }
        model.vertex_buffers.push_back(make_static_buffer(vertices));
    }
}

// Flips do not apply to a voxel model, and neither does its slot's `voxscale`.
GlMatrix modelview_of(const voxmodel& model, const spriterec& copy) {
    // Both repeats are divided by the natural one, so a sprite at that repeat shows the model at
    // its own size. The lift is multiplied by `yrepeat`, as the height is, and so grows with it.
    const double size = model.head.unit * model.head.scale / kNaturalRepeat;
    const Placement placed = place_model(copy, {0, 0, model.head.zadd * size * copy.yrepeat});
    const double across = -view_units_across() * size * copy.xrepeat * kCellWidth;
    // Negative because z points down in the grid, while `up` points the other way.
    const double down = -view_units_upward() * size * copy.yrepeat * kCellHeight;

    // The point that lands on the sprite's foot: the model's bottom, when its pivot is in the middle.
    const double foot_z = model.size[kAxisZ] / 2.0 + model.pivot[kAxisZ];
    Placement::Vector x, y, z, origin;
    for (size_t i = 0; i < origin.size(); ++i) {
        x[i] = placed.side[i] * across;
        y[i] = placed.back[i] * across;
        z[i] = placed.up[i] * down;
        // Moves the origin back so that the grid point (pivot x, pivot y, foot_z) lands on the
        // placed origin. With 32 cells of height and a pivot at 16, foot_z is 32, the bottom; a
        // pivot at 20 gives 36, four cells below it.
        origin[i] = placed.origin[i] - (model.pivot[kAxisX] * x[i] + model.pivot[kAxisY] * y[i] + foot_z * z[i]);
    }
    return Placement{x, y, z, origin}.matrix();
}

}  // namespace

GLuint gloadtex(const VoxelAtlas& atlas, int palnum) {
    std::vector<Texel> texels;
    texels.reserve(atlas.texels.size());
    for (const VoxelColour colour : atlas.texels) texels.push_back(texel_of(colour, atlas.indexed, palnum));

    GLuint name = 0;
    glfunc.glGenTextures(1, &name);
    glfunc.glBindTexture(GL_TEXTURE_2D, name);
    glfunc.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Only level 0 is uploaded, and OpenGL's default minifying filter expects mipmaps, without
    // which the texture would be incomplete.
    glfunc.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glfunc.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, atlas.size.width, atlas.size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                        texels.data());
    return name;
}

void delete_gl_objects(voxmodel& model) {
    for (GLuint& texture : model.textures) delete_texture(texture);
    for (GLuint& buffer : model.vertex_buffers) delete_buffer(buffer);
    // make_buffers appends to this list, so old names must be gone before it runs again.
    model.vertex_buffers.clear();
    delete_buffer(model.index_buffer);
}

bool voxdraw(voxmodel& model, const spriterec& copy, int method) {
    if (copy.kind() == kSpriteFloor) return false;
    GLuint& texture = model.textures[copy.pal];
    if (!texture) texture = gloadtex(model.atlas, copy.pal);
    // The index buffer stands for the vertex buffers too, since make_buffers makes them together.
    if (!model.index_buffer) make_buffers(model);

    const GlMatrix modelview = modelview_of(model, copy);
    drawpolycall call = model_draw_call(model.head, copy, method);
    call.modelview = &modelview;
    call.texture = texture;
    call.index_buffer = model.index_buffer;

    const ModelDrawState state(copy, false, false);
    for (size_t draw = 0; draw < model.vertex_buffers.size(); ++draw) {
        call.vertex_buffer = model.vertex_buffers[draw];
        // The last draw may be short and then uses only the front of the shared indexes: 7232
        // quads take 43392 of them.
        call.index_count = static_cast<uint32_t>(quads_of_draw(model, draw).size() * kQuadTriangles.size());
        polyrend_drawpoly_glcall(GL_TRIANGLES, call);
    }
    return true;
}
