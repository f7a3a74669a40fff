// Textured polygons in OpenGL mode.
#pragma once

#include "engine/polygon/gl/draw_calls.h"
#include "engine/polygon/raster/drawpoly.h"
#include "engine/polygon/textures/texture_manager.h"

namespace polygon {

// Each takes a material that has been `checked`.

void draw_with_opengl(const PlacedPolygon& shape, const Material& material);

const PTHead* head_for(const Material& material);  // loaded, or null

// The shade and the translucency; and the palette's tint, when the head's picture was made for another palette.
GlColour surface_colour(const Material& material, const PTHead* head);

inline PolygonVertex to_vertex(double x, double y, double z, double u, double v) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(u),
            static_cast<float>(v)};
}

}  // namespace polygon
