// Building a level from its plan.
#include "tools/sampledata/levels/level.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <queue>
#include <stdexcept>

#include "common/map_appendix.h"
#include "common/map_tags.h"
#include "engine/base/text.h"
#include "game/level/tiles.h"

namespace sampledata {
namespace {

// Builds a level in the constructor and writes it out on request. The start and the ways from it
// come first, because a cell's direction is taken from them; then come the rooms, the passages,
// the things and the fences. Fittings call back into the half-built level to add rooms, sprites
// and lights. A room's number indexes both the map and room_places_, so additions and swaps go
// through Level to keep the two in step. Walls are dressed last, in file(), on records built for
// that call.
constexpr int kMapVersion = 6;

// A sector's `visibility` counts from 240, at which nothing fades with distance.
constexpr uint8_t kOutdoorVisibility = 244, kIndoorVisibility = 252;

constexpr int32_t kFenceInset = 16;

bool can_step(const Place& from, const Place& to) {
    // A passage bridges any difference in height, whichever end of the step it is. Elsewhere a
    // step up and a step down are held to the same limit.
    if (from.passage || to.passage) return to.is_open();
    return to.is_open() && std::abs(to.floor - from.floor) <= kHighestStep;
}

}  // namespace

Legend Legend::with(Legend more) const {
    // Inserting leaves a key that exists alone, so filling `more` from this legend keeps the
    // entries that `more` brought.
    more.places.insert(places.begin(), places.end());
    more.things.insert(things.begin(), things.end());
    return more;
}

Outline Cell::box(int32_t left, int32_t back, int32_t right, int32_t front) const {
    return {at(left, front), at(right, front), at(right, back), at(left, back)};
}

int16_t angle_of(Point2 direction) {
    // atan2 gives negative angles for half the directions, and the mask wraps them round. With
    // 2048 to a full turn, the direction 0, -1 gives -512, which becomes 1536.
    return std::lround(std::atan2(direction.y, direction.x) * kFullTurn / (2 * std::numbers::pi)) & kAngleMask;
}

Level::Level(Plan plan, Legend legend, Point2 start_facing)
    : plan_(std::move(plan)), legend_(std::move(legend)), start_(find_start()) {
    // Must precede find_ways, which looks up the cells beyond the plan's edge as well. An entry
    // that the legend already has for them stays.
    legend_.places.emplace(Plan::kOutside, solid());
    find_ways();
    build_regions();
    for (const Point2 number : plan_.cells()) {
        if (const Place& place = place_of(number); place.passage) place.passage(*this, cell(number));
    }
    for (const Point2 number : plan_.cells()) {
        const char thing = plan_.thing(number);
        if (thing == Plan::kNothing || thing == kStartMark) continue;
        if (!legend_.things.contains(thing))
            throw std::logic_error(format_text("no thing '%c' in the legend, at %d, %d", thing, number.x, number.y));
        legend_.things.at(thing)(*this, cell(number));
    }
    for (const Point2 number : plan_.cells()) build_fences(number);
    map_.set_start(start(), angle_of(start_facing));
}

const Place& Level::meaning(char place) const {
    const auto found = legend_.places.find(place);
    if (found == legend_.places.end()) throw std::logic_error(format_text("no place '%c' in the legend", place));
    return found->second;
}

Point2 Level::find_start() const {
    for (const Point2 number : plan_.cells()) {
        if (plan_.thing(number) == kStartMark) return number;
    }
    throw std::logic_error("the plan has no start");
}

void Level::find_ways() {
    // The start is its own predecessor, which is how cell() recognises it and why approach()
    // cannot run past it: asked for 5 cells before one that is 3 steps away, it returns the start.
    came_from_[start_] = start_;
    for (std::queue<Point2> waiting({start_}); !waiting.empty(); waiting.pop()) {
        const Point2 here = waiting.front();
        for (const Point2 direction : kCompass) {
            const Point2 next = here + direction;
            // The emplace succeeds only the first time a cell is met, so each is queued once and,
            // as the search goes breadth first, keeps a shortest way back.
            if (can_step(place_of(here), place_of(next)) && came_from_.emplace(next, here).second) waiting.push(next);
        }
    }
}

Point2 Level::approach(Point2 cell, int cells) const {
    if (!came_from_.contains(cell)) return start();
    for (; cells > 0; --cells) cell = came_from_.at(cell);
    return centre_of(cell);
}

Cell Level::cell(Point2 number) const {
    const auto before = came_from_.find(number);
    const bool on_the_way = before != came_from_.end() && before->second != number;
    return {centre_of(number), on_the_way ? number - before->second : kNorth};
}

void Level::build_regions() {
    std::string rooms;
    for (const auto& [symbol, place] : legend_.places) {
        if (place.kind == Place::Kind::Room) rooms += symbol;
    }
    for (const Region& region : plan_.regions(rooms)) {
        const int room = add_room(region.outline, meaning(region.place));
        for (const Outline& hole : region.holes) map_.add_hole(room, hole);
    }
}

void Level::build_fences(Point2 number) {
    const Point2 centre = centre_of(number);
    for (const Point2 direction : kCompass) build_fence(centre + direction * kHalfCell, direction);
    if (const std::optional<Point2> across = plan_.across_cut(number)) {
        for (const Point2 outward : {*across, -*across}) build_fence(centre, outward);
    }
}

// A masked wall would repeat the fence up to the ceiling, so it is a sprite, and the wall behind it blocks.
void Level::build_fence(Point2 middle, Point2 outward) {
    const Point2 inside = middle - outward * kFenceInset, beyond = middle + outward * kFenceInset;
    const Place& place = meaning(plan_.place_at(inside));
    if (place.fenced_from.find(plan_.place_at(beyond)) == std::string::npos) return;

    spriterec& fence = add_sprite(inside, place.fence, kCellRepeat);
    // A straight side keeps a width of 32, while a cut, with an outward direction such as 1, 1, is
    // longer and gets 45.
    fence.xrepeat = std::lround(kCellRepeat * std::hypot(outward.x, outward.y));
    fence.cstat = kSpriteWall;
    fence.ang = angle_of(outward);
    for (const Point2 point : {inside, beyond}) map_.wall_near(map_.room_at(point), point).cstat |= kWallBlocking;
}

bool Level::in_view(Point2 a, Point2 b) const {
    constexpr int kStride = 128;
    // Points 1000 apart along the longer axis give 8 strides and so 7 samples, 125 apart. The ends
    // are not tested, and points closer than 128 are in view without a sample. Only the plan is
    // consulted, so what fittings have built does not block the view.
    const int strides = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) / kStride + 1;
    for (int stride = 1; stride < strides; ++stride) {
        const Point2 point = a + Point2{(b.x - a.x) * stride / strides, (b.y - a.y) * stride / strides};
        if (!meaning(plan_.place_at(point)).is_clear()) return false;
    }
    return true;
}

int Level::add_room(const Outline& outline, const Place& place) {
    const int room = map_.add_room(outline, {.ceilingz = z_of(place.ceiling),
                                             .floorz = z_of(place.floor),
                                             .floor_tile = place.look.floor,
                                             .ceiling_tile = place.look.ceiling,
                                             .shade = static_cast<int8_t>(place.shade),
                                             .sky = place.has_sky()});
    sectorrec& record = map_.room(room);
    record.floorstat |= kPlaneHalfScale | place.floor_flags;
    record.floorpal = place.floor_tint;
    if (place.has_sky()) {
        record.ceilingshade = 0;
    } else {
        record.ceilingstat |= kPlaneHalfScale;
        record.ceilingshade += 6;  // lamps shine downward
    }
    record.visibility = place.has_sky() ? kOutdoorVisibility : kIndoorVisibility;
    record.lotag = place.lotag;
    record.hitag = place.hitag;
    // The position here must equal the room's number in the map. A deque that grows at its end
    // leaves references to earlier places valid, so fittings may hold one while they add rooms.
    room_places_.push_back(place);
    return room;
}

int Level::add_island(const Outline& outline, const Place& place) {
    // The surrounding room is looked up by the first corner alone, and before the new room exists,
    // which would otherwise lie at the same point.
    map_.add_hole(map_.room_at(outline[0]), outline);
    return add_room(outline, place);
}

void Level::swap_rooms(int a, int b) {
    map_.swap_rooms(a, b);
    std::swap(room_places_.at(a), room_places_.at(b));
}

spriterec& Level::add_sprite(Point2 position, int tile, int repeat) {
    spriterec& added = map_.add_sprite(position, tile);
    added.xrepeat = added.yrepeat = repeat;
    added.shade = place_of_room(added.sectnum).shade / 2;
    return added;
}

void Level::add_effect(Point2 position, int16_t effect, int16_t hitag, int16_t angle) {
    spriterec& marker = add_sprite(position, Tile::EffectMarker, kPropRepeat);
    marker.lotag = effect;
    marker.hitag = hitag;
    marker.ang = angle;
}

void Level::add_extension(spriterec& owner, xtrecord record) {
    record.lock = kExtensionInUse;
    owner.extra = extensions_.size();
    extensions_.push_back(record);
}

Bytes Level::file(std::string_view name) const {
    MapRecords records = map_.build();
    dress_walls(records);
    const Bytes map = map_file(records, kMapVersion);

    // The appendix is handed no extensions and has to find them in this global table. It is
    // cleared first, or records from a level written earlier would remain, and it must be large
    // enough for all of this level's.
    spriteXT.fill({});
    std::ranges::copy(extensions_, spriteXT.begin());
    ByteWriter out;
    out.append(map);
    out.append(make_map_appendix(name, map.size()));
    return out.release();
}

}  // namespace sampledata
