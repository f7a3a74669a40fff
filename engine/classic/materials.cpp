// Chooses and loads the tiles that surfaces are drawn with.
#include "engine/classic/materials.h"

namespace classic {

int globalpal;

int current_frame(int picnum) {
    const int tile = tile_or_default(picnum);
    // The frame's offset can lead to a number out of range, so the sum is checked again.
    return picanm[tile].animated() ? tile_or_default(tile + animateoffs(tile)) : tile;
}

ByteSpan use_tile(int tile) {
    mark_tile_used(tile);
    const uint8_t* pixels = tile_has_picture(tile) ? tile_pixels(tile) : nullptr;
    if (!pixels) return {};
    // An empty span is the sign of failure, so callers need no pointer test of their own.
    return {pixels, static_cast<size_t>(tilesizx[tile] * tilesizy[tile])};
}

std::optional<int> use_floor_tile(int picnum) {
    const int first = tile_or_default(picnum);
    mark_tile_used(first);
    if (!tile_has_picture(first)) return std::nullopt;
    const int tile = current_frame(first);
    if (!tile_has_picture(tile) || !tile_pixels(tile)) return std::nullopt;
    return tile;
}

RepeatingTile repeating_tile(int tile) {
    // Nothing is loaded here: waloff is read as it stands, so the tile must be in memory already.
    const ByteSpan texels(waloff[tile], tilesizx[tile] * tilesizy[tile]);
    return {texels, tile_width_log2(tile), tile_height_log2(tile)};
}

Ink see_through_ink(bool translucent, bool reversed) {
    if (!translucent) return Ink::Masked;
    // The order is shared state that stays until the next translucent ink changes it; a masked ink
    // leaves it alone. So choose the ink right before drawing with it.
    reversed ? settransreverse() : settransnormal();
    return Ink::Translucent;
}

void set_span_tile(Ink ink, const RepeatingTile& tile) {
    switch (ink) {
        case Ink::Opaque: return sethlinesizes(tile);
        case Ink::Masked: return msethlineshift(tile);
        case Ink::Translucent: return tsethlineshift(tile);
    }
}

}  // namespace classic
