// The model registry: loads MD2, MD3 and voxel models under ids, and says which tiles show them and how.
//
// Ids are never used twice. A voxel model has one frame, which answers to every name, and accepts but ignores
// animations and skins.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/polygon/models/models.h"  // the kHud flags of md_definehud

// Each call returns 0, this for an id that holds no model, or one of the codes above it.
inline constexpr int kNoSuchModel = -1;

// The new model's id, or kNoSuchModel when the file is missing, damaged or not a model.
int md_loadmodel(const std::string& filename);

// A model's size is 0 until this is called. `zadd` lifts it, in its own units.
int md_setmisc(int modelid, int shade_offset, float scale, float zadd);

inline constexpr int kNoSuchTile = -2;
inline constexpr int kNoSuchFrame = -3;
int md_defineframe(int modelid, std::optional<std::string_view> frame_name, int tile, int skinnum);

// Where the model is held when the tile is a screen sprite. Only kNoSuchModel and kNoSuchTile apply.
int md_definehud(int modelid, int tile, int flags, float xadd, float yadd, float zadd, float angadd);

inline constexpr int kAnimationHolds = 1;  // a flag: it stops on its last frame instead of looping
inline constexpr int kNoSuchStartFrame = -2;
inline constexpr int kNoSuchEndFrame = -3;
inline constexpr int kNoMemoryToDefine = -4;

// Plays whenever a sprite's tile is bound to the start frame. `speed` is in 16.16 frames a millisecond.
int md_defineanimation(int modelid, std::string_view start_frame, std::string_view end_frame, int32_t speed, int flags);

inline constexpr int kNoSkinFile = -2;
inline constexpr int kNoSuchPalette = -3;
int md_defineskin(int modelid, std::optional<std::string_view> filename, int palnum, int skinnum, int surface);

// The id of the tile's model, or kNoSuchModel.
int md_tilehasmodel(int tile);

// Make a tile flat again; free a model and make all its tiles flat. 0, or -1 for a number that was never valid.
int md_undefinetile(int tile);
int md_undefinemodel(int modelid);
