// The levels that the renderers are timed in, and the yardstick that they are timed against.
#pragma once

#include <benchmark/benchmark.h>

#include "engine/world/map_file.h"
#include "tests/support/stage/stage.h"

// The name of the benchmark that writes all 1920 x 1080 bytes in a plain loop, each a shaded texel.
inline constexpr const char* kFillYardstick = "fill";

// Both are one grid of more than 100 sectors, with steps, lintels and pillars.
enum class Scene {
    Plain,  // level floors and ceilings, and no sprites
    Mixed,  // also sky, slopes over a quarter of the screen, masked walls and 100 sprites
};

// Makes the scene the engine's world. Returns the place to look round from.
MapStart install_scene(Stage& stage, Scene scene);

// How many frames one iteration of `time_full_turn` draws: scale a Ratio by its reciprocal for the time of one.
inline constexpr int kFramesPerTurn = 32;

// Times drawrooms and drawmasks over a full turn, in the render mode that is set. `after_frame` may be null.
void time_full_turn(benchmark::State& state, const MapStart& place, void (*after_frame)() = nullptr);
