// The checks of a saved game. None may refuse a state that a map and play on it can lead to and go on from.
#include "game/save/validity.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/art/palette.h"
#include "engine/art/tiles.h"
#include "engine/resource/resource_file.h"
#include "engine/scene/sky.h"
#include "engine/world/sprite_lists.h"
#include "game/actors/korstat.h"
#include "game/app/korargs.h"
#include "game/app/korgame.h"
#include "game/app/korinput.h"
#include "game/level/korboard.h"
#include "game/level/statuses.h"

namespace {

using Sprites = std::array<spriterec, kMaxSprites>;

bool has_valid_geometry(const SavedGame& saved) {
    const WorldSize world = saved.world();
    const auto has_its_walls = [world](const sectorrec& room) {
        return is_index(room.wallptr, kMaxWalls) && room.wallnum >= 0 && room.wallptr + room.wallnum <= world.walls;
    };
    const auto leads_somewhere = [world](const wallrec& edge) {
        return is_index(edge.point2, world.walls) && is_index_or_none(edge.nextwall, world.walls) &&
               is_index_or_none(edge.nextsector, world.sectors);
    };
    return std::ranges::all_of(saved.sectors, has_its_walls) && std::ranges::all_of(saved.walls, leads_somewhere);
}

// One kind of sprite list, as saved.
struct Lists {
    std::span<const int16_t> heads;
    const SpriteLinks& previous;
    const SpriteLinks& next;
    int16_t spriterec::*number;
};

// Every sprite must be on the list that it names, once. A walk that came back to a sprite would find the wrong
// predecessor there, so each of them ends.
bool chains_every_sprite(const Lists& lists, const Sprites& sprites) {
    int chained = 0;
    for (int list = 0; list < std::ssize(lists.heads); ++list) {
        for (int before = -1, at = lists.heads[list]; at != -1; before = std::exchange(at, lists.next[at])) {
            if (!is_index(at, kMaxSprites) || lists.previous[at] != before || sprites[at].*lists.number != list)
                return false;
            ++chained;
        }
    }
    return chained == kMaxSprites;
}

// A new sprite is the head of both free lists.
bool free_lists_agree(const StagedValues& saved) {
    const SpriteLinks& by_sector = saved[nextspritesect];
    const SpriteLinks& by_status = saved[nextspritestat];
    int spritenum = saved[headspritesect][kFreeSector];
    if (spritenum != saved[headspritestat][kFreeStatus]) return false;
    for (; spritenum != -1; spritenum = by_sector[spritenum])
        if (by_sector[spritenum] != by_status[spritenum]) return false;
    return true;
}

bool has_valid_sprite_lists(const StagedValues& saved) {
    const Lists by_sector = {saved[headspritesect], saved[prevspritesect], saved[nextspritesect], &spriterec::sectnum};
    const Lists by_status = {saved[headspritestat], saved[prevspritestat], saved[nextspritestat], &spriterec::statnum};
    return chains_every_sprite(by_sector, saved[sprite]) && chains_every_sprite(by_status, saved[sprite]) &&
           free_lists_agree(saved);
}

// Empty when the list leaves the table or runs in a circle.
std::vector<int> connection_list(const StagedValues& saved) {
    std::vector<int> players;
    for (int player = saved[connecthead]; player != -1; player = saved[connectpoint2[player]]) {
        if (!is_index(player, kSavedConnections) || players.size() == kSavedConnections) return {};
        players.push_back(player);
    }
    return players;
}

// The engine's `inside` knows only the running game's walls.
bool encloses(const SavedGame& saved, const sectorrec& room, Point2 point) {
    bool within = false;
    for (const wallrec& from : std::span(saved.walls).subspan(room.wallptr, room.wallnum)) {
        const wallrec& to = saved.walls[from.point2];
        if ((from.y < point.y) == (to.y < point.y)) continue;
        const double share = (1.0 * point.y - from.y) / (1.0 * to.y - from.y);
        within ^= std::lerp(from.x, to.x, share) < point.x;
    }
    return within;
}

// Whether the point is within `reach` of the box that `a` and `b` span.
bool is_near(Point2 point, Point2 a, Point2 b, int64_t reach) {
    return point.x >= std::min(a.x, b.x) - reach && point.x <= std::max(a.x, b.x) + reach &&
           point.y >= std::min(a.y, b.y) - reach && point.y <= std::max(a.y, b.y) + reach;
}

// A step taken outside every sector ends the game. Play itself can leave a player there while a moving wall sweeps
// past; but then that wall is near, and the player's sprite is on the same spot.
bool stands_in_world(const SavedGame& saved, int player) {
    constexpr int32_t kWallReach = 2048, kSpriteReach = 128;
    const StagedValues& values = saved.values;
    const Point2 place = {values[posx][player], values[posy][player]};
    const Point2 body = values[sprite][values[playersprite][player]].xy();
    const auto holds_player = [&](const sectorrec& room) { return encloses(saved, room, place); };
    const auto is_near_player = [&](const wallrec& edge) {
        return is_near(place, edge.xy(), saved.walls[edge.point2].xy(), kWallReach);
    };
    return std::ranges::any_of(saved.sectors, holds_player) ||
           (is_near(place, body, body, kSpriteReach) && std::ranges::any_of(saved.walls, is_near_player));
}

bool is_valid_player(const StagedValues& saved, int player, WorldSize world) {
    const int body = saved[playersprite][player];
    const ViewMode mode = saved[dimensionmode][player];
    return is_index(saved[cursectnum][player], world.sectors) &&
           is_index_or_none(saved[ocursectnum][player], kMaxSectors) && is_index(body, kMaxSprites) &&
           saved[sprite][body].statnum == Status::Player && saved[zoom][player] > 0 && mode >= ViewMode::MapOverView &&
           mode <= ViewMode::Normal && is_index_or_none(saved[waterfountainwall][player], world.walls);
}

// A sprite that fails this would end the game in the first tic.
bool can_be_run(const spriterec& body, std::span<const int> players) {
    if (!body.in_use()) return true;
    if (body.statnum == Status::PlayerVirus) return std::ranges::count(players, body.owner) > 0;
    return validext(body.extra) || !is_actor_status(body.statnum);
}

bool has_valid_players_and_actors(const SavedGame& saved) {
    const StagedValues& values = saved.values;
    const std::vector<int> players = connection_list(values);
    const auto is_connected = [&](int player) { return std::ranges::count(players, player) > 0; };
    const auto can_play = [&](int player) {
        return is_valid_player(values, player, saved.world()) && stands_in_world(saved, player);
    };
    return std::ssize(players) == values[numplayers] && is_connected(values[myconnectindex]) &&
           is_connected(values[screenpeek]) && std::ranges::all_of(players, can_play) &&
           std::ranges::all_of(values[sprite], [&](const spriterec& body) { return can_be_run(body, players); });
}

// What the use key last found may be from an earlier, larger map.
bool has_valid_input(const StagedValues& saved) {
    return is_index(saved[locselectedgun], Gun::Count) && is_index(saved[locselectedgun2], Gun::Count) &&
           is_index_or_none(saved[neartagsector], kMaxSectors) && is_index_or_none(saved[neartagwall], kMaxWalls) &&
           is_index_or_none(saved[neartagsprite], kMaxSprites);
}

// The shade tables in memory have as many rows as the palette file gave them.
bool has_valid_drawing_state(const StagedValues& saved) {
    return saved[numpalookups] == numpalookups && saved[parallaxtype] <= kSkyCurved &&
           is_index(saved[pskybits], kMaxSkyBits + 1) && std::ranges::all_of(saved[pskyoff], is_valid_tile);
}

}  // namespace

bool has_map(const SavedGame& saved) {
    return !saved.map.empty() && saved.map.size() < kMapNameSize && OpenResource(map_resource_name(saved.map));
}

bool is_playable(const SavedGame& saved) {
    return has_valid_geometry(saved) && has_valid_sprite_lists(saved.values) && has_valid_players_and_actors(saved) &&
           has_valid_input(saved.values) && has_valid_drawing_state(saved.values);
}
