// The disk cache of compressed textures.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/bytes.h"

struct PTCacheLevel {
    int32_t sizx = 0, sizy = 0;
    Bytes data;
};

struct PTCacheTile {
    std::string filename;
    int32_t effects = 0;
    int32_t flags = 0;                 // kTextureClamped and kTextureHasAlpha
    int32_t format = 0;                // OpenGL's number for it
    int32_t tsizx = 0, tsizy = 0;      // the picture within the first level
    std::vector<PTCacheLevel> levels;  // largest first
};

bool PTCacheHasTile(const std::string& filename, int effects, unsigned flags);
std::optional<PTCacheTile> PTCacheLoadTile(const std::string& filename, int effects, unsigned flags);
PTCacheTile PTCacheAllocNewTile(int levels);
bool PTCacheWriteTile(const PTCacheTile& tile);
void PTCacheForceRebuild();
