// The 2D mode's keys for one sector, wall or sprite. "The object" is the sprite under the pointer when there is one,
// and otherwise the nearest wall. A key without a target does nothing.
#pragma once

#include "editor/overhead/mode_state.h"

void toggle_object_blocking(OverheadMode& mode);
void toggle_object_hitscan(OverheadMode& mode);

// Prompts.
void edit_sector_lotag(OverheadMode& mode);
void edit_sector_hitag(OverheadMode& mode);
void edit_object_lotag(OverheadMode& mode);
void edit_object_hitag(OverheadMode& mode);
void edit_sector_palettes(OverheadMode& mode);
void edit_sprite_status(OverheadMode& mode);

// The data panel of the sector or, with Alt or Ctrl, of the object.
void show_data_panel(OverheadMode& mode);

// The game layer's own panels and prompts.
void show_game_sector_data(OverheadMode& mode);
void show_game_object_data(OverheadMode& mode);
void edit_game_sector_data(OverheadMode& mode);
void edit_game_object_data(OverheadMode& mode);

void insert_sprite_at_pointer(OverheadMode& mode);
void delete_sprite_under_pointer(OverheadMode& mode);
void push_sprite_to_wall(OverheadMode& mode);

// Runs in every frame: comma and period turn the highlighted sectors or, when there are none, the sprite.
void run_turning(OverheadMode& mode);
