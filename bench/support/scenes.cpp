/*
 * Builds the test level as a grid of square cells, some left out as pillars, and times frames
 * drawn from near its middle as the view turns round. The rooms come first; the mixed scene then
 * masks some walls and scatters sprites, which both need the finished grid. Heights, tiles and
 * sprite spots come from a hash of small integers, so the level is the same in every run. The fill
 * benchmark stands apart and uses no level.
 */
#include "bench/support/scenes.h"

#include <vector>

#include "engine/frame/drawing.h"
#include "engine/scene/camera.h"
#include "tests/support/stage/showcase.h"
#include "tools/sampledata/kit/map_builder.h"

using namespace sampledata;
using namespace showcase;

namespace {

constexpr int kReach = 5;  // cells from the middle one to the edge
constexpr int32_t kCell = 2048;
constexpr int kSprites = 100;

// A number from 0 to range - 1 that looks random and depends only on the cell.
int pick(Point2 cell, int salt, int range) {
    // The product wraps at 32 bits and the shift keeps its better mixed upper 20. For the middle
    // cell, salt 1 and range 6, 982 times the constant wraps to 3905735926, the shift leaves
    // 953548 and the remainder is 4, which puts that ceiling at -22528.
    return static_cast<int>((static_cast<uint32_t>(cell.x * 37 + cell.y * 101 + salt * 977 + 5) * 2654435761u >> 12) %
                            range);
}

// True where both coordinates are 1 or 4 cells from the middle: 16 of the 121 cells, which leaves
// 105 rooms.
bool is_pillar(Point2 cell) {
    return std::abs(cell.x) % 3 == 1 && std::abs(cell.y) % 3 == 1;
}

int add_cell(MapBuilder& map, Point2 cell, Scene scene) {
    const Point2 corner{cell.x * kCell - kCell / 2, cell.y * kCell - kCell / 2};
    const bool mixed = scene == Scene::Mixed;
    const bool sky = mixed && cell.x > 0;
    const int room = map.add_room(rectangle(corner.x, corner.y, corner.x + kCell, corner.y + kCell),
                                  {.ceilingz = -14336 - 2048 * pick(cell, 1, 6),
                                   .floorz = 8192 + 1024 * pick(cell, 2, 4),
                                   .wall_tile = pick(cell, 3, 2) ? kBricks : kPanels,
                                   .floor_tile = pick(cell, 4, 2) ? kPaving : kPlanks,
                                   .ceiling_tile = sky ? kSky : kPanels,
                                   .sky = sky});
    // Outside the middle cell the slope is 300, 100, -100 or -300, so no floor in the mixed scene
    // is level.
    if (mixed) map.slope_floor(room, cell == Point2{} ? 200 : 300 - 200 * pick(cell, 5, 4));
    if (mixed && !sky && cell.x < 0) map.slope_ceiling(room, 400);
    return room;
}

void add_masked_walls(MapBuilder& map) {
    for (int room = 0; room < map.room_count(); room += 3) {
        for (wallrec* edge : map.walls(room)) {
            // Takes only walls that lead to the next room by number. Two such rooms that do not
            // touch share no wall and are passed over.
            if (edge->nextsector != room + 1) continue;
            // A wall between two rooms has a record on each side, and both need the grate for it
            // to show from either room.
            for (wallrec* side : {edge, &map.portal(room + 1, room)}) {
                side->cstat |= kWallMasked;
                side->overpicnum = kGrate;
            }
        }
    }
}

void add_sprites(MapBuilder& map) {
    for (int attempt = 0; map.sprite_count() < kSprites; ++attempt) {
        const Point2 where{pick({attempt, 0}, 6, 8 * kCell) - 4 * kCell,
                           pick({attempt, attempt * attempt}, 7, 8 * kCell) - 4 * kCell};
        // Rejects spots inside pillars and those close to the viewpoint, where one sprite could
        // cover much of the screen. A rejected attempt still advances the counter, so the next one
        // tries elsewhere.
        if (map.room_at(where) < 0 || std::abs(where.x) + std::abs(where.y) < kCell / 2) continue;
        spriterec& added = map.add_sprite(where, attempt % 5 == 0 ? kSign : kFigure);
        added.xrepeat = added.yrepeat = 48;
        added.ang = static_cast<int16_t>(attempt * 200 & kAngleMask);
        if (attempt % 5 == 0) added.cstat = attempt % 10 == 0 ? kSpriteWall : kSpriteFloor;
        // Has to follow the assignment above, which would clear the flag: attempt 35 is both a
        // floor sprite and translucent.
        if (attempt % 7 == 0) added.cstat |= kSpriteTranslucent;
    }
}

void fill(benchmark::State& state) {
    constexpr int kWidth = 1920, kHeight = 1080;
    std::vector<uint8_t> frame(kWidth * kHeight), tile(128 * 128), shade(256);
    for (size_t i = 0; i < tile.size(); ++i) tile[i] = static_cast<uint8_t>(i * 7 + (i >> 7));
    uint32_t u_step = 0x00731000, v_step = 0x00252000;
    // Hides the steps' values from the optimiser, which could otherwise work out the texture
    // pattern in advance.
    benchmark::DoNotOptimize(u_step);
    benchmark::DoNotOptimize(v_step);

    for ([[maybe_unused]] auto iteration : state) {
        uint8_t* pixel = frame.data();
        const uint8_t* const texels = tile.data();
        const uint8_t* const shades = shade.data();
        const uint32_t du = u_step, dv = v_step;
        for (uint32_t y = 0; y < kHeight; ++y) {
            uint32_t u = y * dv, v = y * du;
            // The top seven bits of u and v pick the row and column of the 128 x 128 tile.
            // Overflow wraps back to 0, so the tile repeats and the index never passes 127 * 128 +
            // 127 = 16383.
            for (int x = 0; x < kWidth; ++x, u += du, v += dv) *pixel++ = shades[texels[(u >> 25 << 7) + (v >> 25)]];
        }
        benchmark::DoNotOptimize(pixel);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(fill);

}  // namespace

MapStart install_scene(Stage& stage, Scene scene) {
    put_tiles(stage);
    MapBuilder map;
    for (int y = -kReach; y <= kReach; ++y) {
        for (int x = -kReach; x <= kReach; ++x) {
            if (!is_pillar({x, y})) add_cell(map, {x, y}, scene);
        }
    }
    if (scene == Scene::Mixed) {
        add_masked_walls(map);
        add_sprites(map);
    }
    map.set_start({150, -100}, 0);
    return map.install();
}

void time_full_turn(benchmark::State& state, const MapStart& place, void (*after_frame)()) {
    for ([[maybe_unused]] auto iteration : state) {
        // The turn has exactly kFramesPerTurn frames only while that number divides kFullTurn
        // evenly; a remainder would add frames and skew the ratios.
        for (int angle = 0; angle < kFullTurn; angle += kFullTurn / kFramesPerTurn) {
            drawrooms(place.x, place.y, place.z, angle, kLevelHorizon, place.sectnum);
            drawmasks();
            if (after_frame) after_frame();
        }
    }
}
