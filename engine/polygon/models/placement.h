// What drawing any kind of model takes: where it stands in the view, its colour, and the OpenGL state.
#pragma once

#include <array>
#include <cstdint>

#include "engine/polygon/gl/draw_calls.h"
#include "engine/polygon/models/model_head.h"
#include "engine/world/records.h"

namespace polygon {

// Models are measured in *model units*.
inline constexpr double kMapUnitsPerModelUnit = 1024;
inline constexpr double kZUnitsPerModelUnit = 16384;
inline constexpr double kNaturalRepeat = 64;  // the sprite repeat at which a model has its own size

// The height of the sprite's tile as it would be drawn, in z units.
int32_t flat_height_of(const spriterec& copy);

// The view's units to one model unit.
double view_units_across();
double view_units_upward();

// A model-view matrix in the making. The axes' images are in the view's units.
struct Placement {
    using Vector = std::array<double, 3>;
    Vector side, up, back;  // where one step to the sprite's right, upward, and to its rear goes
    Vector origin;

    GlMatrix matrix() const;  // whose x, y and z are `side`, `up` and `back`; mirrored along with the view
};

// Turns a model to the sprite's angle and stands it on the sprite's foot, moved by `offset`, which is in model units:
// ahead, to the right and upward.
Placement place_model(const spriterec& copy, const std::array<double, kAxes>& offset);

// A draw in the sprite's shade, tint, translucency and fog. The texture, geometry and `modelview` are left to fill.
drawpolycall model_draw_call(const modelhead& head, const spriterec& copy, int method);

// Sets culling, depth and blending for the length of a scope.
class ModelDrawState {
public:
    // `inside_out` is for a model that is itself mirrored; a mirrored view is taken care of.
    ModelDrawState(const spriterec& copy, bool inside_out, bool skin_has_alpha);
    ~ModelDrawState();
    ModelDrawState(const ModelDrawState&) = delete;
    ModelDrawState& operator=(const ModelDrawState&) = delete;

private:
    bool depth_biased_;
};

}  // namespace polygon
