// Room to stand, when the walls have moved: after the doors, trains and other movers of a tic, what becomes of a
// player whom they met.
#include "game/player/room_search.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <climits>
#include <optional>
#include <span>
#include <vector>

#include "common/map_tags.h"
#include "engine/world/clipping.h"
#include "engine/world/sectors.h"
#include "engine/world/shapes.h"
#include "engine/world/sprite_lists.h"
#include "game/player/korplayer.h"
#include "game/sectors/vehicles.h"

namespace {

// A shut door frees him across its thickness: squeezed anywhere in it, he is at most half of it and a body's radius
// from floor where he fits on one side. This reach serves doors and car skins up to 2 x (1024 - 129) = 1790 thick,
// far more than any that slides.
constexpr int32_t kRoomSearchReach = 1024;
constexpr int32_t kRoomSearchStep = 16;
constexpr int kRoomSearchDirections = 64;
constexpr int kMaxRoomSectors = 256;
constexpr int kMaxBlockers = 256;
// A floor this near the one he stands on is at its level: clipmove lets him walk onto it without a thought.
constexpr int32_t kLevelStep = 256;
// The widest face sprite: clipdist is a byte, in fours.
constexpr int32_t kWidestSprite = 255 * 4;

// clipmove stops a body only while its centre is strictly in front of a wall's clip line, a body's radius out, and
// pushmove looks 4 short of that: a place 124 to 128 from a wall suits pushmove, yet clipmove would let him walk into
// that wall. pushmove with this body measures a box one unit wider than clipmove's, so that the place is strictly in
// front of every wall's clip line.
constexpr Clearance kClearedBody = {
    .walldist = kPlayerBody.walldist + 5, .ceildist = kPlayerBody.ceildist, .flordist = kPlayerBody.flordist};

struct Place {
    Point2 at;
    int16_t sectnum;
};

int64_t dot64(Point2 a, Point2 b) {
    return int64_t{a.x} * b.x + int64_t{a.y} * b.y;
}

int sign_of_turn(Point2 from, Point2 to, Point2 point) {
    const int64_t turn = int64_t{to.x - from.x} * (point.y - from.y) - int64_t{to.y - from.y} * (point.x - from.x);
    return (turn > 0) - (turn < 0);
}

// Whether the way from `from` to `to` passes through the wall from `start` to `end`: its ends lie strictly on either
// side of the wall's line, and the wall's ends on either side of the way's line, where an end on that line counts as
// on its right. So a way that runs through a corner crosses one of the two walls that meet there when it passes from
// one side of them to the other, as along a pillar's diagonal, and a way that only grazes a corner may be taken to
// cross too, which refuses a place rather than passing through a wall.
bool crosses(Point2 from, Point2 to, Point2 start, Point2 end) {
    if (sign_of_turn(start, end, from) * sign_of_turn(start, end, to) >= 0) return false;
    return (sign_of_turn(from, to, start) > 0) != (sign_of_turn(from, to, end) > 0);
}

// Where the way from `from` to `to` meets the line through `start` and `end`, which it crosses.
Point2 crossing_of(Point2 from, Point2 to, Point2 start, Point2 end) {
    const Point2 way = to - from, wall = end - start;
    const int64_t across = int64_t{way.x} * wall.y - int64_t{way.y} * wall.x;
    const int64_t along = int64_t{start.x - from.x} * wall.y - int64_t{start.y - from.y} * wall.x;
    return from + Point2{static_cast<int32_t>(way.x * along / across), static_cast<int32_t>(way.y * along / across)};
}

bool is_sliding_door(int16_t sectnum) {
    const int16_t lotag = sector[sectnum].lotag;
    return lotag == SectorTag::SlidingDoor || lotag == SectorTag::SlidingSplitDoor || lotag == SectorTag::TrainDoor;
}

// The vehicle whose sector it is, or -1.
int vehicle_of(int16_t sectnum) {
    return is_vehicle_tag(sector[sectnum].hitag) ? sector[sectnum].hitag : -1;
}

// His own sprite is neither in his way nor underfoot while this step measures him: its blocking bit is off for the
// whole step, as it is for the walk's height query.
class OwnSpriteSetAside {
public:
    explicit OwnSpriteSetAside(int player) : own_(playersprite[player]) {
        blocks_ = own_ >= 0 && own_ < kMaxSprites && (sprite[own_].cstat & kSpriteBlocking) != 0;
        if (blocks_) sprite[own_].cstat &= ~kSpriteBlocking;
    }
    ~OwnSpriteSetAside() {
        if (blocks_) sprite[own_].cstat |= kSpriteBlocking;
    }
    OwnSpriteSetAside(const OwnSpriteSetAside&) = delete;
    OwnSpriteSetAside& operator=(const OwnSpriteSetAside&) = delete;

private:
    int own_;
    bool blocks_;
};

ZRange heights_around(Point2 at, int32_t z, int16_t sectnum) {
    return getzrange(at.x, at.y, z, sectnum, kPlayerBody.walldist, kClipMovement);
}

// Whether his eye keeps the clearances of clipmove from the ceiling and from the floor or whatever stands on it there.
bool has_height_at(const ZRange& range, int32_t z) {
    return z >= range.ceilz + kPlayerBody.ceildist && z <= range.florz - kPlayerBody.flordist;
}

bool can_stand_upright(const ZRange& range) {
    return range.florz - kEyeHeight >= range.ceilz + kHeadroom;
}

// ---- Who is forced out

enum class Verdict {
    Stays,        // in his sector
    ForcedOut,    // by a wall, a lift's ceiling, a sector that slid under him or the lack of a sector
    LeftToRules,  // a vehicle's sector slid under him: its rules decide
};

struct Assessment {
    Verdict verdict;
    bool by_ceiling = false;  // forced out by a ceiling, as a lift went down from under him
    int16_t slid_under = -1;  // the sector that now holds his point, which is not his to take
};

// The cheap tests come first: what his walk found, then his own sector, and pushmove last.
Assessment assess(int player, WalkOutcome walked) {
    const int16_t sectnum = cursectnum[player];
    if (!is_valid_sector(sectnum)) return {Verdict::ForcedOut};
    const Point2 at{posx[player], posy[player]};
    const int32_t z = posz[player];
    if (inside(at.x, at.y, sectnum) != 1) {
        int32_t x = at.x, y = at.y;
        int16_t holding = sectnum;
        updatesector(x, y, holding);
        if (!is_valid_sector(holding)) return {Verdict::ForcedOut};
        const int vehicle = vehicle_of(holding);
        if (vehicle >= 0 && vehicle != vehicle_of(sectnum)) return {Verdict::LeftToRules};
        return {.verdict = Verdict::ForcedOut, .slid_under = holding};
    }
    if (walked.push == Push::Squeezed) return {Verdict::ForcedOut};
    int32_t x = at.x, y = at.y;
    int16_t pushed_sector = sectnum;
    if (pushmove(x, y, z, pushed_sector, kPlayerBody, kClipMovement) < 0 || !is_valid_sector(pushed_sector))
        return {Verdict::ForcedOut};
    if (walked.upright) {
        // A neighbour's floor holds up whoever stands within his radius of a higher one, a sill or a step as much as
        // a lift's rim; only where his own floor has gone down from under him by more than a step is he forced out.
        // Beside a sill, a ceiling that comes down makes him squat and crushes him, as anywhere on his own floor.
        const ZRange range = heights_around(at, z, sectnum);
        const bool on_a_neighbour = hit_kind(range.florhit) == kHitSector && hit_index(range.florhit) != sectnum;
        const bool own_floor_gone = getzsofslope(sectnum, at.x, at.y).floor - range.florz > kLevelStep;
        if (on_a_neighbour && own_floor_gone && !can_stand_upright(range))
            return {.verdict = Verdict::ForcedOut, .by_ceiling = true};
    }
    return {Verdict::Stays};
}

// ---- His side

// Sectors, each once, in the order found.
class SectorSet {
public:
    void add(int16_t sectnum) {
        if (count_ == kMaxRoomSectors || members_.test(sectnum)) return;
        members_.set(sectnum);
        list_[count_++] = sectnum;
    }
    bool contains(int16_t sectnum) const { return sectnum >= 0 && members_.test(sectnum); }
    std::span<const int16_t> all() const { return {list_.data(), static_cast<size_t>(count_)}; }

    // Adds what lies through the portals of its sectors within reach of the centre; through a sliding door only when
    // `through_doors`.
    void spread(Point2 centre, bool through_doors) {
        for (int index = 0; index < count_; ++index) {
            for (const int wallnum : walls_of(list_[index])) {
                const wallrec& side = wall[wallnum];
                if (side.nextsector < 0 || members_.test(side.nextsector)) continue;
                if (!through_doors && is_sliding_door(side.nextsector)) continue;
                if (clipinsideboxline(centre, side.xy(), wall[side.point2].xy(), kRoomSearchReach) == 0) continue;
                add(side.nextsector);
            }
        }
    }

private:
    std::bitset<kMaxSectors> members_;
    std::array<int16_t, kMaxRoomSectors> list_{};
    int count_ = 0;
};

// The panels' line of a sliding door: a panel's leading edge runs across the doorway's thickness, and its middle
// lies on that line. Only the sign of `offset` counts.
struct PanelLine {
    world::Segment edge;

    int64_t offset(Point2 point) const {
        const Point2 middle = edge.from + Point2{(edge.to.x - edge.from.x) / 2, (edge.to.y - edge.from.y) / 2};
        return dot64(point - middle, edge.to - edge.from);
    }
};

std::optional<PanelLine> panel_line_of(int16_t door) {
    for (const int wallnum : walls_of(door))
        if (wall[wallnum].lotag == WallTag::Panel) return PanelLine{world::segment_of(wall[wallnum])};
    return std::nullopt;
}

// Where he stood, and whichever way a door that he stood in shut. His side is what he reaches from there without
// passing through a sliding door. Where he stood in a door, he reaches it through the door's portals on his half of
// its panels' line; a room that the far half reaches too, as when the door stands within one room, is split by that
// line.
struct Side {
    SectorSet own;
    SectorSet far;      // reached through the door's portals on the other half
    SectorSet all;      // within reach through any portal
    int16_t door = -1;  // that he stood in
    std::optional<PanelLine> line;
    int64_t own_offset = 0;

    Side(int16_t last, Point2 centre) {
        all.add(last);
        all.spread(centre, true);
        if (is_sliding_door(last)) line = panel_line_of(last);
        if (!line) {
            own.add(last);
            own.spread(centre, false);
            return;
        }
        door = last;
        own_offset = line->offset(centre);
        for (const int wallnum : walls_of(last)) {
            const wallrec& side = wall[wallnum];
            if (side.nextsector < 0 || is_sliding_door(side.nextsector)) continue;
            const Point2 to = wall[side.point2].xy();
            const Point2 middle{side.x + (to.x - side.x) / 2, side.y + (to.y - side.y) / 2};
            (is_on_his_half(middle) ? own : far).add(side.nextsector);
        }
        // The door joins each set last, so that nothing is reached through it.
        for (SectorSet* set : {&own, &far}) {
            set->spread(centre, false);
            set->add(last);
        }
    }

    bool is_on_his_half(Point2 point) const {
        const int64_t there = line->offset(point);
        return own_offset == 0 || there == 0 || (own_offset < 0) == (there < 0);
    }

    bool holds(const Place& place) const {
        if (!own.contains(place.sectnum)) return false;
        return !far.contains(place.sectnum) || is_on_his_half(place.at);
    }
};

// ---- Where he fits

// Blocking sprites anywhere within reach, whatever sector they are in, that meet his height.
class Blockers {
public:
    Blockers(Point2 centre, int32_t z) {
        constexpr int32_t kNear = kRoomSearchReach + kBodyRadius + kWidestSprite;
        for (int sectnum = 0; sectnum < numsectors && count_ < kMaxBlockers; ++sectnum) {
            for (const int index : sprites_in_sector(sectnum)) {
                const spriterec& thing = sprite[index];
                if (!world::sprite_is_solid(thing, kClipMovement) || thing.kind() == kSpriteFloor) continue;
                if (std::abs(thing.x - centre.x) > kNear || std::abs(thing.y - centre.y) > kNear) continue;
                const world::VerticalExtent extent = world::upright_extent(thing);
                if (z >= extent.bottom + kPlayerBody.ceildist || z <= extent.top - kPlayerBody.flordist) continue;
                if (count_ < kMaxBlockers) list_[count_++] = index;
            }
        }
    }

    // Whether one stands where the body would be. For a face sprite that is clipmove's square of the two radii, its
    // edge included, since clipmove lets a mover that starts on a clip line pass it; for a wall sprite, any part of
    // it within the box of his radius, which is stricter than clipmove's lines for it.
    bool meet(Point2 at) const {
        for (const int index : std::span(list_).first(count_)) {
            const spriterec& thing = sprite[index];
            if (thing.kind() == kSpriteFace) {
                const int32_t radius = kPlayerBody.walldist + thing.clipdist * 4;
                if (std::abs(thing.x - at.x) <= radius && std::abs(thing.y - at.y) <= radius) return true;
            } else {
                const world::Segment face = world::wall_sprite_segment(thing);
                if (clipinsideboxline(at, face.from, face.to, kPlayerBody.walldist) != 0) return true;
            }
        }
        return false;
    }

private:
    std::array<int, kMaxBlockers> list_{};
    int count_ = 0;
};

// The portals into sectors too high or too low for him, by where they are: a place that comes within the clearance
// that pushmove keeps of one, judged from the sector beside it, is refused before the sector that holds it is looked
// for. In the sector beside it pushmove would push him off the portal, and in the sector beyond his eye has no room
// from its floor or ceiling, so this refuses only what pushmove or the height test refuses too, but for a place in a
// third sector where three meet, within the clearance of the portal between the other two. A grid of cells keeps the
// cost of a place to the few portals near it, however many sectors lie within reach.
class PortalsInTheWay {
public:
    PortalsInTheWay(Point2 centre, int32_t z, std::span<const int16_t> sectors) : z_(z) {
        origin_ = centre - Point2{kExtent, kExtent};
        for (const int pass : {0, 1}) {
            for (const int16_t sectnum : sectors) {
                for (const int wallnum : walls_of(sectnum)) {
                    if (!may_block(sectnum, wallnum)) continue;
                    const wallrec& side = wall[wallnum];
                    const Point2 end = wall[side.point2].xy();
                    const Point2 low = cell_of({std::min(side.x, end.x) - kNear, std::min(side.y, end.y) - kNear});
                    const Point2 high = cell_of({std::max(side.x, end.x) + kNear, std::max(side.y, end.y) + kNear});
                    for (int32_t row = std::max(low.y, 0); row <= std::min(high.y, kCells - 1); ++row) {
                        for (int32_t column = std::max(low.x, 0); column <= std::min(high.x, kCells - 1); ++column) {
                            const int cell = row * kCells + column;
                            if (pass == 0) {
                                ++starts_[cell + 1];
                            } else {
                                entries_[filled_[cell]++] = {static_cast<int16_t>(wallnum), sectnum};
                            }
                        }
                    }
                }
            }
            if (pass == 0) {
                for (int cell = 0; cell < kCells * kCells; ++cell) starts_[cell + 1] += starts_[cell];
                entries_.resize(starts_[kCells * kCells]);
                std::copy(starts_.begin(), starts_.end() - 1, filled_.begin());
            }
        }
    }

    bool meet(Point2 at) const {
        const Point2 cell = cell_of(at);
        if (cell.x < 0 || cell.y < 0 || cell.x >= kCells || cell.y >= kCells) return false;
        const int index = cell.y * kCells + cell.x;
        for (int entry = starts_[index]; entry < starts_[index + 1]; ++entry) {
            const auto [wallnum, sectnum] = entries_[entry];
            const wallrec& side = wall[wallnum];
            // As the wall of the sector beside it, which runs the other way, would be in pushmove.
            if (clipinsideboxline(at, wall[side.point2].xy(), side.xy(), kNear) != kBoxInFront) continue;
            if (world::portal_blocks_by_height(side.nextsector, sectnum, {at.x, at.y, z_}, kClearedBody)) return true;
        }
        return false;
    }

private:
    static constexpr int32_t kNear = kClearedBody.walldist - 4;
    static constexpr int32_t kExtent = kRoomSearchReach + kNear + 1;
    static constexpr int32_t kCellSize = 64;
    static constexpr int kCells = 2 * kExtent / kCellSize + 1;

    struct Entry {
        int16_t wallnum;
        int16_t sectnum;  // whose wall it is: the sector that may be too high or too low
    };

    Point2 cell_of(Point2 point) const {
        const Point2 offset = point - origin_;
        return {offset.x >= 0 ? offset.x / kCellSize : -1, offset.y >= 0 ? offset.y / kCellSize : -1};
    }

    // A portal whose planes are flat on both sides blocks everywhere or nowhere along it, so is judged once.
    bool may_block(int16_t sectnum, int wallnum) const {
        const wallrec& side = wall[wallnum];
        if (side.nextsector < 0 || (side.cstat & kClipMovement) != 0) return false;
        const auto flat = [](int16_t room) {
            return !(sector[room].floorstat & kPlaneSloped) && !(sector[room].ceilingstat & kPlaneSloped);
        };
        if (!flat(sectnum) || !flat(side.nextsector)) return true;
        return world::portal_blocks_by_height(side.nextsector, sectnum, {side.x, side.y, z_}, kClearedBody);
    }

    int32_t z_;
    Point2 origin_;
    std::array<int, kCells * kCells + 1> starts_{};
    std::array<int, kCells * kCells> filled_{};
    std::vector<Entry> entries_;
};

// What a place must give him.
struct Need {
    int32_t z;           // his eye, where it is
    bool standing_room;  // a ceiling forced him: room to stand upright, on a floor at the level of his own
    int32_t floor = 0;   // his own, for that
};

struct Fit {
    Place place;
    bool on_side;
};

struct Found {
    Place place;
    int64_t distance;  // squared
};

class RoomFinder {
public:
    RoomFinder(Point2 centre, int16_t last, Need need, int16_t excluded)
        : centre_(centre),
          last_(last),
          excluded_(excluded),
          need_(need),
          side_(last, centre),
          blockers_(centre, need.z),
          portals_(centre, need.z, side_.all.all()) {
        for (const int16_t sectnum : side_.all.all()) {
            world::Box box{wall[sector[sectnum].wallptr].xy(), wall[sector[sectnum].wallptr].xy()};
            for (const int wallnum : walls_of(sectnum)) {
                box.min = {std::min(box.min.x, wall[wallnum].x), std::min(box.min.y, wall[wallnum].y)};
                box.max = {std::max(box.max.x, wall[wallnum].x), std::max(box.max.y, wall[wallnum].y)};
            }
            bounds_[sectnum_count_++] = box;
        }
    }

    // One pass outward, ring by ring. A way that first fits at a ring is followed back toward the ring inside it,
    // where it did not fit, to the nearest point where it does; the nearest of all those wins, on his side first.
    // Once a ring lies beyond the nearest place on his side, nothing farther can win.
    std::optional<Place> search() {
        std::array<bool, kRoomSearchDirections> settled{};
        std::optional<Found> best_on_side, best_elsewhere;
        for (int32_t radius = 0; radius <= kRoomSearchReach; radius += kRoomSearchStep) {
            const int64_t inner = std::max(radius - kRoomSearchStep, 0);
            if (best_on_side && inner * inner >= best_on_side->distance) break;
            for (int direction = 0; direction < directions(radius); ++direction) {
                if (settled[direction]) continue;
                std::optional<Fit> fit = fits(at(radius, direction));
                if (!fit) continue;
                settled[direction] = true;
                for (int32_t outer = radius, nearer = static_cast<int32_t>(inner); outer - nearer > 1;) {
                    const int32_t middle = (outer + nearer) / 2;
                    const std::optional<Fit> closer = fits(at(middle, direction));
                    if (closer && closer->on_side == fit->on_side) {
                        outer = middle;
                        fit = closer;
                    } else {
                        nearer = middle;
                    }
                }
                const Point2 offset = fit->place.at - centre_;
                const Found found{fit->place, dot64(offset, offset)};
                std::optional<Found>& best = fit->on_side ? best_on_side : best_elsewhere;
                if (!best || found.distance < best->distance) best = found;
            }
        }
        if (best_on_side) return best_on_side->place;
        if (best_elsewhere) return best_elsewhere->place;
        return std::nullopt;
    }

    // The nearest point of the last sector that he stood in, where he may not fit.
    std::optional<Place> way_back() const {
        for (int32_t radius = 0; radius <= kRoomSearchReach; radius += kRoomSearchStep)
            for (int direction = 0; direction < directions(radius); ++direction)
                if (const Point2 probe = at(radius, direction); inside(probe.x, probe.y, last_) == 1)
                    return Place{probe, last_};
        return std::nullopt;
    }

private:
    static int directions(int32_t radius) { return radius == 0 ? 1 : kRoomSearchDirections; }

    Point2 at(int32_t radius, int direction) const {
        const int angle = direction * kFullTurn / kRoomSearchDirections;
        return centre_ + Point2{radius * cosine(angle) >> kSineShift, radius * sine(angle) >> kSineShift};
    }

    // The sector within reach that holds the point; the one that held the last point is tried first, as the probes
    // come in runs.
    int16_t holding(Point2 point) {
        const std::span<const int16_t> sectors = side_.all.all();
        if (last_found_ >= 0 && bounds_[last_found_].contains(point) &&
            inside(point.x, point.y, sectors[last_found_]) == 1)
            return sectors[last_found_];
        for (int index = 0; index < sectnum_count_; ++index) {
            if (index == last_found_ || !bounds_[index].contains(point)) continue;
            if (inside(point.x, point.y, sectors[index]) == 1) {
                last_found_ = index;
                return sectors[index];
            }
        }
        return -1;
    }

    // The cheap tests come first: sprites, portals into sectors too high or too low for him, the sector's own floor
    // and ceiling and its own solid walls, each of which refuses a place that pushmove or getzrange would refuse too.
    std::optional<Fit> fits(Point2 at) {
        if (blockers_.meet(at)) return std::nullopt;
        if (portals_.meet(at)) return std::nullopt;
        const int16_t sectnum = holding(at);
        if (sectnum < 0 || sectnum == excluded_) return std::nullopt;
        const Heights planes = getzsofslope(sectnum, at.x, at.y);
        if (need_.z < planes.ceiling + kPlayerBody.ceildist || need_.z > planes.floor - kPlayerBody.flordist)
            return std::nullopt;
        for (const int wallnum : walls_of(sectnum)) {
            const wallrec& side = wall[wallnum];
            if ((side.nextsector < 0 || (side.cstat & kClipMovement) != 0) &&
                clipinsidebox(at.x, at.y, wallnum, kClearedBody.walldist - 4) == 1)
                return std::nullopt;
        }
        int32_t x = at.x, y = at.y;
        int16_t pushed_sector = sectnum;
        if (pushmove(x, y, need_.z, pushed_sector, kClearedBody, kClipMovement) != 0 || Point2{x, y} != at)
            return std::nullopt;
        const ZRange range = heights_around(at, need_.z, sectnum);
        if (!has_height_at(range, need_.z)) return std::nullopt;
        if (need_.standing_room && (!can_stand_upright(range) || std::abs(range.florz - need_.floor) > kLevelStep))
            return std::nullopt;
        if (crosses_a_solid_wall(at)) return std::nullopt;
        const Place place{at, sectnum};
        return Fit{place, side_.holds(place)};
    }

    // Whether the way from him straight to the point crosses a wall that he could not have passed: one with nothing
    // behind it, one that blocks, or a portal into a sector too high or too low for him there by clipmove's rule;
    // a sliding door's walls, which are what shut on him, are passed.
    bool crosses_a_solid_wall(Point2 to) const {
        for (const int16_t sectnum : side_.all.all()) {
            if (is_sliding_door(sectnum)) continue;
            for (const int wallnum : walls_of(sectnum)) {
                const wallrec& side = wall[wallnum];
                const Point2 start = side.xy(), end = wall[side.point2].xy();
                if (!crosses(centre_, to, start, end)) continue;
                if (side.nextsector < 0 || (side.cstat & kClipMovement) != 0) return true;
                // A portal is passed from the side of its sector, in front of it, into the next.
                if (is_sliding_door(side.nextsector) || sign_of_turn(start, end, centre_) <= 0) continue;
                const Point2 crossing = crossing_of(centre_, to, start, end);
                if (world::portal_blocks_by_height(sectnum, side.nextsector, {crossing.x, crossing.y, need_.z},
                                                   kPlayerBody))
                    return true;
            }
        }
        return false;
    }

    Point2 centre_;
    int16_t last_;
    int16_t excluded_;  // no place of his is in it
    Need need_;
    Side side_;
    Blockers blockers_;
    PortalsInTheWay portals_;
    std::array<world::Box, kMaxRoomSectors> bounds_{};  // of each sector of `side_.all`, in its order
    int sectnum_count_ = 0;
    int last_found_ = -1;
};

// ---- Moving him

// A sector that he comes into without walking is entered all the same: its exit, trigger, teleport, water and sound.
void change_sector(int player, int16_t sectnum) {
    const bool entered = sectnum != cursectnum[player];
    cursectnum[player] = sectnum;
    if (playersprite[player] >= 0) place_player_sprite(player);
    if (entered) enter_sector(player);
}

void stand_at(int player, Place place) {
    posx[player] = place.at.x;
    posy[player] = place.at.y;
    frameinterpolate = false;
    change_sector(player, place.sectnum);
}

// Along pushmove's own way, out to where clipmove holds him; where it cannot take him there, pushmove's own place
// serves.
void push_clear_of_walls(int player) {
    int32_t x = posx[player], y = posy[player];
    int16_t sectnum = cursectnum[player];
    if (pushmove(x, y, posz[player], sectnum, kClearedBody, kClipMovement) != 0 || !is_valid_sector(sectnum) ||
        inside(x, y, sectnum) != 1 || Point2{x, y} == Point2{posx[player], posy[player]})
        return;
    stand_at(player, {{x, y}, sectnum});
}

void find_room(int player, const Assessment& found) {
    const bool by_ceiling = found.by_ceiling;
    const int16_t last = is_valid_sector(cursectnum[player]) ? cursectnum[player] : ocursectnum[player];
    if (!is_valid_sector(last)) return;  // not a state that walls can cause; the next tic ends the game
    const Point2 centre{posx[player], posy[player]};
    Need need{.z = posz[player], .standing_room = by_ceiling};
    if (by_ceiling) need.floor = heights_around(centre, need.z, last).florz;
    // Its cost is bounded: 1 + 64 x 64 probes within 1024, and a bisection of 4 probes for each way that fits, paid
    // only while he is forced out; most probes end at the cheap tests, which look only at the sprites and portals
    // near each. With nowhere to go, in a closet whose doorway leads among 112 crates too high to climb and 13 posts,
    // all 115 sectors within reach, a tic took 0.9 ms where the fill yardstick took 2.8 ms (the `tic_squeezed` row of
    // `make bench`: 0.31).
    RoomFinder finder(centre, last, need, found.slid_under);
    if (const std::optional<Place> room = finder.search()) return stand_at(player, *room);
    if (const std::optional<Place> back = finder.way_back()) return stand_at(player, *back);
    cursectnum[player] = last;
}

}  // namespace

void make_room_after_movers(int player, WalkOutcome walked) {
    const OwnSpriteSetAside aside(player);
    const Assessment found = assess(player, walked);
    switch (found.verdict) {
        case Verdict::LeftToRules: return;
        case Verdict::ForcedOut: return find_room(player, found);
        case Verdict::Stays:
            if (walked.push == Push::Nudged) push_clear_of_walls(player);
            return;
    }
}
