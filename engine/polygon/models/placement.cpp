// Places a model in the view, and sets up its draw.
#include "engine/polygon/models/placement.h"

#include "engine/art/tiles.h"
#include "engine/polygon/gl/shading.h"
#include "engine/polygon/models/models.h"
#include "engine/polygon/scene/projection.h"
#include "engine/scene/camera.h"
#include "engine/scene/view.h"

namespace polygon {
namespace {

using Vector = Placement::Vector;

// Turns a sprite's map position and angle into a model-view matrix, and sets the colour and OpenGL
// state to draw it with. `place_model` builds the axes and origin in doubles, and
// `Placement::matrix` narrows them to floats and applies a mirrored view. `ModelDrawState` picks
// its front face by the same `mirrored()` test, so the two must change together.
constexpr double kSineScale = 1 << kSineShift;
// Pulls a biased model slightly nearer: a depth of 0.5 is stored as 0.49995.
constexpr double kBiasedDepthRange = 0.9999;

// a * x + b * y
Vector combine(double a, const Vector& x, double b, const Vector& y) {
    return {a * x[0] + b * y[0], a * x[1] + b * y[1], a * x[2] + b * y[2]};
}

// The image of a level direction after the view's turn, pitch and roll, from its parts to the right and ahead.
Vector level_direction(double right, double ahead) {
    const PolygonView& view = polyview;
    const double rise = ahead * view.gshang;
    return {rise * view.gstang + right * view.gctang, rise * view.gctang - right * view.gstang, ahead * view.gchang};
}

// z grows downward, so the foot of a centred sprite lies half its height further on. A tile 64
// high at a `yrepeat` of 64 is 16384 z units tall, which puts the foot at z + 8192.
double foot_of(const spriterec& copy) {
    const bool centred = (copy.cstat & kSpriteCentred) && copy.kind() != kSpriteFloor;
    return copy.z + (centred ? flat_height_of(copy) / 2.0 : 0);
}

float opacity_of(const spriterec& copy) {
    // The reverse bit counts only together with the translucent one.
    if (!(copy.cstat & kSpriteTranslucent)) return 1.0f;
    return copy.cstat & kSpriteReverseBlend ? kReversedTranslucentAlpha : kTranslucentAlpha;
}

}  // namespace

int32_t flat_height_of(const spriterec& copy) {
    return tilesizy[copy.picnum] * copy.yrepeat * 4;
}

double view_units_across() {
    // With an `xdimen` of 1024 and a `viewingrange` of 65536 this is 2^25 / 2^26, or 0.5.
    return (1 << 25) / (static_cast<double>(xdimen) * viewingrange);
}

double view_units_upward() {
    return 32 / (xdimen * polyview.gxyaspect);
}

GlMatrix Placement::matrix() const {
    GlMatrix result = gidentitymat;
    float* cell = result.data();
    for (const Vector& column : {side, up, back, origin}) {
        // Negating x in all four columns, the origin included, mirrors the whole model and
        // reverses the winding of its triangles. The fourth cell of each column keeps its value
        // from `gidentitymat`.
        cell[0] = static_cast<float>(polyview.mirrored() ? -column[0] : column[0]);
        cell[1] = static_cast<float>(column[1]);
        cell[2] = static_cast<float>(column[2]);
        cell += 4;
    }
    return result;
}

Placement place_model(const spriterec& copy, const std::array<double, kAxes>& offset) {
    const PolygonView& view = polyview;
    const Vector east = level_direction(-view.gsinang, view.gcosang2);
    const Vector south = level_direction(view.gcosang, view.gsinang2);

    const int angle = copy.ang + spriteext[copy.owner].angoff;
    const double cos_angle = cosine(angle) / kSineScale, sin_angle = sine(angle) / kSineScale;
    Placement placed;
    // At angle 0 the sine is 0 and the cosine 1, so `side` is south and `back` is the reverse of
    // east: the model faces along the map's x.
    placed.side = combine(-sin_angle, east, cos_angle, south);
    placed.back = combine(-sin_angle, south, -cos_angle, east);
    placed.up = {view.gchang * view.gstang, view.gchang * view.gctang, -view.gshang};

    const auto in_units = [](double distance) { return distance / kMapUnitsPerModelUnit; };
    const Vector pivot = combine(in_units(static_cast<double>(copy.x) - globalposx), east,
                                 in_units(static_cast<double>(copy.y) - globalposy), south);
    // `offset` counts ahead, but the axis points to the rear, hence the minus.
    const Vector shift = combine(offset[kAxisY], placed.side, -offset[kAxisX], placed.back);
    const double height = offset[kAxisZ] - (foot_of(copy) - globalposz) / kZUnitsPerModelUnit;
    // Only the origin is scaled to the view's units here; the three axes are not multiplied by
    // these factors.
    placed.origin = combine(view_units_across(), combine(1, pivot, 1, shift), view_units_upward() * height, placed.up);
    return placed;
}

drawpolycall model_draw_call(const modelhead& head, const spriterec& copy, int method) {
    drawpolycall call;
    call.alpha_cut = kDefaultAlphaCut;
    call.colour = tinted(shade_colour(head.shade_offset + copy.shade, opacity_of(copy)), copy.pal);
    call.projection = method & kModelOnScreen ? &grotatespriteprojmat : &gdrawroomsprojmat;
    apply_fog(call);
    return call;
}

ModelDrawState::ModelDrawState(const spriterec& copy, bool inside_out, bool skin_has_alpha)
    : depth_biased_(copy.cstat & kSpriteModelInFront) {
    if (depth_biased_) {
        glfunc.glDepthFunc(GL_LESS);
        glfunc.glDepthRange(0.0, kBiasedDepthRange);
    }
    // Mirroring twice restores the winding. Clockwise is the front when neither or both of model
    // and view are mirrored, counter-clockwise when just one is.
    glfunc.glFrontFace(inside_out == polyview.mirrored() ? GL_CW : GL_CCW);
    glfunc.glCullFace(GL_BACK);
    glfunc.glEnable(GL_CULL_FACE);
    set_gl_switch(GL_BLEND, skin_has_alpha || (copy.cstat & kSpriteTranslucent));
}

ModelDrawState::~ModelDrawState() {
    glfunc.glDisable(GL_CULL_FACE);
    glfunc.glFrontFace(GL_CCW);
    // The depth test is put back only if the constructor changed it.
    if (depth_biased_) use_sprite_depth_test();
}

}  // namespace polygon
