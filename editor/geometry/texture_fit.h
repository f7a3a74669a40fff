// Fitting textures to walls: their scale, and their continuation from one wall to the next.
#pragma once

#include <cstdint>

#include "engine/base/maths.h"

// The x repeat, 1..255, that makes the texels square on a wall with this vector and y repeat.
uint8_t fitted_xrepeat(Point2 along, uint8_t yrepeat);

// Gives a wall that x repeat.
void fixrepeats(int wallnum);

// The height at which a wall's texture is anchored.
int32_t GetWallZPeg(int wallnum);

// Continues the texture of `first`, which is anchored at `z0` and shows `tile`, on `second`.
void AlignWalls(int first, int32_t z0, int second, int tile);

// Continues a wall's texture over all the walls of the same tile that follow it, also through portals.
void AutoAlignWalls(int wallnum);
