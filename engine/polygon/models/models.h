// Models that stand in for tiles in OpenGL mode, as the rest of the renderer sees them. registry.h defines them.
#pragma once

#include <array>
#include <cstdint>

#include "engine/art/tiles.h"
#include "engine/polygon/textures/texture_manager.h"
#include "engine/world/records.h"

// The model, skin and frame that a tile is drawn as.
struct tilemodelbind {
    int32_t modelid = -1, skinnum = -1, framenum = -1;

    bool bound() const { return modelid >= 0 && framenum >= 0; }
};
extern std::array<tilemodelbind, kMaxTiles> tile2model;

// Flags of a hudplacement.
inline constexpr int16_t kHudHidden = 1;
inline constexpr int16_t kHudNoBobbing = 2;
inline constexpr int16_t kHudFlipped = 4;
inline constexpr int16_t kHudNoDepth = 8;

// Where a model is held when its tile is drawn as a screen sprite.
struct hudplacement {
    float xadd = 0, yadd = 0, zadd = 0;  // to the right, down and ahead
    int16_t angadd = 0;                  // added to the view direction; not 0 once defined
    int16_t flags = 0;
};
extern std::array<std::array<hudplacement, kMaxTiles>, 2> hudmem;  // the second set is for flipped sprites

inline constexpr int kModelOnScreen = 1;  // a `method`: project as a screen sprite

// Both draw with the sprite's tile, shade, palette and flags and the current fog. False when nothing was drawn.
bool mddraw(const spriterec& copy, int method);

struct voxmodel;
voxmodel* voxel_model(int slot);  // null for an empty slot, or one out of range
bool voxdraw(voxmodel& model, const spriterec& copy, int method);

// Takes every skin and voxel model away from OpenGL.
void clearskins();

// Visits the record of every skin that has one.
void for_each_skin_texture(void (*visit)(const PTMHead& record));

// Loads skin 0 of every surface of the tile's MD2 or MD3 model, if it has one.
void preload_model_skins(int picnum, int palnum);
