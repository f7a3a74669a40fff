// What tiles, voxels and palettes have to tell the polygon renderer, which lies above them. The engine fills the table
// at start-up; until then nobody listens.
#pragma once

#include <string>

struct ArtHooks {
    bool (*draws_with_opengl)() = [] { return false; };
    void (*tile_changed)(int tile, int palnum, bool clamped) = [](int, int, bool) {};
    void (*palette_changed)() = [] {};
    void (*voxel_loaded)(int slot, const std::string& filename) = [](int, const std::string&) {};
};

extern ArtHooks art_hooks;
