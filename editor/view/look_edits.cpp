/*
 * Changes how picked objects look, mostly by writing through the references that Pick::look
 * returns, so nothing has to be copied back. Shade and sector visibility spread to highlighted
 * sectors, whereas tile and palette edits stay with the picked object, apart from a masked wall's
 * other side. Global visibility and the sky projection are settings of the view and ignore the
 * pick.
 */
#include "editor/view/look_edits.h"

#include <array>

#include "editor/app/board.h"
#include "editor/app/controls.h"
#include "editor/view/groups.h"
#include "editor/view/overlay.h"
#include "editor/view/tile_picker.h"
#include "engine/art/palette.h"
#include "engine/scene/camera.h"
#include "engine/scene/sky.h"
#include "engine/world/sprite_lists.h"

namespace {

// A sector's visibility byte runs from 240 (the clearest) through 0 to 239.
constexpr uint8_t kClearestSector = 240, kDimmestSector = 239;
constexpr int kCoarseVisibilitySteps = 16;

constexpr int32_t kClearestWorld = 32, kDimmestWorld = 16384;

// By kPick value.
constexpr std::array kPalettePrompts = {"Wall pal: ", "Ceiling pal: ", "Floor pal: ", "Sprite pal: ", "Wall pal: "};

void add_to_shade(int8_t& shade, int change) {
    // The sum wraps in 8 bits: 127 plus 1 becomes -128.
    shade = static_cast<int8_t>(shade + change);
}

void shade_whole_sector(int sectnum, int change) {
    add_to_shade(sector[sectnum].ceilingshade, change);
    add_to_shade(sector[sectnum].floorshade, change);
    for (const int w : walls_of(sectnum)) add_to_shade(wall[w].shade, change);
    for (const int s : sprites_in_sector(sectnum)) add_to_shade(sprite[s].shade, change);
}

}  // namespace

void change_shade(const Pick& pick, int direction) {
    const std::vector<int> group = highlighted_sectors_with(pick.sectnum);
    // An empty group means that the sector is not highlighted, so the picked object alone changes.
    if (group.empty()) add_to_shade(pick.look().shade, direction);
    for (const int sectnum : group) shade_whole_sector(sectnum, direction);
}

void change_sector_visibility(const Pick& pick, int direction) {
    const uint8_t limit = direction == kDarker ? kDimmestSector : kClearestSector;
    const int steps = shift_is_down() ? 1 : kCoarseVisibilitySteps;
    for (const int sectnum : sector_and_its_group(pick.sectnum)) {
        uint8_t& value = sector[sectnum].visibility;
        // Single steps let the byte wrap at 255 without jumping over the limit: 16 darker steps
        // take 250 through 255 and 0 to 10, while 230 stops at 239.
        for (int step = 0; step < steps && value != limit; ++step) value = static_cast<uint8_t>(value + direction);
    }
}

void change_global_visibility(const Pick&, int direction) {
    if (direction == kDarker && visibility < kDimmestWorld) visibility *= 2;
    if (direction == kLighter && visibility > kClearestWorld) visibility /= 2;
}

void set_tile(const Pick& pick, int16_t tile) {
    pick.look().picnum = tile;
    if (pick.kind == kPickMaskedWall && pick.as_wall().nextwall >= 0) wall[pick.as_wall().nextwall].overpicnum = tile;
    asksave = true;
}

void choose_tile(const Pick& pick) {
    const int16_t before = pick.look().picnum;
    // gettile returns the tile it was given when the choice is cancelled, so the board is then not
    // marked as changed.
    if (const int16_t chosen = gettile(before); chosen != before) set_tile(pick, chosen);
}

void ask_for_palette(const Pick& pick) {
    uint8_t& pal = pick.look().pal;
    pal = static_cast<uint8_t>(getnumber256(kPalettePrompts[pick.kind], pal, kMaxPalookups, false));
}

void step_sky_projection() {
    parallaxtype = parallaxtype < kSkyCurved ? parallaxtype + 1 : kSkyFlat;
}
