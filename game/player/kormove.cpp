// One tic of a player: walking, turning, looking, standing, falling and flying, the keys, and coming back to life;
// and, after the doors, trains and other movers of the tic, the search for room for a player whom they left in a wall
// or in no sector.
#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "common/map_tags.h"
#include "engine/world/clipping.h"
#include "engine/world/sectors.h"
#include "engine/world/shapes.h"
#include "engine/world/sprite_lists.h"
#include "game/actors/items.h"
#include "game/app/korargs.h"
#include "game/app/korclock.h"
#include "game/app/korgame.h"
#include "game/app/korinput.h"
#include "game/app/korkeys.h"
#include "game/app/koroptions.h"
#include "game/app/kortic.h"
#include "game/app/kortrace.h"
#include "game/level/korboard.h"
#include "game/level/kormission.h"
#include "game/level/korspots.h"
#include "game/level/korsprite.h"
#include "game/level/tiles.h"
#include "game/player/head_bob.h"
#include "game/player/korgun.h"
#include "game/player/koruse.h"
#include "game/sectors/kortag.h"
#include "game/ui/korflash.h"
#include "game/ui/kormenu.h"
#include "game/ui/korscreen.h"

namespace {

constexpr Clearance kBody = {.walldist = kBodyRadius, .ceildist = kEyeClearance, .flordist = kEyeClearance};

// A speed that the run key changes.
struct Speed {
    int32_t walking, running;

    int32_t chosen_by(const SyncRecord& input) const { return input.holds(kInputRun) ? running : walking; }
};

constexpr Speed kUprightPace = {6, 12};  // eighths of a map unit a tic, for each unit of input
constexpr Speed kCrouchedPace = {2, 1};  // running while crouched really is the slowest
constexpr Speed kTurnRate = {3, 4};      // sixteenths of an angle unit a tic, for each unit of input

// Heights and vertical speeds, in z units.
constexpr int32_t kGravity = 97;
constexpr int32_t kJumpHeight = 10240;
constexpr int32_t kCrouchDepth = 6144;
constexpr int32_t kHeadroom = 4096;  // with less above the eye, the player ducks
constexpr int32_t kCrushingGap = 2048;
constexpr int32_t kWadingEyeHeight = 2048;
constexpr int32_t kCurrentDepth = 2560;  // the water carries a player whose eye is this near its floor
constexpr int32_t kFlyingMargin = 2048;
constexpr Speed kFlyingSpeed = {64, 192};
constexpr int32_t kMatrixFlyingBoost = 256;
constexpr int32_t kNetworkRespawnHeight = 256;

constexpr int32_t kCurrent = -(3 << kMoveShift);  // per tic, along both axes
constexpr int32_t kCentringSpeed = 4;
constexpr int32_t kFarthestZoom = 48;
constexpr int32_t kNearestZoom = 4096;

constexpr int16_t kSqueezeDamage = 1000;
constexpr int16_t kCrushDamage = 200;  // per tic
constexpr int kCrushPenalty = 5;       // points

// A dead player's health is the clock of the wait for the next life.
constexpr int32_t kDeadHealthPerTic = 6;
constexpr int32_t kRespawnHealth = -154;

bool in_matrix() {
    return mission == kMatrixMission;
}

bool in_sector_tagged(int player, int16_t lotag) {
    return is_valid_sector(cursectnum[player]) && sector[cursectnum[player]].lotag == lotag;
}

void require_valid_sector(int player, const char* check) {
    if (is_valid_sector(cursectnum[player])) return;
    crashgame("%s: Invalid sector for player %d @ %d,%d (%d)", check, player, posx[player], posy[player],
              cursectnum[player]);
}

void hurt_by_walls(int player, int16_t damage) {
    changehealth(player, -damage);
    changescore(player, -kCrushPenalty);
}

// ---- Across the floor

void slide(int player, int32_t dx, int32_t dy) {
    clipmove(posx[player], posy[player], posz[player], cursectnum[player], dx, dy, kBody, kClipMovement);
}

int pace(const SyncRecord& input) {
    return (input.holds(kInputCrouch) && !in_matrix() ? kCrouchedPace : kUprightPace).chosen_by(input);
}

void walk(int player, const SyncRecord& input) {
    revolvedoorstat[player] = input.vel != 0 || input.svel != 0;
    if (!revolvedoorstat[player]) {
        headbob = 0;
        return;
    }
    const int32_t forward = input.vel * pace(input);
    const int32_t left = input.svel * pace(input);
    const int ahead = ang[player];
    const int aside = ahead - kQuarterTurn;
    slide(player, (forward * cosine(ahead) >> 3) + (left * cosine(aside) >> 3),
          (forward * sine(ahead) >> 3) + (left * sine(aside) >> 3));
    frameinterpolate = true;
    if (!is_network_game()) korheadbob();
}

// A squeezed body overlaps the walls round it, and clipmove lets it through them into the void; a push that would take
// the player out of the map frees him no more than one that gives up. Either way he goes back to where he stood before
// he walked, and the search for room after the movers of the tic finds him a place.
void push_out_of_walls(int player, Point2 before_walk, int16_t sector_before_walk) {
    int pushed = -1;
    if (is_valid_sector(cursectnum[player]))
        pushed = pushmove(posx[player], posy[player], posz[player], cursectnum[player], kBody, kClipMovement);
    if (!is_valid_sector(cursectnum[player])) {
        posx[player] = before_walk.x;
        posy[player] = before_walk.y;
        cursectnum[player] = sector_before_walk;
        pushed = -1;
    }
    if (pushed < 0) hurt_by_walls(player, kSqueezeDamage);
    require_valid_sector(player, "game748");
}

// Fills globhiz and its companions. The player's own sprite must not count as something to stand on.
void measure_surroundings(int player) {
    const int spritenum = playersprite[player];
    if (spritenum < 0 || spritenum >= kMaxSprites)
        crashgame("game751: Invalid sprite for player %d (%d)", player, spritenum);

    sprite[spritenum].cstat &= ~kSpriteBlocking;
    const ZRange range =
        getzrange(posx[player], posy[player], posz[player], cursectnum[player], kBody.walldist, kClipMovement);
    sprite[spritenum].cstat |= kSpriteBlocking;
    globhiz = range.ceilz;
    globhihit = range.ceilhit;
    globloz = range.florz;
    globlohit = range.florhit;
}

// A teleport or an exit puts the player elsewhere, where the heights just measured mean nothing.
void enter_sector(int player) {
    const Point3 entered_at = eye_of(player);
    kornewsector(player);
    if (eye_of(player) != entered_at) measure_surroundings(player);
}

// ---- The view

void turn(int player, const SyncRecord& input) {
    ang[player] = (ang[player] + (input.angvel * kTurnRate.chosen_by(input) >> 4)) & kAngleMask;
}

void look(int player, const SyncRecord& input) {
    if (input.holds(kInputCentre)) autocenter[player] = true;
    if (input.horizvel != 0) {
        horiz[player] = std::clamp(horiz[player] + input.horizvel, 0, kMaxHorizon);
        autocenter[player] = false;
    } else if (autocenter[player]) {
        horiz[player] += std::clamp(kLevelHorizon - horiz[player], -kCentringSpeed, kCentringSpeed);
        autocenter[player] = horiz[player] != kLevelHorizon;
    }
}

void zoom_map(int player, const SyncRecord& input) {
    if (dimensionmode[player] == ViewMode::Normal) return;
    if (input.holds(kInputZoomOut) && zoom[player] > kFarthestZoom) zoom[player] -= zoom[player] >> 4;
    if (input.holds(kInputZoomIn) && zoom[player] < kNearestZoom) zoom[player] += zoom[player] >> 4;
}

void toggle_map(int player) {
    dimensionmode[player] = dimensionmode[player] == ViewMode::Normal ? ViewMode::MapOverView : ViewMode::Normal;
    if (dimensionmode[player] == ViewMode::Normal && player == screenpeek) setup3dscreen();
}

// ---- Up and down

bool is_wading(int player) {
    return in_sector_tagged(player, SectorTag::Water) && hit_kind(globlohit) != kHitSprite;
}

void drift_with_water(int player) {
    if (posz[player] < globloz - kCurrentDepth) return;
    slide(player, kCurrent, kCurrent);
    frameinterpolate = false;
    if (int16_t& clock = slimesoundcnt[player]; clock >= 0) {
        clock -= kTicksPerTic;
        if (clock < 0) clock += kTicksPerSecond;
    }
}

// Where the eye comes to rest.
int32_t standing_z(bool wading) {
    const int32_t upright = globloz - (wading ? kWadingEyeHeight : kEyeHeight);
    return upright < globhiz + kHeadroom ? (globhiz + globloz) >> 1 : upright;
}

void fly(int player, const SyncRecord& input) {
    if (!is_valid_sector(cursectnum[player])) return;
    const sectorrec& room = sector[cursectnum[player]];
    const int32_t speed = kFlyingSpeed.chosen_by(input) + (in_matrix() ? kMatrixFlyingBoost : 0);
    if (input.holds(kInputJump)) {
        if (posz[player] > room.ceilingz + kFlyingMargin) posz[player] -= speed;
    } else if (input.holds(kInputCrouch)) {
        if (posz[player] < room.floorz - kFlyingMargin) posz[player] += speed;
    }
}

// Stepping from an elevator onto an ordinary sprite does not count as getting off.
void note_elevator_underfoot(int player) {
    if (hit_kind(globlohit) == kHitSprite) {
        if (sprite[hit_index(globlohit)].lotag >= SpriteTag::FirstElevator) onelev[player] = 1;
    } else {
        const int16_t lotag = sector[hit_index(globlohit)].lotag;
        onelev[player] = lotag == SectorTag::Elevator || lotag == SectorTag::BoxElevator;
    }
}

// The legs are a spring: from below its resting height the eye closes 3/32 of the distance a tic. Steps, crouching
// and the launch of a jump are all just that.
void stand_or_fall(int player, const SyncRecord& input, int32_t rest_z) {
    if (health[player] >= 0) {
        const bool on_ground = posz[player] >= globloz - kEyeHeight;
        if (input.holds(kInputJump) && on_ground) rest_z -= kJumpHeight;
        if (input.holds(kInputCrouch)) rest_z += kCrouchDepth;
    }
    if (posz[player] < rest_z) {
        hvel[player] += kGravity;
    } else {
        note_elevator_underfoot(player);
        if (onelev[player] && !input.holds(kInputCrouch)) {
            hvel[player] = 0;
            posz[player] = globloz - kEyeHeight;
        } else {
            hvel[player] = (rest_z - posz[player]) * 3 >> 5;
        }
    }
    korchangefallz(player, globloz, globhiz);
}

void move_vertically(int player, const SyncRecord& input) {
    const bool wading = is_wading(player);
    if (wading) drift_with_water(player);
    if (in_matrix() || in_sector_tagged(player, SectorTag::Flying)) {
        fly(player, input);
    } else {
        stand_or_fall(player, input, standing_z(wading));
    }
}

// ---- Room to stand, when the walls have moved

// A doorway of 896 leaves a body in its middle 448 + 128 from the nearer side's free floor, and a car's skin or a
// panel's pocket adds a little more; farther than this lies another room than the one where he stood.
constexpr int32_t kRoomSearchReach = 1024;
constexpr int32_t kRoomSearchStep = 16;
constexpr int kRoomSearchDirections = 64;
// Sectors away from the last one that he stood in: a car's doorway, the gap beside the car, and the platform.
constexpr int kRoomSearchDepth = 2;
constexpr int kMaxRoomSectors = 64;

struct Standing {
    Point2 at;
    int16_t sectnum;
    friend bool operator==(const Standing&, const Standing&) = default;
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

// Whether a blocking sprite other than his own stands where the body would be, as clipmove sees it: a face sprite's
// square of the two radii, or a wall sprite's line within his radius, at a height that meets his.
bool meets_sprite(Point2 at, int32_t z, const Surroundings& around, int own) {
    for (const int16_t sectnum : around.all()) {
        for (const int index : sprites_in_sector(sectnum)) {
            const spriterec& thing = sprite[index];
            if (index == own || !world::sprite_is_solid(thing, kClipMovement) || thing.kind() == kSpriteFloor) continue;
            const world::VerticalExtent extent = world::upright_extent(thing);
            if (z >= extent.bottom + kBody.ceildist || z <= extent.top - kBody.flordist) continue;
            if (thing.kind() == kSpriteFace) {
                const int32_t radius = kBody.walldist + thing.clipdist * 4;
                if (std::abs(thing.x - at.x) < radius && std::abs(thing.y - at.y) < radius) return true;
            } else if (thing.kind() == kSpriteWall) {
                const world::Segment face = world::wall_sprite_segment(thing);
                if (clipinsideboxline(at, face.from, face.to, kBody.walldist) != 0) return true;
            }
        }
    }
    return false;
}

// Whether a body with its eye at z has room at the point: its sector holds it, no wall is so near that pushmove would
// push it, no blocking sprite is in the way, and the eye keeps the clearances of clipmove from the ceiling and from
// the floor or whatever stands on it there, so that he is never put up on a ledge that he could not have climbed.
bool has_room_at(Point2 at, int32_t z, int16_t sectnum, const Surroundings& around, int own) {
    if (inside(at.x, at.y, sectnum) != 1 || meets_sprite(at, z, around, own)) return false;
    int32_t x = at.x, y = at.y;
    int16_t pushed_sector = sectnum;
    if (pushmove(x, y, z, pushed_sector, kBody, kClipMovement) != 0 || Point2{x, y} != at) return false;
    const ZRange range = getzrange(at.x, at.y, z, sectnum, kBody.walldist, kClipMovement);
    return z >= range.ceilz + kBody.ceildist && z <= range.florz - kBody.flordist;
}

// Where the movers have left him, the sector that holds him, when one does and pushmove can free him there.
std::optional<int16_t> sector_with_room(int player) {
    int16_t sectnum = cursectnum[player];
    if (!is_valid_sector(sectnum)) return std::nullopt;
    int32_t x = posx[player], y = posy[player];
    if (inside(x, y, sectnum) != 1) updatesector(x, y, sectnum);
    if (!is_valid_sector(sectnum)) return std::nullopt;
    const int16_t holder = sectnum;
    if (pushmove(x, y, posz[player], sectnum, kBody, kClipMovement) < 0) return std::nullopt;
    if (!is_valid_sector(sectnum) || inside(x, y, sectnum) != 1) return std::nullopt;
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
                if (sectnum != last && clipinsideboxline(centre, panel.from, panel.to, kBody.walldist) == 0) continue;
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

public:
    int16_t last() const { return last_; }
    const Surroundings& around() const { return around_; }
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

// What a search looks at: the body, and the sectors, walls and sprites that it reaches and those just beyond them.
Bytes search_inputs(const RoomFinder& finder, int player) {
    Bytes inputs;
    const auto take = [&inputs](const auto& record) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
        inputs.insert(inputs.end(), bytes, bytes + sizeof record);
    };
    take(Point3{posx[player], posy[player], posz[player]});
    take(finder.last());
    const auto take_sector = [&](int sectnum) {
        take(sector[sectnum]);
        for (const int index : sprites_in_sector(sectnum)) take(sprite[index]);
    };
    for (const int16_t sectnum : finder.around().all()) {
        take_sector(sectnum);
        for (const int wallnum : walls_of(sectnum)) {
            take(wall[wallnum]);
            if (wall[wallnum].nextsector >= 0) take_sector(wall[wallnum].nextsector);
        }
    }
    return inputs;
}

// A player who stays squeezed, with invulnerability or in a closet that never opens, would cost a whole search every
// tic. A search that found no room, from where it looked, is kept: with the same inputs it would find none again.
// Only a search that found nothing is kept, and it is a pure function of what it looked at, so a saved game or a
// replay, which starts without it, comes to the same places.
struct FruitlessSearch {
    Bytes inputs;
    RoomSearch found;
};
std::array<FruitlessSearch, kMaxPlayers> fruitless_searches;

RoomSearch search_for_room(int player, int16_t last) {
    // His own sprite is neither in his way nor underfoot.
    const int own = playersprite[player];
    const bool own_blocks = own >= 0 && own < kMaxSprites && (sprite[own].cstat & kSpriteBlocking) != 0;
    if (own_blocks) sprite[own].cstat &= ~kSpriteBlocking;
    RoomFinder finder(player, last);
    FruitlessSearch& kept = fruitless_searches[player];
    Bytes inputs = search_inputs(finder, player);
    RoomSearch found;
    if (inputs == kept.inputs) {
        found = kept.found;
    } else {
        found = finder.search();
        if (!found.room) kept = {std::move(inputs), found};
    }
    if (own_blocks) sprite[own].cstat |= kSpriteBlocking;
    return found;
}

// ---- Death

void respawn_in_network_game(int player) {
    const Spot spot = netstartspot();
    if (!is_valid_sector(spot.sectnum)) crashgame("game818: Invalid sector for player %d (%d)", player, spot.sectnum);
    placerandompic(Tile::PistolClip);
    placerandompic(Tile::LargeMedicKit);
    posx[player] = spot.x;
    posy[player] = spot.y;
    posz[player] = sector[spot.sectnum].floorz - kNetworkRespawnHeight;
    cursectnum[player] = spot.sectnum;
    ang[player] = krand_intercept("GAME 802") & kAngleMask;
    korrestoreplayer(player);
}

// Guns are chosen only through input, so the choice for the new life is made by pressing a number key.
void respawn_alone(int player) {
    if (numplayers == 1) fadeout();
    move_to_map_start(player);
    korrestoreplayer(player);
    if (missionfailed()) return;
    newgame(boardfilename);
    keystatus[kKey1 + Gun::Force] = 1;
    dofadein = kFadeInRequest;
}

void wait_for_next_life(int player) {
    const bool due = health[player] <= kRespawnHealth;
    health[player] -= kDeadHealthPerTic;
    if (!due) return;

    hvel[player] = 0;
    ++deaths[player];
    if (player == myconnectindex) {
        clear_key_speeds();
        keystatus[kKey1 + Gun::Pistol] = 1;
    }
    if (is_network_game()) {
        respawn_in_network_game(player);
    } else {
        respawn_alone(player);
    }
    measure_surroundings(player);  // or whatever crushed the last life would crush this one too
}

// ---- The hands

void act(int player, const SyncRecord& input) {
    leave_fountain(player);
    if (!is_network_game() && pickup.picnum != 0 && take_key(kKeyEnter)) toss(player);
    if (input.holds(kInputUse)) use_surroundings(player);
    if (input.holds(kInputFire)) korfiregun(input.gun(), player);
    if (is_fresh_press(player, kInputMap)) toggle_map(player);
    oflags[player] = input.bits;
}

}  // namespace

void make_room_after_movers(int player) {
    if (const std::optional<int16_t> holder = sector_with_room(player)) {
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

void processinput(int player) {
    if (player < 0 || player >= kMaxPlayers) crashgame("game712: Invalid player number (%d)", player);
    require_valid_sector(player, "game718");
    const SyncRecord& input = syncs[player];  // not a copy: a level that starts in this tic blanks it

    const Point2 before_walk{posx[player], posy[player]};
    const int16_t sector_before_walk = cursectnum[player];
    walk(player, input);
    push_out_of_walls(player, before_walk, sector_before_walk);
    measure_surroundings(player);
    if (cursectnum[player] != ocursectnum[player]) enter_sector(player);
    turn(player, input);
    if (health[player] < 0) wait_for_next_life(player);
    look(player, input);
    move_vertically(player, input);
    zoom_map(player, input);
    place_player_sprite(player);
    if (!is_valid_sector(cursectnum[player]) || globloz - globhiz < kCrushingGap) hurt_by_walls(player, kCrushDamage);
    act(player, input);
}
