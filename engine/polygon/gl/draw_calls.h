// The two calls through which everything is drawn in OpenGL mode: the main program for the world, sprites and models,
// and the aux program for flat overlays. Blending, depth and culling are the caller's to set.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/platform/opengl.h"

// The vertex format of both programs, also for a caller's own vertex buffer.
struct PolygonVertex {
    float x, y, z;
    float u, v;
};
static_assert(sizeof(PolygonVertex) == 20);

struct GlColour {
    float r = 0, g = 0, b = 0, a = 0;
};

// ---- Matrices

using GlMatrix = std::array<float, 16>;  // column by column

inline constexpr GlMatrix gidentitymat = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// The projections, which follow the view window.
extern GlMatrix gdrawroomsprojmat;     // the 3D view
extern GlMatrix grotatespriteprojmat;  // screen sprites, and the models that stand in for them
extern GlMatrix gorthoprojmat;         // screen pixels, from the top-left corner

// ---- The main program

inline constexpr uint32_t kMaxSequentialIndexes = 65535;  // the longest draw without an index buffer of its own
inline constexpr float kDefaultAlphaCut = 0.32f;
inline constexpr float kTranslucentAlpha = 0.66f;
inline constexpr float kReversedTranslucentAlpha = 0.33f;

struct drawpolycall {
    GLuint texture = 0;
    GLuint glow_texture = 0;  // laid over the result, unshaded; 0 for none
    float alpha_cut = 0;      // texels with less alpha are discarded
    GlColour colour = {};     // multiplies the fogged texel
    GlColour fog_colour = {};
    float fog_density = 0;
    const GlMatrix* modelview = &gidentitymat;
    const GlMatrix* projection = &gdrawroomsprojmat;
    GLuint index_buffer = 0;  // of 16-bit indexes; 0 takes the vertices in order
    uint32_t index_count = 0;
    GLuint vertex_buffer = 0;  // 0 streams `vertices` instead
    std::span<const PolygonVertex> vertices = {};
};

void polyrend_drawpoly_glcall(GLenum primitive, const drawpolycall& call);

// Draws the vertices as one convex polygon, with everything else taken from the call.
void draw_triangle_fan(drawpolycall call, std::span<const PolygonVertex> vertices);

// ---- The aux program, whose vertices are in screen pixels

enum class AuxMode {
    Text,   // the texel's alpha chooses between the background and the colour
    Tile,   // the texel over the background
    Solid,  // the colour alone
};

struct drawauxcall {
    GLuint texture = 0;
    GlColour colour = {}, background = {};
    AuxMode mode = AuxMode::Solid;
    std::span<const uint16_t> indexes = {};  // none takes the vertices in order
    std::span<const PolygonVertex> vertices = {};
};

void polyrend_drawaux_glcall(GLenum primitive, const drawauxcall& call);

// ---- State that the callers set

inline void set_gl_switch(GLenum capability, bool on) {
    (on ? glfunc.glEnable : glfunc.glDisable)(capability);
}

// Nearer or equally near passes, within a depth range just in front of the rooms': how sprites are drawn.
void use_sprite_depth_test();
