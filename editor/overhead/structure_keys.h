// The 2D mode's keys that change the map's structure. Each hands its edit to editor/geometry and reports the outcome.
#pragma once

#include "editor/overhead/mode_state.h"

void place_drawing_point(OverheadMode& mode);
void remove_drawing_point(OverheadMode& mode);

void toggle_arc(OverheadMode& mode);
void use_fewer_arc_points(OverheadMode& mode);
void use_more_arc_points(OverheadMode& mode);
// Runs in every frame: shows the arc, and takes Space to insert it.
void run_arc(OverheadMode& mode);

// Once on each of two sectors.
void choose_sector_to_join(OverheadMode& mode);
void fill_hole(OverheadMode& mode);
void make_first_wall(OverheadMode& mode);

// Duplicates what is highlighted; with no highlight, inserts a vertex into the nearest wall.
void insert_or_duplicate(OverheadMode& mode);

// The sector under the pointer or, when that is highlighted, all that are.
void delete_sectors_under_pointer(OverheadMode& mode);

// Of the nearest wall or, with left Shift and left Ctrl, of the whole map.
void check_links(OverheadMode& mode);
