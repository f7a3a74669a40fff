// Fitting textures to walls: their scale, and their continuation from one wall to the next.
#pragma once

#include <cstdint>

// Sets a wall's x repeat from its length and y repeat, so that its texels are square. The result is 1..255.
void fixrepeats(int wallnum);

// The height at which a wall's texture is anchored.
int32_t GetWallZPeg(int wallnum);

// Continues the texture of `first`, which is anchored at `z0` and shows `tile`, on `second`.
void AlignWalls(int first, int32_t z0, int second, int tile);

// Continues a wall's texture over all the walls of the same tile that follow it, also through portals.
void AutoAlignWalls(int wallnum);
