// The slots of the load and save menus, and typing a name for one.
#pragma once

// Draws the slot's line with its name, or with what has been typed for it so far.
void draw_slot(int slot, int pal);

void start_naming_slot(int slot);
bool is_naming_slot();

// Edits the name with the keys queued since the last call. Escape gives up; Enter saves the game, and returns true.
bool type_slot_name();

// Gives up the name, as Escape does.
void stop_naming_slot();
