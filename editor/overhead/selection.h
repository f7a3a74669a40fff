// What is highlighted in the 2D mode: a set of vertices and sprites, or a set of whole sectors, never both.
//
// While the mode runs, highlighted sectors are cut loose from the others so that they can be moved as a block. They
// must be linked again before the map is saved or shown in 3D, and when the highlight ends.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/world/automap.h"

// The engine's `highlightcnt`, and `highlightsectorcnt`, are the length of their list or one of these.
inline constexpr int16_t kNothingHighlighted = -1;
inline constexpr int16_t kDraggingBox = 0;

extern std::vector<int> highlight;  // walls' numbers, and kFirstSpriteHighlight + sprites'; until the next visit
extern std::vector<int> highlightsector;
extern int16_t highlightsectorcnt;

// A rectangle of the map, edges included.
struct MapBox {
    Point2 corner, opposite;

    bool contains(Point2 place) const;
};

// These two give false, and highlight nothing, for more than the list holds.
bool highlight_points_in(MapBox box);
bool highlight_loop(int wallnum);  // with the other sectors' vertices that coincide with the loop's

void drop_point_highlight();
bool is_point_highlighted(int entry);
std::vector<int> highlighted_sprites();

// Drops the highlight when it names a sprite that has been deleted.
void check_point_highlight();

// Those that lie wholly in the box.
void highlight_sectors_in(MapBox box);

// Only replaces the list: the caller sees to the links.
void set_highlighted_sectors(std::vector<int> sectors);

// Links them again.
void drop_sector_highlight();
bool is_sector_highlighted(int sectnum);
