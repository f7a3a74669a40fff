// Gives OpenGL a polygon that is on the screen already: each corner is pushed back out to its depth, so that the
// projection returns it to the same pixel and the texture is mapped in perspective.
#include "engine/polygon/gl/surfaces.h"

#include <algorithm>

#include "engine/art/tiles.h"
#include "engine/polygon/gl/shading.h"
#include "engine/polygon/scene/projection.h"
#include "engine/polygon/settings.h"
#include "engine/polygon/textures/replacements.h"

namespace polygon {
namespace {

constexpr double kMaxStrips = 65536;  // more only come from a mapping that has degenerated

float alpha_of(Blend blend) {
    if (!is_translucent(blend)) return 1.0f;
    return blend == Blend::Translucent ? kTranslucentAlpha : kReversedTranslucentAlpha;
}

float alpha_cut(const Material& material, const PTHead& head) {
    if (material.blend == Blend::Opaque || usegoodalpha || !waloff[material.picnum]) return 0;
    return head.repldef && head.repldef->alphacut >= 0 ? head.repldef->alphacut : kDefaultAlphaCut;
}

// A skybox that has fallen back to its tile has only the one texture.
const PTMHead& texture_of(const Material& material, const PTHead& head) {
    const bool has_faces = material.skybox_face != kNoSkybox && (head.flags & kTextureSkybox);
    return *head.pic[has_faces ? material.skybox_face : kBaseSlot];
}

drawpolycall make_call(const Material& material, const PTHead& head) {
    const PTMHead* const glow = head.pic[kGlowSlot];
    const bool glows = glow && material.skybox_face == kNoSkybox && !material.screen_sprite;
    drawpolycall call = {
        .texture = texture_of(material, head).name,
        .glow_texture = glows ? glow->name : 0,
        .alpha_cut = alpha_cut(material, head),
        .colour = surface_colour(material, &head),
        .projection = material.screen_sprite ? &grotatespriteprojmat : &gdrawroomsprojmat,
    };
    apply_fog(call);
    return call;
}

// `u` and `v` are in whole textures, and still multiplied by the nearness.
PolygonVertex unproject(Vec2 place, double nearness, double u, double v) {
    const double depth = 1 / nearness;
    return to_vertex((place.x - polyview.ghalfx) * depth * polyview.grhalfxdown10x,
                     (polyview.ghoriz - place.y) * depth * polyview.grhalfxdown10, depth / kGlDepthDivisor, u * depth,
                     v * depth);
}

void draw_whole(const PlacedPolygon& shape, const drawpolycall& call, const PTHead& head, const PTMHead& texture) {
    const double u_scale = static_cast<double>(head.scalex) / texture.sizx;
    const double v_scale = static_cast<double>(head.scaley) / texture.sizy;
    Convex<PolygonVertex> vertices;
    for (const auto& corner : shape.corners)
        vertices.push_back(unproject(corner.place, corner.d, corner.u * u_scale, corner.v * v_scale));
    draw_triangle_fan(call, vertices);
}

// A screen sprite is never seen at a slant, and some drivers' anisotropic filters drop rows of an enlarged picture.
// The world may use the same texture, so its setting is put back.
void draw_flat(const PlacedPolygon& shape, const drawpolycall& call, const PTHead& head, const PTMHead& texture) {
    const auto set_anisotropy = [&](int32_t samples) {
        if (glinfo.max_anisotropy <= 1.0f || glanisotropy <= 1) return;
        glfunc.glBindTexture(GL_TEXTURE_2D, texture.name);
        glfunc.glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, static_cast<float>(samples));
    };
    set_anisotropy(1);
    draw_whole(shape, call, head, texture);
    set_anisotropy(glanisotropy);
}

// OpenGL would repeat a padded texture at its padded width. The margin continues the picture, so the columns in the
// middle of the texture are one whole repetition, with the right neighbours on both sides for filtering.
void draw_strips(const PlacedPolygon& shape, const drawpolycall& call, const PTHead& head, const PTMHead& texture) {
    const Mapping mapping = shape.pixel_mapping();
    const double inset = (texture.sizx - texture.tsizx) / 2.0;
    const Gradient repetitions = (mapping.u * head.scalex - mapping.d * inset) * (1.0 / texture.tsizx);
    const Gradient v = mapping.v * (static_cast<double>(head.scaley) / texture.sizy);

    Convex<Vec2> outline;
    double first = HUGE_VAL, last = -HUGE_VAL;
    for (const auto& corner : shape.corners) {
        outline.push_back(corner.place);
        const double strip = std::floor(repetitions.at(corner.place) / mapping.d.at(corner.place));
        first = std::min(first, strip);
        last = std::max(last, strip);
    }
    if (!(last - first < kMaxStrips)) return draw_whole(shape, call, head, texture);

    for (int strip = 0; strip <= last - first; ++strip) {
        const Gradient into_strip = repetitions - mapping.d * (first + strip);
        const Gradient u = (into_strip * texture.tsizx + mapping.d * inset) * (1.0 / texture.sizx);
        const Convex<Vec2> from_start = clipped(outline, [&](Vec2 point) { return into_strip.at(point); });
        Convex<PolygonVertex> vertices;
        for (const Vec2 corner : clipped(from_start, [&](Vec2 point) { return (mapping.d - into_strip).at(point); }))
            vertices.push_back(unproject(corner, mapping.d.at(corner), u.at(corner), v.at(corner)));
        if (vertices.size() >= 3) draw_triangle_fan(call, vertices);
    }
}

}  // namespace

const PTHead* head_for(const Material& material) {
    const unsigned flags = (material.clamped ? kTextureClamped : 0) | (usehirestile ? kTextureReplaced : 0) |
                           (material.skybox_face != kNoSkybox ? kTextureSkybox : 0);
    return PT_GetHead(material.picnum, material.pal, flags);
}

GlColour surface_colour(const Material& material, const PTHead* head) {
    const GlColour colour = shade_colour(material.shade, alpha_of(material.blend));
    const bool borrowed = head && (head->flags & kTextureReplaced) && head->repldef->palnum != material.pal;
    return borrowed ? tinted(colour, material.pal) : colour;
}

void draw_with_opengl(const PlacedPolygon& shape, const Material& material) {
    const PTHead* const head = head_for(material);
    if (!head) return;
    const PTMHead& texture = texture_of(material, *head);
    const drawpolycall call = make_call(material, *head);

    set_gl_switch(GL_BLEND, material.blend != Blend::Opaque);
    glfunc.glDepthMask(GL_TRUE);
    if (material.screen_sprite) {
        draw_flat(shape, call, *head, texture);
    } else if (material.in_strips && texture.sizx != texture.tsizx) {
        draw_strips(shape, call, *head, texture);
    } else {
        draw_whole(shape, call, *head, texture);
    }
}

}  // namespace polygon
