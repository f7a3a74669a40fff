// The checks of a saved game. None may be stricter than the map loader, or it would refuse a game that was played.
#include "game/save/soundness.h"

#include <algorithm>
#include <utility>

#include "engine/art/palette.h"
#include "engine/art/tiles.h"
#include "engine/resource/resource_file.h"
#include "engine/scene/sky.h"
#include "engine/world/sprite_lists.h"
#include "game/app/korargs.h"
#include "game/app/korgame.h"
#include "game/app/korinput.h"
#include "game/level/korboard.h"
#include "game/level/statuses.h"

namespace {

using Sprites = std::array<spriterec, kMaxSprites>;

bool has_map(const SavedGame& saved) {
    return !saved.map.empty() && saved.map.size() < kMapNameSize && OpenResource(map_resource_name(saved.map));
}

bool has_sound_geometry(const SavedGame& saved) {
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

bool has_sound_sprite_lists(const StagedValues& saved) {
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

bool is_sound_player(const StagedValues& saved, int player, WorldSize world) {
    const int body = saved[playersprite][player];
    const ViewMode mode = saved[dimensionmode][player];
    return is_index(saved[cursectnum][player], world.sectors) &&
           is_index_or_none(saved[ocursectnum][player], kMaxSectors) && is_index(body, kMaxSprites) &&
           saved[sprite][body].statnum == Status::Player && saved[zoom][player] > 0 && mode >= ViewMode::MapOverView &&
           mode <= ViewMode::Normal && is_index_or_none(saved[waterfountainwall][player], world.walls);
}

bool has_sound_players(const StagedValues& saved, WorldSize world) {
    const std::vector<int> players = connection_list(saved);
    const auto is_connected = [&](int player) { return std::ranges::count(players, player) > 0; };
    return std::ssize(players) == saved[numplayers] && is_connected(saved[myconnectindex]) &&
           is_connected(saved[screenpeek]) &&
           std::ranges::all_of(players, [&](int player) { return is_sound_player(saved, player, world); });
}

// What the use key last found may be from an earlier, larger map.
bool has_sound_input(const StagedValues& saved) {
    return is_index(saved[locselectedgun], Gun::Count) && is_index(saved[locselectedgun2], Gun::Count) &&
           is_index_or_none(saved[neartagsector], kMaxSectors) && is_index_or_none(saved[neartagwall], kMaxWalls) &&
           is_index_or_none(saved[neartagsprite], kMaxSprites);
}

// The shade tables in memory have as many rows as the palette file gave them.
bool has_sound_drawing_state(const StagedValues& saved) {
    return saved[numpalookups] == numpalookups && saved[parallaxtype] <= kSkyCurved &&
           is_index(saved[pskybits], kMaxSkyBits + 1) && std::ranges::all_of(saved[pskyoff], is_valid_tile);
}

}  // namespace

bool is_sound(const SavedGame& saved) {
    return has_map(saved) && has_sound_geometry(saved) && has_sound_sprite_lists(saved.values) &&
           has_sound_players(saved.values, saved.world()) && has_sound_input(saved.values) &&
           has_sound_drawing_state(saved.values);
}
