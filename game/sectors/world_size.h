// The extent of the world in a saved game, against which the numbers in its blocks are checked.
#pragma once

struct WorldSize {
    int sectors = 0;
    int walls = 0;

    bool has_sector(int sectnum) const { return sectnum >= 0 && sectnum < sectors; }
    bool has_wall(int wallnum) const { return wallnum >= 0 && wallnum < walls; }
};
