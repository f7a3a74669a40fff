/*
 * Paints the tiles from small functions of x and y, and builds a map that puts them to use.
 * install puts the tiles first, links the statue to its voxel model, then adds the rooms to one
 * MapBuilder. The hall comes first because the yard and the closet need its number to find the
 * walls they share with it. Rooms meet by having edges at the same coordinates, so moving one
 * means moving its neighbours.
 */
#include "tests/support/stage/showcase.h"

#include <cmath>
#include <cstdlib>

#include "engine/art/voxels.h"
#include "engine/scene/sky.h"
#include "tools/sampledata/kit/map_builder.h"
#include "tools/sampledata/kit/palette.h"
#include "tools/sampledata/kit/voxel_file.h"

using namespace sampledata;

namespace showcase {

namespace {

constexpr uint8_t kMissingPalette = 77;
// No tile is put under this number.
constexpr int16_t kNoSuchTile = 20000;

uint8_t step_of(Ramp ramp, int step) {
    return static_cast<uint8_t>(static_cast<int>(ramp) + step);
}

// 0 to 2, without a pattern that the eye picks up.
int grain(int x, int y) {
    // Unsigned arithmetic, so the product may wrap. The value depends on the position alone, which
    // keeps the tiles the same on every run: (0, 0) gives 0 and (1, 0) gives 1.
    return static_cast<int>((static_cast<uint32_t>(x * 73 + y * 151 + x * y) * 2654435761u >> 16) % 3);
}

// An arrow to the right, in a box of 64 x 32.
bool on_arrow(int x, int y) {
    // The shaft covers columns 8 to 39 and rows 14 to 18. The head starts at column 40 with rows 5
    // to 27, and narrows to row 16 alone at column 54.
    return x >= 8 && (x < 40 ? std::abs(y - 16) < 3 : std::abs(y - 16) < (56 - x) * 3 / 4);
}

uint8_t brick(int x, int y) {
    // Every 16 rows the upright joints move by 16, half a brick: columns 0 and 1 in the first
    // course, 16 and 17 in the second.
    const bool mortar = y % 16 < 2 || (x + y / 16 * 16) % 32 < 2;
    return mortar ? step_of(Ramp::Stone, 6) : step_of(Ramp::Brick, 8 + grain(x, y));
}

uint8_t sky(int x, int y) {
    // The waves repeat after 128 and 32 columns. Both divide the tile's width of 256, so the hills
    // join up where the picture repeats.
    const double hills = 150 + 12 * std::sin(x * M_PI / 64) + 5 * std::sin(x * M_PI / 16);
    if (std::hypot(x - 64, y - 90) < 12) return step_of(Ramp::Yellow, 15);
    return y > hills ? step_of(Ramp::Moss, 6 + grain(x, y)) : step_of(Ramp::Blue, 6 + y / 20);
}

uint8_t figure(int x, int y) {
    if (std::hypot(x - 18, y - 9) < 8) return step_of(Ramp::Skin, 11);
    if (y >= 17 && y < 40 && std::abs(x - 18) < 10) return step_of(Ramp::Green, 8 + grain(x, y));
    // The arm is on one side only, which makes a mirrored figure recognisable.
    if (x >= 28 && x < 34 && y < 24) return step_of(Ramp::Orange, 11);
    return y >= 40 && std::abs(std::abs(x - 18) - 5) < 4 ? step_of(Ramp::Blue, 7) : kClearIndex;
}

// A ball on a banded post.
uint8_t statue(Point3 at) {
    if (std::hypot(at.x - 12, at.y - 12, at.z - 10) < 10)
        return step_of(at.x < 12 ? Ramp::Red : Ramp::Cyan, 8 + at.z % 4);
    return at.z >= 20 && std::abs(at.x - 12) < 5 && std::abs(at.y - 12) < 5 ? step_of(Ramp::Yellow, 6 + at.z % 8)
                                                                            : kClearIndex;
}

int build_hall(MapBuilder& map) {
    const int hall = map.add_room(rectangle(-3072, -2048, 3072, 2048), {-24576, 8192, kBricks, kPaving, kPlanks});
    map.add_hole(hall, regular_polygon({-1200, -900}, 300, 6));
    const int dais =
        map.add_island(hall, regular_polygon({1200, 600}, 700, 8), {-18432, 5120, kPanels, kPaving, kPanels});
    map.room(dais).floorstat |= kPlaneAlignToWall | kPlaneHalfScale;
    map.room(dais).ceilingstat |= kPlaneSwapAxes | kPlaneFlipX;

    const auto place = [&](Point2 where, int tile, int cstat, int angle = 0, int32_t raised = 0) {
        spriterec& added = map.add_sprite(where, tile);
        added.cstat = static_cast<int16_t>(cstat);
        added.ang = static_cast<int16_t>(angle);
        // z grows downwards: ceilings have lower values than floors, and raising a sprite means
        // subtracting.
        added.z -= raised;
    };
    place({1200, 600}, kStatue, 0, 200);
    place({-1200, -1600}, kFigure, 0);
    place({600, -900}, kFigure, kSpriteTranslucent | kSpriteFlipX);
    place({2400, -600}, kFigure, kSpriteCentred | kSpriteFlipY, 0, 16384);
    // Stands 8 units in front of the hall's wall at y = -2048.
    place({0, -2040}, kSign, kSpriteWall | kSpriteOneSided, 512, 8192);
    place({-1200, -600}, kSign, kSpriteWall, 300, 4096);  // runs into the pillar
    place({-600, 900}, kSign, kSpriteFloor, 128, 1024);
    // Hangs 23552 units above the sign at the same spot.
    place({-600, 900}, kFigure, kSpriteFloor | kSpriteTranslucent, 700, 24576);
    return hall;
}

int build_yard(MapBuilder& map, int hall) {
    const int gate = map.add_room(rectangle(3072, -1024, 3584, 1024), {-12288, 6144, kPanels, kPlanks, kPanels});
    const int yard = map.add_room(rectangle(3584, -3072, 9216, 3072), {-16384, 10240, kBricks, kPaving, kSky, 0, true});
    const int mound =
        map.add_island(yard, rectangle(6000, -1000, 8000, 1000), {-16384, 10240, kPanels, kPlanks, kSky, 0, true});
    map.slope_floor(mound, -1500);
    map.room(mound).floorstat |= kPlaneAlignToWall;
    // Each side of an opening is a wall of its own, so both need the grate for it to show from the
    // hall and from the gate.
    for (wallrec* side : {&map.portal(hall, gate), &map.portal(gate, hall)}) {
        side->cstat |= kWallMasked;
        side->overpicnum = kGrate;
    }
    // Only the yard's side is marked here; the gate's side of this opening stays bare.
    map.portal(yard, gate).cstat |= kWallMasked | kWallTranslucent;
    map.portal(yard, gate).overpicnum = kPanels;
    map.add_sprite({4500, 300}, kFigure);
    map.add_sprite({8500, 0}, kFigure);  // behind the mound
    return yard;
}

void build_ramp(MapBuilder& map) {
    const int ramp = map.add_room(rectangle(-1024, 2048, 1024, 5120), {-12288, 8192, kPanels, kPaving, kBricks});
    map.slope_floor(ramp, -1024);
    map.slope_ceiling(ramp, -2048);
    // Its floor starts 12288 units above the ramp's. The slopes below come close to -32768, the
    // lowest a 16-bit number can hold.
    const int cliff = map.add_room(rectangle(-1024, 5120, 1024, 5632), {-36864, -4096, kBricks, kPlanks, kPaving});
    map.slope_floor(cliff, -30000);
    map.slope_ceiling(cliff, -32000);
}

void build_closet(MapBuilder& map, int hall) {
    const int closet = map.add_room(rectangle(-5632, -1024, -3072, 1024), {-8192, 12288, kRibbon, kRibbon, kDot});
    map.room(closet).floorpal = kMissingPalette;
    map.room(closet).visibility = 240;
    // These pick the closet's two long walls, at y = -1024 and y = 1024, by a point on each.
    map.wall_near(closet, {-4000, -1024}).picnum = kDot;
    map.wall_near(closet, {-4000, 1024}).picnum = kNoSuchTile;
    map.wall_near(closet, {-4000, 1024}).pal = kMissingPalette;
    map.portal(closet, hall).cstat |= kWallFlipX | kWallSwapBottom;
    const int plinth =
        map.add_island(closet, rectangle(-5400, -800, -4800, -200), {-6144, 10240, kFigure, kHuge, kRibbon});
    map.slope_ceiling(plinth, 900);
    // Twelve sprites, each tile in each of three kinds. kHuge is left out, so the rows lie at y =
    // -100, 150, 650 and 900, all clear of the plinth, which ends at -200.
    for (const int tile : {kDot, kRibbon, kBlinking, kEmpty}) {
        for (const int kind : {kSpriteFace, kSpriteWall, kSpriteFloor}) {
            spriterec& oddity = map.add_sprite({-5300 + 12 * kind, 250 * (tile - kDot) - 100}, tile);
            oddity.cstat = static_cast<int16_t>(kind);
            oddity.ang = static_cast<int16_t>(tile * 100);
            oddity.pal = kMissingPalette;
            oddity.z -= 2048;
        }
    }
}

}  // namespace

void put_tiles(Stage& stage) {
    stage.put_tile(kBricks, make_tile(64, 64, brick));
    stage.put_tile(kPanels, make_tile(128, 128, [](int x, int y) {
                       return step_of(Ramp::Steel, x % 64 < 3 || y % 32 < 3 ? 4 : 9 + grain(x, y));
                   }));
    stage.put_tile(kPaving, make_tile(64, 64, [](int x, int y) {
                       return step_of(Ramp::Stone, x < 2 || y < 2 ? 4 : (on_arrow(x, y) ? 12 : 8) + grain(x, y));
                   }));
    stage.put_tile(kPlanks, make_tile(128, 128, [](int x, int y) {
                       // Dividing y by 8 stretches the grain into streaks along the plank.
                       return step_of(Ramp::Wood, x % 16 == 0 ? 3 : 8 + grain(x, y / 8));
                   }));
    stage.put_tile(kSky, make_tile(256, 256, sky));
    pskybits = 2;  // the picture goes four times round, as a level sets it
    // Two bits make four sections, and an offset of 0 gives them all the same picture.
    for (int section = 0; section < 1 << pskybits; ++section) pskyoff[section] = 0;
    stage.put_tile(kGrate, make_tile(64, 64, [](int x, int y) {
                       return x % 16 < 3 || y % 32 < 3 ? step_of(Ramp::Grey, 20) : kClearIndex;
                   }));
    stage.put_tile(kFigure, make_tile(37, 61, figure));
    stage.put_tile(
        kSign, make_tile(64, 32, [](int x, int y) { return step_of(on_arrow(x, y) ? Ramp::Yellow : Ramp::Red, 11); }));
    stage.put_tile(kDot, flat_tile(1, 1, step_of(Ramp::Violet, 9)));
    // Steps 4 to 13: four blocks of 25 columns, each row 3 steps further on.
    stage.put_tile(kRibbon, make_tile(100, 3, [](int x, int y) { return step_of(Ramp::Cyan, 4 + x / 25 + 3 * y); }));
    stage.put_tile(kHuge, make_tile(512, 512, brick));
    ArtTile blinking = flat_tile(16, 16, step_of(Ramp::Pink, 10));
    // The second frame is the next tile number, kEmpty, which is left without pixels on purpose.
    // The two must stay neighbours in the enum.
    blinking.motion = {1, Playback::Forward};
    stage.put_tile(kBlinking, blinking);
    // An ordinary picture like kFigure's; the link to the voxel model is made in install.
    stage.put_tile(kStatue, make_tile(37, 61, figure));
}

std::vector<MapStart> install(Stage& stage) {
    put_tiles(stage);
    load_voxel_image(0, voxel_file({24, 24, 48}, 3, statue));
    tiletovox[kStatue] = 0;

    MapBuilder map;
    const int hall = build_hall(map);
    build_yard(map, hall);
    build_ramp(map);
    build_closet(map, hall);
    map.set_start({0, 0}, 0);
    map.install();

    std::vector<MapStart> places;
    // The world is already installed, so the builder now serves only to turn points into starts.
    // The first two lie in the hall, the others in the yard, the ramp and the closet.
    for (const Point2 where : {Point2{-2200, 300}, {200, 100}, {5000, -1800}, {100, 4300}, {-3700, 200}}) {
        map.set_start(where, 0);
        places.push_back(map.start());
    }
    return places;
}

}  // namespace showcase
