// The geometry and the markers of the machines.
#include "tools/sampledata/levels/machines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/map_tags.h"
#include "game/level/tiles.h"

namespace sampledata {
namespace {

// The middle of the lane, with rounded corners: a vehicle turns at once to face its next point.
std::vector<Point2> route_round(Level& level, int room, Point2 start) {
    constexpr int32_t kBend = 1024;
    constexpr int kPointsPerBend = 7;
    // Grown from the start, which lies in the lane, to the box round the region's walls. The inner
    // walls of the ring lie within it and change nothing.
    Point2 low = start, high = start;
    for (const wallrec* side : level.map().walls(room)) {
        low = {std::min(low.x, side->x), std::min(low.y, side->y)};
        high = {std::max(high.x, side->x), std::max(high.y, side->y)};
    }
    // One cell in from the outer wall is the middle of a lane two cells wide. A further kBend
    // gives the hub of each corner's arc, so the arcs touch that middle line.
    const Point2 inset{kCellSize + kBend, kCellSize + kBend};
    low = low + inset;
    high = high - inset;

    std::vector<Point2> route;
    // With y growing southward, quarter -1 starts the north-east bend at its northern end. Each
    // hub takes the next quarter turn, which keeps the route clockwise.
    int quarter = -1;
    for (const Point2 hub : {Point2{high.x, low.y}, high, Point2{low.x, high.y}, low}) {
        for (int point = 0; point < kPointsPerBend; ++point) {
            // Dividing by one less than the count puts a point on both ends of the bend: seven
            // points lie 15 degrees apart, from -90 to 0 at the first hub.
            const double angle = (quarter + point / (kPointsPerBend - 1.0)) * std::numbers::pi / 2;
            route.push_back(hub + Point2{static_cast<int32_t>(std::lround(kBend * std::cos(angle))),
                                         static_cast<int32_t>(std::lround(kBend * std::sin(angle)))});
        }
        ++quarter;
    }
    route.push_back(start);
    return route;
}

// The markers share one lotag, and the tile tells their roles apart. The hitag is the speed, the
// point's number or the body's tag, according to the call.
void add_vehicle_marker(Level& level, Point2 position, int16_t tile, int16_t hitag) {
    spriterec& marker = level.add_sprite(position, tile, kPropRepeat);
    marker.lotag = VehicleTag::First;
    marker.hitag = hitag;
}

// Drawn heading east: a deck to ride on, too high for actors, with a cab that runs over whoever it catches.
void add_vehicle_body(Level& level, const Cell& pivot, const Vehicle& kind) {
    Place deck = level.surroundings(pivot).raised(5, kind.deck).floored(Texture::TreadPlate, kPlaneAlignToWall);
    deck = deck.tagged(0, VehicleTag::First).darker(-3);
    const int room = level.add_island({pivot.at(-384, -1024), pivot.at(-384, 768), pivot.at(-192, 1024),
                                       pivot.at(192, 1024), pivot.at(384, 768), pivot.at(384, -1024)},
                                      deck);
    // Narrower than the deck by 32 on either side, and cut off at -256, which leaves the rear 768
    // units open to ride on.
    const Outline cab = pivot.box(-352, -256, 352, 768 - 16);
    level.map().add_hole(room, cab);
    for (wallrec* side : level.map().walls(level.add_room(cab, deck.raised(11, kind.body))))
        side->lotag = WallTag::Panel;
}

int add_pad(Level& level, const Cell& cell, int16_t lotag, int16_t hitag) {
    const Place pad = level.surroundings(cell).raised(1, Texture::VirtualGrid).floored(Texture::WarpPad);
    level.add_light(cell.centre);
    return level.add_island(regular_polygon(cell.centre, 480, 8), pad.darker(-pad.shade).tagged(lotag, hitag));
}

}  // namespace

Fitting vehicle(Vehicle kind) {
    return [=](Level& level, const Cell& cell) {
        constexpr int16_t kMarker = Tile::TossGauge;  // any tile without a meaning to the scan will do
        // The cell is in the outer row, so half a cell south is the middle of the lane, which the
        // route passes through.
        const Cell pivot{cell.centre + kSouth * kHalfCell, kEast};
        const std::vector<Point2> route = route_round(level, level.map().room_at(cell.centre), pivot.centre);
        add_vehicle_body(level, pivot, kind);
        add_vehicle_marker(level, pivot.centre, kMarker, VehicleTag::First);
        add_vehicle_marker(level, pivot.centre, Tile::VehicleSpeed, kind.speed);
        for (int point = 0; point < std::ssize(route); ++point) {
            // Exact comparison works because route_round appends this very point, as number 28
            // after four bends of seven. The bends do not reach it while the cell is away from the
            // corners.
            const bool is_stop = kind.stops && route[point] == pivot.centre;
            add_vehicle_marker(level, route[point], is_stop ? Tile::VehicleStop : kMarker, point);
        }
    };
}

Fitting raft() {
    return [](Level& level, const Cell& cell) {
        const Place deck = level.surroundings(cell).raised(1, Texture::Planks);
        const int room = level.add_island(cell.square(448),
                                          deck.floored(Texture::Planks, kPlaneAlignToWall).tagged(SectorTag::Drag));
        level.map().walls(room).front()->lotag = WallTag::DragHandle;
    };
}

Fitting rotor(int16_t texture, float height) {
    return [=](Level& level, const Cell& cell) {
        constexpr int32_t kArm = 480, kHalfBlade = 48;
        Outline cross;
        // Three corners an arm: both tips, then the inner corner on the right. The inner corner on
        // the left is the one that the arm before has given, so the directions must go round in
        // order.
        for (const Point2 direction : {kNorth, kEast, kSouth, kWest}) {
            const Cell arm{cell.centre, direction};
            cross.insert(cross.end(),
                         {arm.at(-kHalfBlade, kArm), arm.at(kHalfBlade, kArm), arm.at(kHalfBlade, kHalfBlade)});
        }
        const Place blades = level.surroundings(cell).raised(height, texture).floored(texture, kPlaneAlignToWall);
        level.add_island(cross, blades.tagged(SectorTag::RevolvingDoor));
    };
}

Fitting hoist() {
    return [](Level& level, const Cell& cell) {
        const auto floor_toward = [&](Point2 way) { return level.place_of(cell.number() + way).floor; };
        // Faces the neighbour with the highest floor, which is the ledge. Of equal floors the
        // first in kCompass wins.
        const Cell shaft{cell.centre, *std::ranges::max_element(kCompass, {}, floor_toward)};
        const auto add_part = [&](Point2 position, int16_t tile, int16_t cstat, int16_t role) -> spriterec& {
            spriterec& part = level.add_sprite(position, tile, kCellRepeat - 1);
            part.cstat = cstat;
            part.ang = angle_of(shaft.ahead);
            part.z -= 256;
            part.lotag = SpriteTag::FirstElevator;
            part.hitag = role;
            return part;
        };
        add_part(shaft.centre, Texture::HazardStripes, kSpriteFloor | kSpriteBlocking, 0);
        add_part(shaft.at(0, -kHalfCell + 16), Texture::Railing, kSpriteWall, ElevatorPartTag::LeftDoor);
        // Replaces the height that add_part set: this part marks the upper stop, level with the
        // ledge.
        add_part(shaft.centre, Tile::TossGauge, kSpriteInvisible, ElevatorPartTag::FirstLevel).z =
            z_of(floor_toward(shaft.ahead));
    };
}

Fitting jack(int16_t kind) {
    return [=](Level& level, const Cell& cell) {
        const Place slab = level.surroundings(cell).raised(1, Texture::HazardStripes).floored(Texture::TreadPlate);
        level.add_island(cell.square(448), slab.tagged(kind));
    };
}

// Drawn open; the game closes it when the level starts.
Fitting trapdoor(int16_t channel) {
    return [=](Level& level, const Cell& cell) {
        // The pit takes the square's full width and 832 of its 960 units of depth. The two panels
        // fill the 64 left at either end.
        constexpr int32_t kRim = 480, kPit = 416;
        const Place hatch = level.surroundings(cell).floored(Texture::HazardStripes);
        level.map().add_hole(level.map().room_at(cell.centre), cell.square(kRim));
        const int pit =
            level.add_room(cell.box(-kRim, -kPit, kRim, kPit), hatch.acid(6).tagged(SectorTag::FloorDoor, channel));
        for (const int way : {-1, 1}) {
            const int panel = level.add_room(cell.box(-kRim, way * kPit, kRim, way * kRim), hatch);
            level.map().portal(pit, panel).lotag = WallTag::Panel;
        }
        // The cell's centre lies in the pit, so the damage is put there and not in the floor round
        // the hatch.
        harmful(60)(level, cell);
    };
}

Fitting warp_pad(int16_t channel) {
    return [=](Level& level, const Cell& cell) { add_pad(level, cell, SectorTag::Warp, channel); };
}

Fitting teleporter(int16_t channel) {
    return [=](Level& level, const Cell& cell) {
        add_pad(level, cell, 0, 0);
        level.add_effect(cell.centre, EffectTag::Teleport, channel);
    };
}

Fitting conveyor() {
    return [](Level& level, const Cell& cell) {
        for (const Point2 direction : kCompass) {
            // The first neighbour with the same letter gives the direction, so the cell has to be
            // an end of the belt. A belt of one cell gets no effect.
            if (level.plan().place(cell.number() + direction) == level.plan().place(cell.number()))
                return level.add_effect(cell.centre, EffectTag::Conveyor, 0, angle_of(direction));
        }
    };
}

Fitting harmful(int16_t damage) {
    return [=](Level& level, const Cell& cell) {
        level.add_effect(cell.centre, EffectTag::Damage, damage);
        // The game's clock runs at 120 ticks a second, so 60 makes two hits a second.
        level.add_effect(cell.centre, EffectTag::Interval, 60);
    };
}

Fitting spinner(int16_t tile, float height) {
    return [=](Level& level, const Cell& cell) {
        spriterec& emblem = level.add_sprite(cell.centre, tile, kCellRepeat);
        emblem.cstat = kSpriteWall;
        // An offset from the sprite's own height, so the emblem hangs as far above a raised floor
        // as above one at 0.
        emblem.z += z_of(height) - z_of(0);
        emblem.shade = 0;
        emblem.lotag = SpriteTag::Rotating;
    };
}

}  // namespace sampledata
