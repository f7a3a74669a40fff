// What every kind of model has.
#pragma once

#include <cstdint>

struct modelhead {
    int32_t shade_offset = 0;  // added to the sprite's shade
    float unit = 0;            // what one of the file's units counts for; fixed for each kind of model
    float scale = 0;           // the mapper's own factor
    float zadd = 0;            // lifts the model
};

// The axes of a model, and the indexes of anything given for each.
inline constexpr int kAxisX = 0, kAxisY = 1, kAxisZ = 2;
inline constexpr int kAxes = 3;
