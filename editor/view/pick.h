// The object under the pointer in the 3D view, as the renderer reported it.
#pragma once

#include <optional>

#include "engine/scene/pick.h"
#include "engine/world/records.h"

struct Pick {
    int kind;     // one of the kPick values
    int sectnum;  // always a sector in use
    int number;   // the sprite or wall; for a ceiling or floor, a wall in use or -1

    bool is_sprite() const { return kind == kPickSprite; }
    bool is_wall() const { return kind == kPickWall || kind == kPickMaskedWall; }
    bool is_plane() const { return kind == kPickCeiling || kind == kPickFloor; }
    bool has_wall() const { return !is_sprite() && number >= 0; }
};

// None when nothing is picked, or when what was picked is no longer in use.
std::optional<Pick> current_pick();

// For after an edit that renumbers or frees sectors, walls or sprites.
void drop_pick();
