// Drawing a sculpture: a ray for each of four samples a pixel, against each solid within its bounding rectangle.
#include <optional>

#include "tools/sampledata/art/sculpture.h"

namespace sampledata {
namespace {

// Changing this also changes how far openness looks for neighbours, since its offsets count
// samples, not pixels.
constexpr int kSamples = 2;     // along each side of a pixel
constexpr float kFar = 1e3f;    // the depth of a sample that nothing covers
// A parallel ray measures depth as 8 - z, so a surface at z = 0.5 has depth 7.5. Anything at z = 8
// or beyond gets a depth of 0 or less, which expose drops.
constexpr float kRayStart = 8;  // how far in front of the origin parallel rays start

struct Ray {
    // `along` need not have unit length: depths count multiples of it. Both kinds of camera ray
    // move one metre in z per unit, so a depth is in metres along the view.
    Vec from, along;
};

struct Hit {
    float depth;
    Vec normal;  // of any length
};

// The hit tests work in a solid's own space, where it reaches from -1 to 1 on each axis.

std::optional<Hit> hit_ball(const Ray& ray) {
    // The depth at which the ray passes closest to the centre. If that point lies outside the unit
    // ball, the ray misses; otherwise the ray enters half a chord earlier. A ball of radius 0.5 at
    // the origin, seen head-on, gives a local start of 16 and a step of -2: closest at 8, entry at
    // 8 - 0.5 = 7.5.
    const float nearest = -ray.from.dot(ray.along) / ray.along.dot(ray.along);
    const Vec miss = ray.from + ray.along * nearest;
    if (miss.dot(miss) > 1) return std::nullopt;
    const float depth = nearest - std::sqrt((1 - miss.dot(miss)) / ray.along.dot(ray.along));
    return Hit{depth, ray.from + ray.along * depth};
}

// The normal leans outward near the edges, so that they catch the light as if they were chamfered.
std::optional<Hit> hit_box(const Ray& ray, Vec reach) {
    // Between `enter` and `leave` the ray is within the bounds of the axes handled so far. Each
    // axis narrows the stretch, and if nothing is left the ray misses.
    float enter = -kFar, leave = kFar;
    for (float Vec::*axis : {&Vec::x, &Vec::y, &Vec::z}) {
        // A ray parallel to a pair of faces would divide by 0. With the tiny pace, a start between
        // the faces gives a huge interval that restricts nothing, and a start outside them gives
        // one far from the other axes' intervals, hence a miss.
        const float pace = std::abs(ray.along.*axis) < 1e-6f ? 1e-6f : ray.along.*axis;
        const float one = (-1 - ray.from.*axis) / pace, other = (1 - ray.from.*axis) / pace;
        enter = std::max(enter, std::min(one, other));
        leave = std::min(leave, std::max(one, other));
    }
    if (enter > leave) return std::nullopt;
    // In metres, and at most 40% of the smallest half-size, so that thin plates keep a flat
    // middle: a plate 0.01 thick gets 0.002.
    const float chamfer = std::min(0.4f * std::min({reach.x, reach.y, reach.z}), 0.03f);
    const auto lean = [&](float place, float size) {
        // Full size on the face itself, falling to 0 at a chamfer's distance from it. With a
        // half-size of 0.3 and a chamfer of 0.03, a place of 0.95 is 0.015 from the face and gives
        // half, 0.15. The factor `size` cancels when shade divides the normal by the reach.
        return std::copysign(size, place) * saturate(1 - (1 - std::abs(place)) * size / chamfer);
    };
    const Vec point = ray.from + ray.along * enter;
    return Hit{enter, {lean(point.x, reach.x), lean(point.y, reach.y), lean(point.z, reach.z)}};
}

std::optional<Hit> hit_tube(const Ray& ray, float taper) {
    const float slope = (taper - 1) / 2;
    // The radius is 1 at the back, z = -1, and `taper` at the front, z = 1.
    const auto radius_at = [&](float z) { return 1 + slope * (z + 1); };
    const auto [from, along] = ray;
    if (std::abs(along.z) > 1e-6f) {
        // Of the two flat ends, a ray can enter only through the one that faces it. It is tried
        // first, because a ray that crosses that disc has entered there and the side no longer
        // matters.
        const float end = along.z > 0 ? -1 : 1, depth = (end - from.z) / along.z;
        const Vec point = from + along * depth;
        if (point.x * point.x + point.y * point.y <= radius_at(end) * radius_at(end)) return Hit{depth, {0, 0, end}};
    }
    // Solved from the ray's closest approach, where single precision is enough.
    const float nearest = -from.dot(along) / along.dot(along);
    const Vec start = from + along * nearest;
    const float radius = radius_at(start.z), widening = slope * along.z;
    // Putting the ray into x² + y² = radius² gives a quadratic in the distance from `start`, a·t²
    // + 2b·t + c = 0. The radius itself changes by `widening` per step, hence the extra terms.
    const float a = along.x * along.x + along.y * along.y - widening * widening;
    const float b = start.x * along.x + start.y * along.y - radius * widening;
    const float discriminant = b * b - a * (start.x * start.x + start.y * start.y - radius * radius);
    // A ray along the axis of an untapered tube has a = 0 and can meet no side, so leaving here
    // also avoids the division below.
    if (discriminant < 0 || a == 0) return std::nullopt;
    const float further = (-b - std::sqrt(discriminant)) / a;
    const Vec point = start + along * further;
    // The quadratic describes a cone without ends, so crossings beyond the tube's length don't
    // count.
    if (std::abs(point.z) > 1) return std::nullopt;
    // On a narrowing tube the normal leans toward the narrow end. The small constant keeps it from
    // having no length at a pointed tip, where the other terms are all 0.
    return Hit{nearest + further, {point.x, point.y, 1e-6f - slope * radius_at(point.z)}};
}

std::optional<Hit> hit_solid(const Solid& solid, const Ray& ray) {
    // Start and direction go through the same turn and scaling, so a depth found in local space
    // holds outside too, and depths of different solids can be compared. No part of `reach` may be
    // 0, as it divides here.
    const Ray local{solid.stance.local_direction(ray.from - solid.stance.origin) / solid.reach,
                    solid.stance.local_direction(ray.along) / solid.reach};
    switch (solid.shape) {
        case Solid::Shape::Ball: return hit_ball(local);
        case Solid::Shape::Box: return hit_box(local, solid.reach);
        default: return hit_tube(local, solid.taper);
    }
}

Ray ray_through(const Camera& camera, int sample_x, int sample_y) {
    // The inverse of Camera::project, taken at the middle of the sample: sample 0 lies at pixel
    // 0.25, sample 1 at 0.75. Rows count downward while y points up, so the subtraction is the
    // other way round for y.
    const float x = ((sample_x + 0.5f) / kSamples - camera.origin.x) / camera.scale;
    const float y = (camera.origin.y - (sample_y + 0.5f) / kSamples) / (camera.scale * camera.squash);
    return camera.perspective ? Ray{{}, {x, y, -1}} : Ray{{x, y, kRayStart}, {0, 0, -1}};
}

struct Extent {
    // Starts inside out, so that the first point included sets all four edges.
    float left = kFar, top = kFar, right = -kFar, bottom = -kFar;  // in pixels

    void include(const Solid& solid, const Camera& camera) {
        // `reach` holds a tube's back radius, so a front that is wider must stretch the bounds.
        // Widening both ends is more than needed, but costs only some rays that miss.
        const float flare = std::max(solid.taper, 1.0f);
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of `corner` pick the signs: corner 5 is right, down and ahead.
            const auto side = [&](int bit) { return corner & bit ? 1.0f : -1.0f; };
            const Vec point = solid.stance.point(
                {side(1) * solid.reach.x * flare, side(2) * solid.reach.y * flare, side(4) * solid.reach.z});
            const auto [x, y] = camera.project(point);
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
};

// What each sample sees.
class Exposure {
public:
    // A depth buffer. All solids have to be exposed before the first pixel is developed, since
    // shading compares a sample with its neighbours. Samples point into the sculpture, which must
    // outlive this object.
    explicit Exposure(const Camera& camera)
        : camera_(camera),
          width_(camera.width * kSamples),
          height_(camera.height * kSamples),
          samples_(width_ * height_) {}

    void expose(const Solid& solid) {
        Extent extent;
        extent.include(solid, camera_);
        // Both ends are inclusive and clamped to the picture. A solid outside it still tests the
        // samples along the edge, where its rays miss.
        const auto sample_at = [](float pixels, int limit) { return std::clamp<int>(pixels * kSamples, 0, limit - 1); };
        const int left = sample_at(extent.left, width_), right = sample_at(extent.right, width_);
        for (int y = sample_at(extent.top, height_); y <= sample_at(extent.bottom, height_); ++y) {
            for (int x = left; x <= right; ++x) {
                const std::optional<Hit> hit = hit_solid(solid, ray_through(camera_, x, y));
                Sample& sample = samples_[y * width_ + x];
                // Depths of equal size leave the earlier solid in place.
                if (hit && hit->depth > 0 && hit->depth < sample.hit.depth) sample = {*hit, &solid};
            }
        }
    }

    // Colour is averaged over covered samples alone and coverage is kept apart, so outlines don't
    // darken: three covered samples of four give the mean of those three and a coverage of 0.75.
    Pixel develop(int pixel_x, int pixel_y) const {
        Colour sum;
        float covered = 0;
        for (int y = pixel_y * kSamples; y < (pixel_y + 1) * kSamples; ++y) {
            for (int x = pixel_x * kSamples; x < (pixel_x + 1) * kSamples; ++x) {
                if (!samples_[y * width_ + x].solid) continue;
                sum = sum + shade(x, y);
                ++covered;
            }
        }
        return covered == 0 ? Pixel{} : Pixel{sum * (1 / covered), covered / (kSamples * kSamples)};
    }

private:
    struct Sample {
        Hit hit{kFar, {}};
        const Solid* solid = nullptr;
    };

    // A warm key light from the upper left, a cool one from behind on the right, and some light from everywhere.
    Colour shade(int x, int y) const {
        // These directions belong to the viewer, not to the thing: a sculpture that is turned
        // before it is photographed turns under fixed lights.
        constexpr Vec kKey{-0.45, 0.62, 0.64}, kHighlight{-0.3, 0.5, 0.81}, kRim{0.85, 0.3, -0.2};
        const auto& [hit, solid] = samples_[y * width_ + x];
        const Paint& paint = solid->paint;
        // Dividing by the reach undoes the stretching for normals. On a ball with radii 0.28, 0.1
        // and 0.28, a local normal of {0.7, 0.7, 0} becomes {2.5, 7, 0}, mostly upward as on a
        // flat lid.
        const Vec normal = solid->stance.direction(hit.normal / solid->reach).unit();
        if (paint.glows) {
            const float heat = solid->shape == Solid::Shape::Box ? 0.15f : std::pow(saturate(normal.z), 6.0f) * 0.55f;
            return mix(paint.colour, kWhite, heat);
        }
        // Looked up by pixel, so the four samples of a pixel share one value and averaging them
        // doesn't smooth the grain away.
        const float grain = 1 + paint.mottle * (speckle(x / kSamples, y / kSamples, 5) - 0.5f) * 2;
        // A face that points straight up gets 0.36 + 0.08 + 0.85 * 0.62 = 0.97, one that points
        // straight down 0.28.
        const float light = 0.36f + 0.08f * normal.y + 0.85f * saturate(normal.dot(kKey));
        const float shine = std::pow(saturate(normal.dot(kHighlight)), 14.0f) * paint.gloss;
        const Colour rim = rgb(0x506078) * (saturate(normal.dot(kRim) - 0.35f) * (0.45f + paint.gloss));
        return (paint.colour * (light * grain) + kWhite * shine + rim) * openness(x, y);
    }

    // Below 1 next to something nearer, which draws the creases and sets an arm off from the body behind it.
    float openness(int x, int y) const {
        constexpr int kNeighbours[][2] = {{-3, 0}, {3, 0}, {0, -3}, {0, 2}, {-3, -5}};
        const float depth = samples_[y * width_ + x].hit.depth;
        // Measures depth steps in pixels, so that creases look alike at different scales.
        const float pixel = (camera_.perspective ? depth * 2 : 1) / camera_.scale;
        float open = 1;
        for (const auto& [across, down] : kNeighbours) {
            const int index = std::clamp(y + down, 0, height_ - 1) * width_ + std::clamp(x + across, 0, width_ - 1);
            // A neighbour darkens once it is more than 1.6 pixels nearer and counts in full from
            // 5.6, at 58 pixels a metre about 0.03 and 0.1 m. Five full neighbours leave 0.15.
            // Empty neighbours lie at kFar and take nothing.
            open -= 0.17f * saturate((depth - samples_[index].hit.depth) / pixel / 4 - 0.4f);
        }
        return open;
    }

    // `samples_` is sized from `width_` and `height_`, and members are initialised in the order of
    // declaration, so it has to come after them.
    Camera camera_;
    int width_, height_;
    std::vector<Sample> samples_;
};

}  // namespace

Spot Camera::project(Vec point) const {
    // The lower limit keeps points at or behind the eye from dividing by 0 or flipping over.
    const float size = perspective ? scale / std::max(-point.z, 0.01f) : scale;
    return {origin.x + point.x * size, origin.y - point.y * size * squash};
}

Canvas photograph(const Sculpture& sculpture, const Camera& camera) {
    Exposure exposure(camera);
    for (const Solid& solid : sculpture.solids()) exposure.expose(solid);
    Canvas picture(camera.width, camera.height);
    picture.each(picture.bounds(), [&](int x, int y, Pixel& pixel) { pixel = exposure.develop(x, y); });
    return picture;
}

Canvas sprite_of(const Sculpture& sculpture, float scale, float look_down) {
    // Bowing the sculpture toward a level camera shows it as if from above.
    const Sculpture tilted = sculpture.placed(Stance{}.pitched(look_down));
    // At scale 58 this makes 69.6 pixels a metre across and 58 up. The engine's stretch of heights
    // by 1.2 then restores the proportions.
    Camera camera{.scale = scale * kTallPixel, .squash = 1 / kTallPixel};
    Extent extent;
    // The camera's origin isn't set yet, so the extent comes out relative to the sculpture's own
    // origin.
    for (const Solid& solid : tilted.solids()) extent.include(solid, camera);
    // The wider side decides for both, which puts the origin in the middle column: a left of -20.4
    // and a right of 15.2 give a half of 21 and a width of 42.
    const int half = static_cast<int>(std::max(-extent.left, extent.right)) + 1;
    const int above = static_cast<int>(-extent.top) + 1, below = std::max(static_cast<int>(extent.bottom), 0) + 1;
    camera.width = 2 * half;
    camera.height = above + below;
    camera.origin = {half, above};
    const Canvas picture = photograph(tilted, camera);

    // The margins stay equal, so that a mirrored view stands on the same spot.
    const Rect solid = picture.solid_bounds();
    // The narrower margin is cut from both sides. In a picture 42 wide, a solid at 2 with width 35
    // has margins of 2 and 5, so 2 go on each side and 38 remain. Below, the cut reaches at least
    // down to the origin's row, so a thing that floats above the floor keeps its gap.
    const int margin = std::min(solid.x, picture.width() - solid.x - solid.width);
    return picture.cut({margin, solid.y, picture.width() - 2 * margin, std::max(solid.height, above - solid.y)});
}

Canvas view_of(const Sculpture& sculpture, int view, float scale) {
    // Turned first and tilted afterwards in sprite_of, so that all views are seen from the same
    // height. View 2 turns by -90 degrees, which points the front to the viewer's left.
    return sprite_of(sculpture.placed(Stance{}.turned(-45.0f * view)), scale);
}

}  // namespace sampledata
