// Deleting, copying and tidying whole sectors. See wall_edits.h for the layout that every edit keeps.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/world/records.h"

bool has_room_for_sprites(size_t count);

// Files all the sprites of one sector under another.
void move_sprites(int from_sector, int to_sector);

// Deletes a sector with its walls and sprites. Later sectors and walls move down, and the neighbours' portals close.
void deletesector(int sectnum);

// Deletes several, named by the numbers that they have beforehand.
void delete_sectors(std::vector<int> sectors);

// Writes a copy of a sector into free slots, without counting them as used. Its portals become solid walls.
// False, with nothing changed, when there is no room.
bool copysector(int source, int destination, int first_wall, bool with_sprites);

// Sectors taken out of the world, with their walls and sprites. All their indexes count within the group.
struct SectorGroup {
    std::vector<sectorrec> sectors;
    std::vector<wallrec> walls;
    std::vector<spriterec> sprites;
};

// Portals between the sectors are kept, and those that lead elsewhere become solid walls.
SectorGroup copy_sector_group(std::span<const int> sectors);

bool has_room_for(const SectorGroup& group);

// Appends a group to the world and returns its sectors' numbers; none, with nothing changed, when it does not fit.
std::vector<int> append_sector_group(const SectorGroup& group);

// Gives every vertex and sprite of the sectors the place that `move` makes of its own, and turns the sprites by `turn`.
void transform_sectors(std::span<const int> sectors, const std::function<Point2(Point2)>& move, int turn);

// Closes the portals between a set of sectors and the rest, so that it can be moved as a block.
void cut_loose(std::span<const int> sectors);

// Opens a portal wherever a wall of these sectors meets its opposite, and closes those that no longer do.
void relink_sectors(std::span<const int> sectors);

// The repair for a damaged map: rebuilds every sector's wall range and then every portal.
void relink_everything();

// Deletes sectors without walls, and files every sprite that has left its sector under one that can hold it.
void fixspritesectors();

// Files every sprite that has left its sector under one that can hold it. Those of sectors without walls, which only a
// damaged map holds, stay where they are.
void refile_sprites();

// Files a sprite under the sector where it stands, and brings it between that sector's ceiling and floor.
void settle_sprite(int spritenum);

// The first sector that holds a point; and the first that holds a sprite there, at its present height. -1 for none.
int first_sector_at(Point2 place);
int first_sector_holding(const spriterec& thing, Point2 place);
