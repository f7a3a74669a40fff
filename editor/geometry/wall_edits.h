// Adding, removing and linking walls.
//
// Every edit in this folder keeps the layout of engine/world/records.h, with one freedom: a sector's loops may stand in
// any order. An outer boundary runs clockwise and the loop around a hole counterclockwise. An edit that needs free
// slots looks for them first, and changes nothing when they are lacking.
#pragma once

#include <span>

#include "engine/world/records.h"

enum class EditResult { Done, NoRoom, Impossible };

bool has_room_for(int sectors, int walls);

// Moves a sprite, or one wall's vertex, and nothing else.
void put_at(auto& record, Point2 place) {
    record.x = place.x;
    record.y = place.y;
}

// Opens a gap of `count` walls at `start`, or closes one when it is negative, and renumbers point2 and nextwall to
// match. The sectors' ranges are left to the caller.
void movewalls(int start, int count);

// Give a sector more walls, which the caller fills in, or take some away. Later sectors' ranges follow.
void open_wall_gap(int sectnum, int start, int count);
void remove_walls(int sectnum, IndexRange removed);

// Makes two walls the sides of one portal.
void link_walls(int first, int first_sector, int second, int second_sector);

// Makes a wall solid, and the other side of its portal too.
void unlink_wall(int wallnum);

// Makes a wall a portal when a wall of another sector is its exact opposite, and solid otherwise. A link that is right
// already stands, and so does one between two other walls: a copy that lies on its original does not take its portals.
void checksectorpointer(int wallnum, int sectnum);

// Splits a wall, and the other side of its portal, at a point. Returns the number of its first half, or -1 for no room.
int insertpoint(int wallnum, Point2 place);

// Removes a wall's vertex, so that the wall before it runs straight to the vertex after it.
void deletepoint(int wallnum);

// Walls without length are left behind when a vertex is put on its neighbour.
bool has_collapsed_walls();
void delete_collapsed_walls();

// After a vertex has been put somewhere: links the walls that begin or end there, and fits their textures.
void refit_walls_at(Point2 place);
