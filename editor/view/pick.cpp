/*
 * Turns the renderer's search globals into a Pick that can be edited, and gives the different
 * kinds of object the same access to their fields. current_pick checks the numbers against the
 * present map, because an edit since the last picture may have freed what they name. Look and
 * PlaneFields hold references into the board's arrays, so assigning to their fields edits the map.
 */
#include "editor/view/pick.h"

#include "engine/world/sprite_lists.h"

std::optional<Pick> current_pick() {
    // The range test needs kPickWall to be the lowest kind and kPickMaskedWall the highest.
    if (searchstat < kPickWall || searchstat > kPickMaskedWall || !is_valid_sector(searchsector)) return std::nullopt;

    Pick pick{searchstat, searchsector, searchwall};
    if (pick.is_sprite()) {
        const bool in_use = pick.number >= 0 && pick.number < kMaxSprites && sprite[pick.number].in_use();
        return in_use ? std::optional(pick) : std::nullopt;
    }
    // With a ceiling or floor, the polygon renderer leaves the number of an earlier pick: any wall, or even a sprite.
    if (pick.number >= numwalls || (pick.is_plane() && !walls_of(pick.sectnum).contains(pick.number))) pick.number = -1;
    // A plane is still usable with number -1, but a wall is not.
    return pick.is_plane() || pick.has_wall() ? std::optional(pick) : std::nullopt;
}

void drop_pick() {
    // current_pick then finds nothing until the search globals are set again.
    searchstat = kPickNothing;
}

PlaneFields plane_fields(int sectnum, int kind) {
    sectorrec& s = sector[sectnum];
    if (kind == kPickFloor)
        return {s.floorz,        s.floorstat,     s.floorheinum,
                s.floorxpanning, s.floorypanning, {s.floorpicnum, s.floorshade, s.floorpal}};
    return {s.ceilingz,        s.ceilingstat,     s.ceilingheinum,
            s.ceilingxpanning, s.ceilingypanning, {s.ceilingpicnum, s.ceilingshade, s.ceilingpal}};
}

Look Pick::look() const {
    if (is_plane()) return plane().look;
    if (is_sprite()) return {as_sprite().picnum, as_sprite().shade, as_sprite().pal};
    wallrec& edge = as_wall();
    return {kind == kPickMaskedWall ? edge.overpicnum : edge.picnum, edge.shade, edge.pal};
}

std::vector<Pick> all_objects_of_kind(int kind) {
    std::vector<Pick> objects;
    for (int s = 0; s < numsectors; ++s) {
        if (kind == kPickCeiling || kind == kPickFloor) {
            objects.push_back({kind, s, -1});
        } else if (kind == kPickSprite) {
            for (const int spritenum : sprites_in_sector(s)) objects.push_back({kind, s, spritenum});
        } else if (kind == kPickWall || kind == kPickMaskedWall) {
            for (const int wallnum : walls_of(s)) objects.push_back({kind, s, wallnum});
        }
    }
    return objects;
}
