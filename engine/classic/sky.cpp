// Skies: parallaxed ceilings and floors, drawn as a wall whose texture column depends on the direction alone.
#include "engine/scene/sky.h"

#include "engine/classic/planes.h"
#include "engine/classic/view_tables.h"
#include "engine/classic/walls.h"
#include "engine/scene/surface.h"

namespace classic {

namespace {

// Everything here is derived from the base tile. draw_run later swaps only the tile number, so all
// sections of a sky share the base tile's height and scale.
WallTexture sky_texture(const sectorrec& owner, const Surface& surface) {
    const int tile = current_frame(surface.picnum);
    const int shiftval = vertical_shift(tile);
    // The sky's horizon moves by a 16.16 fraction of the view's: with a middle of 100,
    // `globalhoriz` at 140 and a scale of 32768, it lies at 120.
    const int32_t middle = ydimen >> 1;
    return {
        .tile = tile,
        .shiftval = shiftval,
        .yscale = shift_up(8, shiftval - 19),
        .zd = (surface.ypanning << 24) + shift_up((tilesizy[tile] >> 1) + parallaxyoffs, shiftval),
        .xpanning = surface.xpanning,
        .horizon = middle + mulshr(globalhoriz - middle, parallaxyscale, 16),
        .shading = {use_palette(surface.pal), surface.shade, sector_visibility(globalpisibility, owner.visibility)}};
}

// Fills `lwall` with the texture columns, counted round the whole turn, and `swall` with the scales.
void project_sky(Columns columns, int tile) {
    // A tile 256 wide with 3 section bits gives 8 + 3 - 11 = 0, so the texture column equals the
    // angle.
    const int texel_shift = tile_width_log2(tile) + sky_section_bits() - 11;
    const int32_t scale = mulshr(viewingrange, xdimscale, 16);
    const int32_t angle_per_column = mulshr(viewingrange, xdimenrecip, 16);
    for (int x = columns.first; x <= columns.last; ++x) {
        const bool flat = parallaxtype == kSkyFlat;
        const int32_t angle = flat ? mulshr(angle_per_column, x - halfxdimen, 23) : radarang2[x];
        // The mask brings angles left of zero back into the turn before they are shifted.
        lwall[x] = shift_up((angle + globalang) & kAngleMask, texel_shift);
        swall[x] = parallaxtype == kSkyCurved ? mulshr(cosine(angle), scale, 14) : scale;
    }
}

// Draws a run of columns, a section of the sky at a time.
void draw_run(const WallTexture& base, Plane plane, Columns run) {
    if (run.empty()) return;
    project_sky(run, base.tile);
    const auto section_at = [&](int x) { return lwall[x] >> tile_width_log2(base.tile); };
    // When both ends fall in the same section, the run is drawn in one piece without testing the
    // columns between.
    const bool one_section = section_at(run.first) == section_at(run.last);

    for (Columns piece{run.first, run.first}; piece.first <= run.last; piece.first = ++piece.last) {
        const int section = section_at(piece.first);
        while (piece.last < run.last && (one_section || section_at(piece.last + 1) == section)) ++piece.last;
        WallTexture texture = base;
        texture.tile = tile_or_default(base.tile + pskyoff[section]);
        // A ceiling fills from `umost` to `uplc` and a floor from `dplc` to `dmost`, so the
        // bunch's edges must be in those arrays before parascan is called.
        if (plane == Plane::Ceiling) {
            wallscan(texture, piece, umost, uplc);
        } else {
            wallscan(texture, piece, dplc, dmost);
        }
    }
}

// Then the sector behind draws it, down to its own walls.
bool sky_continues_behind(const wallrec& edge, Plane plane) {
    // `nextsector` is negative on a wall with nothing behind it, so it is tested before it serves
    // as an index.
    return edge.nextsector >= 0 && !(edge.cstat & kWallOneWay) &&
           surface_of(sector[edge.nextsector], plane).has(kPlaneParallax);
}

}  // namespace

void parascan(Plane plane, int bunch) {
    const sectorrec& owner = sector[thesector[bunchfirst[bunch]]];
    const WallTexture texture = sky_texture(owner, surface_of(owner, plane));
    Columns run = kNoColumns;
    // Neighbouring scans join into one run until a portal interrupts. With scans 0-99 and 150-319
    // drawn here and 100-149 continuing behind, the runs are 0-99 and 150-319.
    for (const int scan : scans_of(bunch)) {
        const Columns columns = scan_projection[scan].columns();
        if (sky_continues_behind(wall[thewall[scan]], plane)) {
            if (!run.empty()) draw_run(texture, plane, {run.first, columns.first - 1});
            run = kNoColumns;
        } else {
            run = {run.empty() ? columns.first : run.first, columns.last};
        }
    }
    // Draws the run still open after the last scan; it is empty if that scan was a portal to more
    // sky.
    draw_run(texture, plane, run);
}

}  // namespace classic
