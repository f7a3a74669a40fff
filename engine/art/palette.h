// The base palette and the tables made from it: shade tables, translucency, and the nearest-colour search.
// All colours here have 6-bit components. What reaches the screen is in brightness.h.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/base/bytes.h"
#include "engine/platform/video.h"

inline constexpr int kPaletteColours = 256;
inline constexpr int kMaxPalookups = 256;
inline constexpr int kMaxComponent = 63;

constexpr bool is_valid_palette(int palnum) {
    return palnum >= 0 && palnum < kMaxPalookups;
}

using PaletteBytes = std::array<uint8_t, 3 * kPaletteColours>;  // red, green and blue of each colour

extern PaletteBytes palette;  // as read from "palette.dat"
extern int16_t numpalookups;  // shade levels: the rows of every shade table

// The shade table of each palette number, or null: entry [shade * 256 + colour]. Table 0 comes with the palette.
extern std::array<uint8_t*, kMaxPalookups> palookup;
extern std::array<palentry, kMaxPalookups> palookupfog;  // the colour that each table fades toward
extern uint8_t* transluc;                                // entry [behind * 256 + in front] is the blend of two colours

extern const char* engineerrstr;  // why the engine's start-up, or a later allocation of its tables, failed

// Reads "palette.dat". On failure it sets engineerrstr and changes nothing.
bool loadpalette();
bool load_palette_image(ByteSpan image);

// Frees every shade table and the translucency table.
void unloadpalette();

// The palette index nearest to a colour.
int getclosestcol(int red, int green, int blue);

// Makes shade table `palnum`, which shows colour c as remap[c]. Its shades darken as table 0's do or, given a fog
// colour other than black, fade toward that. Without `make`, or with a component out of range, the table is only
// allocated. 0, or 1 for a palette number out of range or no memory.
int makepalookup(int palnum, std::span<const uint8_t> remap, int red, int green, int blue, bool make);
