// Edits of whole sectors, and of the sprites that go with them.
#include "editor/geometry/sector_edits.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "editor/app/board.h"
#include "editor/app/object_edits.h"
#include "editor/extensions/hooks.h"
#include "editor/geometry/loops.h"
#include "editor/geometry/wall_edits.h"
#include "engine/world/sectors.h"
#include "engine/world/sprite_lists.h"

namespace {

// Whether the arrays hold a group whose first sector and wall go to these slots.
bool group_fits(const SectorGroup& group, int first_sector, int first_wall) {
    return first_sector + std::ssize(group.sectors) <= kMaxSectors &&
           first_wall + std::ssize(group.walls) <= kMaxWalls && has_room_for_sprites(group.sprites.size());
}

// Adds the slots' offsets to the group's own indexes. It neither checks for room nor raises the
// sector and wall counts; both are left to the caller.
void write_group(const SectorGroup& group, int first_sector, int first_wall) {
    int s = first_sector, w = first_wall;
    for (sectorrec copy : group.sectors) {
        copy.wallptr += first_wall;
        sector[s++] = copy;
    }
    for (wallrec copy : group.walls) {
        copy.point2 += first_wall;
        // A solid wall's -1 is no index, and shifting it would make a false portal.
        if (copy.nextwall >= 0) {
            copy.nextwall += first_wall;
            copy.nextsector += first_sector;
        }
        wall[w++] = copy;
    }
    for (spriterec copy : group.sprites) {
        copy.sectnum += first_sector;
        // The sprite is inserted under the shifted sector number, so that the record copied over
        // it agrees with the list it was filed in.
        sprite[insertsprite(copy.sectnum, copy.statnum)] = copy;
    }
    updatenumsprites();
}

// A loop's first wall is named by its last, so no sector can begin after the lowest point2 from its own start on.
void rebuild_wall_ranges() {
    int earliest = 0;
    for (const int s : all_sectors()) {
        int first = s == 0 ? 0 : std::min(sector[s].wallptr, numwalls);
        // If sector 1 owns walls 4 to 7 but claims to start at 6, wall 7's point2 brings the start
        // back to 4. The maximum below keeps it from falling before the previous sector's start.
        for (int w = first; w < numwalls; ++w) first = std::min<int>(first, wall[w].point2);
        sector[s].wallptr = earliest = std::max(first, earliest);
    }
    // A second pass, because each size depends on the corrected start of the next sector.
    for (const int s : all_sectors())
        sector[s].wallnum = (s + 1 < numsectors ? sector[s + 1].wallptr : numwalls) - sector[s].wallptr;
}

}  // namespace

bool has_room_for_sprites(size_t count) {
    return count + std::ranges::count_if(sprite, &spriterec::in_use) <= sprite.size();
}

void move_sprites(int from_sector, int to_sector) {
    for (const int moved : sprites_in_sector(from_sector)) changespritesect(moved, to_sector);
}

void deletesector(int sectnum) {
    while (headspritesect[sectnum] >= 0) {
        const int doomed = headspritesect[sectnum];
        // The hook runs while the sprite's record is still intact.
        if (ExtDeleteSprite) ExtDeleteSprite(doomed);
        deletesprite(doomed);
    }
    updatenumsprites();

    remove_walls(sectnum, walls_of(sectnum));
    --numsectors;
    // Goes upward, so each slot has given up its sprites before the next sector's arrive. Moving
    // them along keeps their sector numbers in step with the records.
    for (int s = sectnum; s < numsectors; ++s) {
        move_sprites(s + 1, s);
        sector[s] = sector[s + 1];
    }
    for (const int w : all_walls()) {
        // Must come before the decrement. With sector 3 deleted, a wall facing 4 would otherwise
        // be lowered to 3 and then lose its portal.
        if (wall[w].nextsector == sectnum) unlink_wall(w);
        if (wall[w].nextsector > sectnum) --wall[w].nextsector;
    }
}

void delete_sectors(std::vector<int> sectors) {
    // Highest first, so the numbers still to come stay valid: deleting 2 before 5 would turn 5
    // into 4. A number given twice would delete a second sector.
    std::ranges::sort(sectors, std::greater{});
    for (const int s : sectors) deletesector(s);
}

bool copysector(int source, int destination, int first_wall, bool with_sprites) {
    // A group of one knows no other sector, which is what turns portals to the neighbours into
    // solid walls.
    SectorGroup group = copy_sector_group({&source, 1});
    if (!with_sprites) group.sprites.clear();
    if (!group_fits(group, destination, first_wall)) return false;
    if (!group.walls.empty()) write_group(group, destination, first_wall);
    return true;
}

SectorGroup copy_sector_group(std::span<const int> sectors) {
    struct Place {
        int16_t sectnum = -1, wallnum = -1;
    };
    std::vector<Place> place_in_group(kMaxWalls);  // by the wall's number in the world

    SectorGroup group;
    for (const int s : sectors) {
        const auto member = static_cast<int16_t>(group.sectors.size());
        // The walls follow below, so the present size of the list is where this sector's walls
        // will start.
        group.sectors.emplace_back(sector[s]).wallptr = static_cast<int16_t>(group.walls.size());
        for (const int w : walls_of(s)) {
            place_in_group[w] = {member, static_cast<int16_t>(group.walls.size())};
            group.walls.push_back(wall[w]);
        }
        for (const int thing : sprites_in_sector(s)) group.sprites.emplace_back(sprite[thing]).sectnum = member;
    }
    // Needs a pass of its own, since a portal may lead to a sector that is copied later. Walls
    // outside the group still have -1 in the table and so become solid.
    for (wallrec& copy : group.walls) {
        const Place other_side = copy.nextwall >= 0 ? place_in_group[copy.nextwall] : Place{};
        copy.point2 = std::max<int16_t>(place_in_group[copy.point2].wallnum, 0);  // a damaged loop may lead outside
        copy.nextwall = other_side.wallnum;
        copy.nextsector = other_side.sectnum;
    }
    return group;
}

bool has_room_for(const SectorGroup& group) {
    return group_fits(group, numsectors, numwalls);
}

std::vector<int> append_sector_group(const SectorGroup& group) {
    if (!has_room_for(group)) return {};
    std::vector<int> numbers(group.sectors.size());
    // Numbers the new sectors from the old count, so it must precede the raising of numsectors.
    std::iota(numbers.begin(), numbers.end(), numsectors);

    write_group(group, numsectors, numwalls);
    numsectors += static_cast<int16_t>(group.sectors.size());
    numwalls += static_cast<int16_t>(group.walls.size());
    return numbers;
}

void transform_sectors(std::span<const int> sectors, const std::function<Point2(Point2)>& move, int turn) {
    for (const int s : sectors) {
        // Neighbours outside the set keep their own copies of shared vertices, so a block should
        // be cut loose before it moves.
        for (const int w : walls_of(s)) put_at(wall[w], move(wall[w].xy()));
        for (const int number : sprites_in_sector(s)) {
            spriterec& thing = sprite[number];
            put_at(thing, move(thing.xy()));
            if (turn != 0) thing.ang = static_cast<int16_t>((thing.ang + turn) & kAngleMask);
        }
    }
}

void cut_loose(std::span<const int> sectors) {
    for (const int s : sectors)
        for (const int w : walls_of(s))
            if (std::ranges::find(sectors, wall[w].nextsector) == sectors.end()) unlink_wall(w);
}

void relink_sectors(std::span<const int> sectors) {
    for (const int s : sectors) {
        for (const int w : walls_of(s)) {
            // The old partner is checked first, while this wall still names it. Once the wall
            // itself is relinked, that partner could no longer be found from here.
            if (wall[w].nextwall >= 0) checksectorpointer(wall[w].nextwall, wall[w].nextsector);
            checksectorpointer(w, s);
        }
    }
}

void relink_everything() {
    // The ranges come first, because walls_of relies on them when the portals are rebuilt.
    rebuild_wall_ranges();
    for (const int w : all_walls()) wall[w].nextwall = wall[w].nextsector = -1;
    for (const int s : all_sectors())
        for (const int w : walls_of(s)) checksectorpointer(w, s);
}

namespace {

bool has_walls(int s) {
    return sector[s].wallnum > 0 && sector[s].wallptr < numwalls;
}

}  // namespace

void fixspritesectors() {
    // Goes downward, since a deletion renumbers only the sectors above it, which have been checked
    // already.
    for (int s = numsectors - 1; s >= 0; --s)
        if (!has_walls(s)) deletesector(s);
    refile_sprites();
}

void refile_sprites() {
    for (int number = 0; number < kMaxSprites; ++number) {
        const spriterec& thing = sprite[number];
        if (!thing.in_use() || inside(thing.x, thing.y, thing.sectnum) == 1) continue;
        if (is_valid_sector(thing.sectnum) && !has_walls(thing.sectnum)) continue;
        // With no sector to hold it, the sprite stays filed where it was.
        if (const int home = first_sector_holding(thing, thing.xy()); home >= 0) changespritesect(number, home);
    }
}

void settle_sprite(int spritenum) {
    spriterec& thing = sprite[spritenum];
    setsprite(spritenum, thing.x, thing.y, thing.z);
    if (!is_valid_sector(thing.sectnum)) return;
    const Heights heights = getzsofslope(thing.sectnum, thing.x, thing.y);
    // z grows downward, and the sprite reaches from z up by its height. The floor is applied last,
    // so a sprite taller than the room stands on the floor and pokes through the ceiling.
    thing.z = std::min(std::max(thing.z, heights.ceiling + sprite_z_height(thing)), heights.floor);
}

int first_sector_at(Point2 place) {
    for (const int s : all_sectors())
        if (inside(place.x, place.y, s) == 1) return s;
    return -1;
}

int first_sector_holding(const spriterec& thing, Point2 place) {
    for (const int s : all_sectors()) {
        if (inside(place.x, place.y, s) != 1) continue;
        const Heights heights = getzsofslope(s, place.x, place.y);
        // Some overlap in height is enough. Between -8192 and 8192, a sprite at 10000 with a
        // height of 4000 fits, since its top is at 6000.
        if (heights.ceiling <= thing.z && thing.z - sprite_z_height(thing) <= heights.floor) return s;
    }
    return -1;
}
