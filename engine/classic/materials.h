// Tiles and shade tables, made ready for the drawers. Maps may name any tile and any palette, so the checks are here.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/art/palette.h"
#include "engine/art/tiles.h"
#include "engine/base/bytes.h"
#include "engine/classic/drawers.h"

namespace classic {

// Tells the drawers about the frame and the translucency table as they now are.
inline void aim_drawers() {
    setvlinebpl(ylookup[1]);
    fixtransluscence(transluc);
}

// The tile that `picnum` shows in this frame; tile 0 stands in for a number out of range.
int current_frame(int picnum);

// Marks a tile as drawn and loads it. Empty when it has no picture; valid until the next tile is loaded.
ByteSpan use_tile(int tile);

// For floors, where a tile without a picture stays blank even if it is animated: the current frame, marked and loaded.
std::optional<int> use_floor_tile(int picnum);

// A loaded tile as floors repeat it. Sizes that are no power of two are rounded down.
RepeatingTile repeating_tile(int tile);

// The palette lookup that was chosen last.
extern int globalpal;

// `pal` when that lookup exists, else 0.
inline int existing_palette(int pal) {
    return palookup[pal] ? pal : 0;
}

// Chooses a palette lookup, and returns all the rows of its shade table.
inline const uint8_t* use_palette(int pal) {
    globalpal = existing_palette(pal);
    return palookup[globalpal];
}

inline int clamp_shade(int32_t shade) {
    return std::max(std::min(shade, numpalookups - 1), 0);
}

// How a surface darkens with distance.
struct Shading {
    const uint8_t* lookup;  // its shade table, all rows
    int32_t shade;          // the row at distance 0
    int32_t globvis;        // rows gained per unit of distance; the fixed point varies with the kind of surface

    int row(int32_t distance, int shift) const {
        return clamp_shade(shade + (static_cast<int32_t>((int64_t{distance} * globvis) >> shift) >> 8));
    }
    const uint8_t* table(int32_t distance, int shift) const { return lookup + kPaletteColours * row(distance, shift); }
};

// The ink for a see-through object; sets the order of blending when it is translucent.
Ink see_through_ink(bool translucent, bool reversed);

// Sets up the span drawer of an ink, and draws with it. Opaque spans have a drawer of their own, hlineasm4.
void set_span_tile(Ink ink, const RepeatingTile& tile);
inline void draw_see_through_span(Ink ink, const Span& span) {
    (ink == Ink::Translucent ? thline : mhline)(span);
}

}  // namespace classic
