// The figure drawer: things put together from balls, boxes and tubes, and drawn with light and shade from any side.
//
// Lengths are metres and angles degrees. x runs to the right, y up and z toward the viewer, whom an unturned thing
// faces.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "tools/sampledata/kit/canvas.h"

namespace sampledata {

constexpr float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

struct Vec {
    float x = 0, y = 0, z = 0;

    constexpr Vec() = default;
    constexpr Vec(double right, double up, double near) : x(right), y(up), z(near) {}

    constexpr Vec operator+(Vec other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec operator-(Vec other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec operator/(Vec other) const { return {x / other.x, y / other.y, z / other.z}; }
    constexpr float dot(Vec other) const { return x * other.x + y * other.y + z * other.z; }
    constexpr Vec cross(Vec b) const { return {y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x}; }
    float length() const { return std::sqrt(dot(*this)); }
    Vec unit() const { return *this * (1 / length()); }
};

constexpr Vec mix(Vec from, Vec to, float amount) {
    return from + (to - from) * amount;
}

// A point on a level circle around the origin; angle 0 is nearest to the viewer.
inline Vec around(float angle, float radius, float height) {
    return {std::sin(radians(angle)) * radius, height, std::cos(radians(angle)) * radius};
}

// Where something is and which way it faces. Each change works along the stance's own axes.
struct Stance {
    Vec origin, right{1, 0, 0}, up{0, 1, 0}, ahead{0, 0, 1};

    Vec direction(Vec local) const { return right * local.x + up * local.y + ahead * local.z; }
    Vec point(Vec local) const { return origin + direction(local); }
    Vec local_direction(Vec outer) const { return {outer.dot(right), outer.dot(up), outer.dot(ahead)}; }

    Stance moved(Vec local) const { return {point(local), right, up, ahead}; }
    Stance turned(float angle) const;   // ahead swings toward right
    Stance pitched(float angle) const;  // up swings toward ahead: a bow
    Stance rolled(float angle) const;   // right swings toward up
};

struct Paint {
    Colour colour;
    float gloss = 0.1f;    // strength of highlights
    float mottle = 0.12f;  // unevenness of the surface
    bool glows = false;    // needs no light; a round thing is white-hot where it faces the viewer
};

constexpr Paint matte(uint32_t hex, float mottle = 0.12f) {
    return {rgb(hex), 0.06f, mottle};
}
constexpr Paint metal(uint32_t hex) {
    return {rgb(hex), 0.55f, 0.05f};
}
constexpr Paint glowing(uint32_t hex) {
    return {rgb(hex), 0, 0, true};
}

struct Solid {
    enum class Shape { Ball, Box, Tube } shape;
    Stance stance;  // of its centre; a tube runs along `ahead`
    Vec reach;      // half its size along each axis
    Paint paint;
    float taper = 1;  // a tube's front radius over its back radius
};

class Sculpture {
public:
    void ball(Vec centre, Vec radii, Paint paint);
    void ball(Vec centre, float radius, Paint paint) { ball(centre, {radius, radius, radius}, paint); }
    void box(Vec centre, Vec size, Paint paint) { box(Stance{centre}, size, paint); }
    void box(const Stance& centre, Vec size, Paint paint);

    // Flat-ended. `from_radius` must not be 0.
    void tube(Vec from, Vec to, float from_radius, float to_radius, Paint paint);
    void tube(Vec from, Vec to, float radius, Paint paint) { tube(from, to, radius, radius, paint); }

    // A tube with round ends.
    void limb(Vec from, Vec to, float from_radius, float to_radius, Paint paint);

    void add(const Sculpture& part, const Stance& where);
    Sculpture placed(const Stance& where) const;

    // Flings the solids away from a centre and lets them drop; `progress` runs from 0 to 1, a heap on the floor.
    Sculpture shattered(Vec centre, float progress) const;

    const std::vector<Solid>& solids() const { return solids_; }

private:
    std::vector<Solid> solids_;
};

// The engine shows the world, and whatever it scales from 320 by 200, this much taller than wide.
inline constexpr float kTallPixel = 1.2f;

struct Camera {
    int width, height;         // of the picture
    Spot origin;               // the pixel at which the sculpture's origin appears
    float scale;               // pixels a metre; with perspective, at a distance of one metre
    bool perspective = false;  // the eye is at the origin, and everything must lie in front of it
    float squash = 1;          // of heights

    Spot project(Vec point) const;
};

Canvas photograph(const Sculpture& sculpture, const Camera& camera);

inline constexpr float kPropScale = 58;  // pixels a metre that are life-size at kPropRepeat

// A picture for a face sprite: seen from a little above, the origin in the middle of the bottom edge, and no larger
// than it must be.
Canvas sprite_of(const Sculpture& sculpture, float scale = kPropScale, float look_down = 8);

// One of the five stored views: 0 faces the viewer, 2 the viewer's left, 4 away.
Canvas view_of(const Sculpture& sculpture, int view, float scale = kPropScale);

}  // namespace sampledata
