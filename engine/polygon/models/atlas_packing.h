// Packs rectangles into one texture.
#pragma once

#include <optional>
#include <span>

struct AtlasSize {
    int width = 0, height = 0;
};

struct AtlasBlock {
    int width, height;
    int x = 0, y = 0;  // its top-left corner, once it is placed
};

// Gives every block a place of its own. The atlas's sides are powers of two from 32 to 8192; none when that is too
// small. Places are drawn with rand(), so they differ from one call to the next.
std::optional<AtlasSize> pack_atlas(std::span<AtlasBlock> blocks);
