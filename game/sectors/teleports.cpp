// Sending a player to another sector in an instant.
#include "game/sectors/teleports.h"

#include "engine/world/sectors.h"
#include "engine/world/sprite_lists.h"
#include "game/level/korsprite.h"
#include "game/player/korplayer.h"
#include "game/sectors/classic_effects.h"
#include "game/sectors/sector_tools.h"

namespace {

// Subtracted from the floor's z in korwarp, because z grows downward.
constexpr int32_t kArrivalHeight = 10752;  // of the eye above the floor

// Where a warp sector leads.
int warp(int sectnum) {
    // A sector that is not in the list leads to itself, so warpsprite then merely centres the
    // sprite in the sector it is in.
    const auto warps = in_use(classic_effects.warpsectorlist, classic_effects.warpsectorcnt);
    const size_t own = std::find(warps.begin(), warps.end(), sectnum) - warps.begin();
    if (own == warps.size()) return sectnum;

    // The search starts after the sector's own entry and wraps round. In a list of three, the last
    // entry looks at entry 0, then entry 1, and takes the first with the same hitag.
    for (size_t ahead = 1; ahead < warps.size(); ++ahead) {
        const int other = warps[(own + ahead) % warps.size()];
        if (sector[other].hitag == sector[sectnum].hitag) return other;
    }
    return sectnum;
}

}  // namespace

bool korwarp(int index, int sectnum) {
    if (!is_valid_sector(sectnum) || sector[sectnum].wallnum == 0) return false;
    const Point2 centre = centroid_of(sectnum);
    auto arrival = static_cast<int16_t>(sectnum);
    // The centroid of a bent sector can lie outside it, so the sector actually found there is the
    // one the sprite is linked to. A negative result leaves before the sprite has been touched.
    updatesector(centre.x, centre.y, arrival);
    if (arrival < 0) return false;

    spriterec& body = sprite[index];
    body.x = centre.x;
    body.y = centre.y;
    body.z = sector[sectnum].floorz - kArrivalHeight;
    remember_sprite_position(index);
    changespritesect(index, arrival);
    return true;
}

bool warpsprite(int index) {
    return korwarp(index, warp(sprite[index].sectnum));
}

// korwarp moves the sprite alone. The player's own position, angle and sector are separate arrays
// that stay at the old place until this copies them, so call it after the warp.
void follow_warped_sprite(int player) {
    const spriterec& body = sprite[playersprite[player]];
    posx[player] = body.x;
    posy[player] = body.y;
    posz[player] = body.z;
    ang[player] = body.ang;
    cursectnum[player] = body.sectnum;
    place_player_sprite(player);
}
