// The geometry of stairs, doors and lifts.
#include "tools/sampledata/levels/passages.h"

#include <algorithm>
#include <cmath>

#include "game/level/tiles.h"
#include "tools/sampledata/levels/furnishings.h"

namespace sampledata {
namespace {

// Draws the rooms of cells that lead from one place to another. Most of the functions at the end
// return a Place that holds a builder; called with a cell, it reads the neighbours' places and
// adds rooms, walls and tags. Stairs and ramps go through flight_through, so that each cell of a
// flight works out its own share without knowing the others. Doors that move up or down go through
// add_leaf and add_slab, while the sliding and swinging ones cut their own outlines. All of the
// doors take their frame from doorway.
constexpr int kStepsPerCell = 4;
constexpr float kStairHeadroom = 18;
constexpr int32_t kHalfLeaf = 64;  // half the thickness of a door that moves up or down
// Card doors use 90 plus the card's value as their channel, so channels for barriers and trapdoors
// have to keep clear of these.
constexpr int16_t kFirstCardChannel = 90;

const Place& place_before(const Level& level, const Cell& cell) {
    return level.place_of(cell.number() - cell.ahead);
}

// The inside of a door frame.
Place doorway(const Level& level, const Cell& cell) {
    // The floor is that of the side the cell faces away from. Shade is capped at 5, so a door
    // beside a room of shade 22 still shows.
    const Place& before = place_before(level, cell);
    return room({Texture::SteelPanels, Texture::TreadPlate, Texture::SteelPanels}, before.floor, before.floor + kStorey,
                std::min(before.shade, 5));
}

// Fills the cell with a slab across it and a frame on either side. Returns the slab's room.
int add_slab(Level& level, const Cell& cell, const Place& slab, int16_t face_texture) {
    // The slab comes first, because the two halves need its number to find the wall they share
    // with it.
    const int number = level.add_room(cell.box(-kHalfCell, -kHalfLeaf, kHalfCell, kHalfLeaf), slab);
    for (const int way : {-1, 1}) {
        const Outline half = cell.box(-kHalfCell, way * kHalfLeaf, kHalfCell, way * kHalfCell);
        level.map().portal(level.add_room(half, doorway(level, cell)), number).picnum = face_texture;
    }
    return number;
}

// A door whose floor and ceiling meet `seam` steps up.
int add_leaf(Level& level, const Cell& cell, int16_t kind, float seam, int16_t texture) {
    const Place frame = doorway(level, cell);
    // Floor and ceiling at one height make the door shut. With a seam of 0 the ceiling has to
    // rise, at kStorey the floor has to sink, and at half of that the two part.
    const int leaf = add_slab(level, cell, frame.at(frame.floor + seam, frame.floor + seam).tagged(kind), texture);
    for (wallrec* side : level.map().walls(leaf)) {
        side->picnum = Texture::DoorTrack;
        if (seam == 0) side->cstat |= kWallAlignBottom;  // anchored to the plane that stays
        // Walls at the jambs have no room behind them and so no face to shift. Elsewhere the
        // texture moves with the seam: half a storey gives 128, and a whole one 256, which wraps
        // to 0.
        if (side->nextsector >= 0)
            level.map().portal(side->nextsector, leaf).ypanning = static_cast<int>(seam * 256 / kStorey) % 256;
    }
    return leaf;
}

// The reader is on the frame. An unseen one covers the door, which is where a player tries first.
void add_card_readers(Level& level, const Cell& cell, int16_t tile, int16_t channel) {
    for (const int way : {-1, 1}) {
        // Position and direction both turn with way, so the reader is on the same hand from either
        // side.
        add_switch(level, {cell.at(0, way * 300), cell.right() * way}, tile, channel);
        spriterec& cover = level.add_sprite(cell.at(0, way * (kHalfLeaf + 16)), tile, 128);
        cover.cstat = kSpriteInvisible;
        cover.lotag = SpriteTag::Switch;
        cover.hitag = channel;
    }
}

// Where a flight runs along `axis` through the cell: the places at its two ends, and how many cells of it lie behind
// the cell. The cell's `ahead` is turned toward the higher end.
struct Flight {
    Cell cell;
    const Place &foot, &head;
    int cells_below, cells;
};

Flight flight_through(const Level& level, Cell cell) {
    // Counts the steps to the first cell with another letter, at least 1. From the middle of three
    // cells it gives 2 both ways, hence cells_below 1 and cells 3. Two flights that touch along
    // the axis under one letter would count as one.
    const auto cells_to_end = [&](Point2 direction) {
        int cells = 1;
        while (level.plan().place(cell.number() + direction * cells) == level.plan().place(cell.number())) ++cells;
        return cells;
    };
    const auto end = [&](Point2 direction) -> const Place& {
        return level.place_of(cell.number() + direction * cells_to_end(direction));
    };
    // After this the cell faces uphill. Ends of equal height keep the direction given.
    if (end(cell.ahead).floor < end(-cell.ahead).floor) cell.ahead = -cell.ahead;
    const int cells_below = cells_to_end(-cell.ahead) - 1;
    return {cell, end(-cell.ahead), end(cell.ahead), cells_below, cells_below + cells_to_end(cell.ahead)};
}

void build_stairs(Level& level, const Flight& flight) {
    const auto& [cell, foot, head, cells_below, cells] = flight;
    const int steps_below = cells_below * kStepsPerCell, steps = cells * kStepsPerCell;
    for (int step = 0; step < kStepsPerCell; ++step) {
        // Divides by one more than the number of steps, because the head itself is the last rise:
        // a single cell climbing 5 has treads at 1, 2, 3 and 4.
        const float progress = (steps_below + step + 1.0f) / (steps + 1);
        const float floor = foot.floor + (head.floor - foot.floor) * progress;
        const int shade = foot.shade + static_cast<int>((head.shade - foot.shade) * progress);
        // The foot's ceiling is kept unless the head's is lower, in which case the ceiling follows
        // the treads. Either way there is headroom of at least 18: under a ceiling of 24, a tread
        // at 10 gets 28.
        const float ceiling = std::max(head.ceiling >= foot.ceiling ? foot.ceiling : floor, floor + kStairHeadroom);
        Place tread = room(foot.look, floor, ceiling, shade + step % 2);
        tread.look.floor = Texture::Concrete;
        tread.side = Texture::ConcretePanels;
        const int32_t back = step * kCellSize / kStepsPerCell - kHalfCell;
        level.add_room(cell.box(-kHalfCell, back, kHalfCell, back + kCellSize / kStepsPerCell), tread);
    }
}

// A room per cell, each hinged on its upper edge, so that the slope runs on unbroken from one to the next. Under a
// roof the ceiling runs with the floor, at the stairs' headroom; under the sky it stays level.
void build_ramp(Level& level, const Flight& flight) {
    const auto& [cell, foot, head, cells_below, cells] = flight;
    const float rise = (head.floor - foot.floor) / cells;
    // From 0 to 12 over three cells the rise is 4, and the middle cell has its upper edge at 8 and
    // its lower at 4, where the cell below ends.
    const float upper_edge = foot.floor + rise * (cells_below + 1);
    const bool roofed = !foot.has_sky();
    const float ceiling = roofed ? upper_edge + kStairHeadroom : std::max(foot.ceiling, upper_edge + kStairHeadroom);
    const int shade = foot.shade + static_cast<int>((head.shade - foot.shade) * (cells_below + 0.5f) / cells);
    Place slope = room(foot.look, upper_edge, ceiling, shade);
    slope.look.floor = Texture::Concrete;
    slope.side = Texture::ConcretePanels;
    const int number = level.add_room(cell.square(kHalfCell), slope);
    // A plane sinks by heinum / 256 of a unit of height for each unit away from the hinge.
    const int heinum = std::lround(rise * (z_of(0) - z_of(1)) * 256 / kCellSize);
    level.map().slope_floor(number, heinum);
    if (roofed) level.map().slope_ceiling(number, heinum);
}

void build_lift(Level& level, const Cell& cell, int16_t kind) {
    const Place* top = &place_before(level, cell);
    // The car is drawn at its highest stop, so an open neighbour replaces the place behind the
    // cell if its floor is higher.
    for (const Point2 direction : kCompass) {
        const Place& next = level.place_of(cell.number() + direction);
        if (next.is_open() && next.floor > top->floor) top = &next;
    }
    Place car = room({Texture::SteelPanels, Texture::TreadPlate, top->look.ceiling}, top->floor, top->ceiling, 0);
    car.side = Texture::HazardStripes;
    if (kind == SectorTag::BoxElevator) {
        car = room({Texture::LiftWall, Texture::RedCarpet, Texture::CeilingLight}, top->floor, top->floor + kStorey, 0);
        car.side = Texture::LiftDoor;
    }
    const int number = level.add_room(cell.square(kHalfCell), car.tagged(kind));
    for (wallrec* side : level.map().walls(number)) side->picnum = car.look.wall;  // hangs from the ceiling
}

}  // namespace

int add_sliding_panels(Level& level, const Cell& middle, Gap gap, const Place& place, int16_t texture) {
    // A panel 48 thick in a slot of 64 leaves 8 free on either side. The slot ends at twice the
    // jamb, so for a gap as wide as the cell it reaches half a cell into the neighbours, which
    // must have no room there.
    constexpr int32_t kHalfPanel = 24, kHalfSlot = 32;
    constexpr int kLeadingEdge = 4;
    const int32_t jamb = gap.half_width;
    // The right half, from the front: round the slot that takes the panel, round the panel, and round the slot again.
    const Point2 half[] = {{jamb, gap.half_depth}, {jamb, kHalfSlot},      {2 * jamb, kHalfSlot},
                           {jamb, kHalfPanel},     {0, kHalfPanel},        {0, -kHalfPanel},
                           {jamb, -kHalfPanel},    {2 * jamb, -kHalfSlot}, {jamb, -kHalfSlot},
                           {jamb, -gap.half_depth}};
    Outline outline;
    for (const int way : {1, -1}) {
        for (const Point2 corner : half) outline.push_back(middle.at(way * corner.x, way * corner.y));
    }

    const int number = level.add_room(outline, place);
    const std::vector<wallrec*> walls = level.map().walls(number);
    // Wall 4 runs from corner 4 to corner 5, across the middle of the gap, and the other half has
    // its own 10 later, at 14. The walls before and after are the panel's faces. A corner added
    // ahead of it in half moves these numbers.
    for (const size_t edge : {size_t{kLeadingEdge}, kLeadingEdge + std::size(half)}) {
        walls[edge]->lotag = WallTag::Panel;
        walls[edge - 1]->picnum = walls[edge + 1]->picnum = texture;
    }
    return number;
}

Place stairs(Point2 axis) {
    return passage([=](Level& level, const Cell& cell) {
        // flight_through may turn the axis round, so it says how the flight lies and not which way
        // is up.
        build_stairs(level, flight_through(level, {cell.centre, axis}));
    });
}

Place ramp(Point2 axis) {
    return passage([=](Level& level, const Cell& cell) {
        build_ramp(level, flight_through(level, {cell.centre, axis}));
    });
}

Place rising_door(int16_t texture, int16_t style) {
    return door([=](Level& level, const Cell& cell) {
        add_leaf(level, cell, SectorTag::CeilingDoor, 0, texture);
        if (style != 0) level.add_effect(cell.centre, EffectTag::DoorSound, style);
    });
}

Place sinking_door(int16_t texture) {
    return door(
        [=](Level& level, const Cell& cell) { add_leaf(level, cell, SectorTag::FloorLiftDoor, kStorey, texture); });
}

Place jaw_door(int16_t texture) {
    return door(
        [=](Level& level, const Cell& cell) { add_leaf(level, cell, SectorTag::SplitDoor, kStorey / 2, texture); });
}

Place sliding_door(int16_t texture, int16_t kind) {
    return door([=](Level& level, const Cell& cell) {
        add_sliding_panels(level, cell, {kHalfCell, kHalfCell}, doorway(level, cell).tagged(kind), texture);
    });
}

// The leaf turns to the left, so it hangs at the near left corner.
Place swinging_door() {
    return door([](Level& level, const Cell& cell) {
        constexpr int32_t kHinge = 488, kFace = -472, kThickness = 32;
        const Place frame = doorway(level, cell).walled(Texture::WoodPanels).floored(Texture::Planks);
        const int number = level.add_room(cell.square(kHalfCell), frame.tagged(SectorTag::SwingingDoor));
        // The walls of the hole come after the frame's, so this count is where the leaf's begin.
        // The hole is left without a room, which makes the leaf solid.
        const size_t frame_walls = level.map().walls(number).size();
        level.map().add_hole(number, cell.box(-kHinge, kFace - kThickness, kHinge, kFace));
        const std::vector<wallrec*> walls = level.map().walls(number);
        for (wallrec* side : std::span(walls).subspan(frame_walls)) {
            side->picnum = Texture::WoodDoor;
            if (side->xy() == cell.at(-kHinge, kFace)) side->lotag = WallTag::SwingHinge;
        }
    });
}

Place card_door(Card card) {
    return door([=](Level& level, const Cell& cell) {
        const bool red = card == Card::Red;
        const int16_t channel = kFirstCardChannel + static_cast<int>(card);
        const int leaf =
            add_leaf(level, cell, SectorTag::CeilingDoor, 0, red ? Texture::RedCardDoor : Texture::BlueCardDoor);
        // The readers carry the same channel, which is what joins them to the leaf.
        level.map().room(leaf).hitag = channel;
        add_card_readers(level, cell, red ? Tile::RedSwitchLocked : Tile::BlueSwitchLocked, channel);
    });
}

Place barrier(int16_t channel) {
    return door([=](Level& level, const Cell& cell) {
        // Shut up to the ceiling and given no reader: it waits for whatever works its channel.
        const int leaf = add_leaf(level, cell, SectorTag::DropPlatform, kStorey, Texture::HazardStripes);
        level.map().room(leaf).hitag = channel;
    });
}

Place window() {
    return passage([](Level& level, const Cell& cell) {
        // The pane faces north if an open place with another letter lies there, otherwise east. So
        // a row of windows running north looks east.
        const Point2 across = level.place_of(cell.number() + kNorth).is_open() &&
                                      level.plan().place(cell.number() + kNorth) != level.plan().place(cell.number())
                                  ? kNorth
                                  : kEast;
        const Cell pane{cell.centre, across};
        // The sill is 5 above the higher side and the opening is 10 tall: floors at 0 and 8 give
        // 13 to 23.
        const float floor = std::max(place_before(level, pane).floor, level.place_of(pane.number() + across).floor);
        const Place sill = room({Texture::Concrete, Texture::Concrete, Texture::Concrete}, floor + 5, floor + 15, 4);
        // Two rooms are needed so that there is a wall between them to hold the glass. Each has
        // its own side of that wall, so both get the picture and the blocking flags.
        const int front = level.add_room(pane.box(-kHalfCell, 0, kHalfCell, kHalfCell), sill);
        const int back = level.add_room(pane.box(-kHalfCell, -kHalfCell, kHalfCell, 0), sill);
        for (wallrec* glass : {&level.map().portal(front, back), &level.map().portal(back, front)}) {
            glass->overpicnum = Texture::Glass;
            glass->cstat = kWallBlocking | kWallHitscan | kWallMasked | kWallTranslucent;
        }
    });
}

Place lift(int16_t kind) {
    return passage([=](Level& level, const Cell& cell) { build_lift(level, cell, kind); });
}

Place way_out(int map, float floor) {
    constexpr int kGloom = 22;
    return room({Texture::ConcretePanels, Texture::Concrete, Texture::Concrete}, floor, floor + kStorey, kGloom)
        .tagged(SectorTag::Exit, map);
}

}  // namespace sampledata
