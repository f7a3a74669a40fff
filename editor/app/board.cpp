/*
 * Holds the editor's own facts about the map in hand and the steps that bring them, and the
 * engine's world, back to an empty board. `numsprites` is a stored count, so it is right only if
 * it is recounted or adjusted after sprites change.
 */
#include "editor/app/board.h"

#include <algorithm>
#include <functional>

#include "editor/app/camera.h"
#include "engine/resource/resource_file.h"
#include "engine/resource/search_path.h"
#include "engine/world/sprite_lists.h"

std::string boardfilename = kNewBoardName;
bool asksave = false;
int32_t numsprites = 0;
bool grponlymode = false;

namespace {

// An empty board has no sector for the camera to be in, hence -1.
constexpr MapStart kEmptyBoardCamera{.x = 32768, .y = 32768, .z = 0, .ang = 3 * kQuarterTurn, .sectnum = -1};

}  // namespace

void updatenumsprites() {
    numsprites = static_cast<int32_t>(std::count_if(sprite.begin(), sprite.end(), std::mem_fn(&spriterec::in_use)));
}

int map_search_mode() {
    return grponlymode && pathsearchmode == 0 ? kSearchPacked : kSearchEverywhere;
}

void reset_extra_fields() {
    for (sectorrec& slot : sector) slot.extra = -1;
    for (wallrec& slot : wall) slot.extra = -1;
    for (spriterec& slot : sprite) slot.extra = -1;
}

void empty_the_board() {
    // Resetting the counts is enough to drop sectors and walls; their slots keep the old contents.
    numsectors = numwalls = 0;
    initspritelists();
    numsprites = 0;
    mapversion = kNewBoardVersion;
    set_camera_place(kEmptyBoardCamera);
}
