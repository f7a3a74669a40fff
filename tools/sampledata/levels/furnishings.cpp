// Placing the things that stand still.
#include "tools/sampledata/levels/furnishings.h"

#include <stdexcept>

#include "common/map_tags.h"
#include "engine/base/text.h"
#include "game/level/statuses.h"
#include "game/level/tiles.h"

namespace sampledata {
namespace {

// Each function that returns a Fitting only stores its settings in a closure; the work happens
// when the Level calls it with a cell. By then the plan's rooms exist, and the closure adds
// sprites, cuts new rooms, islands or holes, or retouches walls and sectors already there. A side
// of the cell to hang things on comes from facing_wall or solid_wall, which throw if there is
// none. Rooms are looked up by point at that moment, so a later fitting in the same cell meets
// what an earlier one built.
constexpr int32_t kWallGap = 8;  // between a wall and what hangs on it
// Heights are counted in steps, while the engine's z grows downward, so this is positive and is
// subtracted to raise something.
constexpr int32_t kZPerStep = z_of(0) - z_of(1);
constexpr int32_t kPoolRadius = 500;
constexpr int kPoolShades = 6;
constexpr int8_t kGlowing = -8;

// The room just beyond the side of the cell that lies ahead; null where that is solid.
const Place* place_ahead(Level& level, const Cell& cell) {
    const int room = level.map().room_at(cell.at(0, kHalfCell + kWallGap));
    return room < 0 ? nullptr : &level.place_of_room(room);
}

Cell facing_wall(Level& level, const Cell& cell) {
    for (const Point2 direction : kCompass) {
        const Place* next = place_ahead(level, {cell.centre, direction});
        // A side counts as a wall if it is solid, or if the room beyond has no lotag and a floor
        // at least a storey above this one. A tagged room is passed over however high its floor.
        // The first match in the order of kCompass wins.
        if (!next || (next->lotag == 0 && next->floor >= level.place_under(cell.centre).floor + kStorey))
            return {cell.centre, direction};
    }
    throw std::logic_error(format_text("no wall beside cell %d, %d", cell.number().x, cell.number().y));
}

// A side of the cell with no room behind it, into which something may be set.
Cell solid_wall(Level& level, const Cell& cell) {
    // Stricter than facing_wall: a high ledge will not do, because the lever adds a room behind
    // the wall and that space must be empty.
    for (const Point2 direction : kCompass) {
        if (level.map().room_at(cell.centre + direction * (kHalfCell + kWallGap)) < 0) return {cell.centre, direction};
    }
    throw std::logic_error(format_text("no solid wall beside cell %d, %d", cell.number().x, cell.number().y));
}

spriterec& hang_sign(Level& level, const Cell& cell, int16_t tile, int repeat) {
    const float half_height = repeat / 16.0f;
    const Place& here = level.place_under(cell.centre);
    for (const Point2 direction : kCompass) {
        const Place* next = place_ahead(level, {cell.centre, direction});
        // The sign needs room between the lintel and this ceiling, and its lower edge rests on the
        // lintel. With the floor at 0, the ceiling at 16 and a doorway 12 high, a repeat of 28
        // makes the sign 3.5 high; 15.5 fits, and its middle hangs at 13.75. A repeat of 56 would
        // reach 19, so that sign goes on a wall instead, with its middle at 14.5.
        if (next && !next->has_sky() && next->ceiling + 2 * half_height <= here.ceiling)
            return hang(level, {cell.centre, direction}, tile, next->ceiling - here.floor + half_height, repeat);
    }
    return hang(level, facing_wall(level, cell), tile, 11 + half_height, repeat);
}

spriterec& add_obstacle(Level& level, Point2 position, int16_t tile) {
    spriterec& added = level.add_sprite(position, tile, kPropRepeat);
    added.cstat = kSpriteBlocking;
    return added;
}

}  // namespace

spriterec& hang(Level& level, const Cell& cell, int16_t tile, float height, int repeat) {
    spriterec& added = level.add_sprite(cell.at(0, kHalfCell - kWallGap), tile, repeat);
    added.cstat = kSpriteWall | kSpriteOneSided | kSpriteCentred;
    added.ang = angle_of(-cell.ahead);
    added.z -= static_cast<int32_t>(height * kZPerStep);
    return added;
}

void add_switch(Level& level, const Cell& cell, int16_t tile, int16_t channel) {
    constexpr float kHandHeight = 7.5f;
    spriterec& body = hang(level, cell, tile, kHandHeight, 28);
    body.shade = kGlowing;
    body.lotag = SpriteTag::Switch;
    body.hitag = channel;
}

Fitting all_of(std::vector<Fitting> fittings) {
    return [=](Level& level, const Cell& cell) {
        // The given order matters when one thing stands on another, such as a prop after a mast.
        for (const Fitting& fitting : fittings) fitting(level, cell);
    };
}

Fitting prop(int16_t tile) {
    return [=](Level& level, const Cell& cell) { add_obstacle(level, cell.centre, tile); };
}

Fitting prop_by_wall(int16_t tile) {
    return [=](Level& level, const Cell& cell) {
        spriterec& added = add_obstacle(level, facing_wall(level, cell).at(0, 280), tile);
        if (tile == Tile::Telephone || tile == Tile::Toilet) added.hitag = -1;  // any tag lets the use key find it
    };
}

Fitting barrels() {
    return [](Level& level, const Cell& cell) {
        const auto add = [&](Point2 position, int16_t tile, int16_t status) {
            spriterec& barrel = add_obstacle(level, position, tile);
            barrel.cstat |= kSpriteHitscan;
            barrel.statnum = status;
        };
        add(cell.at(-150, 60), Tile::LargeBarrel, Status::LargeBarrel);
        add(cell.at(170, -80), Tile::SmallBarrel, Status::SmallBarrel);
    };
}

Fitting items(std::vector<int16_t> tiles) {
    return [=](Level& level, const Cell& cell) {
        constexpr int32_t kSpacing = 320;
        // Centres the row on the cell: one tile lies at 0, two at -160 and 160, three at -320, 0
        // and 320.
        int32_t across = -kSpacing * (std::ssize(tiles) - 1) / 2;
        for (const int16_t tile : tiles) {
            const bool is_card = tile == Tile::RedKeyCard || tile == Tile::BlueKeyCard;
            spriterec& item = level.add_sprite(cell.at(across, 0), tile, is_card ? 12 : kItemRepeat);
            item.shade = kGlowing;
            if (tile == Tile::Grenade || tile == Tile::Mine) {
                item.lotag = SpriteTag::Carriable;
                item.z -= 5 * kZPerStep;  // the use key reaches out level, at the height of the hip
                level.add_sprite(item.xy(), Prop::Boxes, 20);
            }
            across += kSpacing;
        }
    };
}

Fitting sign(int16_t tile) {
    // Replaces the shade that add_sprite took from the floor, so the sign is as bright in a dark
    // room as in a light one.
    return [=](Level& level, const Cell& cell) { hang_sign(level, cell, tile, 28).shade = 0; };
}

Fitting neon_sign(int16_t tile) {
    return [=](Level& level, const Cell& cell) {
        hang_sign(level, cell, tile, 56).shade = kGlowing;
        level.add_light(cell.centre);
    };
}

Fitting poster(int16_t tile) {
    return [=](Level& level, const Cell& cell) { hang(level, facing_wall(level, cell), tile, 9, kItemRepeat); };
}

Fitting graffiti() {
    return [](Level& level, const Cell& cell) {
        // A storey high and centred half a storey up, the picture covers the wall from the floor
        // to exactly one storey. It then takes the floor's full shade, where add_sprite gave it
        // half.
        spriterec& paint = hang(level, facing_wall(level, cell), Texture::GraffitiBrick, kStorey / 2, kCellRepeat);
        paint.shade = level.place_under(cell.centre).shade;
    };
}

Fitting waterfall(int16_t texture) {
    return [=](Level& level, const Cell& cell) {
        const int room = level.map().room_at(cell.centre);
        wallrec& side = level.map().wall_near(room, facing_wall(level, cell).at(0, kHalfCell));
        side.picnum = texture;
        side.lotag = WallTag::PanningDown;
    };
}

Fitting wall_switch(int16_t channel) {
    return [=](Level& level, const Cell& cell) {
        add_switch(level, facing_wall(level, cell), Tile::SwitchOff, channel);
        level.add_light(cell.centre);
    };
}

// The plate closes a shallow recess as a one-way wall, whose picture the game flips. The recess is as high and wide
// as the plate's 32 texels at the walls' scale, and reaches from below the hand to above it. It lies to the left of
// the cell's middle, where the walls' grid of texels falls on the plate's edges.
Fitting lever(int16_t channel) {
    return [=](Level& level, const Cell& cell) {
        constexpr int32_t kWidth = 256, kDepth = 32;
        constexpr float kBottom = 4, kTop = 8;
        const Cell front = solid_wall(level, cell);
        // Looked up just inside the wall and not at the cell's centre, since an island there would
        // be a different room, with no wall in common with the recess.
        const int room = level.map().room_at(front.at(0, kHalfCell - kWallGap));
        const Place here = level.surroundings(cell);
        const int recess = level.add_room(front.box(-kWidth, kHalfCell, 0, kHalfCell + kDepth),
                                          here.at(here.floor + kBottom, here.floor + kTop));
        wallrec& plate = level.map().portal(room, recess);
        plate.overpicnum = Tile::OneWaySwitchOff;
        plate.cstat |= kWallBlocking | kWallHitscan | kWallOneWay;
        plate.lotag = WallTag::Switch;
        plate.hitag = channel;
        level.add_light(cell.centre);
    };
}

// In a niche one storey high, since a wall repeats its picture up to the ceiling.
Fitting drinking_fountain() {
    return [](Level& level, const Cell& cell) {
        constexpr int32_t kBack = kHalfCell + 64;
        const Cell front = facing_wall(level, cell);
        const Place here = level.surroundings(cell);
        const int niche = level.add_room(front.box(-kHalfCell, kHalfCell, kHalfCell, kBack),
                                         here.at(here.floor, here.floor + kStorey));
        wallrec& back = level.map().wall_near(niche, front.at(0, kBack));
        back.picnum = Tile::FountainOff;
        back.lotag = WallTag::Fountain;
    };
}

Fitting lamp() {
    return [](Level& level, const Cell& cell) {
        constexpr int kLampZ = 43 * kPropRepeat * 4;  // the height of the hanging lamp's picture
        // Darkening by a negative amount lightens: a floor of shade 10 gets a pool of shade 4.
        Place pool = level.surroundings(cell).darker(-kPoolShades);
        const bool has_panel = pool.look.ceiling == Texture::CeilingTiles;
        if (has_panel) pool.look.ceiling = Texture::CeilingLight;
        // The island comes before the lamp's sprite, so that the sprite stands in the pool and
        // takes its shade. The octagon reaches 500 from the centre and must lie within one room.
        const int room = level.add_island(regular_polygon(cell.centre, kPoolRadius, 8), pool);
        level.add_light(cell.centre);
        if (pool.has_sky()) {
            spriterec& post = add_obstacle(level, cell.centre, Prop::StreetLamp);
            post.shade = kGlowing;
            post.clipdist = 8;
        } else if (has_panel) {
            // add_room makes an indoor ceiling 6 shades darker than its floor, which would dull a
            // panel that is itself the source of the light.
            level.map().room(room).ceilingshade = pool.shade;
        } else {
            spriterec& hanging = level.add_sprite(cell.centre, Prop::CeilingLamp, kPropRepeat);
            hanging.shade = kGlowing;
            // The sprite is not centred, so its z is the picture's foot. Putting that one
            // picture's height below the ceiling makes the top touch it.
            hanging.z = z_of(pool.ceiling) + kLampZ;
        }
    };
}

// The game moves the light between the shades of the floor and the ceiling.
Fitting unsteady_light(int16_t effect) {
    return [=](Level& level, const Cell& cell) {
        constexpr int kSwing = 10;
        sectorrec& room = level.map().room(level.map().room_at(cell.centre));
        // Replaces the offset that add_room gave the ceiling. A floor of shade 4 gets a ceiling of
        // 14, and the light moves between the two.
        room.ceilingshade = room.floorshade + kSwing;
        level.add_effect(cell.centre, effect);
        const bool is_quick = effect == EffectTag::PulseLight || effect == EffectTag::FlickerLight;
        level.add_effect(cell.centre, EffectTag::Interval, is_quick ? 15 : 90);
    };
}

Fitting pillar(int16_t texture) {
    return [=](Level& level, const Cell& cell) {
        const int room = level.map().room_at(cell.centre);
        const size_t walls_before = level.map().walls(room).size();
        level.map().add_hole(room, regular_polygon(cell.centre, 200, 8));
        const std::vector<wallrec*> walls = level.map().walls(room);
        // The hole gets no room of its own, so it stands as a solid column. Its walls are taken to
        // be the last in the room's list: a room with 12 walls has 20 after the octagon is cut,
        // and only the last 8 are changed. Without the count, the room's outer walls and those
        // around its islands would get the pillar's texture too.
        for (wallrec* side : std::span(walls).subspan(walls_before)) {
            side->picnum = texture;
            side->cstat |= kWallAlignBottom;
        }
    };
}

Fitting mast(float height) {
    return [=](Level& level, const Cell& cell) {
        level.add_island(cell.square(48), level.surroundings(cell).raised(height, Texture::SteelPanels));
    };
}

// One quarter of the texture, in a corner of the cell so that its edges meet the picture's.
Fitting crate() {
    return [](Level& level, const Cell& cell) {
        constexpr int32_t kGap = 8;
        const Place box = level.surroundings(cell).raised(kStorey / 2, Texture::Crate).floored(Texture::Crate);
        // The gap keeps the block's outline off the cell's edge, where it could run along a wall
        // of the room, while an island has to lie inside one.
        level.add_island(cell.box(0, 0, kHalfCell - kGap, kHalfCell - kGap), box);
    };
}

Fitting planter(int16_t plant) {
    return [=](Level& level, const Cell& cell) {
        level.add_island(regular_polygon(cell.centre, 400, 8),
                         level.surroundings(cell).raised(2, Texture::StoneBlocks).floored(Texture::Grass));
        // Added after the island, so that the plant stands on the raised soil and not on the floor
        // below.
        add_obstacle(level, cell.centre, plant);
    };
}

Fitting noise(int16_t sound) {
    return [=](Level& level, const Cell& cell) {
        level.add_sprite(cell.centre, Tile::ProximitySound, kPropRepeat).lotag = sound;
    };
}

}  // namespace sampledata
