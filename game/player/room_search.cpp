// Room to stand, when the walls have moved: after the doors, trains and other movers of a tic, the search for a place
// for a player whom they left in a wall or in no sector.
#include "game/player/room_search.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>

#include "common/map_tags.h"
#include "engine/world/clipping.h"
#include "engine/world/sectors.h"
#include "engine/world/shapes.h"
#include "engine/world/sprite_lists.h"
#include "game/player/korplayer.h"

namespace {

// A shut door frees him across its thickness: squeezed anywhere in it, he is at most half of it and a body's radius
// from floor where he fits on one side. This reach serves doors and car skins up to 2 x (1024 - 129) = 1790 thick,
// far more than any that slides, and keeps the search to the rooms next to the one where he stood.
constexpr int32_t kRoomSearchReach = 1024;
constexpr int32_t kRoomSearchStep = 16;
constexpr int kRoomSearchDirections = 64;
// Sectors away from the last one that he stood in: a car's doorway, the gap beside the car, and the platform.
constexpr int kRoomSearchDepth = 2;
constexpr int kMaxRoomSectors = 64;

struct Standing {
    Point2 at;
    int16_t sectnum;
};

int64_t dot64(Point2 a, Point2 b) {
    return int64_t{a.x} * b.x + int64_t{a.y} * b.y;
}

bool is_sliding_door(int16_t sectnum) {
    const int16_t lotag = sector[sectnum].lotag;
    return lotag == SectorTag::SlidingDoor || lotag == SectorTag::SlidingSplitDoor || lotag == SectorTag::TrainDoor;
}

// The last sector that he stood in, and the sectors through its portals that come within reach of the point.
struct Surroundings {
    std::array<int16_t, kMaxRoomSectors> sectors{};
    int count = 0;

    Surroundings(int16_t last, Point2 centre) {
        sectors[count++] = last;
        for (int first = 0, depth = 0; depth < kRoomSearchDepth; ++depth) {
            const int end = count;
            for (int index = first; index < end; ++index) {
                for (const int wallnum : walls_of(sectors[index])) {
                    const wallrec& side = wall[wallnum];
                    if (side.nextsector < 0) continue;
                    if (clipinsideboxline(centre, side.xy(), wall[side.point2].xy(), kRoomSearchReach) == 0) continue;
                    add(side.nextsector);
                }
            }
            first = end;
        }
    }

    void add(int16_t sectnum) {
        if (count == kMaxRoomSectors ||
            std::find(sectors.begin(), sectors.begin() + count, sectnum) != sectors.begin() + count)
            return;
        sectors[count++] = sectnum;
    }

    std::span<const int16_t> all() const { return {sectors.data(), static_cast<size_t>(count)}; }

    // The sector that holds the point; -1 when none does.
    int16_t holding(Point2 point) const {
        for (const int16_t sectnum : all())
            if (inside(point.x, point.y, sectnum) == 1) return sectnum;
        return -1;
    }
};

// Whether a blocking sprite other than his own stands where the body would be, at a height that meets his. For a face
// sprite that is clipmove's square of the two radii, its edge included, since clipmove lets a mover that starts on a
// clip line pass it; for a wall sprite, any part of it within the box of his radius, which is stricter than clipmove's
// lines for it.
bool meets_sprite(Point2 at, int32_t z, const Surroundings& around, int own) {
    for (const int16_t sectnum : around.all()) {
        for (const int index : sprites_in_sector(sectnum)) {
            const spriterec& thing = sprite[index];
            if (index == own || !world::sprite_is_solid(thing, kClipMovement) || thing.kind() == kSpriteFloor) continue;
            const world::VerticalExtent extent = world::upright_extent(thing);
            if (z >= extent.bottom + kPlayerBody.ceildist || z <= extent.top - kPlayerBody.flordist) continue;
            if (thing.kind() == kSpriteFace) {
                const int32_t radius = kPlayerBody.walldist + thing.clipdist * 4;
                if (std::abs(thing.x - at.x) <= radius && std::abs(thing.y - at.y) <= radius) return true;
            } else if (thing.kind() == kSpriteWall) {
                const world::Segment face = world::wall_sprite_segment(thing);
                if (clipinsideboxline(at, face.from, face.to, kPlayerBody.walldist) != 0) return true;
            }
        }
    }
    return false;
}

// His own sprite is neither in his way nor underfoot while he is measured.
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

// Whether his eye keeps the clearances of clipmove from the ceiling and from the floor or whatever stands on it there.
bool has_height_at(Point2 at, int32_t z, int16_t sectnum) {
    const ZRange range = getzrange(at.x, at.y, z, sectnum, kPlayerBody.walldist, kClipMovement);
    return z >= range.ceilz + kPlayerBody.ceildist && z <= range.florz - kPlayerBody.flordist;
}

// clipmove stops a body only while its centre is strictly in front of a wall's clip line, a body's radius out, and
// pushmove looks 4 short of that: a place 124 to 128 from a wall suits pushmove, yet clipmove would let him walk into
// that wall. pushmove with this body measures a box one unit wider than clipmove's, so that the place is strictly in
// front of every wall's clip line.
constexpr Clearance kClearedBody = {
    .walldist = kPlayerBody.walldist + 5, .ceildist = kPlayerBody.ceildist, .flordist = kPlayerBody.flordist};

// Whether a body with its eye at z has room at the point: its sector holds it, every wall is far enough that clipmove
// keeps him out of it, no blocking sprite is in the way, and the eye keeps the clearances of clipmove from the ceiling
// and from the floor or whatever stands on it there, so that he is never put up on a ledge that he could not have
// climbed.
bool has_room_at(Point2 at, int32_t z, int16_t sectnum, const Surroundings& around, int own) {
    if (inside(at.x, at.y, sectnum) != 1 || meets_sprite(at, z, around, own)) return false;
    int32_t x = at.x, y = at.y;
    int16_t pushed_sector = sectnum;
    if (pushmove(x, y, z, pushed_sector, kClearedBody, kClipMovement) != 0 || Point2{x, y} != at) return false;
    return has_height_at(at, z, sectnum);
}

// Where the movers have left him, the sector that holds him, when one does and pushmove can free him there. Another
// sector than his own is taken only at a height that he could stand at in it. One whom pushmove moved off the walls
// in this tic stays only where clipmove keeps him out of them.
std::optional<int16_t> sector_with_room(int player, bool pushed_off_walls) {
    const OwnSpriteSetAside aside(player);
    int16_t sectnum = cursectnum[player];
    if (!is_valid_sector(sectnum)) return std::nullopt;
    int32_t x = posx[player], y = posy[player];
    if (inside(x, y, sectnum) != 1) {
        updatesector(x, y, sectnum);
        if (!is_valid_sector(sectnum) || !has_height_at({x, y}, posz[player], sectnum)) return std::nullopt;
    }
    const int16_t holder = sectnum;
    const Point2 at{x, y};
    if (pushmove(x, y, posz[player], sectnum, kPlayerBody, kClipMovement) < 0) return std::nullopt;
    if (!is_valid_sector(sectnum) || inside(x, y, sectnum) != 1) return std::nullopt;
    if (pushed_off_walls) {
        int32_t cleared_x = at.x, cleared_y = at.y;
        int16_t cleared_sector = holder;
        if (pushmove(cleared_x, cleared_y, posz[player], cleared_sector, kClearedBody, kClipMovement) != 0 ||
            Point2{cleared_x, cleared_y} != at)
            return std::nullopt;
    }
    return holder;
}

// Which places are on his side. Where a sliding door shut on him, the side of its panels' line that his centre is
// on: a panel's leading edge runs across the doorway's thickness, and its middle lies on that line. Anywhere else,
// the sector where he stood, which is the car for a rider and the platform for whoever a car brushes past.
struct Side {
    int16_t last;
    std::optional<world::Segment> edge;  // of a panel
    int64_t own = 0;                     // which way his centre lies from the line: only its sign counts

    Side(int16_t last_sector, Point2 centre, const Surroundings& around) : last(last_sector) {
        for (const int16_t sectnum : around.all()) {
            if (!is_sliding_door(sectnum)) continue;
            for (const int wallnum : walls_of(sectnum)) {
                const world::Segment panel = world::segment_of(wall[wallnum]);
                if (wall[wallnum].lotag != WallTag::Panel) continue;
                if (sectnum != last && clipinsideboxline(centre, panel.from, panel.to, kPlayerBody.walldist) == 0)
                    continue;
                edge = panel;
                own = offset(centre);
                return;
            }
        }
    }

    int64_t offset(Point2 point) const {
        const Point2 middle = edge->from + Point2{(edge->to.x - edge->from.x) / 2, (edge->to.y - edge->from.y) / 2};
        return dot64(point - middle, edge->to - edge->from);
    }

    bool holds(Point2 point, int16_t sectnum) const {
        if (!edge) return sectnum == last;
        const int64_t there = offset(point);
        return own == 0 || (own < 0) == (there < 0);
    }
};

struct RoomSearch {
    std::optional<Standing> room;      // the nearest place where he fits, on his side when there is room there
    std::optional<Standing> way_back;  // the nearest place in the last sector, where he may not fit
};

class RoomFinder {
public:
    RoomFinder(int player, int16_t last)
        : centre_{posx[player], posy[player]},
          z_(posz[player]),
          own_(playersprite[player]),
          last_(last),
          around_(last, centre_),
          side_(last, centre_, around_) {}

    // Looks outward in rings for the first ring where he fits on his side, then along each way that fits there for
    // the nearest point, so that the distance decides and not the order in which the ring is walked.
    RoomSearch search() {
        RoomSearch found;
        std::optional<int32_t> other_ring;
        for (int32_t radius = 0; radius <= kRoomSearchReach; radius += kRoomSearchStep) {
            bool fits_on_side = false;
            for (int direction = 0; direction < directions(radius); ++direction) {
                const Point2 probe = at(radius, direction);
                const int16_t sectnum = around_.holding(probe);
                if (sectnum < 0) continue;
                if (sectnum == last_ && !found.way_back) found.way_back = Standing{probe, sectnum};
                if (!has_room_at(probe, z_, sectnum, around_, own_)) continue;
                if (side_.holds(probe, sectnum)) {
                    fits_on_side = true;
                } else if (!other_ring) {
                    other_ring = radius;
                }
            }
            if (fits_on_side) {
                found.room = nearest(radius, true);
                return found;
            }
        }
        if (other_ring) found.room = nearest(*other_ring, false);
        return found;
    }

private:
    static int directions(int32_t radius) { return radius == 0 ? 1 : kRoomSearchDirections; }

    Point2 at(int32_t radius, int direction) const {
        const int angle = direction * kFullTurn / kRoomSearchDirections;
        return centre_ + Point2{radius * cosine(angle) >> kSineShift, radius * sine(angle) >> kSineShift};
    }

    std::optional<Standing> fits(int32_t radius, int direction, bool on_side) const {
        const Point2 probe = at(radius, direction);
        const int16_t sectnum = around_.holding(probe);
        if (sectnum < 0 || side_.holds(probe, sectnum) != on_side) return std::nullopt;
        if (!has_room_at(probe, z_, sectnum, around_, own_)) return std::nullopt;
        return Standing{probe, sectnum};
    }

    // Of the ways that fit at the ring, each is followed back toward the ring inside it, where it did not fit, to the
    // nearest point where it does; the nearest of those wins, the first way on a tie.
    Standing nearest(int32_t ring, bool on_side) const {
        std::optional<Standing> best;
        int64_t best_distance = 0;
        for (int direction = 0; direction < directions(ring); ++direction) {
            std::optional<Standing> place = fits(ring, direction, on_side);
            if (!place) continue;
            for (int32_t outer = ring, inner = std::max(ring - kRoomSearchStep, 0); outer - inner > 1;) {
                const int32_t middle = (outer + inner) / 2;
                if (const std::optional<Standing> nearer = fits(middle, direction, on_side)) {
                    outer = middle;
                    place = nearer;
                } else {
                    inner = middle;
                }
            }
            const Point2 offset = place->at - centre_;
            const int64_t distance = dot64(offset, offset);
            if (!best || distance < best_distance) {
                best = place;
                best_distance = distance;
            }
        }
        return *best;
    }

    Point2 centre_;
    int32_t z_;
    int own_;
    int16_t last_;
    Surroundings around_;
    Side side_;
};

// A sector that he comes into without walking is entered all the same: its exit, trigger, teleport, water and sound.
void change_sector(int player, int16_t sectnum) {
    const bool entered = sectnum != cursectnum[player];
    cursectnum[player] = sectnum;
    if (playersprite[player] >= 0) place_player_sprite(player);
    if (entered) enter_sector(player);
}

void stand_at(int player, Standing place) {
    posx[player] = place.at.x;
    posy[player] = place.at.y;
    frameinterpolate = false;
    change_sector(player, place.sectnum);
}

RoomSearch search_for_room(int player, int16_t last) {
    const OwnSpriteSetAside aside(player);
    // Its cost is bounded, 1 + 64 x 64 probes within 1024 and one ring's bisection, paid only while he is squeezed.
    return RoomFinder(player, last).search();
}

// Set by the walk and taken by the search after the movers, both within one tic, so no saved game holds it.
std::array<bool, kMaxPlayers> pushed_this_tic{};

}  // namespace

void note_pushed_off_walls(int player) {
    pushed_this_tic[player] = true;
}

void make_room_after_movers(int player) {
    const bool pushed_off_walls = std::exchange(pushed_this_tic[player], false);
    if (const std::optional<int16_t> holder = sector_with_room(player, pushed_off_walls)) {
        if (*holder != cursectnum[player]) change_sector(player, *holder);
        return;
    }
    const int16_t last = is_valid_sector(cursectnum[player]) ? cursectnum[player] : ocursectnum[player];
    if (!is_valid_sector(last)) return;  // not a state that walls can cause; the next tic ends the game
    const RoomSearch found = search_for_room(player, last);
    if (found.room) return stand_at(player, *found.room);
    if (found.way_back) return stand_at(player, *found.way_back);
    cursectnum[player] = last;
}
