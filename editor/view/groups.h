// What was highlighted in the 2D mode is edited as one in the 3D mode.
#pragma once

#include <vector>

// The highlighted sectors when this is one of them; otherwise empty.
std::vector<int> highlighted_sectors_with(int sectnum);

// The highlighted sectors, or sprites, when this is one of them; otherwise this one alone.
std::vector<int> sector_and_its_group(int sectnum);
std::vector<int> sprite_and_its_group(int spritenum);
