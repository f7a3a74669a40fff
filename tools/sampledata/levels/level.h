// A level: a plan and its legend, built into rooms and sprites.
//
// The regions of the plan become sectors, then the passages are built, then the things. Whatever has a front is
// turned by the way from the start, so that doors open away from a newcomer and enemies face him. Walls get their
// textures and light last, from the places on either side, unless a fitting has given them a texture.
#pragma once

#include <map>

#include "common/sprite_extension.h"
#include "tools/sampledata/levels/place.h"
#include "tools/sampledata/levels/plan.h"

namespace sampledata {

inline constexpr char kStartMark = '@';  // the thing where the player starts

inline constexpr int kCellRepeat = 32;  // at which a sprite of a texture is a cell wide and a storey high

struct Legend {
    std::map<char, Place> places;
    std::map<char, Fitting> things;

    // The entries of `more` win.
    Legend with(Legend more) const;
};

// A cell with a direction. Its own coordinates run from the centre, to the right and forward.
struct Cell {
    Point2 centre;
    Point2 ahead;  // one of kCompass

    Point2 number() const { return cell_at(centre); }
    Point2 right() const { return {-ahead.y, ahead.x}; }
    Point2 at(int32_t to_right, int32_t forward) const { return centre + right() * to_right + ahead * forward; }
    Outline box(int32_t left, int32_t back, int32_t right, int32_t front) const;
    Outline square(int32_t half) const { return box(-half, -half, half, half); }
};

// The engine's angle of a direction.
int16_t angle_of(Point2 direction);

class Level {
public:
    Level(Plan plan, Legend legend, Point2 start_facing = kNorth);

    // Exchanges the numbers of two rooms.
    void swap_rooms(int a, int b);

    // Version 6, with the appendix.
    Bytes file(std::string_view name) const;

    // ---- For fittings ----

    MapBuilder& map() { return map_; }
    const Plan& plan() const { return plan_; }
    const Place& place_of(Point2 cell) const { return meaning(plan_.place(cell)); }
    const Place& place_of_room(int room) const { return room_places_.at(room); }
    const Place& place_under(Point2 point) const { return place_of_room(map_.room_at(point)); }

    // The cell's place without its tags and its side, to derive an island from.
    Place surroundings(const Cell& cell) const { return place_under(cell.centre).tagged(0).raised(0, 0); }

    Point2 start() const { return centre_of(start_); }

    // Whether no wall or door lies between two points.
    bool in_view(Point2 a, Point2 b) const;

    // The centre of the cell that a player from the start passes `cells` before this one.
    Point2 approach(Point2 cell, int cells) const;

    int add_room(const Outline& outline, const Place& place);
    int add_island(const Outline& outline, const Place& place);  // within one room

    // Standing on the floor, and shaded like it.
    spriterec& add_sprite(Point2 position, int tile, int repeat);
    void add_effect(Point2 position, int16_t effect, int16_t hitag = 0, int16_t angle = 0);
    void add_extension(spriterec& owner, xtrecord record);

    // Brightens the walls nearby.
    void add_light(Point2 position) { lights_.push_back(position); }

private:
    const Place& meaning(char place) const;
    Cell cell(Point2 number) const;
    Point2 find_start() const;
    void find_ways();
    void build_regions();
    void build_fences(Point2 cell);
    void build_fence(Point2 middle, Point2 outward);

    // In wall_dressing.cpp.
    void dress_walls(MapRecords& records) const;
    void choose_texture(MapRecords& records, int room, wallrec& side) const;
    int16_t solid_texture(const Place& seen_from, Point2 point) const;
    int light_on(Point2 point) const;

    Plan plan_;
    Legend legend_;
    Point2 start_;  // a cell
    MapBuilder map_;
    std::deque<Place> room_places_;
    std::map<Point2, Point2, ReadingOrder> came_from_;
    std::vector<Point2> lights_;
    std::vector<xtrecord> extensions_;
};

}  // namespace sampledata
