// The disk cache of compressed textures, so that an image file is compressed once and not at every start.
//
// It is two files in the current folder, both only ever appended to: "texture.cache" holds the textures and
// "texture.cacheindex" says where each lies. A texture is known by its file's name, its tint effects and whether it is
// clamped, so a change to the file itself goes unnoticed. A damaged cache is started afresh at the next write; one that
// cannot be opened or written is left alone for the rest of the run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/bytes.h"

struct PTCacheLevel {
    int32_t sizx = 0, sizy = 0;
    Bytes data;  // compressed blocks
};

struct PTCacheTile {
    std::string filename;
    int32_t effects = 0;
    int32_t flags = 0;                 // kTextureClamped and kTextureHasAlpha
    int32_t format = 0;                // OpenGL's number for it
    int32_t tsizx = 0, tsizy = 0;      // the picture within the first level
    std::vector<PTCacheLevel> levels;  // largest first
};

// Of `flags`, only kTextureClamped counts.
bool PTCacheHasTile(const std::string& filename, int effects, unsigned flags);

// None when the texture is not there or is damaged. It may have no levels, or a format that is not ours.
std::optional<PTCacheTile> PTCacheLoadTile(const std::string& filename, int effects, unsigned flags);

// A texture with that many empty levels, to be filled and written.
PTCacheTile PTCacheAllocNewTile(int levels);
bool PTCacheWriteTile(const PTCacheTile& tile);

// Forgets every texture, and tries again after a failure.
void PTCacheForceRebuild();
