// A voxel object as OpenGL draws it: its exposed faces merged into quads, and their colours gathered in one atlas.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/art/palette.h"
#include "engine/platform/opengl.h"
#include "engine/polygon/models/atlas_packing.h"
#include "engine/polygon/models/voxel_grid.h"

struct VoxelCorner {
    std::array<int16_t, kAxes> place;  // in the grid
    uint16_t u, v;                     // in the atlas's texels
};
using VoxelQuad = std::array<VoxelCorner, 4>;

struct VoxelAtlas {
    AtlasSize size;
    std::vector<VoxelColour> texels;
    bool indexed = false;  // they are drawn by their palette indexes
};

struct voxmodel {
    modelhead head = {.unit = 1, .scale = 1};
    VoxelCell size = {};
    std::array<float, kAxes> pivot = {};
    std::vector<VoxelQuad> quads;
    VoxelAtlas atlas;

    // OpenGL's copies, each made by the first draw that needs it.
    std::array<GLuint, kMaxPalookups> textures = {};
    std::vector<GLuint> vertex_buffers;  // one for as many quads as 16-bit indexes reach
    GLuint index_buffer = 0;             // serves them all
};

// None when the faces are too many for an atlas.
std::optional<voxmodel> mesh_voxels(const VoxelGrid& grid);

// None for a file that is missing, damaged, or not a voxel file by its name.
std::optional<voxmodel> voxload(const std::string& filename);

// A new texture of an atlas as it looks in a palette at the current brightness.
GLuint gloadtex(const VoxelAtlas& atlas, int palnum);

// Takes the model's textures and buffers away from OpenGL.
void delete_gl_objects(voxmodel& model);
