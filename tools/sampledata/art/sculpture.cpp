// Building sculptures.
#include "tools/sampledata/art/sculpture.h"

namespace sampledata {
namespace {

// Swings axis `a` toward axis `b`, and `b` along with it.
void swing(Vec& a, Vec& b, float angle) {
    const float sine = std::sin(radians(angle)), cosine = std::cos(radians(angle));
    // Kept aside because the new `b` still needs the old `a`. At 90 degrees `a` becomes `b` and
    // `b` becomes -`a`; both keep their length and stay square to each other.
    const Vec swung = a * cosine + b * sine;
    b = b * cosine - a * sine;
    a = swung;
}

}  // namespace

Stance Stance::turned(float angle) const {
    // Works on a copy and leaves the origin alone, so a thing turns on the spot.
    Stance result = *this;
    swing(result.ahead, result.right, angle);
    return result;
}

Stance Stance::pitched(float angle) const {
    Stance result = *this;
    swing(result.up, result.ahead, angle);
    return result;
}

Stance Stance::rolled(float angle) const {
    Stance result = *this;
    swing(result.right, result.up, angle);
    return result;
}

void Sculpture::ball(Vec centre, Vec radii, Paint paint) {
    // Takes radii as they are, whereas a box takes full sizes and halves them.
    solids_.push_back({Solid::Shape::Ball, {centre}, radii, paint});
}

void Sculpture::box(const Stance& centre, Vec size, Paint paint) {
    solids_.push_back({Solid::Shape::Box, centre, size * 0.5f, paint});
}

void Sculpture::tube(Vec from, Vec to, float from_radius, float to_radius, Paint paint) {
    // The ends must differ, or there is no direction to scale to unit length.
    const Vec ahead = (to - from).unit();
    // The helper axis must not be parallel to the tube, or the cross product is 0. An upright tube
    // therefore uses z and gets {-1, 0, 0} as its right.
    const Vec right = (std::abs(ahead.y) < 0.9f ? Vec{0, 1, 0} : Vec{0, 0, 1}).cross(ahead).unit();
    solids_.push_back({Solid::Shape::Tube,
                       {mix(from, to, 0.5f), right, ahead.cross(right), ahead},
                       {from_radius, from_radius, (to - from).length() / 2},
                       paint,
                       to_radius / from_radius});
}

void Sculpture::limb(Vec from, Vec to, float from_radius, float to_radius, Paint paint) {
    tube(from, to, from_radius, to_radius, paint);
    // The balls are scaled by their radii, so neither may be 0 here, and they lengthen the limb by
    // a radius at each end.
    ball(from, from_radius, paint);
    ball(to, to_radius, paint);
}

void Sculpture::add(const Sculpture& part, const Stance& where) {
    // `part` must be another sculpture, since appending to the list being walked would invalidate
    // the loop.
    for (Solid solid : part.solids_) {
        const auto [origin, right, up, ahead] = solid.stance;
        // The origin is turned and moved, the axes only turned.
        solid.stance = {where.point(origin), where.direction(right), where.direction(up), where.direction(ahead)};
        solids_.push_back(solid);
    }
}

Sculpture Sculpture::placed(const Stance& where) const {
    Sculpture result;
    result.add(*this, where);
    return result;
}

Sculpture Sculpture::shattered(Vec centre, float progress) const {
    Sculpture result = *this;
    int piece = 0;
    for (Solid& solid : result.solids_) {
        // Depends on the piece and not on progress, so a piece keeps its course from frame to
        // frame.
        const auto chance = [&](int which) { return speckle(piece, which, 77) - 0.5f; };
        Vec& place = solid.stance.origin;
        place = place + ((place - centre) * 0.5f + Vec{chance(0), chance(1), chance(2)} * 0.6f) * progress;
        // The square makes the fall start slowly: a quarter of the way at 0.5, and exactly 0.06 at
        // 1, whatever the height before.
        place.y += (0.06f - place.y) * progress * progress;
        solid.stance = solid.stance.rolled(chance(3) * 200 * progress).turned(chance(4) * 200 * progress);
        solid.reach = solid.reach * (1 - 0.4f * progress);
        solid.paint.colour = solid.paint.colour * (1 - 0.55f * progress);
        solid.paint.glows = solid.paint.glows && progress < 0.5f;
        ++piece;
    }
    return result;
}

}  // namespace sampledata
