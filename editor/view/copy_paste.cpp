/*
 * Copies the look of a picked object into the shared clipboard and pastes it onto one object, a
 * wall's loop, a connected sky or the objects that share a tile. somethingintab records the kind
 * of object copied, and has to be checked before anything beyond tile, shade and palette is used.
 * That is because a plane's panning and stat travel in the clipboard's xrepeat, yrepeat and cstat,
 * where walls and sprites put their sizes and flags. paste_clipboard leaves asksave to its caller,
 * while replace_tile_everywhere sets it itself.
 */
#include "editor/view/copy_paste.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "editor/app/board.h"
#include "editor/app/clipboard.h"
#include "editor/app/controls.h"
#include "editor/app/object_edits.h"
#include "editor/geometry/loops.h"
#include "editor/geometry/texture_fit.h"
#include "editor/view/look_edits.h"
#include "engine/base/bit_array.h"

namespace {

// Sectors, walls and sprites give the same names to their tags, and walls and sprites to their sizes and flags.
void copy_tags(const auto& from, auto& to) {
    to.lotag = from.lotag;
    to.hitag = from.hitag;
    to.extra = from.extra;
}

void copy_sizes_and_flags(const auto& from, auto& to) {
    to.xrepeat = from.xrepeat;
    to.yrepeat = from.yrepeat;
    to.cstat = from.cstat;
}

bool holds_a_plane() {
    return somethingintab == kPickCeiling || somethingintab == kPickFloor;
}

bool holds_a_wall() {
    return somethingintab == kPickWall || somethingintab == kPickMaskedWall;
}

// ---- Pasting onto one object

void paste_light(const Look& look) {
    // Look refers to the object's own fields, so assigning through a const Look still changes the
    // map.
    look.shade = clipboard.shade;
    look.pal = clipboard.pal;
}

void paste_look(const Look& look) {
    look.picnum = clipboard.picnum;
    paste_light(look);
}

void paste_plane_texture(const PlaneFields& plane) {
    paste_look(plane.look);
    if (!holds_a_plane()) return;
    plane.xpanning = clipboard.xrepeat;
    plane.ypanning = clipboard.yrepeat;
    plane.stat = clipboard.cstat;
}

void paste_onto_plane(const Pick& pick) {
    paste_plane_texture(pick.plane());
    if (!holds_a_plane()) return;
    // Visibility and tags belong to the sector, so pasting onto its floor changes them for its
    // ceiling too.
    sector[pick.sectnum].visibility = clipboard.visibility;
    copy_tags(clipboard, sector[pick.sectnum]);
}

void paste_onto_wall(const Pick& pick) {
    set_tile(pick, clipboard.picnum);
    paste_light(pick.look());
    // The kinds must match exactly: a masked wall takes only tile and light from a plain one, and
    // the reverse. paste_around_loop is looser and accepts either.
    if (somethingintab == pick.kind) {
        copy_sizes_and_flags(clipboard, pick.as_wall());
        copy_tags(clipboard, pick.as_wall());
    }
    // Comes last because the sizes just pasted were made for another wall.
    fixrepeats(pick.number);
}

void paste_onto_sprite(const Pick& pick) {
    set_tile(pick, tile_with_picture(clipboard.picnum));
    paste_light(pick.look());
    if (somethingintab == kPickSprite) {
        give_clipboard_appearance(pick.as_sprite());
        copy_tags(clipboard, pick.as_sprite());
    }
}

void paste_light_only(const Pick& pick) {
    paste_light(pick.look());
    if (pick.is_plane() && holds_a_plane()) sector[pick.sectnum].visibility = clipboard.visibility;
}

// ---- Pasting onto many

void paste_around_loop(int wallnum) {
    for (const int w : loop_from(wallnum)) {
        paste_look({wall[w].picnum, wall[w].shade, wall[w].pal});
        if (holds_a_wall()) copy_sizes_and_flags(clipboard, wall[w]);
        fixrepeats(w);
    }
}

// From the loop's lightest shade on the picked wall to its darkest on those that run the opposite way.
void grade_loop(int wallnum) {
    const auto direction = [](int w) { return getangle(wall_vector(wall[w]).x, wall_vector(wall[w]).y); };
    const std::vector<int> loop = loop_from(wallnum);
    int lightest = INT8_MAX, darkest = INT8_MIN;
    // Both extremes must be known before the second loop starts to overwrite the shades.
    for (const int w : loop) {
        lightest = std::min<int>(lightest, wall[w].shade);
        darkest = std::max<int>(darkest, wall[w].shade);
    }
    for (const int w : loop) {
        const int turn = (direction(w) - direction(wallnum)) & kAngleMask;
        // Turning left or right counts alike, so this runs from 0 to kHalfTurn. With shades from 4
        // to 20, a wall a quarter turn away gets 4 + 16 / 2 = 12, as does one at three quarters,
        // and the opposite wall gets 20.
        const int away = std::min(turn, kFullTurn - turn);
        wall[w].shade = static_cast<int8_t>(lightest + away * (darkest - lightest) / kHalfTurn);
    }
}

void flood_sky(const Pick& pick) {
    BitArray<kMaxSectors> pskysearch;  // the sectors reached so far
    std::vector<int> pending;
    const auto reach = [&](int sectnum) {
        // Walls without a neighbour end here, as their nextsector is no valid sector.
        if (!is_valid_sector(sectnum) || pskysearch.test(sectnum)) return;
        // Marked on first sight, sky or not, so that no sector is queued twice and the flood ends
        // even where sectors form a ring.
        pskysearch.set(sectnum);
        if (plane_fields(sectnum, pick.kind).stat & kPlaneParallax) pending.push_back(sectnum);
    };

    reach(pick.sectnum);
    while (!pending.empty()) {
        const int sectnum = pending.back();
        pending.pop_back();
        // May clear the parallax bit along with the rest of stat. The flood still spreads from
        // here, because the bit was tested when the sector was reached.
        paste_plane_texture(plane_fields(sectnum, pick.kind));
        for (const int w : walls_of(sectnum)) reach(wall[w].nextsector);
    }
}

}  // namespace

void copy_to_clipboard(const Pick& pick) {
    somethingintab = static_cast<uint8_t>(pick.kind);
    const Look look = pick.look();
    clipboard.picnum = look.picnum;
    clipboard.shade = look.shade;
    clipboard.pal = look.pal;

    if (pick.is_plane()) {
        const PlaneFields plane = pick.plane();
        clipboard.xrepeat = plane.xpanning;
        clipboard.yrepeat = plane.ypanning;
        clipboard.cstat = plane.stat;
        // Copying a wall or sprite leaves the old visibility in the clipboard, so read it only
        // when holds_a_plane().
        clipboard.visibility = sector[pick.sectnum].visibility;
        copy_tags(sector[pick.sectnum], clipboard);
    } else if (pick.is_sprite()) {
        copy_sizes_and_flags(pick.as_sprite(), clipboard);
        copy_tags(pick.as_sprite(), clipboard);
    } else {
        copy_sizes_and_flags(pick.as_wall(), clipboard);
        copy_tags(pick.as_wall(), clipboard);
    }
}

void paste_clipboard(const Pick& pick) {
    if (somethingintab == kClipboardEmpty) return;
    const bool shift = shift_is_down(), control = control_is_down();

    // Must be tested before Shift alone. On a plane or sprite the two keys together paste only the
    // light.
    if (shift && control && pick.is_wall()) {
        grade_loop(pick.number);
    } else if (shift) {
        paste_light_only(pick);
    } else if (pick.is_wall()) {
        control ? paste_around_loop(pick.number) : paste_onto_wall(pick);
    } else if (pick.is_plane()) {
        control ? flood_sky(pick) : paste_onto_plane(pick);
    } else {
        paste_onto_sprite(pick);
    }
}

void replace_tile_everywhere(const Pick& pick) {
    if (somethingintab == kClipboardEmpty) return;
    // Has to be a copy: the loop also changes the picked object, and a reference would then hold
    // the new tile.
    const int16_t replaced = pick.look().picnum;
    for (const Pick& object : all_objects_of_kind(pick.kind))
        if (object.look().picnum == replaced) object.look().picnum = clipboard.picnum;
    asksave = true;
}
