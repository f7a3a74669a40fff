// The last pass over a level: every wall's texture, its fit to the grid, and the light that falls on it.
#include <algorithm>
#include <cmath>

#include "tools/sampledata/levels/level.h"

namespace sampledata {
namespace {

constexpr int32_t kUnitsPerTexel = kCellSize / kTextureSize;
constexpr uint8_t kStoreyRepeat = 16;  // the `yrepeat` at which a texture is a storey high

constexpr int kSideShade = 4;  // of walls that face east or west, so that corners stand out
constexpr int kLampShades = 12;
constexpr double kLampReach = 2.6 * kCellSize;

double length_of(Point2 vector) {
    return std::hypot(vector.x, vector.y);
}

// A wall as seen from its own room.
struct Face {
    Point2 from, to;

    Face(const MapRecords& records, const wallrec& side) : from(side.xy()), to(records.walls[side.point2].xy()) {}

    Point2 along() const { return {(to.x > from.x) - (to.x < from.x), (to.y > from.y) - (to.y < from.y)}; }
    Point2 in_front(int32_t distance) const {
        return Point2{(from.x + to.x) / 2, (from.y + to.y) / 2} + Point2{-along().y, along().x} * distance;
    }
};

// Walls that run with the grid show the part of the texture that belongs to their part of the cell.
void fit_to_grid(wallrec& side, const Face& face) {
    const double texels = length_of(face.to - face.from) / kUnitsPerTexel;
    side.xrepeat = std::clamp(std::lround(texels / kTexelsPerRepeat), 1L, 255L);
    side.yrepeat = kStoreyRepeat;
    const Point2 along = face.along();
    if (along.x == 0 || along.y == 0)
        side.xpanning += ((face.from.x * along.x + face.from.y * along.y) / kUnitsPerTexel) & (kTextureSize - 1);
}

}  // namespace

int16_t Level::solid_texture(const Place& seen_from, Point2 point) const {
    const Place& place = meaning(plan_.place_at(point));
    const bool shows = place.kind == Place::Kind::Solid || (place.kind == Place::Kind::Facade && seen_from.has_sky());
    return shows && place.side ? place.side : seen_from.look.wall;
}

void Level::choose_texture(MapRecords& records, int room, wallrec& side) const {
    const Place& here = place_of_room(room);
    const Face face(records, side);
    const Point2 behind = face.in_front(-kUnitsPerTexel);
    if (side.nextsector < 0) {
        side.picnum = solid_texture(here, behind);
        side.cstat |= kWallAlignBottom;
        return;
    }

    const Place& there = place_of_room(side.nextsector);
    const bool has_lintel = there.ceiling < here.ceiling && !(here.has_sky() && there.has_sky());
    const bool has_riser = there.floor > here.floor && there.side != 0;
    if (there.has_sky() && !there.is_open()) side.cstat |= kWallBlocking;  // a sky stops nobody

    // A lintel carries on the house front beside it.
    side.picnum = here.has_sky() ? solid_texture(here, behind + face.along() * kCellSize) : here.look.wall;
    if (!has_riser) return;
    if (has_lintel) side.cstat |= kWallSwapBottom;
    wallrec& riser = has_lintel ? records.walls[side.nextwall] : side;
    riser.picnum = there.side;
    riser.pal = there.side_tint;
}

// In shades.
int Level::light_on(Point2 point) const {
    double brightest = 0;
    for (const Point2 light : lights_) {
        const double strength = 1 - length_of(light - point) / kLampReach;
        if (strength > brightest && in_view(light, point)) brightest = strength;
    }
    return std::lround(brightest * kLampShades);
}

void Level::dress_walls(MapRecords& records) const {
    for (int room = 0; room < std::ssize(records.sectors); ++room) {
        for (const int number : walls_of(records.sectors[room])) {
            wallrec& side = records.walls[number];
            const Face face(records, side);
            if (side.picnum == 0) choose_texture(records, room, side);
            fit_to_grid(side, face);
            const int facing_shade = face.along().y == 0 ? 0 : face.along().x == 0 ? kSideShade : kSideShade / 2;
            side.shade = std::max(side.shade + facing_shade - light_on(face.in_front(kUnitsPerTexel)), 0);
        }
    }
}

}  // namespace sampledata
