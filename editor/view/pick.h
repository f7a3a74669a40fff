// The object under the pointer in the 3D view, as the renderer reported it.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/pick.h"
#include "engine/world/records.h"

// The fields that every kind of object has, whatever it calls them.
struct Look {
    int16_t& picnum;
    int8_t& shade;
    uint8_t& pal;
};

// The fields of a sector's ceiling, or those of its floor.
struct PlaneFields {
    int32_t& z;
    int16_t& stat;
    int16_t& heinum;
    uint8_t& xpanning;
    uint8_t& ypanning;
    Look look;
};

// The floor for kPickFloor; for every other kind, the ceiling.
PlaneFields plane_fields(int sectnum, int kind);

struct Pick {
    int kind;     // one of the kPick values
    int sectnum;  // always a sector in use
    int number;   // the sprite or wall; for a ceiling or floor, one of its sector's walls or -1

    bool is_sprite() const { return kind == kPickSprite; }
    bool is_wall() const { return kind == kPickWall || kind == kPickMaskedWall; }
    bool is_plane() const { return kind == kPickCeiling || kind == kPickFloor; }
    bool has_wall() const { return !is_sprite() && number >= 0; }

    spriterec& as_sprite() const { return sprite[number]; }
    wallrec& as_wall() const { return wall[number]; }
    PlaneFields plane() const { return plane_fields(sectnum, kind); }
    Look look() const;  // a masked wall's tile is its overpicnum
};

// None when nothing is picked, or when what was picked is no longer in use.
std::optional<Pick> current_pick();

// For after an edit that renumbers or frees sectors, walls or sprites.
void drop_pick();

// Everything in the map that could be picked as this kind. Every wall counts as a masked wall too.
std::vector<Pick> all_objects_of_kind(int kind);
