// From the map to the level screen, by the constants in `polyview`: where things lie, and how textures lie on them.
//
// An *offset* is a map position relative to the eye. The gradients here are multiplied by the nearness, as those of a
// Mapping are; apart from that factor they are the same for every surface, so any mapping is a sum of them.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/polygon/raster/convex.h"
#include "engine/polygon/scene/projection.h"
#include "engine/scene/camera.h"
#include "engine/world/records.h"

namespace polygon {

inline constexpr double kFixedOne = 65536;    // 1 in 16.16
inline constexpr double kViewUnit = 16;       // map units to one of depth
inline constexpr double kNearDepth = 1.0;     // nothing nearer is drawn
inline constexpr double kPanningSteps = 256;  // a panning byte counts these across a tile

// Sets `polyview` for the camera and the view window.
void set_polygon_view();

inline Vec2 to_vec2(Point2 point) {
    return {static_cast<double>(point.x), static_cast<double>(point.y)};
}
inline Vec2 offset_of(Point2 point) {
    return to_vec2(from_eye(point));
}

// An offset as seen: x to the right and y, the depth, ahead; both in view units.
inline Vec2 to_view(Vec2 offset) {
    return {offset.y * polyview.gcosang - offset.x * polyview.gsinang,
            offset.x * polyview.gcosang2 + offset.y * polyview.gsinang2};
}

inline double column_of(Vec2 seen) {
    return seen.x * polyview.ghalfx * (1 / seen.y) + polyview.ghalfx;
}

// Rows per z unit at a depth.
inline double row_scale(double depth) {
    return 1 / depth * polyview.gyxscale;
}

inline double row_of(int32_t z, double scale) {
    return static_cast<float>(z - globalposz) * scale + polyview.ghoriz;
}

// How far a point is below the eye, in z units.
inline Gradient drop_below_eye() {
    return {0, polyview.gxyaspect, -polyview.ghoriz * polyview.gxyaspect};
}

// The dot product of a point's offset with an axis.
Gradient reach_along(Vec2 axis);

// The nearness of a level plane that is not at the eye's height.
inline Gradient level_nearness(int32_t z) {
    return drop_below_eye() * (1.0 / (z - globalposz));
}

// A direction from the eye, as on the level screen: so many pixels aside for so many ahead.
struct Ray {
    Vec2 aside;
    double ahead;

    friend Ray between(Ray from, Ray to, double fraction) {
        return {between(from.aside, to.aside, fraction), between(from.ahead, to.ahead, fraction)};
    }
};

// Undoes the roll and the pitch of a true pixel.
Ray ray_through(Vec2 pixel);

// A line on the screen, from left to right unless it belongs to something seen from behind.
struct ScreenLine {
    Vec2 left, right;

    double row_at(double x) const { return (x - left.x) * ((right.y - left.y) / (right.x - left.x)) + left.y; }
    ScreenLine part(double x0, double x1) const { return {{x0, row_at(x0)}, {x1, row_at(x1)}}; }
};

// An upright surface, cut off at kNearDepth.
struct Upright {
    struct End {
        double x;      // its column
        double scale;  // rows per z unit there
        double t;      // how far along the whole surface it is, 0..1
    };
    End start, end;

    bool faces_eye() const { return start.x < end.x; }

    ScreenLine line_at(int32_t start_z, int32_t end_z) const {
        return {{start.x, row_of(start_z, start.scale)}, {end.x, row_of(end_z, end.scale)}};
    }

    Gradient nearness() const;
    Gradient progress() const;  // of t

    // How far a point is below a height, in z units.
    Gradient drop_below(int32_t z) const { return drop_below_eye() - nearness() * static_cast<float>(z - globalposz); }
};

// The surface between two offsets; none when all of it is nearer than kNearDepth.
std::optional<Upright> project_upright(Vec2 start, Vec2 end);

// Where a sector's ceiling and floor meet an upright surface.
struct Opening {
    ScreenLine ceiling, floor;
};

// A wall that faces the eye.
struct WallInView : Upright {
    Vec2 start_point, end_point;  // the map positions of its two ends

    Opening opening_of(int sectnum) const;
};

std::optional<WallInView> project_wall(const wallrec& edge);

}  // namespace polygon
