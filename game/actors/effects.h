// One tic of each kind of sprite that is only there to be seen.
#pragma once

void run_puff(int index);
void run_explosion(int index);
void run_spray(int index);
void run_wall_blood(int index);
void run_debris(int index);
void run_body_part(int index);

// The player's reflection, in the two places of the game's maps that have a mirror.
void run_west_mirror_image(int index);
void run_east_mirror_image(int index);
