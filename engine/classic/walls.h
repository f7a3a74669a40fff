// Upright surfaces: where their top and bottom edges run, how a tile lies on them, and drawing their columns.
#pragma once

#include <cstdint>

#include "engine/classic/materials.h"
#include "engine/classic/projection.h"

namespace classic {

// ---- Edges

// Which ends of an edge lie outside the window.
inline constexpr unsigned kStartAbove = 1;
inline constexpr unsigned kEndAbove = 2;
inline constexpr unsigned kStartBelow = 4;
inline constexpr unsigned kEndBelow = 8;
inline constexpr unsigned kAllAbove = kStartAbove | kEndAbove;
inline constexpr unsigned kAllBelow = kStartBelow | kEndBelow;

// Fills `line`, over a wall's columns, with the rows of a level edge at height `z` from the eye. Where the edge leaves
// the window the rows are 0 or `ydimen`. Returns the bits above.
unsigned owallmost(Line& line, const Projection& where, int32_t z);

// The same for the edge along which a sector's ceiling or floor, sloped or not, meets a scan's wall.
unsigned wallmost(Line& line, int scan, int sectnum, Plane plane);

// ---- Texturing

// How a tile lies on an upright surface, from top to bottom. Along it, `lwall` and `swall` say.
struct WallTexture {
    int tile;
    int shiftval;      // v >> shiftval is the texel row: 32 less the log of the tile's height, rounded up
    int32_t yscale;    // v's step from row to row, per unit of `swall`
    int32_t zd;        // v one row above the horizon
    int32_t xpanning;  // added to every texture column
    int32_t horizon;   // `globalhoriz`, except for a sky that lags behind it
    Shading shading;
};

int vertical_shift(int tile);

// What decides a wall's texture. The lower step of a portal may borrow all but its scale from the wall behind.
struct WallLook {
    const wallrec& style;  // flags, panning, shade and palette
    int tile;              // the frame to show
    int shiftval;
    uint8_t yrepeat;
    int32_t anchor_z;  // the height at which the tile's top row lies
};
WallTexture wall_texture(const WallLook& look, const sectorrec& seen_from);

// Fills `lwall` and `swall` over a wall's columns.
void prepwall(const Projection& where, const wallrec& edge);

// Draws the columns between two lines, within the open intervals.
void wallscan(const WallTexture& texture, Columns columns, const Line& top, const Line& bottom);

// Draw the columns between `uwall` and `dwall`, leaving out colour 255; the second blends the rest.
void maskwallscan(const WallTexture& texture, Columns columns);
void transmaskwallscan(const WallTexture& texture, Columns columns);

inline void see_through_wallscan(Ink ink, const WallTexture& texture, Columns columns) {
    (ink == Ink::Translucent ? transmaskwallscan : maskwallscan)(texture, columns);
}

}  // namespace classic
