// The numbered maps, and changing from one to another in mid-play.
#include "game/level/kortravel.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>

#include "engine/base/text.h"
#include "engine/frame/video.h"
#include "engine/world/sprite_lists.h"
#include "game/app/korclock.h"
#include "game/app/korgame.h"
#include "game/app/korinput.h"
#include "game/app/koroptions.h"
#include "game/level/korboard.h"
#include "game/level/kormission.h"
#include "game/level/korsprite.h"
#include "game/level/tiles.h"
#include "game/media/korsong.h"
#include "game/ui/korflash.h"
#include "game/ui/kormessage.h"
#include "game/ui/korscreen.h"

int32_t currentmapno = 0;

namespace {

constexpr int kNoMap = -1;

// `way_back` is empty for the subways and for map 30, which no station leads to.
struct NumberedMap {
    int number;
    const char* file;
    std::optional<ReturnPoint> way_back = std::nullopt;
};

constexpr int16_t kSouth = kQuarterTurn, kNorth = 3 * kQuarterTurn;

// The numbers have gaps, so a map is found by searching and not by index: number 8 is in the
// seventh row. The row for map 4 leads back to subway 0 at (-27200, 21500), facing south, in
// sector 351.
constexpr NumberedMap kMaps[] = {
    {0, "subway0.map"},
    {1, "subway1.map"},
    {2, "subway2.map"},
    {3, "subway3.map"},
    {4, "level1.map", {{0, {-27200, 21500}, kSouth, 351}}},
    {5, "level2.map", {{0, {7295, 21500}, kSouth, 349}}},
    {8, "city1.map", {{0, {-11902, 39300}, kNorth, 353}}},
    {11, "beach1.map", {{1, {-27200, 21500}, kSouth, 489}}},
    {12, "park1.map", {{1, {7295, 21500}, kSouth, 492}}},
    {15, "mid1.map", {{1, {-11904, 39300}, kNorth, 488}}},
    {16, "mid2.map", {{1, {24322, 39300}, kNorth, 486}}},
    {17, "mid3.map", {{1, {57346, 39300}, kNorth, 483}}},
    {18, "sewer1.map", {{2, {-27200, 21500}, kSouth, 486}}},
    {19, "sewer2.map", {{2, {7295, 21500}, kSouth, 488}}},
    {20, "inds1.map", {{2, {41600, 21500}, kSouth, 490}}},
    {22, "free1.map", {{2, {-11904, 39300}, kNorth, 483}}},
    {23, "free2.map", {{2, {24380, 39300}, kNorth, 482}}},
    {25, "ware1.map", {{3, {-27200, 21500}, kSouth, 477}}},
    {26, "ware2.map", {{3, {7295, 21500}, kSouth, 472}}},
    {27, "ware3.map", {{3, {41600, 21500}, kSouth, 494}}},
    {30, "final1.map"},
};

// The maps of each lord's mission. There is no map 10, so no train stops for it.
constexpr std::array<int, 4> missionset[kSymbolCount] = {
    {0, 4, 5, 10},   {0, 8, kNoMap, kNoMap}, {1, 11, 12, kNoMap}, {1, 15, 16, 17},
    {2, 18, 19, 20}, {2, 22, 23, kNoMap},    {3, 25, 26, 27},
};

const NumberedMap* find_map(int number) {
    const NumberedMap* found = std::ranges::find(kMaps, number, &NumberedMap::number);
    return found != std::end(kMaps) ? found : nullptr;
}

// Shows the notice over a last view of the old map, so it must run before newgame replaces that
// map. The text has eleven glyphs and starts five and a half to the left of the middle.
void show_loading_notice() {
    constexpr std::string_view kNotice = "LOADING MAP";
    drawscreen(screenpeek, kWholeTic);
    printext(xdim / 2 - kNotice.size() * kGlyphSize / 2, ydim / 2 - 4 * kGlyphSize, kNotice, Tile::MessageFont);
    nextpage();
}

// Guns and ammunition do not travel.
void start_map_keeping_condition(const std::string& file, int player) {
    auto condition =
        std::tie(health[player], stun[player], invredcards[player], invbluecards[player], invaccutrak[player]);
    // `condition` is a tuple of references. The lambda takes its values by copy, because a plain
    // copy of the tuple would still refer to the arrays and read what newgame has put there.
    // Assigning to `condition` afterwards writes the kept values back into them.
    const auto kept = std::apply([](auto... values) { return std::tuple(values...); }, condition);
    newgame(file);
    condition = kept;
}

// The player's place is held both in the player arrays and in the body's sprite, so both are set.
// The two remember calls come last, or the next frames would draw a slide from the start spot to
// here.
void arrive_at(const ReturnPoint& point, int player) {
    spriterec& body = sprite[playersprite[player]];
    posx[player] = body.x = point.place.x;
    posy[player] = body.y = point.place.y;
    ang[player] = body.ang = point.angle;
    cursectnum[player] = point.sectnum;
    changespritesect(playersprite[player], point.sectnum);
    remember_sprite_position(playersprite[player]);
    remember_player_position(player);
}

}  // namespace

std::optional<ReturnPoint> mapreturn(int map) {
    const NumberedMap* found = find_map(map);
    return found ? found->way_back : std::nullopt;
}

// The mission is tested first because it indexes `missionset`. find_map then turns away numbers
// that are in a set but name no map: the filler -1, and 10 in the first mission.
bool accessiblemap(int map) {
    return is_lord_mission(mission) && find_map(map) && std::ranges::count(missionset[mission], map) > 0;
}

void newmap(int map) {
    const NumberedMap* destination = find_map(map);
    if (!destination || is_network_game()) return;
    const bool to_subway = map < kSubways;
    // Read while `currentmapno` is still the map being left. From map 5 the only subway accepted
    // is 0; a map with no way back, such as 30, makes any trip to a subway fatal.
    const std::optional<ReturnPoint> way_back = mapreturn(currentmapno);
    if (to_subway && (!way_back || way_back->subway != map)) crashgame("bad return map");

    ready2send = false;  // or drawing would queue one more step, to be taken on the new map
    show_loading_notice();
    initpaletteshifts();
    start_map_keeping_condition(destination->file, screenpeek);
    if (to_subway) arrive_at(*way_back, screenpeek);
    clear_key_speeds();
    currentmapno = map;
    showmessage("%s", upper_case(destination->file).c_str());

    musicfade();
    if (to_subway) {
        menusong(true);
    } else {
        startmusic(mission);
    }
}
