// The renderer against a plain floating-point ray cast of the same map, texel for texel.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>

#include "engine/frame/drawing.h"
#include "engine/frame/video.h"
#include "engine/scene/camera.h"
#include "engine/scene/surface.h"
#include "engine/world/automap.h"
#include "tests/support/stage/stage.h"
#include "tools/sampledata/kit/map_builder.h"

using namespace sampledata;

namespace {

using Vector = std::complex<double>;

// With 16 colours each, 15 tiles use 0 to 239, so 255 is never a texel and can mark a ray that
// found no wall.
constexpr int kTiles = 15;
constexpr int kTileSize = 64;
constexpr int kSpriteTile = kTiles - 1;

// Every tile is a grid of 4 x 4 blocks, and no two blocks anywhere have the same colour.
uint8_t colour_of(int tile, double u, double v) {
    // Rounding down before masking keeps the pattern going through negative coordinates: texel -1
    // lies in block -1, which becomes 3.
    const auto block = [](double texel) { return static_cast<int>(std::floor(texel / (kTileSize / 4))) & 3; };
    return static_cast<uint8_t>(tile * 16 + block(u) * 4 + block(v));
}

Vector vector_of(Point2 point) {
    return {static_cast<double>(point.x), static_cast<double>(point.y)};
}

Vector heading(int angle) {
    return std::polar(1.0, angle * M_PI / kHalfTurn);
}

// Positive when b is turned from a in the direction from x toward y, and zero when they are
// parallel.
double cross(Vector a, Vector b) {
    return (std::conj(a) * b).imag();
}

// Along the sector's first wall from its start, and away from it into the sector.
Vector from_hinge(const sectorrec& room, Vector point) {
    const Vector along = vector_of(wall_vector(wall[room.wallptr]));
    return (point - vector_of(wall[room.wallptr].xy())) / along * std::abs(along);
}

// Heights grow downward. A heinum of 4096 adds 16 z units per map unit inward, which is a slope of
// one in one, as z is 16 times finer than x and y.
double height_at(const sectorrec& room, Plane plane, Vector point) {
    const Surface surface = surface_of(room, plane);
    return surface.z + (surface.has(kPlaneSloped) ? surface.heinum * from_hinge(room, point).imag() / 256 : 0);
}

uint8_t plane_colour(const sectorrec& room, Plane plane, Vector point) {
    const Surface surface = surface_of(room, plane);
    double u = point.real(), v = -point.imag();
    if (surface.has(kPlaneAlignToWall)) {
        u = from_hinge(room, point).real();
        // Measured along the slope and not on the level: at a heinum of 4096 the distance grows by
        // a factor of 1.41.
        v = from_hinge(room, point).imag() * (surface.has(kPlaneSloped) ? std::hypot(1, surface.heinum / 4096.0) : 1);
    }
    // The swap has to come before the flips and the panning, which apply to the axes as they are
    // afterwards.
    if (surface.has(kPlaneSwapAxes)) std::swap(u, v);
    const double texel = surface.has(kPlaneHalfScale) ? 8 : 16;
    // A panning of 256 is a whole tile, so 64 shifts the texture by 16 texels.
    return colour_of(surface.picnum, (surface.has(kPlaneFlipX) ? -u : u) / texel + surface.xpanning * kTileSize / 256.0,
                     (surface.has(kPlaneFlipY) ? -v : v) / texel + surface.ypanning * kTileSize / 256.0);
}

uint8_t wall_colour(const wallrec& edge, double fraction, double below_anchor) {
    // The horizontal flip comes before the panning and leaves it alone, while the vertical flip
    // below negates the panning too. Horizontal panning counts texels, vertical panning 256ths of
    // a tile.
    const double u = (edge.cstat & kWallFlipX ? 1 - fraction : fraction) * edge.xrepeat * 8 + edge.xpanning;
    const double v = below_anchor * edge.yrepeat / 2048 + edge.ypanning * kTileSize / 256.0;
    return colour_of(edge.picnum, u, edge.cstat & kWallFlipY ? -v : v);
}

// The points eye + t * direction, at height z + t * fall.
struct Ray {
    Vector eye, direction;
    double z, fall;

    Vector at(double t) const { return eye + t * direction; }
    double z_at(double t) const { return z + t * fall; }
    // The t at which the ray meets the endless line through start. A parallel line gives infinity
    // or NaN, so callers must check the result.
    double reaches(Vector start, Vector along) const { return cross(start - eye, along) / cross(direction, along); }
};

struct Hit {
    double t;
    uint8_t colour;
};

// Finds the nearest wall through which the ray leaves the room at or beyond the given t. The sign
// of the cross product rules out walls that the ray would enter by, such as the far side of the
// opening it just came through. The wall is null if the ray slips past at a corner.
std::pair<const wallrec*, double> way_out(const Ray& ray, const sectorrec& room, double after) {
    std::pair<const wallrec*, double> nearest{nullptr, 1e30};
    for (const int w : walls_of(room)) {
        const Vector start = vector_of(wall[w].xy()), along = vector_of(wall_vector(wall[w]));
        const double t = ray.reaches(start, along);
        const double fraction = ((ray.at(t) - start) / along).real();
        if (cross(ray.direction, along) > 0 && t >= after && t < nearest.second && fraction >= 0 && fraction <= 1)
            nearest = {&wall[w], t};
    }
    return nearest;
}

// Follows the ray from room to room. The ceiling and floor are tested between the points where the
// ray enters and leaves, then the wall at the exit; an opening continues the search in the next
// room from the same t.
Hit cast_at_rooms(const Ray& ray, int sectnum, double entered = 0) {
    const sectorrec& room = sector[sectnum];
    const auto [edge, t] = way_out(ray, room, entered);
    if (!edge) return {0, 255};
    const Vector point = ray.at(t);
    const double z = ray.z_at(t);
    for (const Plane plane : {Plane::Ceiling, Plane::Floor}) {
        const double gap_before = ray.z_at(entered) - height_at(room, plane, ray.at(entered));
        const double gap_after = z - height_at(room, plane, point);
        // Below the ceiling or above the floor at the exit means the ray never met that plane
        // here, since both run straight.
        if (plane == Plane::Ceiling ? gap_after >= 0 : gap_after <= 0) continue;
        // The gap changes evenly along the ray: 300 before and -100 after put the meeting point
        // three quarters of the way along.
        const double met = entered + (t - entered) * gap_before / (gap_before - gap_after);
        return {met, plane_colour(room, plane, ray.at(met))};
    }

    const double fraction = ((point - vector_of(edge->xy())) / vector_of(wall_vector(*edge))).real();
    const bool other_anchor = edge->cstat & kWallAlignBottom;
    const auto hit = [&, e = edge, t = t](int32_t anchor) { return Hit{t, wall_colour(*e, fraction, z - anchor)}; };
    // A solid wall hangs its texture from the ceiling, or from the floor with the flag. Anchors
    // are the flat heights, even where the plane slopes.
    if (edge->nextsector < 0) return hit(other_anchor ? room.floorz : room.ceilingz);
    const sectorrec& behind = sector[edge->nextsector];
    // The part above an opening is anchored at the ceiling behind and the part below at the floor
    // behind; with the flag, both use this room's ceiling.
    if (z < height_at(behind, Plane::Ceiling, point)) return hit(other_anchor ? room.ceilingz : behind.ceilingz);
    if (z > height_at(behind, Plane::Floor, point)) return hit(other_anchor ? room.ceilingz : behind.floorz);
    return cast_at_rooms(ray, edge->nextsector, t);
}

// A hit at a negative t is a miss.
Hit cast_at_sprite(const Ray& ray, const spriterec& picture, Vector view) {
    const Vector place = vector_of(picture.xy());
    const Vector facing = picture.kind() == kSpriteFace ? -view : heading(picture.ang);
    double t = 0, u = 0, v = 0;
    if (picture.kind() == kSpriteFloor) {
        t = (picture.z - ray.z) / ray.fall;
        const Vector local = (ray.at(t) - place) / facing;
        // At a repeat of 32 a texel covers 8 map units, so the picture is 512 wide.
        u = local.imag() * 4 / picture.xrepeat;
        v = -local.real() * 4 / picture.yrepeat + kTileSize / 2.0;
    } else {
        t = ray.reaches(place, facing * Vector(0, 1));
        // A sprite that faces the viewer is drawn at four fifths of its width.
        const double narrowing = picture.kind() == kSpriteFace ? 0.8 : 1;
        u = -((ray.at(t) - place) / facing).imag() * 4 / picture.xrepeat / narrowing;
        // The sprite's z is the picture's lower edge, where v reaches the tile size.
        v = kTileSize - (picture.z - ray.z_at(t)) / (4 * picture.yrepeat);
        if (picture.cstat & kSpriteFlipY) v = kTileSize - v;
    }
    u = kTileSize / 2.0 + (picture.cstat & kSpriteFlipX ? -u : u);
    const bool on_picture = u >= 0 && u < kTileSize && v >= 0 && v < kTileSize;
    return on_picture ? Hit{t, colour_of(picture.picnum, u, v)} : Hit{-1, 0};
}

class RayCast : public testing::Test {
protected:
    RayCast() {
        for (int tile = 0; tile < kTiles; ++tile)
            stage.put_tile(tile,
                           make_tile(kTileSize, kTileSize, [tile](int x, int y) { return colour_of(tile, x, y); }));
        // The pixels are compared with plain tile colours, so no darkening with distance may alter
        // them.
        visibility = 0;
    }

    int below(int limit) { return static_cast<int>(random() % limit); }

    // A hall with a pillar, an island and two side rooms, whose every surface has flags and panning at random.
    void install_random_map() {
        MapBuilder map;
        map.add_room({{-3000, -2000}, {2500, -2600}, {3000, -1000}, {3000, 1000}, {2000, 2400}, {-3000, 2400}},
                     {-24000, 9000});
        map.add_hole(0, regular_polygon({-1500, -800}, 350, 5));
        map.add_island(0, regular_polygon({1400, 700}, 600, 7), {-15000, 5000});
        map.add_room(rectangle(3000, -1000, 6000, 1000), {-12000, 12000});
        map.add_room(rectangle(-2000, 2400, 500, 5000), {-30000, 4000});
        for (int number = 0; number < map.room_count(); ++number) dress(map, number);
        add_sprites(map);
        map.set_start({0, 0}, 0);
        map.install();
    }

    void dress(MapBuilder& map, int number) {
        // The slope flag is not among these; slopes are set separately below.
        constexpr int kLayout = kPlaneSwapAxes | kPlaneHalfScale | kPlaneFlipX | kPlaneFlipY | kPlaneAlignToWall;
        sectorrec& room = map.room(number);
        room.floorstat = static_cast<int16_t>(below(128) & kLayout);
        room.ceilingstat = static_cast<int16_t>(below(128) & kLayout);
        // The four rooms take tiles 0 to 7, the walls 8 to 13 and the sprites 14, so a colour
        // tells which kind of surface it came from. A fifth room would share tiles with the walls.
        room.floorpicnum = static_cast<int16_t>(2 * number);
        room.ceilingpicnum = static_cast<int16_t>(2 * number + 1);
        room.floorxpanning = below(256);
        room.ceilingypanning = below(256);
        if (below(2)) map.slope_floor(number, below(number == 0 ? 400 : 1200) - 200);
        if (below(2)) map.slope_ceiling(number, 200 - below(1200));
        for (wallrec* edge : map.walls(number)) {
            edge->picnum = static_cast<int16_t>(8 + below(6));
            edge->cstat = static_cast<int16_t>(below(512) & (kWallAlignBottom | kWallFlipX | kWallFlipY));
            edge->xpanning = below(256);
            edge->ypanning = below(256);
            edge->yrepeat = 4 + below(8);
        }
    }

    // Far enough apart for their order to be plain, and clear of the floor.
    void add_sprites(MapBuilder& map) {
        for (const Point2 where : {Point2{-2200, -1200}, {1200, -1400}, {4500, 0}, {-1200, 3800}, {-1700, 1100}}) {
            spriterec& picture = map.add_sprite(where, kSpriteTile);
            // Zero, one or two times the wall flag gives a facing, wall or floor sprite.
            picture.cstat = static_cast<int16_t>(below(3) * kSpriteWall | (below(16) & (kSpriteFlipX | kSpriteFlipY)));
            picture.ang = static_cast<int16_t>(below(kFullTurn));
            picture.xrepeat = picture.yrepeat = 32;
            // The smaller z is the higher one, so the sprite ends up 2000 above both its first
            // height and the room's flat floor height.
            picture.z = std::min(picture.z, map.room(picture.sectnum).floorz) - 2000;
        }
    }

    // The share of a sample of the window's pixels that show what their rays meet.
    static double agreement(int angle) {
        const Vector view = heading(angle);
        const double range = viewingrange / 65536.0;
        int same = 0, all = 0;
        for (int y = 2; y < ydimen; y += 11) {
            for (int x = 3; x < xdimen; x += 13, ++all) {
                // The part of the direction along the view is 1, so t is depth, not distance.
                // Sideways it runs from -range at the left edge to range at the right.
                const Ray ray{vector_of({globalposx, globalposy}),
                              view * Vector(1, range * (x - halfxdimen) / halfxdimen), static_cast<double>(globalposz),
                              (y + 1 - globalhoriz) * range * 8192 / xdimenscale};
                Hit nearest = cast_at_rooms(ray, globalcursectnum);
                for (int number = 0; sprite[number].in_use(); ++number) {
                    const Hit hit = cast_at_sprite(ray, sprite[number], view);
                    // The test for t > 0 drops misses and sprites behind the eye. No sprite texel
                    // is transparent, so the nearest hit decides.
                    if (hit.t > 0 && hit.t < nearest.t) nearest = hit;
                }
                same += getpixel(windowx1 + x, windowy1 + y) == nearest.colour;
            }
        }
        return static_cast<double>(same) / all;
    }

    Stage stage{640, 400};
    std::mt19937 random{7};
};

// What is left over lies on the borders between blocks, where half a pixel decides.
TEST_F(RayCast, ViewsAgreeAtNearlyEveryPixel) {
    constexpr int kTrials = 40;
    double total = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        // Twenty trials run at 640 x 400, ten at 960 x 540 and ten in a window of 800 x 460 inside
        // that screen.
        if (trial == 20) stage.resize(960, 540);
        if (trial == 30) setview(100, 40, 899, 499);
        install_random_map();
        const int angle = below(kFullTurn);
        // The eye stays within 700 units of the origin on either axis, which is in room 0 and
        // clear of the pillar and the island.
        drawrooms(below(1200) - 700, below(1200) - 600, below(8000) - 8000, angle, 40 + below(120), 0);
        drawmasks();
        const double share = agreement(angle);
        EXPECT_GT(share, 0.92) << "trial " << trial;
        total += share;
    }
    EXPECT_GT(total / kTrials, 0.975);
}

TEST_F(RayCast, SlopeEdgeMayCrossBothTheBottomAndTheTopOfTheWindow) {
    MapBuilder map;
    map.add_room(rectangle(-1000, -2000, 1500, 2000), {-200000, 50000, 1, 2, 3});
    map.slope_floor(0, -3000);
    map.set_start({0, 0}, 0);
    map.install();
    // Just 60 rows high, so that a steep edge can leave through both the top and the bottom.
    setview(0, 170, 639, 229);
    drawrooms(0, -300, 24000, 0, kLevelHorizon, 0);
    EXPECT_GT(agreement(0), 0.97);
}

// A texture that follows a wall drifts by up to half a percent, since the wall's length is only approximate.
TEST_F(RayCast, OverheadMapLaysFloorsOutAsTheViewDoes) {
    constexpr int kZoom = 2048;
    for (int trial = 0; trial < 20; ++trial) {
        install_random_map();
        // Marks every sector for the map, so that no room is left out of the comparison.
        show2dsector.set_all();
        const int angle = below(kFullTurn);
        const Point2 centre{below(4000) - 2000, below(4000) - 2000};
        drawmapview(centre.x, centre.y, kZoom, angle);

        int same = 0, all = 0;
        for (int y = 2; y < ydim; y += 11) {
            for (int x = 3; x < xdim; x += 13) {
                // Up on the screen is ahead and right is to the right of the heading. At this zoom
                // a pixel covers 16384 / 2048 = 8 map units.
                const Vector ahead_and_right(ydim / 2 - (y + 1), x + 1 - xdim / 2);
                const Vector point = vector_of(centre) + heading(angle) * ahead_and_right * (16384.0 / kZoom);
                int16_t sectnum = 0;
                updatesector(static_cast<int32_t>(point.real()), static_cast<int32_t>(point.imag()), sectnum);
                // Leaves out points outside all rooms and pixels covered by a sprite, whose tile
                // is the colour divided by 16.
                if (sectnum < 0 || getpixel(x, y) / 16 == kSpriteTile) continue;
                same += getpixel(x, y) == plane_colour(sector[sectnum], Plane::Floor, point);
                ++all;
            }
        }
        EXPECT_GT(same, 0.85 * all) << "trial " << trial;
    }
}

}  // namespace
